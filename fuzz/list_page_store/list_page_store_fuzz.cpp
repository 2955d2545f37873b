// The list page store "DataList.Dat" as the database lists module opens it for its list pages: the
// input is the store file of the workspace's list subfolder. A store the module takes has the
// signature and its unit recorded; one it does not take leaves no unit open, and the page counts
// read from it stay within the page limit.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "fuzz_support.h"
#include "list_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "shell/module_shell.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace {

const char kStore[] = "ZarvoWin32/Data/List/DataList.Dat";

void Bind() { fuzz::BindListModule(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bind();
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  fuzz::RemoveFile("ZarvoWin32/Data/List/DataList.Sta");
  fuzz::WriteFile(kStore, data, size);
  const int freeUnit = GetFirstFreeUnit();
  const int result = OpenListPageStore();
  const listora::ListStore& s = listora::Store();
  if (result != 0 && result != 1) abort();
  if (s.usable) {
    if (s.unit < 0) abort();
    char name[65] = {0};
    if (DataBaseNameRead(s.unit, 0, 1, name, 64) < 0 || strcmp(name, listora::kListStoreSignature) != 0) abort();
  } else if (s.unit != -1) {
    abort();
  }
  const common::PageNumbering& n = common::Pages();
  if (n.pageCount < 0 || n.pageCount > listora::kListPageLimit) abort();
  if (s.unit >= 0) DataBaseUnitClose(s.unit);
  listora::Store().unit = -1;
  if (GetFirstFreeUnit() != freeUnit) abort();
  return 0;
}

// Stores as the module makes them: a new one, and one whose device list kind has pages counted.
void WriteSeeds(fuzz::Seeds& seeds) {
  Bind();
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  fuzz::RemoveFile(kStore);
  OpenListPageStore();
  const int unit = listora::Store().unit;
  DataBaseUnitClose(unit);
  seeds.push_back({"new_store.dat", fuzz::ReadFile(kStore)});
  Bind();
  OpenListPageStore();
  const int16_t counts[5] = {12, 0, 0, 0, 0};
  DataBaseSegmensWrite(listora::Store().unit, 1, 1, 2, counts, sizeof counts);
  DataBaseUnitClose(listora::Store().unit);
  seeds.push_back({"device_pages.dat", fuzz::ReadFile(kStore)});
}
