// The page pass of the optical step: cable cores at their marks, page-connection runs, the optical
// ports of devices and the terminals of optical strips, with the faults found on the page.
#include <stdio.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "connect/page_link.h"
#include "connect/wire_end.h"
#include "devices/device_references.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
#include "optics/cable_reads.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "potentials/connection_walk.h"
#include "records/project_settings_record.h"

namespace analyra {

int LoadPlaceCableTable_Analyra(int field) { return LoadPlaceCableTable(field) == 2 ? 2 : -1; }

// Mode 2 is passed on as it is and every other value, such as the -1 of the record-only callers,
// becomes 1. The range test also catches cable number 0, which ReadOpticalCable turns into index
// -1.
int ReadCableRecord_Analyra(int index, int mode) {
  if (index < 0 || index >= kCableEntries) return -1;
  return ReadCableRecord(index, mode == 2 ? 2 : 1) == 2 ? 2 : -1;
}

namespace {

using sheet::CellWord;
using sheet::Plane;

// The cell bits of the grid planes (libs/sheet/cell_bits.h), and the two it does not name.
constexpr uint32_t kOpticalHaloSymbol = schemora::kHaloElement;
constexpr uint32_t kOpticalHaloConnect = schemora::kHaloConnectPoint;
constexpr uint32_t kOpticalHaloOrigin = schemora::kHaloOrigin;
constexpr uint32_t kOpticalLeirBox = schemora::kLeirBox;
constexpr uint32_t kOpticalKiegBusWire = schemora::kKiegBusWire;
constexpr uint32_t kOpticalHaloReversed = 1u << 19;
// Bit 6 of the core number, kept in the Kieg plane because the wire word has room for bits 0 to 5
// only; it adds 64.
constexpr uint32_t kOpticalKiegCoreBit6 = 1u << 16;
constexpr int kTextDeviceLine = 157;

const char kOpticalDeviceItem[] = "K\xe9" "sz\xfc" "l\xe9" "k......";
const char kOpticalTypeItem[] = "T\xed" "pus......";
const char kOpticalDataItem[] = "Adat......";

// Gives the 1-based field, or 0 without settings. Positions and list entries store it less 1, so a
// missing settings record shows there as field -1.
int OpticalCurrentField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}

OpticalPosition OpticalAt(int page, int column, int row) {
  OpticalPosition p;
  p.field = OpticalCurrentField() - 1;
  p.page = page;
  p.column = column;
  p.row = row;
  return p;
}

// Copies at most `room` characters and at most N - 1, then ends the text with a zero. The source
// may be a fixed record field without a terminator, as strnlen never looks past the limit: with an
// 8-character field, room 8 and out[9], all 8 are kept and out[8] is the zero.
template <size_t N>
void OpticalCopyCut(char (&out)[N], const char* text, size_t room) {
  const size_t n = strnlen(text, room < N - 1 ? room : N - 1);
  memcpy(out, text, n);
  out[n] = 0;
}

// With the analysis display switch on, what the step takes is drawn on the sheet.
void OpticalHighlight(void (*drawer)(int mode, int column, int row), int column, int row) {
  if (AnalysisDisplaySwitch() && drawer) drawer(1, column, row);
}
void OpticalDrawRun(int column, int row, int direction) {
  if (AnalysisDisplaySwitch() && Drawings().wireRun && sheet::IsWireDirection(direction))
    Drawings().wireRun(column, row, direction);
}

// The cable table of the field (1-based) loaded and cable `number`'s record read: 2, or -1. The
// current field is that field for the read.
int ReadOpticalCable(int field, int number, int mode) {
  ProjectSettingsRecord* s = common::Module().settings;
  const int current = s ? s->current_field : 0;
  // Put back below whether the read succeeded or not, so nothing may return between the two
  // assignments. The record stays in the shared cable buffers, where the caller picks it up until
  // the next read.
  if (s) s->current_field = static_cast<uint8_t>(field);
  int result = LoadPlaceCableTable_Analyra(field) == 2 ? ReadCableRecord_Analyra(number - 1, mode) : -1;
  if (s) s->current_field = static_cast<uint8_t>(current);
  return result;
}

// The far end of the wire from the mark in the direction; a page connection there moved to its
// known target (open).
OpticalPosition FollowCoreEnd(int page, int column, int row, int direction, uint8_t* open) {
  // Without a valid wire direction the end stays on the mark's own cell. A page connection whose
  // target is not found also leaves the end where the wire stopped, with *open at 0.
  int c = column, r = row;
  if (sheet::IsWireDirection(direction)) sheet::FollowWireToEnd(&c, &r, direction);
  OpticalPosition end = OpticalAt(page, c, r);
  *open = 0;
  if (!IsPageConnectOriginCell(c, r)) return end;
  // Cleared before the call, so that a target left by an earlier page connection is not taken for
  // this one.
  LastPageLink() = LastPageLinkValues();
  int a = -1, b = -1, cc = -1;
  char name[kWireEndNameBytes] = {}, text[kWireEndTextBytes] = {};
  const int result = ResolvePageLink(c, r, &a, &b, name, text, page, &cc, 0);
  const LastPageLinkValues& last = LastPageLink();
  if (last.targetPage > 0) {
    // The target field is 1-based and 0 or less means the current field; positions are 0-based. In
    // field 5, target field 3 gives 2 and target field 0 gives 4.
    end.field = (last.targetField > 0 ? last.targetField : OpticalCurrentField()) - 1;
    end.page = last.targetPage;
    end.column = last.targetColumn;
    end.row = last.targetRow;
    *open = 1;
  } else if (result == kWireEndFieldLink && a > 0) {
    // For a link to another field the answer is split: the page and column come back in a and b,
    // the field and row in the shared wire end result.
    end.field = WireEndResult().linkValue - 1;
    end.page = a;
    end.column = b;
    end.row = WireEndResult().connectionIndex;
    *open = 1;
  }
  return end;
}

// A cable is known by the field being analysed, the field that owns it (-1 for the same one) and
// its number. A new entry is filled from the shared cable buffers, so the cable's record must have
// been read just before. Gives the index, or -1 when the list could not take it.
int FindOrAddOpticalCable(int cableField, int number) {
  OpticalLists& o = Optical();
  const int current = OpticalCurrentField() - 1;
  for (int i = 0; i < o.cables.Count(); ++i)
    if (o.cables[i].currentField == current && o.cables[i].cableField == cableField && o.cables[i].number == number)
      return i;
  const CableRecord& r = common::CableFile().record.record;
  OpticalCable c;
  c.currentField = current;
  c.cableField = cableField;
  c.number = number;
  OpticalCopyCut(c.name, r.cable_name, sizeof r.cable_name);
  c.optical = (r.flags & 1) != 0;
  // Copied as raw bytes: the fibre description lies in the first bytes of type_data.
  memcpy(&c.fibre, &r.type_data, sizeof c.fibre);
  CableRecord copy = r;
  const CableEndAccessories* ends = CableAccessories(copy);
  // The order is turned round: the accessories at index 0 belong to the start end, which the
  // checks and the report address as jacks[1]; the far end is jacks[0].
  memcpy(&c.jacks[1], ends[0].JackCode, sizeof c.jacks[1]);
  memcpy(&c.jacks[0], ends[1].JackCode, sizeof c.jacks[0]);
  int sp = 0, spos = 0, ep = 0, epos = 0;
  char text[128] = {};
  // When the places are not found the texts are still built, with whatever the four place values
  // then hold; endPlacesFound tells the two cases apart.
  if (GetCableEndPlaces(number - 1, &sp, &spos, &ep, &epos) >= 0) c.endPlacesFound = 1;
  BuildCableStartTargetText(&r, 1, current + 1, sp, spos, ep, text);
  OpticalCopyCut(c.startTarget, text, 68);
  // Cleared so that nothing of the start text can show in the end text.
  memset(text, 0, sizeof text);
  BuildCableEndTargetText(&r, 1, current + 1, ep, epos, sp, text);
  OpticalCopyCut(c.endTarget, text, 68);
  if (!AppendOptical(o.cables, c)) return -1;
  return o.cables.Count() - 1;
}

// Follows the wire both ways from a cable mark and stores the core with its two ends. The cable is
// read first, because both the list entry and the recorded mark position are taken from the shared
// buffers.
void CollectOpticalCableCore(int page, int column, int row) {
  const uint32_t wire = CellWord(Plane::Wire, column, row);
  const int cable = sheet::GetCableNumberBits(wire);
  // Six bits from the wire word and one from the Kieg plane give 0 to 127: a stored 5 with the
  // extra bit set is core 69. Cable 0 or core 0 means the mark carries no number, and it is
  // skipped.
  const int core = static_cast<int>((wire >> 9) & 63) +
                   ((CellWord(Plane::Kieg, column, row) & kOpticalKiegCoreBit6) ? 64 : 0);
  if (cable == 0 || core == 0) return;
  const int field = sheet::GetCellCableField(column, row);
  if (ReadOpticalCable(field, cable, 2) != 2) return;
  const int direction = sheet::GetNextWireDirection(column, row, 16);
  OpticalHighlight(Drawings().cableMark, column, row);
  OpticalDrawRun(column, row, direction);
  OpticalCore c;
  c.mark = OpticalAt(page, column, row);
  c.start = FollowCoreEnd(page, column, row, direction, &c.startOpen);
  // The negated direction code is the opposite way, so the two calls cover both halves of the wire
  // through the mark.
  c.end = FollowCoreEnd(page, column, row, -direction, &c.endOpen);
  // A cable of the field itself is kept as -1, which LogOpticalCore turns back into the current
  // field; others are stored 0-based.
  const int stored = field == OpticalCurrentField() ? -1 : field - 1;
  c.cable = FindOrAddOpticalCable(stored, cable);
  if (c.cable < 0) return;
  c.core = core - 1;
  // The mark's core number is 1-based and the table 0-based; the remainder keeps the index inside
  // the table.
  const CableCoreRecord& recorded = common::CableFile().record.cores[(core - 1) % kCableCores];
  c.recorded.field = field - 1;
  // This is the mark position noted in the cable file, while c.mark is where the mark was met on
  // the sheet. The report lines use the recorded one.
  int16_t recordedPage;
  memcpy(&recordedPage, &recorded.mark_page, sizeof recordedPage);
  c.recorded.page = recordedPage;
  c.recorded.column = recorded.mark_column;
  c.recorded.row = recorded.mark_row;
  AppendOptical(Optical().cores, c);
}

// Stores the wire run that starts at a page connection. FollowOpenCoreEnds later uses it to carry
// a core end that arrived from another page on to the run's other end. Without a wire direction
// both ends are the same cell.
void CollectOpticalLink(int page, int column, int row) {
  OpticalLink l;
  l.start = OpticalAt(page, column, row);
  int c = column, r = row;
  const int direction = sheet::GetNextWireDirection(column, row, 16);
  OpticalDrawRun(column, row, direction);
  if (sheet::IsWireDirection(direction)) sheet::FollowWireToEnd(&c, &r, direction);
  l.end = OpticalAt(page, c, r);
  AppendOptical(Optical().links, l);
}

}  // namespace

// Counts the wires leaving a cell in the four direction codes and their opposites. Only a cable is
// a proper end here, but a wire ending elsewhere is reported and counted too, so the callers'
// limits see it. If the run is stopped, the count is that of the directions done so far. The call
// overwrites the shared cable record.
int CountOpticalPointWires(int page, int column, int row) {
  static const int kDirections[8] = {1, 2, 4, 8, -1, -2, -4, -8};
  int count = 0;
  for (int d : kDirections) {
    if (!common::PageRunMayGoOn()) break;
    int a = -1, b = -1, c = -1;
    char name[kWireEndNameBytes] = {}, text[kWireEndTextBytes] = {};
    const int result = ResolveWireEnd(column, row, d, &a, &b, name, text, page, &c, 1);
    // Directions without a wire and bus wires do not count; a terminal on a bus wire gets its own
    // message in CollectOpticalTerminal.
    if (result == kWireEndNone || result == kWireEndBusWire) continue;
    ++count;
    if (result == kWireEndCable) {
      // Here c is the field of the cable and b its number. The record alone is enough, since the
      // read only proves that the cable exists.
      if (ReadOpticalCable(c, b, -1) != 2) WriteErrorReportMessage(798, page, column, row);
    } else {
      WriteErrorReportMessage(797, page, column, row);
    }
  }
  return count;
}

namespace {

int CountPortConnections(int page, int column, int row, const char* deviceName) {
  // The cell was worked out from a device centre plus an offset and may lie off the sheet, so the
  // grid test has to come before the cell is read.
  if (sheet::OnGrid(column, row) && (CellWord(Plane::Halo, column, row) & kOpticalHaloConnect))
    return CountOpticalPointWires(page, column, row);
  if (AnalysisDisplaySwitch() && DeviceReferenceDrawings().errorMarker) {
    double x, y;
    PageGridCellToPoint(column, row, &x, &y);
    DeviceReferenceDrawings().errorMarker(x, y);
  }
  // The port lies where the sheet has no connection point. It is reported with the device's name
  // on a second line and counts as having no wires, yet the caller still adds it.
  WriteErrorReportMessage(650, page, column, row);
  char line[256];
  snprintf(line, sizeof line, "%s %s", LinkModuleString(kTextDeviceLine).c_str(), deviceName);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
  return 0;
}

// One entry serves all symbols of a device in the field, so ports drawn at different places share
// a device index; FindPartnerPort compares that index.
int FindOrAddOpticalDevice(int device) {
  OpticalLists& o = Optical();
  const int field = OpticalCurrentField() - 1;
  for (int i = 0; i < o.devices.Count(); ++i)
    if (o.devices[i].field == field && o.devices[i].number == device) return i;
  // The work record must still hold this device: CollectDeviceOpticalPorts reads it before any
  // port is added.
  const DeviceWorkRecord& w = common::Devices().work;
  OpticalDevice d;
  d.field = field;
  d.number = device;
  char place[64] = {};
  int16_t placeNumber, panelNumber;
  memcpy(&placeNumber, &w.placeNumber, sizeof placeNumber);
  memcpy(&panelNumber, &w.panelNumber, sizeof panelNumber);
  MakePlaceDesignation(1, placeNumber, panelNumber, place);
  OpticalCopyCut(d.place, place, sizeof d.place - 1);
  // The name the device is shown by in messages.
  OpticalCopyCut(d.name, w.designation, sizeof w.designation);
  // The size of the record field is the limit here, because the text may fill the field without a
  // terminator.
  OpticalCopyCut(d.type, w.typeName, sizeof w.typeName);
  OpticalCopyCut(d.data, w.nominalText, sizeof w.nominalText);
  if (!AppendOptical(o.devices, d)) return -1;
  return o.devices.Count() - 1;
}

// Adds one port, also when it has no wire or too many; the faults are only reported. Part is
// 1-based, terminal is the 0-based index in the part's or box's table.
void AddOpticalPort(int page, int device, int part, int terminal, int column, int row, int side, const char* prefix,
                    const char* ownName, const TerminalOpticalFibre& fibre, const TerminalOpticalJack& jack) {
  // The device comes first because its name is needed by the message for a port off its connection
  // point.
  const int entry = FindOrAddOpticalDevice(device);
  if (entry < 0) return;
  const int wires = CountPortConnections(page, column, row, Optical().devices[entry].name);
  if (wires > 1) WriteErrorReportMessage(794, page, column, row);
  OpticalPort p;
  // The side starts off the marks word; the tracing later adds its own flags to the same word, so
  // these must be OR-ed in and never assigned.
  p.marks = side;
  p.device = entry;
  p.part = part;
  p.terminal = terminal;
  char name[9] = {};
  OpticalCopyCut(name, ownName, 8);
  if (prefix[0]) ComposeTerminalName(p.name, prefix, name);
  else OpticalCopyCut(p.name, name, 8);
  p.position = OpticalAt(page, column, row);
  // A port value of 1 or 2 in the fibre data decides; anything else leaves the direction to be
  // told from the composed port name. CheckChainEndPorts later compares the two ends by this
  // value.
  if (fibre.port == 1 || fibre.port == 2) {
    p.rxTx = static_cast<uint8_t>(fibre.port);
  } else {
    char shown[3] = {};
    p.rxTx = static_cast<uint8_t>(ClassifyRxTxPort(0, p.name, shown));
  }
  memcpy(&p.fibre, &fibre, sizeof p.fibre);
  memcpy(&p.jack, &jack, sizeof p.jack);
  AppendOptical(Optical().ports, p);
}

// Takes the optical terminals of one symbol part. The parts must have been read for this device,
// and a part number out of range adds nothing.
void CollectPartOpticalPorts(int page, int device, int part, int column, int row) {
  if (part < 1 || part > DEVICE_SYMBOL_PARTS) return;
  const DevicePartRecord& r = common::CurrentParts().parts[part - 1];
  char prefix[8] = {};
  GetSubDevicePrefix(part - 1, 0, prefix);
  // Terminal offsets are relative to the symbol's origin in drawing units, so the cell is turned
  // into a point, the offset added and the sum turned back into a cell.
  double cx, cy;
  PageGridCellToPoint(column, row, &cx, &cy);
  const int count = PartTerminalCount(r);
  for (int i = 0; i < count && common::PageRunMayGoOn(); ++i) {
    TerminalOpticalFibre fibre;
    TerminalOpticalJack jack;
    memcpy(&fibre, &r.descriptions[i].fibre, sizeof fibre);
    memcpy(&jack, &r.descriptions[i].jack, sizeof jack);
    // The jack code alone makes a terminal optical. The fibre code may be unset; the tracing
    // treats such a port as one a chain passes through, not as an end.
    if (!IsOpticalJack(jack.jackCode)) continue;
    double x, y;
    const int side = PartTerminalSide(r, i, &x, &y);
    int c, rr;
    PointToPageGridCell(cx + x, cy + y, &c, &rr);
    AddOpticalPort(page, device, part, i, c, rr, side, prefix, r.terminals[i].name, fibre, jack);
  }
}

// The same for a device drawn as a box. Terminal points of all boxes share one table, so the whole
// table is searched for those that belong to this box.
void CollectBoxDeviceOpticalPorts(int page, int device, int part, int column, int row) {
  if (part < 1 || part > DEVICE_BOX_PARTS) return;
  const DeviceBoxTable& t = common::CurrentBoxes();
  int16_t width;
  memcpy(&width, &t.boxes[part - 1].width, sizeof width);
  double cx, cy;
  PageGridCellToPoint(column, row, &cx, &cy);
  for (int i = 0; i < DEVICE_TERMINAL_POINTS && common::PageRunMayGoOn(); ++i) {
    const DeviceTerminalPoint& p = t.points[i];
    int16_t owner;
    memcpy(&owner, &p.ownerBox, sizeof owner);
    // Owners are numbered from 1 like the part number of the cell: box 2 takes the points with
    // owner 2 and its width from boxes[1].
    if (owner != part) continue;
    TerminalOpticalFibre fibre;
    TerminalOpticalJack jack;
    memcpy(&fibre, &p.fibre, sizeof fibre);
    memcpy(&jack, &p.jack, sizeof jack);
    if (!IsOpticalJack(jack.jackCode)) continue;
    double x, y;
    const int side = BoxTerminalPointSide(p, width, &x, &y);
    int c, r;
    PointToPageGridCell(cx + x, cy + y, &c, &r);
    char prefix[8] = {};
    // Unlike a symbol part, which has one prefix for all its terminals, a box asks for the prefix
    // by terminal point.
    GetSubDevicePrefix(i, 1, prefix);
    AddOpticalPort(page, device, part, i, c, r, side, prefix, p.name, fibre, jack);
  }
}

// Decodes the device symbol at the cell, reads its record and passes on to the box or the part
// collector.
void CollectDeviceOpticalPorts(int page, int column, int row) {
  const uint32_t leir = CellWord(Plane::Leir, column, row);
  // Bits 1 to 8 are the part and bits 9 to 20 the device number: a word of 2566 gives part 3 and
  // device 5.
  const int part = static_cast<int>((leir >> 1) & 0xFF);
  const int device = static_cast<int>((leir >> 9) & 0xFFF);
  const bool box = (leir & kOpticalLeirBox) != 0;
  if (AnalysisDisplaySwitch() && Drawings().cellSymbol) Drawings().cellSymbol(column, row);
  // Either the boxes or the parts are asked for, matching the collector called below. A record
  // that cannot be read adds no ports.
  if (ReadDeviceWorkRecord(common::kFieldStoreUnit, device, box ? 0 : 1, box ? 1 : 0) < 0) return;
  if (Optical().trace) {
    const DeviceWorkRecord& w = common::Devices().work;
    char item[256];
    // The precision limits each text to its record field, which need not end with a zero.
    snprintf(item, sizeof item, "%s=%.*s, %s=%.*s, %s=%.*s.", kOpticalDeviceItem, static_cast<int>(sizeof w.deviceName),
             w.deviceName, kOpticalTypeItem, static_cast<int>(sizeof w.typeName), w.typeName, kOpticalDataItem,
             static_cast<int>(sizeof w.nominalText), w.nominalText);
    SetProgressItemText(item);
  }
  if (box) CollectBoxDeviceOpticalPorts(page, device, part, column, row);
  else CollectPartOpticalPorts(page, device, part, column, row);
}

// A bus wire segment is noted in the cell at its left, so the cell to the left is looked at too;
// column 0 has none.
bool OpticalBusWireAt(int column, int row) {
  if (CellWord(Plane::Kieg, column, row) & kOpticalKiegBusWire) return true;
  return column > 0 && (CellWord(Plane::Kieg, column - 1, row) & kOpticalKiegBusWire);
}

// A terminal holds at most four slots and a further one is dropped. The wire count goes to one
// side only and the other side stays 0.
void AddOpticalSlot(OpticalTerminal& t, int kind, int count, bool sideB, const OpticalPosition& at) {
  if (t.slotCount >= 4) return;
  OpticalSlot& s = t.slots[t.slotCount++];
  s.kind = kind;
  s.sideA = sideB ? 0 : count;
  s.sideB = sideB ? count : 0;
  s.position = at;
}

// The slots of one occurrence: the cell and, for a two-cell terminal, its partner.
void AddOpticalOccurrence(OpticalTerminal& t, bool pair, bool reversed, int count, int partnerCount,
                          const OpticalPosition& at, const OpticalPosition& partnerAt) {
  if (!pair) {
    AddOpticalSlot(t, kSingleCell, count, false, at);
    return;
  }
  // The reversed bit swaps the roles of the two cells, not their positions. With counts 1 and 0, a
  // normal pair gives A 1 at the cell and B 0 at the partner; a reversed one gives B 1 at the cell
  // and A 0 at the partner.
  AddOpticalSlot(t, reversed ? kPairSecond : kPairFirst, count, reversed, at);
  AddOpticalSlot(t, reversed ? kPairFirst : kPairSecond, partnerCount, !reversed, partnerAt);
}

// Adds up the wires of a terminal drawn at several places, which the checks of the single cells
// cannot see. It runs only when an occurrence joins a known terminal.
void CheckOpticalTerminalTotals(const OpticalTerminal& t) {
  int S = 0, A = 0, B = 0;
  for (int i = 0; i < t.slotCount; ++i) {
    if (t.slots[i].kind == kSingleCell) S += t.slots[i].sideA;
    else A += t.slots[i].sideA, B += t.slots[i].sideB;
  }
  // S counts wires at single cells, A and B those at the two sides of pairs. S 2 alone, or A 1
  // with B 1, is accepted; S 3, A 2, or S 1 together with A 1 is reported.
  if (S <= 2 && A <= 1 && B <= 1 && !(A == 1 && S == 1) && !(B == 1 && S == 1)) return;
  WriteErrorReportMessage(794, -1, 0, 0);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, t.text);
  bool first = true;
  for (int i = 0; i < t.slotCount; ++i) {
    const OpticalSlot& s = t.slots[i];
    // Places without a wire add nothing to the fault and are left out of the list.
    if (s.sideA + s.sideB == 0) continue;
    char position[64] = {}, line[160];
    int offset = 0;
    const int field = s.position.field + 1;
    // The text shows the page counted through all fields: with first page 11, page 3 of the field
    // is shown as 13. The cell reference below keeps the field's own page.
    if (field >= 1 && field <= 255) offset = common::Stores().pageOffsets.first_page[field - 1] - 1;
    FormatGridPositionText(s.position.page + offset, s.position.column, s.position.row, position);
    snprintf(line, sizeof line, "%s: %s", first ? "    Els\xf5  sorkapocshely........" : "K\xf6vetkez\xf5 sorkapocshely........",
             position);
    first = false;
    WriteErrorReportCellRef(line, 1, field, s.position.page, s.position.column, s.position.row);
  }
}

}  // namespace

// Joins place, strip sign and terminal text as "place-strip:terminal". The strip stays empty when
// the place is unknown or the panel is not in 1 to kMountingPlaceRails.
void MakeOpticalTerminalText(int place, int panel, const char* terminalText, char* out59) {
  char designation[64] = {};
  MakePlaceDesignation(1, place, 0, designation);
  char strip[17] = {};
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
  if (record && panel >= 1 && panel <= kMountingPlaceRails) OpticalCopyCut(strip, record->rail_signs[panel - 1], 16);
  char text[160];
  snprintf(text, sizeof text, "%s-%s:%s", designation, strip, terminalText);
  // out59 needs room for 59 characters: at most 58 of text and the ending zero.
  memcpy(out59, text, strnlen(text, 58));
  out59[strnlen(text, 58)] = 0;
}

void CollectOpticalTerminal(int page, int column, int row) {
  // Connection point types from 2 on are the terminal strips, so type 2 is strip entry 0; lower
  // types and those past the table are not terminals of a strip.
  const int entry = sheet::GetCellConnectPointType(column, row) - 2;
  if (entry < 0 || entry >= kTerminalStrips) return;
  OpticalJackDescription jack;
  memcpy(&jack, common::PlanData().strips.optical_jack_codes[entry], sizeof jack);
  if (!HasOpticalJack(jack)) return;
  int pc = -1, pr = -1;
  const bool pair = sheet::GetCellPairPartner(column, row, &pc, &pr) != 0;
  // The first cell handles both cells of a pair; without this return the terminal would be
  // collected twice.
  if (pair && !sheet::IsCellPairFirst(column, row)) return;
  if (OpticalBusWireAt(column, row)) WriteErrorReportMessage(799, page, column, row);
  int count = 0, partnerCount = 0;
  bool reversed = false;
  if (pair) {
    if (OpticalBusWireAt(pc, pr)) WriteErrorReportMessage(799, page, pc, pr);
    reversed = (CellWord(Plane::Halo, column, row) & kOpticalHaloReversed) != 0;
    // A cell of a pair may take one wire, a single cell below two, as the wire passes through it.
    count = CountOpticalPointWires(page, column, row);
    if (count > 1) WriteErrorReportMessage(794, page, column, row);
    partnerCount = CountOpticalPointWires(page, pc, pr);
    if (partnerCount > 1) WriteErrorReportMessage(794, page, pc, pr);
  } else {
    count = CountOpticalPointWires(page, column, row);
    if (count > 2) WriteErrorReportMessage(794, page, column, row);
  }
  OpticalHighlight(Drawings().connectPoint, column, row);
  // The panel is the place area's, else the terminal's own (GetCellPanelNumber gives both).
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, nullptr);
  const int panel = sheet::GetCellPanelNumber(column, row);
  char own[5] = {};
  int16_t given = 0;
  sheet::GetCellTerminalText(column, row, own, &given);
  // The number is bits 8 to 17 of the Leir word (0 to 1023) and the sub-index bits 20 to 22 of the
  // Halo word (0 to 7). With field, place and panel they identify the terminal.
  const int number = static_cast<int>((CellWord(Plane::Leir, column, row) >> 8) & 0x3FF);
  const int subIndex = static_cast<int>((CellWord(Plane::Halo, column, row) >> 20) & 7);
  char shown[16] = {};
  // The shown text is the first of these that exists: the terminal's own text, its given number,
  // its number plus the strip's offset, the default text of the settings. Number 7 with offset 100
  // shows 107, but with a given number 12 it shows 12.
  if (own[0]) {
    OpticalCopyCut(shown, own, 4);
  } else if (number != 0) {
    int offset = 0;
    const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
    if (record && panel >= 1 && panel <= kMountingPlaceRails) {
      int16_t o;
      memcpy(&o, &record->strip_number_offsets[panel - 1], sizeof o);
      offset = o;
    }
    snprintf(shown, sizeof shown, "%i", given >= 1 ? given : number + offset);
  } else if (const ProjectSettingsRecord* s = common::Module().settings) {
    OpticalCopyCut(shown, s->default_terminal_text, 4);
  }
  const OpticalPosition at = OpticalAt(page, column, row);
  const OpticalPosition partnerAt = OpticalAt(page, pc, pr);
  OpticalLists& o = Optical();
  const int field = OpticalCurrentField() - 1;
  // Terminals without a number cannot be told apart, so each of them gets its own entry and is
  // never joined with another.
  if (number != 0) {
    for (int i = 0; i < o.terminals.Count(); ++i) {
      OpticalTerminal& t = o.terminals[i];
      if (t.field != field || t.place != place || t.panel != panel || t.number != number || t.subIndex != subIndex)
        continue;
      // All four slots are taken: a further occurrence is left out and the totals are not checked
      // again.
      if (t.slotCount >= 4) return;
      AddOpticalOccurrence(t, pair, reversed, count, partnerCount, at, partnerAt);
      CheckOpticalTerminalTotals(t);
      return;
    }
  }
  OpticalTerminal t;
  t.field = field;
  t.place = place;
  t.panel = panel;
  t.number = number;
  t.subIndex = subIndex;
  t.stripEntry = entry;
  t.jack = jack;
  MakeOpticalTerminalText(place, panel, shown, t.text);
  AddOpticalOccurrence(t, pair, reversed, count, partnerCount, at, partnerAt);
  AppendOptical(o.terminals, t);
}

// Walks the grid once and hands each cell to the collector for its kind. The lists grow from page
// to page and are linked only after the collecting, since cores and links may join different
// pages.
void AnalyzeOpticalPage(int page) {
  const common::DeviceTableReadScope devices(DeviceReadsNarrowed());  // the devices are read, not written
  for (int row = 0; row < kGridRows && !Optical().failed; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      // A stopped run leaves only the inner loop here; the remaining rows then break at their
      // first cell.
      if (!common::PageRunMayGoOn() || Optical().failed) break;
      const uint32_t halo = CellWord(Plane::Halo, column, row);
      // Only the origin cell of a symbol counts, so a symbol covering several cells is taken once.
      if ((halo & kOpticalHaloSymbol) && (halo & kOpticalHaloOrigin)) {
        const int part = static_cast<int>((CellWord(Plane::Leir, column, row) >> 1) & 0xFF);
        // Part numbers up to 248 are devices, 252 is a cable mark and 253 a page connection; other
        // symbols are passed over.
        if (part <= 248) CollectDeviceOpticalPorts(page, column, row);
        else if (part == 252) CollectOpticalCableCore(page, column, row);
        else if (part == 253) CollectOpticalLink(page, column, row);
      } else if ((halo & kOpticalHaloConnect) && !(halo & kOpticalHaloSymbol)) {
        CollectOpticalTerminal(page, column, row);
      }
    }
  StepPageProgressBar(5);
}

}  // namespace analyra
