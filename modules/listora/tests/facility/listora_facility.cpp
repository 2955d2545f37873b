// The list page store of the workspace for the stand-in host's scripts and the end-to-end tests
// ("call ListoraFacility.Dll ..."): a store with the page count of a list kind written the way the
// lists module lays it out, master and symbol databases for the lists' runs, and the read-backs of the store
// and of the list state the module left.
// Nothing of this is part of the system.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <utility>

#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/element_records.h"
#include "cabinet_stores.h"
#include "device_stores.h"
#include "list_title_blocks.h"
#include "symbol_stores.h"

namespace {

constexpr int kUnit = 12;
constexpr int kListKinds = 6;
constexpr int kPageSegments = 5;
constexpr int kPageCountSegment = 2;
const char kSignature[] = "DataBaseLists for Brinvexo STROVAN V6.0";
const char kList[] = "C:\\ZarvoWin32\\Data\\List\\";

std::string StorePath() { return std::string(kList) + "DataList.Dat"; }

bool IsListKind(int32_t kind) { return kind >= 1 && kind <= kListKinds; }

// A material child list as the master-data module stores it: its tag, then items of an element
// number (int16) and a name.
int PutMaterialChildren(int unit, int level, int owner, const std::pair<int16_t, const char*>* items, int count) {
  const char tag[] = "Material_V10.0";
  constexpr int kItem = 47;
  std::string bytes(sizeof tag + static_cast<size_t>(count + 1) * kItem, '\0');
  memcpy(&bytes[0], tag, sizeof tag);
  for (int i = 0; i < count; ++i) {
    char* at = &bytes[sizeof tag + static_cast<size_t>(i) * kItem];
    memcpy(at, &items[i].first, sizeof items[i].first);
    strncpy(at + 2, items[i].second, kItem - 3);
    if (DataBaseNameWrite(unit, level + 1, items[i].first, items[i].second) < 0) return -1;
  }
  // The count in the element's word, the list in its segment 1.
  const int16_t stored = static_cast<int16_t>(count);
  if (DataBaseJellemzoWrite(unit, level, owner, &stored, 1) < 0) return -1;
  return DataBaseSegmensWrite(unit, level, owner, 1, &bytes[0], static_cast<int>(sizeof tag) + count * kItem);
}

// A tagged child list of an element (device_stores.h).
int PutChildren(int unit, int level, int owner, const char* tag, int itemSize, int childLevel,
                std::initializer_list<listoratest::DeviceChild> children) {
  return listoratest::PutDeviceChildren(unit, level, owner, tag, itemSize, childLevel, children);
}

// A cost record as the cost entry stores it.
int PutCost(int unit, int level, int element, double price, const char* maker) {
  CostDataRecord cost = {};
  strcpy(cost.tag, "CostData_V10.0");
  cost.values[0] = price;
  cost.values[1] = 0.5;
  strcpy(cost.quantityUnit, "db");
  strcpy(cost.text798, maker);
  return DataBaseSegmensWrite(unit, level, element, 3, &cost, sizeof cost);
}
int PutArticleCode(int unit, int level, int element, const char* text) {
  char code[ARTICLE_CODE_BYTES] = {0};
  strncpy(code, text, sizeof code - 1);
  return DataBaseSegmensWrite(unit, level, element, 1, code, sizeof code);
}

}  // namespace

namespace {

// The page ListoraWriteListPages draws.
int g_drawnListPage = 0;
void DrawListPageContent() {
  testsupport::WriteRectangle(0, 100, 180, 240, 2);
  testsupport::WriteRectangle(200, 100, 380, 240, 1);
  const LineStyleData style = {0, 0, 1};
  const DrawPoint cross[2] = {{200, 100}, {380, 240}};
  SetLine(&style, 2, cross);
  record_write(DC_REC_LINE);
  const std::string text = "Lista lap " + std::to_string(g_drawnListPage);
  testsupport::WriteText(text.c_str(), 10, 220, 8, 0);
}
}  // namespace

extern "C" {

// The workspace's device and cable databases replaced by the lists' demo scope, written as the
// master-data module lays them out: two main groups with a group linked under both (one device
// with one type), a second group with a device of two types (one with three nominal records,
// their article codes and cost records; one named "Ismeretlen"), another device with an
// "Ismeretlen" type and a device without types; a cable type with two cables and their codes
// and cost records. 0 when written, -1 otherwise.
__attribute__((visibility("default"))) int32_t ListoraMakeScope(void) {
  const char devices[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
  DeleteFileA(devices);
  const short deviceLevels[] = {16, 16, 16, 16, 16, 0};
  if (DataBaseUnitNewOpen(kUnit, devices, deviceLevels) < 0) return -1;
  int r = DataBaseNameWrite(kUnit, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3");
  const char names[] = "NameList_V10.0";
  if (r >= 0) r = PutChildren(kUnit, 0, 1, names, 39, 0, {{2, "F\xf5" "csoport A"}, {3, "F\xf5" "csoport B"}});
  if (r >= 0) r = PutChildren(kUnit, 0, 2, names, 39, 1, {{4, "K\xf6z\xf6s"}, {5, "G\xe9pek"}});
  if (r >= 0) r = PutChildren(kUnit, 0, 3, names, 39, 1, {{4, "K\xf6z\xf6s"}});
  if (r >= 0) r = PutChildren(kUnit, 1, 4, names, 39, 2, {{6, "Rel\xe9"}});
  if (r >= 0) r = PutChildren(kUnit, 1, 5, names, 39, 2, {{7, "M\xe1gneskapcsol\xf3"}, {8, "Kapcsol\xf3"}, {9, "\xdcres"}});
  if (r >= 0) r = PutChildren(kUnit, 2, 6, "TypeList_V10.0", 43, 3, {{1, "R1"}});
  if (r >= 0) r = PutChildren(kUnit, 2, 7, "TypeList_V10.0", 43, 3, {{2, "DS12"}, {3, "Ismeretlen"}});
  if (r >= 0) r = PutChildren(kUnit, 2, 8, "TypeList_V10.0", 43, 3, {{4, "Ismeretlen"}});
  if (r >= 0)
    r = PutChildren(kUnit, 3, 2, "NominalList_V10.0", 69, 4,
                    {{1, "9 A\t230 V\t"}, {2, "12 A\t230 V\t"}, {3, "18 A\t400 V\t"}});
  const char* codes[] = {"DS12-09", "DS12-12", "DS12-18"};
  for (int i = 0; i < 3 && r >= 0; ++i) {
    r = PutArticleCode(kUnit, 4, i + 1, codes[i]);
    if (r >= 0) r = PutCost(kUnit, 4, i + 1, 4500.0 + 1000 * i, "Brava Kft");
  }
  DataBaseUnitClose(kUnit);
  if (r < 0) return -1;

  const char cables[] = "C:\\ZarvoWin32\\Data\\Kabelek.Msf";
  DeleteFileA(cables);
  const short cableLevels[] = {1, 16, 16, 0, 0, 0};
  if (DataBaseUnitNewOpen(kUnit, cables, cableLevels) < 0) return -1;
  r = DataBaseNameWrite(kUnit, 0, 1, "KabelDataBase for Brinvexo STROVAN V9.3");
  if (r >= 0) r = PutChildren(kUnit, 0, 1, "CableType_V10.0", 31, 1, {{1, "NYY"}});
  if (r >= 0) r = PutChildren(kUnit, 1, 1, "CableConstruct_V10.0", 31, 2, {{2, "4x2.5"}, {3, "4x4"}});
  const char* cableCodes[] = {"NYY-425", "NYY-44"};
  for (int i = 0; i < 2 && r >= 0; ++i) {
    CableTypeRecord cable;
    memset(&cable, 0, sizeof cable);
    strcpy(cable.tag, "V10.0");
    strcpy(cable.texts[0], cableCodes[i]);
    strcpy(cable.texts[1], "?");
    strcpy(cable.texts[2], "?");
    cable.coreCount = 4;
    r = DataBaseSegmensWrite(kUnit, 2, i + 2, 1, &cable, static_cast<int>(offsetof(CableTypeRecord, cores)));
    if (r >= 0) r = PutCost(kUnit, 2, i + 2, 850.0 + 400 * i, "Kabel Rt");
  }
  DataBaseUnitClose(kUnit);
  return r >= 0 ? 0 : -1;
}


// The workspace's symbol databases replaced by the graphic lists' demo scope ("Radadevo.Msf" with
// frames and circuit symbols, "Egyvonal.Msf", "Elrendez.Msf"; see symbol_stores.h) and the list
// pages' title-block drawings (list_title_blocks.h): 0 when written, -1 otherwise.
__attribute__((visibility("default"))) int32_t ListoraMakeSymbolScope(void) {
  const std::string folder = "C:\\ZarvoWin32\\Data\\";
  return listoratest::MakeListSymbolStores(kUnit, folder) && listoratest::WriteListTitleBlocks(folder) ? 0 : -1;
}

// The workspace's device and cabinet databases replaced by the device sheets' and the cabinet
// list's demo scope (device_stores.h, cabinet_stores.h) beside the symbol databases and title
// blocks of ListoraMakeSymbolScope: 0 when written, -1 otherwise.
__attribute__((visibility("default"))) int32_t ListoraMakeDeviceScope(void) {
  const std::string folder = "C:\\ZarvoWin32\\Data\\";
  return listoratest::MakeListSymbolStores(kUnit, folder) && listoratest::WriteListTitleBlocks(folder) &&
                 listoratest::MakeListDeviceStore(kUnit, folder) &&
                 listoratest::MakeListCabinetStore(kUnit, folder)
             ? 0
             : -1;
}

// The workspace's material database "Anyagok.Msf" replaced by one group with a material of two
// names, each with its article code and cost record (prices, mounting time, maker and linked
// items), as the cost entry stores them: 0 when written, -1 otherwise.
__attribute__((visibility("default"))) int32_t ListoraWriteCostStore(void) {
  const char path[] = "C:\\ZarvoWin32\\Data\\Anyagok.Msf";
  DeleteFileA(path);
  const short levels[] = {1, 8, 8, 8, 0, 0};
  if (DataBaseUnitNewOpen(kUnit, path, levels) < 0) return -1;
  int result = DataBaseNameWrite(kUnit, 0, 1, "MaterialDataBase for Brinvexo STROVAN V9.3");
  const std::pair<int16_t, const char*> groups[] = {{1, "Szerel\xe9si anyagok"}};
  const std::pair<int16_t, const char*> materials[] = {{2, "K\xe1" "belcsatorna"}};
  const std::pair<int16_t, const char*> names[] = {{3, "Csatorna 40x60"}, {4, "Csatorna 60x80"}};
  if (result >= 0) result = PutMaterialChildren(kUnit, 0, 1, groups, 1);
  if (result >= 0) result = PutMaterialChildren(kUnit, 1, 1, materials, 1);
  if (result >= 0) result = PutMaterialChildren(kUnit, 2, 2, names, 2);
  for (int i = 0; i < 2 && result >= 0; ++i) {
    char code[ARTICLE_CODE_BYTES] = {0};
    strcpy(code, i == 0 ? "CS-4060" : "CS-6080");
    result = DataBaseSegmensWrite(kUnit, 3, names[i].first, 1, code, sizeof code);
    CostDataRecord cost = {};
    strcpy(cost.tag, "CostData_V10.0");
    strcpy(cost.text, i == 0 ? "Perfor\xe1lt k\xe1" "belcsatorna fed\xe9ll\xe9l, 2 m-es sz\xe1lban." : "");
    cost.values[0] = i == 0 ? 1250.75 : 1890;
    cost.values[1] = 0.25;
    strcpy(cost.quantityUnit, "m");
    strcpy(cost.text798, "Brava Kft");
    cost.flag = static_cast<uint8_t>(i);
    cost.lineValues[0] = 2;
    strcpy(cost.lineCodes[0], "CS-FED");
    strcpy(cost.lineTexts[0], "Csatorna fed\xe9l");
    if (result >= 0) result = DataBaseSegmensWrite(kUnit, 3, names[i].first, 3, &cost, sizeof cost);
  }
  DataBaseUnitClose(kUnit);
  return result >= 0 ? 0 : -1;
}

// A list page store in the workspace's list subfolder whose list kind has this many (empty) pages:
// 0 when written, -1 otherwise. An earlier store is replaced.
__attribute__((visibility("default"))) int32_t ListoraWriteListStore(int32_t kind, int32_t pages) {
  if (!IsListKind(kind) || pages < 0 || pages > 2048) return -1;
  CreateDirectoryA(kList, nullptr);
  DeleteFileA(StorePath().c_str());
  const short levels[] = {1, kListKinds, 0, 0, 0, 0};
  if (DataBaseUnitNewOpen(kUnit, StorePath().c_str(), levels) < 0) return -1;
  int result = DataBaseNameWrite(kUnit, 0, 1, kSignature);
  for (int k = 1; k <= kListKinds && result >= 0; ++k) result = DataBaseSetSegmens(kUnit, 1, k, kPageSegments);
  int16_t counts[5] = {static_cast<int16_t>(pages), 0, 0, 0, 0};
  if (result >= 0) result = DataBaseSegmensWrite(kUnit, 1, kind, kPageCountSegment, counts, sizeof counts);
  DataBaseUnitClose(kUnit);
  return result < 0 ? -1 : 0;
}

// A list page store as ListoraWriteListStore writes it whose pages of the list kind hold a
// drawing each: a box of cells with the text "Lista lap <n>" and a crossed cell, the page files
// "AdatLista_<kind>_<n>.Grf" in the list subfolder. 0 when written, -1 otherwise.
__attribute__((visibility("default"))) int32_t ListoraWriteListPages(int32_t kind, int32_t pages) {
  if (ListoraWriteListStore(kind, pages) != 0) return -1;
  for (int page = 1; page <= pages; ++page) {
    g_drawnListPage = page;
    const std::string file = "AdatLista_" + std::to_string(kind) + "_" + std::to_string(page) + ".Grf";
    if (!testsupport::WriteSheet(kList, file.c_str(), "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----",
                                 DrawListPageContent))
      return -1;
  }
  return 0;
}

// The page count of a list kind kept in the workspace's store, -1 without the store or the count.
__attribute__((visibility("default"))) int32_t ListoraStoredPageCount(int32_t kind) {
  if (!IsListKind(kind) || DataBaseUnitOpen(kUnit, StorePath().c_str(), 0) < 0) return -1;
  int16_t counts[5] = {0};
  int length = 0;
  const int result = DataBaseSegmensRead(kUnit, 1, kind, kPageCountSegment, counts, sizeof counts, &length);
  DataBaseUnitClose(kUnit);
  return result < 0 || length < 2 ? -1 : counts[0];
}

// The current page kept in the workspace's "DataList.Sta" (int16 at +3), -1 without a whole file.
__attribute__((visibility("default"))) int32_t ListoraStatePage(void) {
  const std::string path = std::string(kList) + "DataList.Sta";
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  char bytes[695];
  DWORD got = 0;
  const bool read = ReadFile(file, bytes, sizeof bytes, &got, nullptr) && got == sizeof bytes;
  CloseHandle(file);
  if (!read) return -1;
  int16_t page = 0;
  memcpy(&page, bytes + 3, sizeof page);
  return page;
}

}  // extern "C"
