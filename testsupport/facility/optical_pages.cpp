// The optical pages of the facility: pages 1 to 3 of field 1 with optical devices, an optical
// patch, a box device, optical cables at cable marks, a page link from page 1 to page 2 and the
// terminals of an optical strip, the field's cable file and page connection file, and the name
// lists of the certified optical database (or, in the variant, no optical database at all).
//
// Codes: fibre "Multimode, 50/125, 850" (nature 1, size 1, wave 1) everywhere; jack "ST, Simplex"
// (type 1, nature 1) on every port, strip and cable end but the far end of cable 2, "SC, Simplex"
// (type 2). Cables of field 1: 1 "LWL1" (optical, 4 cores), 2 "LWL2" (optical, 1 core), 3 "W3"
// (not optical, 3 cores); a mark of cable 9, which has no record.
//
// Page 1: device U1 (11) at (10, 10) with the fibre ports ATx (11, 8), BTx (11, 10) and CTx
// (11, 12) on its right edge; the patch X5 (14) at (24, 16), ports "1" on top (24, 14) and "2" at
// the bottom (24, 18), without fibre; the box device U3 (13), its box at (45, 14) 20 wide, with
// DTx on its left side (offset -1, at (45, 10)) and ERx on its right side (offset 32000, at
// (49, 12)); the single-cell terminal X1:1 at (30, 10); the page connection at (40, 8) to page 2.
//   - ATx - LWL1 core 1 (25, 8) - page connection: the chain goes on on page 2;
//   - BTx - LWL1 core 2 (20, 10) - X1:1 - LWL1 core 3 (38, 10) - DTx: both transmit (802);
//   - CTx - LWL2 core 1 (18, 12) - X5:1, X5:2 - LWL1 core 4 (40, 20) - ERx: the jack of LWL2's
//     far end at CTx differs (800).
// Page 2: the page connection at (40, 20) back to page 1, wired to ARx (59, 20) of U2 (12) at
// (60, 20): the first chain, ATx to ARx, has no fault.
// Page 3: U4 (15) at (10, 30) with FTx (11, 30) at a mark of W3 (20, 30) (796, and 801 for the
// chain from it); the two-cell terminal X1:2 at (40, 30)/(40, 31), its first cell wired to two
// marks of W3 (794); X1:3 at (60, 30) wired to a junction (797); X1:4 at (60, 36) wired to the
// mark of cable 9 (798); the passive port of U5 (16) at (11, 42) on no connection point (650);
// X1:5 at (40, 42) on a bus wire (799).
#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_records.h"
#include "common/project/plan_data_records.h"
#include "libs/pageconnect/page_connect_record.h"
#include "records/logical_grid.h"
#include "testsupport/facility/facility_stores.h"
#include "testsupport/include/testsupport/optical_part.h"

namespace {

constexpr uint32_t kOptSymbolCell = 1u << 0;
constexpr uint32_t kOptConnectCell = 1u << 16;
constexpr uint32_t kOptOriginCell = 1u << 17;
constexpr uint32_t kOptBoxDevice = 1u << 22;
constexpr uint32_t kOptStripPlace = (1u << 2) | (1u << 10);  // place 1, strip 1

const char kOptFieldFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\";
const char kOptOpticalStore[] = "C:\\ZarvoWin32\\Manufacturers\\" QUALIFIED_STANDARD_SET "-Optical.Msf";

OpticalFiberDescription OptPageFibre() {
  OpticalFiberDescription f;
  memset(&f, 0, sizeof f);
  f.fibre_code = 1 | (1 << 16);
  f.wave = 1;
  return f;
}
OpticalJackDescription OptPageJack(int type) {
  OpticalJackDescription j;
  memset(&j, 0, sizeof j);
  j.jack_code = type | (1 << 16);
  return j;
}

// One page's five planes, laid cell by cell.
struct OptPage {
  std::vector<uint32_t> halo = std::vector<uint32_t>(kGridCells, 0), kieg = halo, leir = halo, wire = halo, term = halo;
  static size_t At(int c, int r) { return static_cast<size_t>(r * kGridColumns + c); }
  // A wire from (c1, r) right to (c2, r), and from (c, r1) down to (c, r2).
  void Across(int c1, int c2, int r) {
    for (int c = c1; c < c2; ++c) kieg[At(c, r)] |= 2;
  }
  void Down(int c, int r1, int r2) {
    for (int r = r1; r < r2; ++r) kieg[At(c, r)] |= 1;
  }
  void Junction(int c, int r) {
    halo[At(c, r)] |= kOptConnectCell;
    leir[At(c, r)] = 1u << 3;
  }
  // The origin cell of a device's part (a box part with the box bit) and its connection cells.
  void Part(int device, int part, bool box, int c, int r, const std::vector<std::pair<int, int>>& connections) {
    const uint32_t code = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1) | (box ? kOptBoxDevice : 0);
    halo[At(c, r)] = kOptSymbolCell | kOptOriginCell;
    leir[At(c, r)] = code;
    for (const auto& cell : connections) {
      halo[At(cell.first, cell.second)] = kOptSymbolCell | kOptConnectCell;
      leir[At(cell.first, cell.second)] = code;
    }
  }
  void CableMark(int c, int r, int cable, int core) {
    halo[At(c, r)] |= kOptSymbolCell | kOptOriginCell;
    leir[At(c, r)] = 252u << 1;
    wire[At(c, r)] = (1u << 3) | (static_cast<uint32_t>(core) << 9) | (static_cast<uint32_t>(cable) << 15);
  }
  // A terminal of strip entry 0 in strip 1 of place 1; pair 1 the first cell of a two-cell
  // terminal, 2 its partner.
  void Terminal(int c, int r, int number, int pair = 0) {
    halo[At(c, r)] = kOptConnectCell | kOptStripPlace;
    leir[At(c, r)] = (2u << 3) | (static_cast<uint32_t>(number) << 8) | (pair == 1 ? 1u << 30 : pair == 2 ? 1u << 29 : 0);
  }
  void PageConnection(int c, int r, int number, int page, int column, int row) {
    halo[At(c, r)] = kOptSymbolCell | kOptOriginCell;
    leir[At(c, r)] = (253u << 1) | (static_cast<uint32_t>(number) << 9);
    wire[At(c, r)] = 1u | (static_cast<uint32_t>(page) << 7) | (static_cast<uint32_t>(column) << 16) |
                     (static_cast<uint32_t>(row) << 24);
  }
  bool Store(int page) const { return facility::StoreFieldPage(halo, kieg, leir, wire, term, page); }
};

bool StoreOpticalPages() {
  OptPage one;
  one.Part(11, 1, false, 10, 10, {{11, 8}, {11, 10}, {11, 12}});
  one.Part(14, 1, false, 24, 16, {{24, 14}, {24, 18}});
  one.Part(13, 1, true, 45, 14, {{45, 10}, {49, 12}});
  one.Across(11, 40, 8);
  one.CableMark(25, 8, 1, 1);
  one.PageConnection(40, 8, 1, 2, 40, 20);
  one.Across(11, 30, 10);
  one.CableMark(20, 10, 1, 2);
  one.Terminal(30, 10, 1);
  one.Across(30, 45, 10);
  one.CableMark(38, 10, 1, 3);
  one.Across(11, 24, 12);
  one.CableMark(18, 12, 2, 1);
  one.Down(24, 12, 14);
  one.Down(24, 18, 20);
  one.Across(24, 60, 20);
  one.CableMark(40, 20, 1, 4);
  one.Down(60, 12, 20);
  one.Across(49, 60, 12);

  OptPage two;
  two.PageConnection(40, 20, 2, 1, 40, 8);
  two.Across(40, 59, 20);
  two.Part(12, 1, false, 60, 20, {{59, 20}});

  OptPage three;
  three.Part(15, 1, false, 10, 30, {{11, 30}});
  three.Across(11, 30, 30);
  three.CableMark(20, 30, 3, 1);
  three.Junction(30, 30);
  three.Terminal(40, 30, 2, 1);
  three.Terminal(40, 31, 2, 2);
  three.Across(40, 50, 30);
  three.CableMark(45, 30, 3, 2);
  three.Junction(50, 30);
  three.Junction(40, 26);
  three.Down(40, 26, 30);
  three.CableMark(40, 28, 3, 3);
  three.Terminal(60, 30, 3);
  three.Across(60, 70, 30);
  three.Junction(70, 30);
  three.Terminal(60, 36, 4);
  three.Across(60, 70, 36);
  three.CableMark(65, 36, 9, 1);
  three.Junction(70, 36);
  // The passive port of U5 (16) at (10, 42) lies at (11, 42), where no connection point is (650);
  // X1:5 at (40, 42) stands on a bus wire (799).
  three.Part(16, 1, false, 10, 42, {});
  three.Terminal(40, 42, 5);
  three.kieg[OptPage::At(40, 42)] |= 1u << 4;
  return one.Store(1) && two.Store(2) && three.Store(3) && facility::StoreFieldPageCounts(3);
}

// Place 1 "P1" with its strips "X1" ..., no bus wires, and strip list entry 0 an optical strip.
bool StoreOpticalPlanTables() {
  MountingPlaceRecord place;
  memset(&place, 0, sizeof place);
  place.list_element = 1;
  place.field_number = 1;
  place.planned_flag = 1;
  place.place_number = 1;
  snprintf(place.designation, sizeof place.designation, "P1");
  for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%i", k + 1);
  static BusWireTable bus;
  memset(&bus, 0, sizeof bus);
  memcpy(bus.version, "V10.0", 6);
  for (int slot = 0; slot < kBusWires; ++slot) snprintf(bus.wire_names[slot], 11, "? -%i.", slot + 1);
  static TerminalStripList strips;
  memset(&strips, 0, sizeof strips);
  memcpy(strips.version, "V10.0", 6);
  for (int s = 0; s < kTerminalStrips; ++s) strips.type_numbers[s] = strips.part_numbers[s] = -1;
  strips.order[0] = 1;
  strips.function[0] = 2;
  snprintf(strips.names[0], sizeof strips.names[0], "LWL-Splice");
  const OpticalJackDescription jack = OptPageJack(1);
  memcpy(strips.optical_jack_codes[0], &jack, sizeof jack);
  return facility::StoreFieldPlanTables({place}, bus, strips);
}

// A device of one symbol part with the ports at the offsets, its frame the rectangle.
bool StoreOpticalDevice(int device, const char* designation, int page, int column, int row, const float (&rect)[4],
                        std::initializer_list<testsupport::OpticalPortSpec> ports) {
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "%s", designation);
  snprintf(w.deviceName, sizeof w.deviceName, "%s", designation);
  w.symbolPartCount = 1;
  w.placeNumber = 1;
  DevicePartRecord& p = common::CurrentParts().parts[0];
  p.placeNumber = 1;
  p.pageNumber = static_cast<int16_t>(page);
  p.column = static_cast<int16_t>(column);
  p.row = static_cast<int16_t>(row);
  const OpticalFiberDescription fibre = OptPageFibre();
  testsupport::SetOpticalPart(p, rect, ports, OptPageJack(1).jack_code, fibre.fibre_code, fibre.wave);
  if (DataBaseUnitOpen(facility::kBuilderUnit, facility::FieldOneStore(), 1) < 0) return false;
  const bool ok = DataBaseSetSegmens(facility::kBuilderUnit, 3, device, 499) >= 0 &&
                  WriteDeviceWorkRecord(facility::kBuilderUnit, device, 1, 1, 1) >= 0;
  DataBaseUnitClose(facility::kBuilderUnit);
  return ok;
}

// U3: box part 1 on page 1 at (45, 14), 20 wide and high, with DTx on its left side and ERx on
// its right side (the stored offset 32000 stands for the box's width).
bool StoreOpticalBoxDevice() {
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "U3");
  snprintf(w.deviceName, sizeof w.deviceName, "U3");
  w.terminalPointCount = 2;
  w.placeNumber = 1;
  DeviceBoxTable& t = common::CurrentBoxes();
  DeviceBoxPart& box = t.boxes[0];
  box.state = 2;
  box.placeNumber = 1;
  box.width = 20;
  box.height = 20;
  box.pageNumber = 1;
  box.column = 45;
  box.row = 14;
  const struct {
    const char* name;
    int16_t side, position;
  } points[2] = {{"DTx", -1, 20}, {"ERx", 32000, 10}};
  const OpticalFiberDescription fibre = OptPageFibre();
  const OpticalJackDescription jack = OptPageJack(1);
  for (int i = 0; i < 2; ++i) {
    DeviceTerminalPoint& p = t.points[i];
    p.ownerBox = 1;
    p.side = points[i].side;
    p.position = points[i].position;
    snprintf(p.name, sizeof p.name, "%s", points[i].name);
    p.fibre.fibreCode = fibre.fibre_code;
    p.fibre.wave = fibre.wave;
    p.jack.jackCode = jack.jack_code;
  }
  if (DataBaseUnitOpen(facility::kBuilderUnit, facility::FieldOneStore(), 1) < 0) return false;
  const bool ok = DataBaseSetSegmens(facility::kBuilderUnit, 3, 13, 499) >= 0 &&
                  WriteDeviceWorkRecord(facility::kBuilderUnit, 13, 1, 1, 1) >= 0;
  DataBaseUnitClose(facility::kBuilderUnit);
  return ok;
}

bool StoreOpticalDevices() {
  const float tall[4] = {-5, -15, 5, 15}, patch[4] = {-5, -10, 5, 10}, small[4] = {-5, -5, 5, 5};
  return StoreOpticalDevice(11, "U1", 1, 10, 10, tall, {{"ATx", 5, 10, true}, {"BTx", 5, 0, true}, {"CTx", 5, -10, true}}) &&
         StoreOpticalDevice(12, "U2", 2, 60, 20, small, {{"ARx", -5, 0, true}}) &&
         StoreOpticalDevice(14, "X5", 1, 24, 16, patch, {{"1", 0, 10, false}, {"2", 0, -10, false}}) &&
         StoreOpticalDevice(15, "U4", 3, 10, 30, small, {{"FTx", 5, 0, true}}) &&
         StoreOpticalDevice(16, "U5", 3, 10, 42, small, {{"G", 5, 0, false}}) && StoreOpticalBoxDevice();
}

struct OptCable {
  int number;
  const char* name;
  bool optical;
  int farJackType;
  std::vector<std::vector<int>> marks;  // page, column, row of each core's mark
};

// Field 1's cable file "Kabelok.1": the table, then each record with its cores.
bool StoreOpticalCableFile() {
  const std::vector<OptCable> cables = {
      {1, "LWL1", true, 1, {{1, 25, 8}, {1, 20, 10}, {1, 38, 10}, {1, 40, 20}}},
      {2, "LWL2", true, 2, {{1, 18, 12}}},
      {3, "W3", false, 1, {{3, 20, 30}, {3, 45, 30}, {3, 40, 28}}},
  };
  std::vector<uint8_t> file(kCableHeaderSize + kCableEntries * sizeof(CableTableEntry), 0);
  memcpy(file.data(), common::kCableFileHeader, kCableHeaderSize);
  for (const OptCable& c : cables) {
    CableTableEntry entry;
    memset(&entry, 0, sizeof entry);
    entry.record_offset = static_cast<int32_t>(file.size());
    entry.start_place = entry.end_place = 1;
    entry.sequence = static_cast<int16_t>(c.number);
    memcpy(file.data() + kCableHeaderSize + (c.number - 1) * sizeof(CableTableEntry), &entry, sizeof entry);
    CableRecord r;
    memset(&r, 0, sizeof r);
    memcpy(r.marker, "##V9.3$$", 9);
    memcpy(r.core_tag, "V8.00", 6);
    r.core_count = static_cast<uint8_t>(c.marks.size());
    snprintf(r.cable_name, sizeof r.cable_name, "%s", c.name);
    if (c.optical) {
      r.flags = 1;
      const OpticalFiberDescription fibre = OptPageFibre();
      memcpy(&r.type_data, &fibre, sizeof fibre);
      CableEndAccessories* ends = CableAccessories(r);
      const OpticalJackDescription start = OptPageJack(1), far = OptPageJack(c.farJackType);
      memcpy(ends[0].JackCode, &start, sizeof start);
      memcpy(ends[1].JackCode, &far, sizeof far);
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&r);
    file.insert(file.end(), bytes, bytes + sizeof r);
    for (size_t k = 0; k < c.marks.size(); ++k) {
      CableCoreRecord core;
      memset(&core, 0, sizeof core);
      core.used = 2;
      core.placed = 1;
      core.mark_page = static_cast<int16_t>(c.marks[k][0]);
      core.mark_column = static_cast<uint8_t>(c.marks[k][1]);
      core.mark_row = static_cast<uint8_t>(c.marks[k][2]);
      snprintf(core.name, sizeof core.name, "%i", static_cast<int>(k + 1));
      const uint8_t* coreBytes = reinterpret_cast<const uint8_t*>(&core);
      file.insert(file.end(), coreBytes, coreBytes + sizeof core);
    }
  }
  const std::string path = std::string(kOptFieldFolder) + "Kabelok.1";
  return facility::WriteFacilityFile(path.c_str(), file.data(), file.size());
}

// "PageWire.Inf" of field 1 with the two page connections as the analysis' page connection step
// writes them: each pointing at the other, with what its own wire reaches (page 1's the mark of
// cable 1, page 2's port ARx of U2).
bool StoreOpticalPageWire() {
  using pageconnect::PageConnectRecord;
  PageConnectRecord records[2];
  memset(records, 0, sizeof records);
  const int own[2][3] = {{1, 40, 8}, {2, 40, 20}};
  for (int i = 0; i < 2; ++i) {
    PageConnectRecord& r = records[i];
    const int* target = own[1 - i];
    r.own_number = static_cast<int16_t>(i + 1);
    r.page = static_cast<int16_t>(own[i][0]);
    r.column = static_cast<uint8_t>(own[i][1]);
    r.row = static_cast<uint8_t>(own[i][2]);
    r.partner_number = static_cast<int16_t>(2 - i);
    r.target_field = 1;
    r.target_page = static_cast<int16_t>(target[0]);
    r.target_column = static_cast<uint8_t>(target[1]);
    r.target_row = static_cast<uint8_t>(target[2]);
    r.place_field = 1;
    r.place_number = 1;
  }
  records[0].kind = 1;  // a cable mark: its place, cable 1 and field 1
  records[0].end_a = 1;
  records[0].end_b = 1;
  records[0].end_c = 1;
  records[1].kind = 2;  // a device connection: U2, part 1, connection 1
  records[1].end_device = 12;
  records[1].end_part = 1;
  records[1].end_connection = 1;
  std::vector<uint8_t> file(pageconnect::kPageConnectHeaderBytes, 0);
  memcpy(file.data(), pageconnect::kPageConnectHeader, strlen(pageconnect::kPageConnectHeader) + 1);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(records);
  file.insert(file.end(), bytes, bytes + sizeof records);
  const std::string path = std::string(kOptFieldFolder) + "PageWire.Inf";
  return facility::WriteFacilityFile(path.c_str(), file.data(), file.size());
}

// The five name lists in element 2 of level 0 of the certified optical database.
bool StoreOpticalNameLists() {
  struct ListRow {
    int segment;
    const char* tag;
    std::vector<const char*> names;
  };
  const ListRow rows[OPTICAL_LISTS] = {
      {1, "Optical-Nature-V9.00", {"Multimode"}},  {2, "Optical-Size-V9.00", {"50/125"}},
      {3, "Optical-Wave-V9.00", {"850"}},          {4, "Optical-Jack-Type-V9.00", {"ST", "SC"}},
      {5, "Optical-Jack-Nature-V9.00", {"Simplex"}},
  };
  if (DataBaseUnitOpen(facility::kBuilderUnit, kOptOpticalStore, 1) < 0) return false;
  bool ok = DataBaseSetSegmens(facility::kBuilderUnit, 0, 2, OPTICAL_LISTS) >= 0;
  for (const ListRow& row : rows) {
    static OpticalNameList list;
    memset(&list, 0, sizeof list);
    snprintf(list.tag, sizeof list.tag, "%s", row.tag);
    list.count = static_cast<int32_t>(row.names.size());
    for (size_t i = 0; i < row.names.size(); ++i) {
      list.entries[i].number = static_cast<int32_t>(i + 1);
      snprintf(list.entries[i].name, sizeof list.entries[i].name, "%s", row.names[i]);
    }
    ok = ok && DataBaseSegmensWrite(facility::kBuilderUnit, 0, 2, row.segment, &list, sizeof list) >= 0;
  }
  DataBaseUnitClose(facility::kBuilderUnit);
  return ok;
}

int MakeOpticalPages(bool withOpticalData) {
  if (!StoreOpticalPages() || !StoreOpticalPlanTables() || !StoreOpticalDevices() || !StoreOpticalCableFile() ||
      !StoreOpticalPageWire())
    return 1;
  if (!withOpticalData) return DeleteFileA(kOptOpticalStore) || GetFileAttributesA(kOptOpticalStore) == INVALID_FILE_ATTRIBUTES ? 0 : 1;
  return StoreOpticalNameLists() ? 0 : 1;
}

}  // namespace

// The optical pages on the demo facility. 0 done, 1 when a store or file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeOpticalPages(void) { return MakeOpticalPages(true); }
// The same pages with the certified optical database taken away, so that its name lists are
// missing. 0 done, 1 when a store or file could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeOpticalPagesWithoutLists(void) {
  return MakeOpticalPages(false);
}
