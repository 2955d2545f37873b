// The device type records as the device sheets read them: the lists' device database (see
// modules/listora/tests/device_stores.h) with type R1's records replaced by the input, each after
// a 16-bit length: its symbol parts (segment 4: part counts above 248, point counts above 16,
// names without terminators, symbol numbers out of every range), its box points (segment 3), its
// single-line symbols (segment 5), its option record (segment 12) and the arrangement references
// of the type and of its first nominal record; then the view record of cabinet 1 of the lists'
// cabinet database (modules/listora/tests/cabinet_stores.h; view counts beyond its entries, plate
// view numbers and margins of any value). The device sheets and the cabinet list are drawn
// through the list run's builders: every unit the run opened is closed and the pages stay within
// the limit.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "cabinet_stores.h"
#include "cabinets/cabinet_views.h"
#include "cells/cell_layout.h"
#include "common/pages/page_manager.h"
#include "device_stores.h"
#include "devicesheets/device_sheets.h"
#include "fuzz_support.h"
#include "list_module.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "symbol_stores.h"

namespace {

constexpr int kUnit = 44;
const char kDevices[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
const char kCabinets[] = "C:\\ZarvoWin32\\Data\\Szekreny.Msf";

bool& StoresMade() {
  static bool made = false;
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BindListModule()->OperationRunFlag = 1;
  fuzz::MakeFolder("ZarvoWin32/Data/List");
  OpenListPageStore();
  if (!StoresMade()) {
    if (!listoratest::MakeListSymbolStores(kUnit, "C:\\ZarvoWin32\\Data\\")) abort();
    StoresMade() = true;
  }
  if (!listoratest::MakeListDeviceStore(kUnit, "C:\\ZarvoWin32\\Data\\")) abort();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  const struct {
    int level, element, segment;
  } kSlots[] = {{3, 1, 4}, {3, 1, 3}, {3, 1, 5}, {3, 1, 12}, {3, 1, 6}, {4, 1, 6}};
  if (DataBaseUnitOpen(kUnit, kDevices, 1) < 0) abort();
  for (const auto& slot : kSlots) {
    const std::string bytes = fuzz::TakeLengthPrefixed(p, end);
    if (!bytes.empty())
      DataBaseSegmensWrite(kUnit, slot.level, slot.element, slot.segment, bytes.data(), static_cast<int>(bytes.size()));
  }
  DataBaseUnitClose(kUnit);
  if (!listoratest::MakeListCabinetStore(kUnit, "C:\\ZarvoWin32\\Data\\")) abort();
  const std::string views = fuzz::TakeLengthPrefixed(p, end);
  if (!views.empty()) {
    if (DataBaseUnitOpen(kUnit, kCabinets, 1) < 0) abort();
    DataBaseSegmensWrite(kUnit, 1, 1, 10, views.data(), static_cast<int>(views.size()));
    DataBaseUnitClose(kUnit);
  }
  KeszulekListSettings& k = listora::State().keszulekCells;
  k.contentsTable = 0;
  const int freeUnit = GetFirstFreeUnit();
  MakeDeviceSheetList();
  if (common::Pages().pageCount < 0 || common::Pages().pageCount > listora::kListPageLimit) abort();
  MakeCabinetList();
  if (common::Pages().pageCount < 0 || common::Pages().pageCount > listora::kListPageLimit) abort();
  if (GetFirstFreeUnit() != freeUnit) abort();
  if (listora::Store().unit >= 0) DataBaseUnitClose(listora::Store().unit);
  listora::Store().unit = -1;
  return 0;
}

// A cabinet's view record with the view count and plate view given (a count beyond its 12 entries
// and a plate view beyond them in the damaged seed), length-prefixed.
std::string CabinetViews(int count, int plate) {
  static datora::CabinetViewList list;
  memset(&list, 0, sizeof list);
  memcpy(list.tag, "V10.0", 6);
  list.viewCount = count;
  strcpy(list.views[0].name, "Oldal");
  list.plateView = static_cast<uint8_t>(plate);
  for (double& m : list.margins) m = 10;
  return fuzz::LengthPrefixed(&list, sizeof list);
}

// R1's records as the device editor writes them, and the same with counts beyond their tables.
void WriteSeeds(fuzz::Seeds& seeds) {
  static DeviceConnectPointList parts;
  memset(&parts, 0, sizeof parts);
  parts.count = 2;
  memcpy(parts.tag, "V9.00", 6);
  parts.items[0].symbol_number = 1;
  parts.items[0].pointCount = 2;
  strcpy(parts.items[0].points[0].name, "13");
  strcpy(parts.items[0].points[1].name, "14");
  parts.items[1].symbol_number = 2049;
  const size_t partBytes = 10 + 2 * sizeof(DeviceConnectPoint);
  static BoxConnectPointList box;
  memset(&box, 0, sizeof box);
  box.count = 1;
  memcpy(box.tag, "V10.0", 6);
  strcpy(box.items[0].name, "1");
  const uint8_t options[39] = {'V', '1', '0', '.', '0', 0, 1};
  const int16_t typeReference = 5000, nominalReference = 4711;
  seeds.push_back({"r1.bin", fuzz::LengthPrefixed(&parts, partBytes) + fuzz::LengthPrefixed(&box, 8 + sizeof(BoxConnectPoint)) +
                                 fuzz::LengthPrefixed(&parts, partBytes) + fuzz::LengthPrefixed(options, sizeof options) +
                                 fuzz::LengthPrefixed(&typeReference, 2) + fuzz::LengthPrefixed(&nominalReference, 2) +
                                 CabinetViews(2, 3)});
  parts.count = 300;
  parts.items[0].pointCount = 40;
  memset(parts.items[0].points[0].name, 'x', sizeof parts.items[0].points[0].name);
  parts.items[1].symbol_number = -7;
  box.count = 600;
  seeds.push_back({"beyond.bin", fuzz::LengthPrefixed(&parts, partBytes) + fuzz::LengthPrefixed(&box, 8 + sizeof(BoxConnectPoint)) +
                                     fuzz::LengthPrefixed(&parts, partBytes) + fuzz::LengthPrefixed(options, sizeof options) +
                                     fuzz::LengthPrefixed("", 0) + fuzz::LengthPrefixed("", 0) + CabinetViews(40, 200)});
}
