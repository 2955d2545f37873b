// The symbol records as the graphic lists' cells read them: the input is, each after a 16-bit
// length, the frame record of frame 1 (point counts beyond its table, short records), the group
// link of circuit symbol 1 (a mask of all ones), the circuit symbols' group table (names without
// terminators), symbol 1's designation record and the arrangement record of arrangement symbol 1
// (sizes that are NaN or negative, counts beyond the outline). The frame, circuit symbol and
// arrangement lists are built from them through the builders the list run calls: every cell is
// drawn or skipped, the pages stay within the limit and every unit the run opened is closed.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/symbol_records.h"
#include "common/pages/page_manager.h"
#include "fuzz_support.h"
#include "list_module.h"
#include "graphiclists/graphic_lists.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "shell/module_shell.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "symbolsheets/symbol_sheets.h"

namespace {

constexpr int kUnit = 43;
const char kCircuit[] = "C:\\ZarvoWin32\\Data\\Radadevo.Msf";
const char kArrangement[] = "C:\\ZarvoWin32\\Data\\Elrendez.Msf";

void BindListModule() {
  fuzz::BindListModule()->OperationRunFlag = 1;
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  OpenListPageStore();
}

void Put(int level, int element, int segment, const std::string& bytes) {
  if (!bytes.empty()) DataBaseSegmensWrite(kUnit, level, element, segment, bytes.data(), static_cast<int>(bytes.size()));
}

// A store with one listed symbol (element 1 of level 0 the list) and its list.
bool NewSymbolStore(const char* path, const char* signature, int listElement, int level) {
  DeleteFileA(path);
  const short levels[] = {8, 8, 8, 0};
  if (DataBaseUnitNewOpen(kUnit, path, levels) < 0) return false;
  DataBaseNameWrite(kUnit, 0, 1, signature);
  for (int element : {1, 2}) DataBaseSetSegmens(kUnit, 0, element, 4);
  DataBaseSetSegmens(kUnit, level, 1, 4);
  unsigned char item[38] = {0};
  item[0] = 1;
  memcpy(item + 2, "Jel", 3);
  const int16_t count = 1;
  DataBaseJellemzoWrite(kUnit, 0, listElement, &count, 1);
  DataBaseSegmensWrite(kUnit, 0, listElement, 1, item, sizeof item);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BindListModule();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  const std::string frame = fuzz::TakeLengthPrefixed(p, end), link = fuzz::TakeLengthPrefixed(p, end), groups = fuzz::TakeLengthPrefixed(p, end);
  const std::string designation = fuzz::TakeLengthPrefixed(p, end), arrangement = fuzz::TakeLengthPrefixed(p, end);
  if (!NewSymbolStore(kCircuit, "LogikalSymbolData for Brinvexo STROVAN V8.4", 1, 1)) abort();
  // Frame 1 on level 2, listed in element 2; circuit symbol 1 in it.
  DataBaseSetSegmens(kUnit, 2, 1, 4);
  unsigned char item[38] = {0};
  item[0] = 1;
  memcpy(item + 2, "Keret", 5);
  const int16_t one = 1;
  DataBaseJellemzoWrite(kUnit, 0, 2, &one, 1);
  DataBaseSegmensWrite(kUnit, 0, 2, 1, item, sizeof item);
  Put(2, 1, 1, frame);
  Put(2, 1, 3, link);
  Put(0, 1, 3, groups);
  Put(0, 2, 3, groups);
  Put(1, 1, 2, designation);
  Put(1, 1, 3, link);
  DataBaseJellemzoWrite(kUnit, 1, 1, &one, 1);
  DataBaseUnitClose(kUnit);
  if (!NewSymbolStore(kArrangement, "PlaceSymbolData for Brinvexo STROVAN V8.4", 1, 1)) abort();
  Put(1, 1, 2, arrangement);
  DataBaseUnitClose(kUnit);

  const int freeUnit = GetFirstFreeUnit();
  listora::State().elrendezCells.scaledMode = 0;
  MakeFrameList();
  MakeSymbolList();
  MakeArrangementSymbolList();
  const common::PageNumbering& n = common::Pages();
  if (n.pageCount < 0 || n.pageCount > listora::kListPageLimit) abort();
  if (listora::Placement().pageCount > 1) abort();  // one cell of each list fits one page
  if (GetFirstFreeUnit() != freeUnit) abort();
  if (listora::Store().unit >= 0) DataBaseUnitClose(listora::Store().unit);
  listora::Store().unit = -1;
  return 0;
}

// Records as the symbol editors write them: the default frame of two connection points, a link of
// two groups, a table of two names, two designations, an arrangement box.
void WriteSeeds(fuzz::Seeds& seeds) {
  SymbolFrameRecord frame;
  memset(&frame, 0, sizeof frame);
  frame.connectPointCount = 2;
  for (int v = 0; v < 4; ++v) {
    frame.frame.left[v] = -5;
    frame.frame.lower[v] = -10;
    frame.frame.right[v] = 5;
    frame.frame.upper[v] = 10;
    frame.connectPoints[0].position[v][1] = 10;
    frame.connectPoints[1].position[v][1] = -10;
  }
  const uint8_t link[10] = {3, 0, 0, 0, 0, 1, 0, 0, 3, 0};
  char table[72] = {0};
  strcpy(table, "Kapcsolok");
  strcpy(table + 36, "Jelzok");
  uint8_t codes[SYMBOL_DESIGNATION_BYTES] = {2, 0, 'K', 0, 0, 0, 'Q', 0, 0, 0};
  ArrangementRecord box;
  memset(&box, 0, sizeof box);
  box.dimensions[0] = 40;
  box.dimensions[1] = 30;
  box.dimensions[2] = 20;
  box.symbolCount = 1;
  box.symbolX[0] = box.symbolY[0] = 5;
  box.outlineCount = 3;
  box.outline[1] = {40, 0};
  box.outline[2] = {40, 30};
  box.ipCode = 54;
  seeds.push_back({"symbols.bin", fuzz::LengthPrefixed(&frame, sizeof frame) + fuzz::LengthPrefixed(link, sizeof link) + fuzz::LengthPrefixed(table, sizeof table) +
                                      fuzz::LengthPrefixed(codes, sizeof codes) + fuzz::LengthPrefixed(&box, sizeof box)});
  frame.connectPointCount = 300;
  box.outlineCount = 32000;
  box.symbolCount = -4;
  box.dimensions[0] = -1;
  const uint8_t ones[10] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  std::string names(64 * 36, 'x');
  seeds.push_back({"damaged.bin", fuzz::LengthPrefixed(&frame, sizeof frame) + fuzz::LengthPrefixed(ones, sizeof ones) + fuzz::LengthPrefixed(names.data(), names.size()) +
                                      fuzz::LengthPrefixed(codes, sizeof codes) + fuzz::LengthPrefixed(&box, sizeof box)});
}
