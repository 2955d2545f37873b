// The view list of a cabinet symbol: the input is written as segment 10 of a cabinet element (and
// what lies beyond the list's size as the first view's drawing) and loaded as the editor loads a
// cabinet. A list taken must name 0 to 12 views with terminated names and a plate plan on none of
// them or on one it has; saved and loaded again it must come back the same.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "symbols/cabinet_views.h"
#include "symbols/symbol_editor_state.h"

namespace {

constexpr int kUnit = 20;
const char kStore[] = "C:\\ZarvoWin32\\Data\\Szekreny.Msf";
const short kLevelSizes[] = {1, 16, 0};

bool NewStore() {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Szekreny.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  datora::SymbolEditorState& e = datora::Editor();
  e = datora::SymbolEditorState();
  e.kind = 5;
  e.unit = kUnit;
  e.level = 1;
  return DataBaseUnitNewOpen(kUnit, kStore, kLevelSizes) >= 0 && DataBaseSetSegmens(kUnit, 1, 1, 5) >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!NewStore()) return 0;
  constexpr size_t kList = sizeof(datora::CabinetViewList);
  if (size > 0 && size < 2 * kList)
    DataBaseSegmensWrite(kUnit, 1, 1, datora::kViewListSegment, data, static_cast<int>(size < kList ? size : kList));
  if (size > kList && size < 2 * kList)
    DataBaseSegmensWrite(kUnit, 1, 1, datora::kViewListSegment + 1, data + kList, static_cast<int>(size - kList));
  datora::ResetViews();
  datora::LoadCabinetViewList(kUnit, 1, 1);
  const datora::CabinetViewList& list = datora::Views().list;
  if (list.viewCount < 0 || list.viewCount > datora::kMostNamedViews) abort();
  if (list.plateView == 1 || list.plateView > list.viewCount + 1) abort();
  for (const datora::CabinetViewEntry& entry : list.views)
    if (strnlen(entry.name, sizeof entry.name) >= sizeof entry.name) abort();
  if (list.viewCount > 0) {
    const datora::CabinetViewList loaded = list;
    datora::Views().stored.viewCount = -1;   // taken as changed: the list is written again
    datora::SaveCabinetSymbolData(kUnit, 1, 1);
    datora::LoadCabinetViewList(kUnit, 1, 1);
    if (memcmp(&datora::Views().list.views, &loaded.views, sizeof loaded.views) != 0) abort();
  }
  datora::ResetViews();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Lists as the editor saves them: two named views, the second one carrying the plate plan.
void WriteSeeds(fuzz::Seeds& seeds) {
  static datora::CabinetViewList list;
  memset(&list, 0, sizeof list);
  strcpy(list.tag, "V10.0");
  list.viewCount = 2;
  strcpy(list.views[0].name, "2. N\xe9zet");
  strcpy(list.views[1].name, "Bels\xf5");
  list.views[1].record.dimensions[0] = 600;
  list.views[1].record.dimensions[2] = 400;
  list.plateView = 3;
  list.margins[0] = list.margins[1] = list.margins[2] = list.margins[3] = 10;
  seeds.push_back({"two_views_plan.bin", std::string(reinterpret_cast<const char*>(&list), sizeof list)});
  list.viewCount = 1;
  list.plateView = 0;
  memset(&list.views[1], 0, sizeof list.views[1]);
  seeds.push_back({"one_view.bin", std::string(reinterpret_cast<const char*>(&list), sizeof list)});
}
