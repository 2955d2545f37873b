// The chart module's fields (see chart_field.h).
#include <testsupport/chart_field.h>

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "common/base/whole_file.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/fieldfiles/cable_records.h"
#include "common/project/plan_data_records.h"

namespace testsupport {
namespace {

// Builds the sample data of a device chart: two mounting places, devices filed in designation
// groups, and a cable file. The store is written in a fixed order: places, group index, then each
// group's devices followed by its item list, with one close and reopen of the unit at the end.
// Device writing goes through the shared model behind common::Devices(), so whatever it held
// before is lost. The cable file is independent of the store and is assembled in memory first.
// kGroupRoom is the most devices one group takes; model.group needs room for that many.
constexpr int kGroupRoom = 250;

MountingPlaceRecord ChartPlace(const char* designation, int order) {
  MountingPlaceRecord place;
  memset(&place, 0, sizeof place);
  place.field_number = 1;
  place.planned_flag = 1;
  place.place_number = order;
  snprintf(place.designation, sizeof place.designation, "%s", designation);
  // The width of 2 pads with a space: k = 0 gives "X 1", k = 9 gives "X10".
  for (int k = 0; k < kMountingPlaceRails; ++k) snprintf(place.rail_signs[k], sizeof place.rail_signs[k], "X%2i", k + 1);
  return place;
}

bool WritePlaces(int unit) {
  const MountingPlaceRecord places[2] = {ChartPlace("TA1", 1), ChartPlace("TA2", 0)};
  MountingPlaceHeader header;
  memset(&header, 0, sizeof header);
  header.count = 2;
  memcpy(header.version, "V10.0", 6);
  // The element gets its two segments before the header and the places go into them; the first
  // failing call skips the rest.
  return DataBaseSetSegmens(unit, 0, 2, 2) >= 0 && DataBaseSegmensWrite(unit, 0, 2, 1, &header, sizeof header) >= 0 &&
         DataBaseSegmensWrite(unit, 0, 2, 2, places, sizeof places) >= 0;
}

// Fills the shared work record, part table and box table from d and stores them as segments 1 to 3
// of the device's element. The unit must already be open for writing. Nothing is filed here: the
// caller lists the device in its designation group.
bool WriteDevice(int unit, int number, const ChartDevice& d, const char* code) {
  common::Devices().work = DeviceWorkRecord();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "%s", d.designation.c_str());
  snprintf(w.designationCode, sizeof w.designationCode, "%s", code);
  w.typeReference = static_cast<int16_t>(d.type);
  w.nominalReference = static_cast<int16_t>(d.nominal);
  // A device with type 0 or less keeps the empty type name of the fresh record.
  if (d.type > 0) snprintf(w.typeName, sizeof w.typeName, "C16");
  snprintf(w.typeSource, 24, "%s", d.maker.c_str());
  w.placeNumber = static_cast<int16_t>(d.place);
  w.panelNumber = static_cast<int16_t>(d.panel);
  w.symbolPartCount = static_cast<int16_t>(d.parts);
  w.terminalPointCount = static_cast<int16_t>(d.points);
  w.flags[3] = static_cast<uint8_t>(d.state);
  w.subFirstPart = 1;
  // Sub-devices take over the main device's type and nominal references; only their part counts
  // differ. Entries past DEVICE_SUB_DEVICES are dropped.
  for (size_t k = 0; k < d.subDeviceParts.size() && k < DEVICE_SUB_DEVICES; ++k) {
    w.subTypeReferences[k] = static_cast<int16_t>(d.type);
    w.subSecondReferences[k] = static_cast<int16_t>(d.nominal);
    w.subPartCounts[k] = static_cast<int16_t>(d.subDeviceParts[k]);
  }
  for (int g = 0; g < d.parts && g < DEVICE_SYMBOL_PARTS; ++g) {
    DevicePartRecord& p = common::CurrentParts().parts[g];
    p.symbolNumber = 1;
    p.state = d.placed ? 2 : 1;
    p.placeNumber = static_cast<int16_t>(d.place);
    p.panelNumber = static_cast<uint8_t>(d.panel);
    p.optionA = 1;
    p.pageNumber = static_cast<int16_t>(d.page);
    // Parts stand side by side, ten columns apart: a device at column 33 with two parts has them
    // at 33 and 43.
    p.column = static_cast<int16_t>(d.column + 10 * g);
    p.row = 5;
    // Counted from 1, so that 0 can mark a part that is not placed.
    p.placedIndex = d.placed ? static_cast<uint8_t>(g + 1) : 0;
    snprintf(p.descriptions[0].text, sizeof p.descriptions[0].text, "%s", d.functionText.c_str());
  }
  // The terminal points on the device's first box part, placed where its first part is.
  DeviceBoxTable& boxes = common::CurrentBoxes();
  if (d.points > 0) {
    boxes.boxes[0].state = 2;
    boxes.boxes[0].placeNumber = static_cast<int16_t>(d.place);
    boxes.boxes[0].pageNumber = static_cast<int16_t>(d.page);
    boxes.boxes[0].column = static_cast<int16_t>(d.column);
    boxes.boxes[0].width = 20;
  }
  for (int k = 0; k < d.points && k < DEVICE_TERMINAL_POINTS; ++k) {
    DeviceTerminalPoint& point = boxes.points[k];
    // Box numbers count from 1, so this is boxes[0], which was filled above because the device has
    // points.
    point.ownerBox = 1;
    point.side = -1;
    snprintf(point.name, sizeof point.name, "%i", k + 1);
    snprintf(point.description, sizeof point.description, "%s", d.pointDescription.c_str());
    snprintf(point.secondText, sizeof point.secondText, "%s", d.functionText.c_str());
  }
  // The three segments as the device store writes them, without its flush after each device: the
  // caller flushes once for the whole field.
  memcpy(w.version, "V10.0", 6);
  memcpy(common::CurrentParts().version, "V10.0", 6);
  memcpy(common::CurrentBoxes().version, "V10.0", 6);
  // The part and box tables are stored only as far as their counts need, so symbolPartCount and
  // terminalPointCount must be set before this.
  return common::WriteDeviceSegment(unit, number, 1, &w, sizeof w) >= 0 &&
         common::WriteDeviceSegment(unit, number, 2, &common::CurrentParts(), common::PartTableStoredBytes(w.symbolPartCount)) >= 0 &&
         common::WriteDeviceSegment(unit, number, 3, &common::CurrentBoxes(), common::BoxTableStoredBytes(w.terminalPointCount)) >= 0;
}

}  // namespace

// Expects an open, writable unit. It stops at the first failure and returns false, leaving the
// segments written so far in place and skipping the final reopen.
bool WriteChartField(int unit, const std::vector<ChartDevice>& devices) {
  if (!WritePlaces(unit)) return false;
  common::DeviceModelState& model = common::Devices();
  model = common::DeviceModelState();
  // Rounds up: 250 devices make one group, 251 make two. An empty list makes none, and the index
  // table is still written, with no codes.
  const int groups = devices.empty() ? 0 : (static_cast<int>(devices.size()) + kGroupRoom - 1) / kGroupRoom;
  model.codeCount = groups;
  for (int g = 0; g < groups; ++g) {
    model.codes[g] = DesignationCodeEntry();
    // Group elements count from 1 and must match the g + 1 under which the group's items are
    // written below.
    model.codes[g].groupElement = static_cast<int16_t>(g + 1);
    if (g == 0)
      snprintf(model.codes[g].code, sizeof model.codes[g].code, "F");
    else
      snprintf(model.codes[g].code, sizeof model.codes[g].code, "G%02i", g % 100);
  }
  if (WriteGroupIndexTable(unit) < 0) return false;
  // A local copy, so that the code string handed to WriteDevice does not lie in the shared model
  // that WriteDevice works on.
  const std::vector<DesignationCodeEntry> codes(model.codes, model.codes + groups);
  for (int g = 0; g < groups; ++g) {
    std::vector<DesignationGroupItem> items;
    // Group g covers the indexes from g * 250 up to the next group's start; device numbers are one
    // higher, so group 1 starts with device 251.
    for (int i = g * kGroupRoom; i < static_cast<int>(devices.size()) && i < (g + 1) * kGroupRoom; ++i) {
      const ChartDevice& d = devices[static_cast<size_t>(i)];
      if (!WriteDevice(unit, i + 1, d, codes[static_cast<size_t>(g)].code)) return false;
      DesignationGroupItem item = DesignationGroupItem();
      item.device = i + 1;
      item.place = d.place;
      item.panel = d.panel;
      snprintf(item.designation, sizeof item.designation, "%s", d.designation.c_str());
      items.push_back(item);
    }
    // The items enter the shared model only now, after the group's devices are written, and
    // groupCount must be set before WriteDeviceGroupItems stores them.
    model.groupCount = static_cast<int>(items.size());
    for (size_t k = 0; k < items.size(); ++k) model.group[k] = items[k];
    if (WriteDeviceGroupItems(unit, g + 1) < 0) return false;
  }
  return DataBaseUnitCloseOpen(unit) >= 0;
}

// Four fixed devices come first, then `extra` breakers "K1", "K2" and so on. The order matters,
// since WriteChartField numbers devices by their position.
std::vector<ChartDevice> ChartFacilityDevices(int extra, int pages) {
  ChartDevice breaker;
  breaker.type = 4;
  breaker.nominal = 3;
  std::vector<ChartDevice> devices;
  ChartDevice d = breaker;
  d.designation = "F1";
  devices.push_back(d);
  d.designation = "F2";
  d.column = 33;
  devices.push_back(d);
  ChartDevice typeless;
  typeless.designation = "X1";
  typeless.column = 43;
  devices.push_back(typeless);
  d = breaker;
  // The designation "F1" occurs twice on purpose of the data: devices 1 and 4 share it and differ
  // in column.
  d.designation = "F1";
  d.column = 53;
  devices.push_back(d);
  for (int i = 0; i < extra; ++i) {
    d = breaker;
    d.designation = "K" + std::to_string(i + 1);
    // Extras go round the pages and move one column on after each round: with 3 pages, i = 7 lands
    // on page 2, column 12. Columns stay within 10 to 69, then repeat. With no pages given,
    // everything goes on page 1.
    d.page = pages > 0 ? 1 + i % pages : 1;
    d.column = 10 + (i / (pages > 0 ? pages : 1)) % 60;
    devices.push_back(d);
  }
  return devices;
}

std::vector<ChartCable> ChartFacilityCables() {
  return {{"W1", 3, 0, false}, {"W2", 49, 0, false}, {"W3", 3, 2, false}, {"W4", 2, 0, true}};
}

// File layout: header, a table of kCableEntries + 1 entries, then records of varying length. Cable
// i uses table entry i, so the list must not be longer than the table; unused entries stay zero.
bool WriteChartCables(const char* path, const std::vector<ChartCable>& cables) {
  std::vector<uint8_t> file(kCableHeaderSize + (kCableEntries + 1) * sizeof(CableTableEntry), 0);
  memcpy(file.data(), common::kCableFileHeader, kCableHeaderSize);
  for (size_t i = 0; i < cables.size(); ++i) {
    const ChartCable& c = cables[i];
    CableTableEntry entry;
    memset(&entry, 0, sizeof entry);
    // The file's present end is where this cable's record will start, so the offset must be taken
    // before the record is appended.
    entry.record_offset = static_cast<int32_t>(file.size());
    entry.start_place = 1;
    entry.end_place = 2;
    entry.sequence = 1;
    memcpy(file.data() + kCableHeaderSize + i * sizeof(CableTableEntry), &entry, sizeof entry);
    CableRecordBuffer buffer;
    memset(&buffer, 0, sizeof buffer);
    memcpy(buffer.record.marker, "##V9.3$$", 9);
    memcpy(buffer.record.core_tag, "V8.00", 6);
    buffer.record.mark = ' ';
    buffer.record.core_count = static_cast<uint8_t>(c.cores);
    buffer.record.zero_78 = static_cast<uint8_t>(c.state);
    buffer.record.end_common = c.mixedEnd ? 1 : 0;
    buffer.record.end_state = c.mixedEnd ? 2 : 1;
    snprintf(buffer.record.field_id, sizeof buffer.record.field_id, "%s", c.designation);
    snprintf(buffer.record.type_name, sizeof buffer.record.type_name, "NYY");
    snprintf(buffer.record.construction_name, sizeof buffer.record.construction_name, "3x1.5");
    // Only the first core is marked used and given a position; the others are stored as zeros.
    buffer.cores[0].used = 1;
    buffer.cores[0].mark_page = 3;
    buffer.cores[0].mark_column = 23;
    buffer.cores[0].mark_row = 10;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&buffer);
    // Only the cores the cable has are stored: three cores give the record plus three core
    // records. The count must not exceed what the buffer holds.
    file.insert(file.end(), bytes, bytes + sizeof buffer.record + c.cores * sizeof(CableCoreRecord));
  }
  return common::WriteFileWhole(path, file.data(), file.size());
}

}  // namespace testsupport
