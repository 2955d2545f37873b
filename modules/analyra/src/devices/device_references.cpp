// Step 9: the device reference list (see device_references.h).
#include "devices/device_references.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/wire_end.h"
#include "connect/wire_lines.h"
#include "devices/terminal_name_check.h"
#include "libs/sheet/logical_page.h"
#include "records/ond.h"
#include "potentials/connection_walk.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using common::fieldfiles::kAparatUnit;
using sheet::Plane;

constexpr uint32_t kHaloSymbol = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kHaloOrigin = 1u << 17;
// Bit 22 lies above the two numbers the same Leir word carries: the part number in bits 1 to 8 and
// the device number in bits 9 to 20.
constexpr uint32_t kLeirBoxFlag = 1u << 22;
constexpr int kReferenceLevel = 3;
constexpr int kEntrySize = static_cast<int>(sizeof(DeviceConnectionEntry));
constexpr int kBoxRightSide = 32000;

constexpr int kMessageListNotMade = 634;
constexpr int kMessageBusWireAtDevice = 635;
constexpr int kMessageCableNotCablable = 636;
constexpr int kMessageWiredTooOften = 637;
constexpr int kMessageNotOnConnectPoint = 650;
constexpr int kMessageNamesCut = 810;
constexpr int kMessageNamesTwice = 811;
constexpr int kTextDevice = 157;  // M

// Counting from 0, entry 3 carries the 4090 elements, which is why the list is written at
// kReferenceLevel.
const short kAparatLevels[] = {1, 0, 0, kAparatDevices, 0, 0};

// What the step keeps while one device part is resolved: resolving a wire may read another
// device into the shared device records, so what the part needs of its own device is taken first.
struct DeviceReferenceState {
  // Copied from the device's flags[0]; a value above 0 means that cables are allowed.
  int cablable = 0;
  int pointCount = 0;
  // Up to 16 characters and the closing zero.
  char designation[17] = {};
  DeviceConnectionEntry slots;
  int count = 0;
};

// One static instance serves the whole step, so only one part and one connection can be in work at
// a time; each new connection overwrites the slots of the one before.
DeviceReferenceState& StepState() {
  static DeviceReferenceState state;
  return state;
}

// Zeroing empties the texts, but an empty slot is recognised by code 255 and by -1 in the three
// index fields, so these are set afterwards.
void ClearSlots(DeviceConnectionEntry& e) {
  memset(&e, 0, sizeof e);
  for (int s = 0; s < 2; ++s) {
    e.code[s] = 255;
    e.a[s] = e.b[s] = e.connectionIndex[s] = -1;
  }
}

// Clears the run flag only; the caller still has to return by itself. Without an Ond record
// nothing happens.
void StopRun() {
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

std::string DeviceText() { return LinkModuleString(kTextDevice); }

// For fixed-size record fields that may be filled to the last byte without a closing zero: at most
// `size` bytes are read, and a shorter text ends at its zero.
std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void StoreSlots(DeviceReferenceItem& item) { memcpy(item.data, &StepState().slots, sizeof item.data); }

// A part's connection point offset from its origin, page units.
struct ConnectionOffset {
  // The place of the result in the entry list, not the position among the collected offsets: a box
  // part skips points of other boxes, so the two can differ.
  int index;
  double x;
  double y;
};

// The connections at their offsets from the part's origin cell. Resolving a wire may read another
// device into the shared tables; with DevicePartTablesCopied() the device's table (`table`) is
// copied aside first and back after every connection, else nothing reads it after the offsets.
void ResolveOffsets(int page, int column, int row, const std::vector<ConnectionOffset>& offsets,
                    DeviceReferenceItem* entries, int entryCount, void* table, size_t tableBytes) {
  double originX = 0, originY = 0;
  PageGridCellToPoint(column, row, &originX, &originY);
  std::vector<uint8_t> aside;
  if (DevicePartTablesCopied()) aside.assign(static_cast<const uint8_t*>(table), static_cast<const uint8_t*>(table) + tableBytes);
  for (const ConnectionOffset& o : offsets) {
    // A stop leaves the remaining entries as they were loaded; the caller still saves the table.
    if (!common::PageRunMayGoOn()) return;
    ResolveDeviceConnectionPoint(page, originX + o.x, originY + o.y);
    // Put back before the next connection is resolved; `aside` is empty when no copy was asked
    // for.
    if (!aside.empty()) memcpy(table, aside.data(), tableBytes);
    // The range is tested only here, so a connection outside the list is still resolved and its
    // errors reported, but its result is not kept.
    if (o.index >= 0 && o.index < entryCount) StoreSlots(entries[o.index]);
  }
}

// The connections of symbol part `part` (1-based) of the current device; their offsets are
// taken before the first wire is resolved.
void ResolveSymbolPartConnections(int page, int part, int column, int row) {
  // The part number must already lie in 1..DEVICE_SYMBOL_PARTS, as AnalyseDevicePart checks. The
  // reference points into the shared table, so it is not used once the first wire is resolved.
  const DevicePartRecord& p = common::CurrentParts().parts[part - 1];
  // The count comes from the record: a negative one gives no connections, one too large stops at
  // the end of the terminal array.
  const int count = std::clamp<int>(p.terminalCount, 0, DEVICE_PART_TERMINALS);
  std::vector<ConnectionOffset> offsets;
  offsets.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    float x, y;
    memcpy(&x, &p.terminals[i].x, sizeof x);
    memcpy(&y, &p.terminals[i].y, sizeof y);
    offsets.push_back({i, x, y});
  }
  DeviceReferenceGroups* groups = common::ListFiles().referenceGroups;
  if (!groups) return;
  ResolveOffsets(page, column, row, offsets, groups->items[part - 1], kDeviceReferenceGroupItems,
                 &common::CurrentParts(), sizeof(DevicePartTable));
}

// The terminal points of box part `part` (1-based); a point on the right side (32000) lies at
// the box's width.
void ResolveBoxPartTerminalPoints(int page, int part, int column, int row) {
  const int16_t width = common::CurrentBoxes().boxes[part - 1].width;
  const int count = std::clamp(StepState().pointCount, 0, DEVICE_TERMINAL_POINTS);
  std::vector<ConnectionOffset> offsets;
  for (int k = 0; k < count; ++k) {
    const DeviceTerminalPoint& point = common::CurrentBoxes().points[k];
    // The points of all boxes of the device share one table, and ownerBox counts from 1 as `part`
    // does. The index k is kept unchanged, so each box part fills its own entries of the common
    // list.
    if (point.ownerBox != part) continue;
    // With a width of 60, side 32000 gives x = 60, while side 10 gives x = 10.
    const double x = point.side == kBoxRightSide ? width : point.side;
    offsets.push_back({k, x, static_cast<double>(point.position)});
  }
  DeviceReferenceList* list = common::ListFiles().references;
  if (!list) return;
  ResolveOffsets(page, column, row, offsets, list->items, kDeviceReferenceItems, &common::CurrentBoxes(),
                 sizeof(DeviceBoxTable));
}

// 810 and 811 share their heading line: text 157, " -" and the designation.
void WriteDeviceLine(const char* designation) {
  const std::string line = DeviceText() + " -" + Bounded(designation, 17);
  WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
}

// For example 2564 = (5 << 9) + (2 << 1) is part 2 of device 5. The 12-bit mask lets numbers up to
// 4095 through, more than the list holds.
int DeviceOfCell(uint32_t leir) { return static_cast<int>((leir >> 9) & 0xFFF); }

}  // namespace

bool& DevicePartTablesCopied() {
  static bool copied = false;
  return copied;
}

DeviceReferenceDrawingHooks& DeviceReferenceDrawings() {
  static DeviceReferenceDrawingHooks hooks;
  return hooks;
}

// The returned reference shows the shared slots, which the next resolved connection overwrites;
// copy them to keep them. `count` may be null.
const DeviceConnectionEntry& LastDeviceConnection(int* count) {
  if (count) *count = StepState().count;
  return StepState().slots;
}

// Answers for the device whose part AnalyseDevicePart took up last, as the flag is set there.
int IsDeviceCablable() { return StepState().cablable > 0 ? 1 : 0; }

void ResetDeviceReferences() {
  SetProgressMessageText(AnalysisText('M', 186));
  // The unit is closed before its file is deleted, since Windows may refuse to delete a file that
  // is still open.
  common::fieldfiles::CloseListUnit(kAparatUnit);
  const std::string path = common::fieldfiles::FieldListPath("Aparat", ".Inf");
  DeleteFileA(path.c_str());
  if (DataBaseUnitNewOpen(kAparatUnit, path.c_str(), kAparatLevels) >= 0) {
    if (DataBaseNameWrite(kAparatUnit, 0, 1, kAparatSignature) >= 0) {
      // The only way out with success: the file is open and its signature written. Every other
      // path ends in StopRun and message 634.
      StepPageProgressBar(0);
      return;
    }
    // The file was opened but the signature could not be written, so the unit is not left open.
    DataBaseUnitClose(kAparatUnit);
  }
  StopRun();
  WriteErrorReportMessage(kMessageListNotMade, -1, -1, -1);
}

void AnalysePageDeviceReferences(int page) {
  SetProgressMessageText(AnalysisText('M', 187));
  const WireLineIndexScope lines;  // the error markers are drawn only while the run shows its pages
  // The devices are read, not written; the tables copied back around every connection (the
  // literal form) are written whole.
  const common::DeviceTableReadScope devices(DeviceReadsNarrowed() && !DevicePartTablesCopied());
  DrawingDataAdress(0);
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      // Asked at every cell, so a stop takes effect within the page; the progress step at the end
      // is then left out.
      if (!common::PageRunMayGoOn()) return;
      // A first sieve: any cell of a symbol passes here, and AnalyseDevicePart then keeps the
      // origin cells, so that a part is handled at one cell only.
      if (!(sheet::CellWord(Plane::Halo, column, row) & kHaloSymbol)) continue;
      AnalyseDevicePart(page, row * kGridColumns, column, row);
    }
  StepPageProgressBar(10);
}

// Works in a fixed order: read the device, keep its own values in the step's state, load its
// stored entries, resolve this part's connections into them and write them back. Exactly one of
// the part and box flags is set in these calls, chosen by the box bit.
void AnalyseDevicePart(int page, int rowTimes80, int column, int row) {
  (void)rowTimes80;
  if (!(sheet::CellWord(Plane::Halo, column, row) & kHaloOrigin)) return;
  const uint32_t leir = sheet::CellWord(Plane::Leir, column, row);
  const int part = static_cast<int>((leir >> 1) & 0xFF);
  const int device = DeviceOfCell(leir);
  const bool box = (leir & kLeirBoxFlag) != 0;
  if (part < 1 || part > DEVICE_SYMBOL_PARTS || device < 1) return;
  // The grid holds 12 bits of device number, the list 4090 elements: a part of a larger number
  // (an older plan's) is reported and not stored.
  if (device > kAparatDevices) {
    // Reached for device numbers 4091 to 4095 only, the few that fit into 12 bits but not into the
    // list.
    WriteErrorReportMessage(kMessageBusWireAtDevice, page, column, row);
    char line[96];
    // The accented letters are single-byte hex escapes, so the text does not depend on the
    // encoding of the source file.
    snprintf(line, sizeof line, "K\xe9sz\xfcl\xe9ksz\xe1m: %i (a lista %i k\xe9sz\xfcl\xe9ket tarthat).", device,
             kAparatDevices);
    WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
    return;
  }
  if (AnalysisDisplaySwitch() && Drawings().cellSymbol) Drawings().cellSymbol(column, row);
  // A device that cannot be read is passed over without a message, and its list element is left as
  // it is.
  if (ReadDeviceWorkRecord(common::kFieldStoreUnit, device, box ? 0 : 1, box ? 1 : 0) < 0) return;

  DeviceReferenceState& s = StepState();
  const DeviceWorkRecord& d = common::CurrentDevice();
  s.cablable = d.flags[0];
  s.pointCount = std::clamp<int>(d.terminalPointCount, 0, DEVICE_TERMINAL_POINTS);
  // Cleared first and then filled with at most 16 characters, so the last byte stays zero even for
  // a designation that fills its field.
  memset(s.designation, 0, sizeof s.designation);
  memcpy(s.designation, d.designation, strnlen(d.designation, sizeof s.designation - 1));
  if (common::PageRunTextsOn()) {
    char text[300];
    snprintf(text, sizeof text, "%s=%s, %s=%s, %s=%s.", AnalysisText('H', 158), s.designation,
             AnalysisText('H', 163), Bounded(d.typeName, sizeof d.typeName).c_str(), AnalysisText('H', 194),
             Bounded(d.nominalText, sizeof d.nominalText).c_str());
    SetProgressItemText(text);
  }

  UseCurrentDeviceReferenceCounts();
  common::ListFilesState& lists = common::ListFiles();
  // The save writes as many groups as this count says. If it stands at 2 and part 3 is resolved,
  // it must rise to 3, or the new entries would be cut off.
  lists.referenceGroupCount = std::max(lists.referenceGroupCount, part);
  // The save rewrites the segment from its first entry, so the entries of the device's other parts
  // must be in the buffer before this part's are put in.
  LoadDeviceReferenceLists(device, box ? 0 : 1, box ? 1 : 0);
  if (box) ResolveBoxPartTerminalPoints(page, part, column, row);
  else ResolveSymbolPartConnections(page, part, column, row);
  // Also done when the run was stopped among the connections: the entries resolved until then are
  // kept.
  SaveDeviceConnectionTable(device, box ? 0 : 1, box ? 1 : 0);
}

void ResolveDeviceConnectionPoint(int page, double x, double y) {
  DeviceReferenceState& s = StepState();
  // Cleared before anything can fail, so a point off a connection point, or without wires, stores
  // an empty entry instead of the previous connection's.
  ClearSlots(s.slots);
  s.count = 0;
  int column = 0, row = 0;
  PointToPageGridCell(x, y, &column, &row);
  if (sheet::CellWord(Plane::Halo, column, row) & kHaloConnectPoint) {
    int a = -1, b = -1, c = -1;
    char name[kWireEndNameBytes] = {}, text[kWireEndTextBytes] = {};
    // The grid directions come before the drawn lines and the slots fill in the order of finding,
    // so this order decides which results land in slots 1 and 2.
    for (int direction : {1, 2, 4, 8, -1, -2, -4, -8}) {
      const int code = ResolveWireEnd(column, row, direction, &a, &b, name, text, page, &c, 1);
      if (AddDeviceConnectionResult(code, &s.count, column, row, a, b, name, text, page, c, 0) == 1) return;
    }
    // One scan for the whole loop: it remembers where the last lookup stopped. A fresh one in each
    // round would find the same line again.
    WireLineScan scan;
    for (;;) {
      int type = 0;
      const int code = FollowNextWireLineAtCell(&scan, column, row, &a, &b, name, text, page, &c, &type);
      // The normal end of the loop. Junctions are passed over in AddDeviceConnectionResult and the
      // search goes on.
      if (code == kWireEndNone) return;
      if (AddDeviceConnectionResult(code, &s.count, column, row, a, b, name, text, page, c, type) == 1) return;
    }
  }
  // Reached only when the cell has no connection point flag, as the branch above always returns.
  if (AnalysisDisplaySwitch() && DeviceReferenceDrawings().errorMarker) DeviceReferenceDrawings().errorMarker(x, y);
  WriteErrorReportMessage(kMessageNotOnConnectPoint, page, column, row);
  const std::string line = DeviceText() + s.designation;
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line.c_str());
}

int AddDeviceConnectionResult(int code, int* count, int column, int row, int a, int b, const char* name,
                              const char* text, int page, int c, int wireLineType) {
  // Neither takes a slot nor ends the collection: the caller goes on with the next direction or
  // line.
  if (code == kWireEndNone || code == kWireEndJunction) return 0;
  if (code == kWireEndBusWire) {
    WriteErrorReportMessage(kMessageBusWireAtDevice, page, column, row);
    return 1;
  }
  // A cable at a device that takes none ends the collection; results already in the slots stay
  // there.
  if (code == kWireEndCable && !IsDeviceCablable()) {
    WriteErrorReportMessage(kMessageCableNotCablable, page, column, row);
    return 1;
  }
  // An entry has two slots. A third result is reported with 637 and dropped, and the first two
  // remain stored.
  if (*count >= 2) {
    WriteErrorReportMessage(kMessageWiredTooOften, page, column, row);
    return 1;
  }
  DeviceConnectionEntry& e = StepState().slots;
  const int slot = *count;
  // linkValue and connectionIndex come from this shared result, not through the parameters, so the
  // call must follow its wire's resolution directly, before another wire is resolved.
  const WireEndResultValues& w = WireEndResult();
  e.code[slot] = static_cast<uint8_t>(code);
  // Narrowed to a byte: the starting value -1 of c is stored as 255, whereas a and b keep -1 in
  // their 16 bits.
  e.c[slot] = static_cast<uint8_t>(c);
  e.linkValue[slot] = static_cast<uint8_t>(w.linkValue);
  e.wireLineType[slot] = static_cast<uint8_t>(wireLineType);
  e.a[slot] = static_cast<int16_t>(a);
  e.b[slot] = static_cast<int16_t>(b);
  e.connectionIndex[slot] = static_cast<int16_t>(w.connectionIndex);
  // Copies the full 17 and 9 bytes whatever the text length, so both buffers must be at least that
  // large; null is not allowed.
  memcpy(e.name[slot], name, sizeof e.name[slot]);
  memcpy(e.text[slot], text, sizeof e.text[slot]);
  *count = slot + 1;
  return 0;
}

void SaveDeviceConnectionTable(int device, int partFlag, int boxFlag) {
  // At least one flag must be set and the number must lie in 1..4090, else nothing is written.
  if (device < 1 || device > kAparatDevices || (!partFlag && !boxFlag)) return;
  common::ListFilesState& s = common::ListFiles();
  if (!common::fieldfiles::EnsureSegments(kAparatUnit, kReferenceLevel, device, 2)) return;
  if (partFlag && s.referenceGroups) {
    // At least one group is written and never more than the buffer holds. Three groups of 16
    // entries take 6 + 3 * 16 * 72 = 3462 bytes.
    const int groups = std::clamp(s.referenceGroupCount, 1, kDeviceReferenceGroups);
    // Six bytes: the five characters of the tag and its closing zero, the same 6 that the written
    // length starts with.
    memcpy(s.referenceGroups->version, "V8.50", 6);
    DataBaseSegmensWrite(kAparatUnit, kReferenceLevel, device, 1, s.referenceGroups,
                         6 + groups * kDeviceReferenceGroupItems * kEntrySize);
  }
  if (boxFlag && s.references) {
    // Counts single entries, not groups: four items take 6 + 4 * 72 = 294 bytes.
    const int items = std::clamp(s.referenceItemCount, 1, kDeviceReferenceItems);
    memcpy(s.references->version, "V8.00", 6);
    DataBaseSegmensWrite(kAparatUnit, kReferenceLevel, device, 2, s.references, 6 + items * kEntrySize);
  }
}

void FinishDeviceReferences() {
  ReadGroupIndexTable(common::kFieldStoreUnit);
  CheckDeviceTerminalNames();
  // Closed after the check, which works on the open list, and also when the check broke off early
  // because of a stop.
  common::fieldfiles::CloseListUnit(kAparatUnit);
}

void CheckDeviceTerminalNames() {
  // The group index and each group's items are copied out: reading a device does not touch them,
  // but the check's own reads may.
  const common::DeviceModelState& model = common::Devices();
  const common::DeviceTableReadScope devices(DeviceReadsNarrowed());  // the devices are read, their tables not written
  std::vector<int> groups;
  for (int i = 0; i < std::clamp(model.codeCount, 0, DESIGNATION_CODES); ++i)
    groups.push_back(model.codes[i].groupElement);
  for (int group : groups) {
    if (!common::PageRunMayGoOn()) return;
    ReadDeviceGroupItems(common::kFieldStoreUnit, group);
    const std::vector<DesignationGroupItem> items(
        model.group, model.group + std::clamp(model.groupCount, 0, DESIGNATION_GROUP_ITEMS));
    for (const DesignationGroupItem& item : items) {
      if (item.device <= 0) continue;
      if (!common::PageRunMayGoOn()) return;
      const int device = item.device;
      // Both flags are set, as the check needs the device's symbol parts and boxes alike. An
      // unreadable device is skipped and the check goes on.
      if (ReadDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 1) < 0) continue;
      const DeviceWorkRecord& d = common::CurrentDevice();
      // Copied out of the shared record before the checks run, since the heading lines are written
      // after them.
      char designation[17] = {};
      memcpy(designation, d.designation, strnlen(d.designation, sizeof designation - 1));
      // Only devices with a first sub-type reference are checked for cut names; the check for
      // duplicates below runs for every device that was read.
      if (d.subTypeReferences[0] > 0) {
        if (common::PageRunTextsOn()) {
          char place[64] = {};
          MakePlacePanelName(0, d.placeNumber, d.panelNumber, place);
          const std::string text = std::string(AnalysisText('H', 158)) + ": +" + place + " - " + designation;
          SetProgressItemText(text.c_str());
        }
        // Asked twice: the first call has no writer and only tells whether there is something to
        // report, so that the message and the device line can be written before the second call
        // lists the names.
        if (ReportTruncatedTerminalNames(1, nullptr) == 1) {
          WriteErrorReportMessage(kMessageNamesCut, -1, -1, -1);
          WriteDeviceLine(designation);
          ReportTruncatedTerminalNames(0, WriteErrorReportLine);
        }
      }
      // The same two calls as for the cut names: first the question, then the heading, then the
      // lines.
      if (ReportDuplicateTerminalNames_Analyra(1, nullptr, device) == 1) {
        WriteErrorReportMessage(kMessageNamesTwice, -1, -1, -1);
        WriteDeviceLine(designation);
        ReportDuplicateTerminalNames_Analyra(0, WriteErrorReportLine, device);
      }
    }
  }
}

}  // namespace analyra
