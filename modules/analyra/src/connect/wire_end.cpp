// Connection resolution (see wire_end.h).
#include "connect/wire_end.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/page_link.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/wire_trace.h"
#include "potentials/connection_walk.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

using sheet::Plane;

constexpr uint32_t kHaloSymbol = 1u << 0;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kHaloOrigin = 1u << 17;
constexpr uint32_t kKiegBusWire = 1u << 4;
constexpr uint32_t kKiegBusWireVertical = 1u << 7;
constexpr uint32_t kKiegCoreBit6 = 1u << 16;
constexpr uint32_t kLeirBox = 1u << 22;
constexpr uint32_t kCellCodeMask = 0x1FE;
// Cell codes are compared with the masked Leir word unshifted. The mask covers bits 1 to 8, the
// bits KeyOf reads as the part, so 506 in place is part 253 and 504 is part 252.
constexpr uint32_t kCableMarkCode = 504;
constexpr uint32_t kPageConnectCode = 506;
constexpr uint32_t kWireThroughTerminal = 1u << 30;

constexpr int kMessageNoPartConnection = 616;
constexpr int kMessageNoBoxPoint = 617;
constexpr int kMessageNoSymbolCell = 618;
constexpr int kMessageLeftSymbol = 619;
constexpr int kMessageEndsAtSymbol = 669;
constexpr int kMessageNoConnection = 670;
constexpr int kMessageBranching = 671;

// Offsets are counted 5 to a grid cell, so this is a third of a cell: a connection lying on the
// neighbouring cell, 5 away, does not match.
constexpr double kConnectionNear = 5.0 / 3.0;
constexpr int kMinBoxHeight = 15;
// Stored in a terminal point's side for the right edge, as -1 is for the left edge; other values
// are the offset from the left edge itself.
constexpr int16_t kBoxRightSide = 32000;

uint32_t Halo(int c, int r) { return sheet::CellWord(Plane::Halo, c, r); }
uint32_t Leir(int c, int r) { return sheet::CellWord(Plane::Leir, c, r); }
uint32_t Wire(int c, int r) { return sheet::CellWord(Plane::Wire, c, r); }
uint32_t Kieg(int c, int r) { return sheet::CellWord(Plane::Kieg, c, r); }
bool IsSymbolCell(int c, int r) { return (Halo(c, r) & kHaloSymbol) != 0; }
bool IsBusWireCell(int c, int r) { return (Kieg(c, r) & kKiegBusWire) != 0; }
int BusWireIndex(int c, int r) { return sheet::GetCellBusWireIndex(Kieg(c, r)); }
int PlaceOf(int c, int r, int* panel) { return sheet::GetCellPlaceNumber(r * kGridColumns, c, nullptr, panel); }

// The symbol a cell belongs to: device number, part and box flag.
struct SymbolKey {
  // The box member holds the masked bit, not 0 or 1: compare it with another key's or test it for
  // zero.
  uint32_t device, part, box;
  bool operator==(const SymbolKey& o) const { return device == o.device && part == o.part && box == o.box; }
};
// The part lies in bits 1 to 8, the device number in bits 9 to 20. A word of 5126 is 10 * 512 + 3
// * 2, so device 10, part 3, and no box.
SymbolKey KeyOf(int c, int r) {
  const uint32_t l = Leir(c, r);
  return {(l >> 9) & 0xFFF, (l >> 1) & 0xFF, l & kLeirBox};
}
// The grid test comes first, so that the walk in FindSymbolOrigin can ask about cells beyond the
// edge without reading their words.
bool InSymbol(int c, int r, const SymbolKey& key) { return sheet::OnGrid(c, r) && IsSymbolCell(c, r) && KeyOf(c, r) == key; }

void Highlight(void (*drawer)(int, int, int), int column, int row) {
  if (AnalysisDisplaySwitch() && drawer) drawer(1, column, row);
}

// A direction that would leave the 80 x 50 grid from the cell.
bool LeavesGrid(int column, int row, int direction) {
  // Rows count downwards from 0 to 49, so down from row 49 leaves the grid, as does right from
  // column 79. A diagonal leaves it when either of its two parts does. A value that is no
  // direction counts as leaving, which ends ResolveWireEnd before it steps.
  switch (direction) {
    case 1: return row > 48;
    case 2: return column >= 79;
    case 4: return row > 48 || column >= 79;
    case 8: return row <= 0 || column > 78;
    case -1: return row <= 0;
    case -2: return column <= 0;
    case -4: return row <= 0 || column <= 0;
    case -8: return row > 48 || column <= 0;
    default: return true;
  }
}

void CopyText(char* out, int size, const char* text) {
  // Clearing the whole buffer and copying at most size - 1 bytes leaves a terminating zero even
  // when the text is cut. The text must not lie in the output buffer, which is cleared first.
  memset(out, 0, static_cast<size_t>(size));
  memcpy(out, text, strnlen(text, static_cast<size_t>(size - 1)));
}

int StripLevelCount(int entry) {
  if (entry < 0 || entry >= kTerminalStrips) return 0;
  return common::PlanData().strips.level_data[entry][0];
}

// A connection-point cell that is no symbol cell: a screw point, junction point or terminal.
int ClassifyConnectPoint(int column, int row, int* a, int* b, char* name, char* text, int page, int* c) {
  // The draw type decides the answer: 1 is a screw point, 0 a junction, anything else a terminal.
  // Junctions and terminals share the outputs below; a screw point returns early with its bus wire
  // index and cell.
  WireEndResultValues& w = WireEndResult();
  Highlight(Drawings().connectPoint, column, row);
  int panel = 0;
  const int place = PlaceOf(column, row, &panel);
  w.placeNumber = place;
  w.panelNumber = panel;
  *c = place;
  const int drawType = sheet::GetCellConnectDrawType(column, row);
  if (drawType == 1) {
    *a = BusWireIndex(column, row);
    name[0] = static_cast<char>(column);
    name[1] = static_cast<char>(row);
    return kWireEndScrewPoint;
  }
  *b = static_cast<int>((Leir(column, row) >> 8) & 0x3FF);
  *a = page;
  // The name carries a cell here, not readable text. When the cell has a pair partner the
  // partner's cell is given, unless the wire runs through the terminal, in which case the cell
  // stands for itself.
  int nameColumn = column, nameRow = row;
  int partnerColumn = column, partnerRow = row;
  if (sheet::GetCellPairPartner(column, row, &partnerColumn, &partnerRow) && !(Wire(column, row) & kWireThroughTerminal)) {
    nameColumn = partnerColumn;
    nameRow = partnerRow;
  }
  // Byte layout of the name: 0 column, 1 row, 2 panel, 4 kind of text (1 own text, 16 number, 0
  // neither), 5 level counted from 1. Bytes not written keep the caller's zeros, so it must not be
  // handled as a string: column 0 would end it at once.
  name[0] = static_cast<char>(nameColumn);
  name[1] = static_cast<char>(nameRow);
  name[2] = static_cast<char>(sheet::GetCellPanelNumber(column, row));
  char terminalText[5];
  int16_t number = 0;
  sheet::GetCellTerminalText(column, row, terminalText, &number);
  // An own text takes precedence over the number. The kind 16 matters later:
  // FormatTerminalDesignation adds a level suffix to a number, but not to an own text.
  if (terminalText[0]) {
    name[4] = 1;
    CopyText(text, kWireEndTextBytes, terminalText);
  } else if (number > 0) {
    name[4] = 16;
    snprintf(text, kWireEndTextBytes, "%-i", number);
  }
  const int k = sheet::GetCellConnectPointType(column, row);
  // Connection point types below 2 have no strip entry; from 2 on, the type less 2 is the index
  // into the strip table.
  const int levels = k >= 2 ? StripLevelCount(k - 2) : 0;
  if (levels > 1) {
    const int top = (levels < 4 ? levels : 4) - 1;
    // The stored level counts from 0 and is held to the strip's levels, at most four. With 6
    // levels top is 3, so a stored 5 becomes 3 and is given out as 4. Byte 5 left at 0 means no
    // level.
    int level = static_cast<int>((Halo(column, row) >> 20) & 7);
    if (level > top) level = top;
    name[5] = static_cast<char>(level + 1);
  }
  if (drawType == 0) {
    if (IsBusWireCell(column, row)) w.junctionBusWire = BusWireIndex(column, row);
    return kWireEndJunction;
  }
  if (IsBusWireCell(column, row)) w.terminalBusWire = BusWireIndex(column, row);
  return kWireEndTerminal;
}

// The connection name of a symbol part's connection or a box's terminal point, with the
// sub-device's prefix when the part or point belongs to one.
void ConnectionName(const char* stored, int index, int kind, char* text) {
  char name[9];
  // The stored name fills its 8 bytes without needing a terminator, so it is copied and ended here
  // before it is used as a string.
  memcpy(name, stored, 8);
  name[8] = 0;
  char prefix[8] = {};
  if (GetSubDevicePrefix(index, kind, prefix)) {
    char composed[9] = {};
    ComposeTerminalName(composed, prefix, name);
    CopyText(text, kWireEndTextBytes, composed);
  } else {
    CopyText(text, kWireEndTextBytes, name);
  }
}

// A symbol cell with a connection point: the device connection there.
int ClassifyDeviceConnection(int column, int row, int* a, int* b, char* name, char* text, int page, int* c) {
  // The order matters: FindSymbolOrigin yields the device and part, ReadDeviceWorkRecord makes
  // that device current, and only then can the part or box tables be searched for the connection
  // at the cell.
  WireEndResultValues& w = WireEndResult();
  int panel = 0;
  const int place = PlaceOf(column, row, &panel);
  w.placeNumber = place;
  w.panelNumber = panel;
  *c = place;
  int originColumn = column, originRow = row, device = 0, part = 0, plain = 0, box = 0;
  // FindSymbolOrigin has already written its message, so the failure is passed on without another
  // one.
  if (FindSymbolOrigin(&originColumn, &originRow, &device, &part, page, &plain, &box) != 0) return kWireEndNone;
  *b = device;
  memset(name, 0, kWireEndNameBytes);
  memset(text, 0, kWireEndTextBytes);
  // Without a part number there is nothing to look up: the answer is still a device, shown as "?",
  // with the number in *b but not in the result's deviceNumber.
  if (part == 0) {
    strcpy(name, "?");
    strcpy(text, "?");
    return kWireEndDevice;
  }
  ReadDeviceWorkRecord(common::kFieldStoreUnit, device, plain, box);
  memcpy(name, common::CurrentDevice().designation, kWireEndNameBytes - 1);
  int k;
  if (plain) {
    *a = part - 1;
    w.partIndex = part - 1;
    k = FindPartConnection(part, originColumn, originRow, column, row, page);
    // On this failure *a, *b, *c and the name are already filled, so a caller must go by the
    // return code and not by the outputs.
    if (k < 0) return kWireEndNone;
    ConnectionName(common::CurrentParts().parts[part - 1].terminals[k].name, part - 1, 0, text);
  } else {
    k = FindBoxTerminalPoint(part, originColumn, originRow, column, row, page);
    if (k < 0) return kWireEndNone;
    ConnectionName(common::CurrentBoxes().points[k].name, k, 1, text);
  }
  // Set only once the connection is found. partIndex is set for a symbol part alone, so for a box
  // it keeps its earlier value, and connectionIndex then counts in the terminal point table.
  w.connectionIndex = k;
  w.deviceNumber = device;
  return kWireEndDevice;
}

}  // namespace

// One set of values for the whole module: the next resolution overwrites it, so a caller that
// needs two results has to copy the first.
WireEndResultValues& WireEndResult() {
  static WireEndResultValues values;
  return values;
}

LastPageLinkValues& LastPageLink() {
  static LastPageLinkValues values;
  return values;
}

int IsPageConnectOriginCell(int column, int row) {
  const uint32_t h = Halo(column, row);
  return (h & kHaloSymbol) && (h & kHaloOrigin) && (Leir(column, row) & kCellCodeMask) == kPageConnectCode ? 1 : 0;
}

int ClassifyWireEndCell(int pending, int column, int row, int markColumn, int markRow, int* a, int* b, char* name,
                        char* text, int page, int* c) {
  WireEndResultValues& w = WireEndResult();
  // A bus wire passed decides the answer by itself: index and place come from the mark's cell, and
  // the end cell is not looked at.
  if (pending == kWireEndBusWire) {
    *a = BusWireIndex(markColumn, markRow);
    int panel = 0;
    const int place = PlaceOf(markColumn, markRow, &panel);
    w.placeNumber = place;
    w.panelNumber = panel;
    *c = place;
    return kWireEndBusWire;
  }
  // A cable mixes two cells: place and panel are those of the end cell, while cable field, number
  // and core bits come from the mark's cell.
  if (pending == kWireEndCable) {
    Highlight(Drawings().cableMark, markColumn, markRow);
    int panel = 0;
    w.placeNumber = PlaceOf(column, row, &panel);
    w.panelNumber = panel;
    *c = sheet::GetCellCableField(markColumn, markRow);
    *a = w.placeNumber;
    *b = sheet::GetCableNumberBits(Wire(markColumn, markRow));
    name[0] = static_cast<char>(panel);
    const uint32_t mark = Wire(markColumn, markRow);
    // The two text bytes are numbers, not characters. The second has six bits in the Wire word and
    // its seventh in the Kieg word: 5 with the Kieg bit set gives 5 + 64 = 69.
    text[0] = static_cast<char>((mark >> 3) & 63);
    text[1] = static_cast<char>(((mark >> 9) & 63) + ((Kieg(markColumn, markRow) & kKiegCoreBit6) ? 64 : 0));
    w.markColumn = markColumn;
    w.markRow = markRow;
    return kWireEndCable;
  }
  // Reached without a cable or bus wire pending. A symbol cell with a connection point is a device
  // connection; any other cell with one is a screw point, junction or terminal.
  if (!(Halo(column, row) & kHaloConnectPoint)) return kWireEndNone;
  if (!IsSymbolCell(column, row)) return ClassifyConnectPoint(column, row, a, b, name, text, page, c);
  return ClassifyDeviceConnection(column, row, a, b, name, text, page, c);
}

int ResolveWireEnd(int column, int row, int direction, int* a, int* b, char* name, char* text, int page, int* c,
                   int resolvePageLinks) {
  *a = *b = *c = -1;
  memset(name, 0, kWireEndNameBytes);
  memset(text, 0, kWireEndTextBytes);
  WireEndResult() = WireEndResultValues();
  int pending = kWireEndNone;
  // Both tests come before CellHasWire, because a negative direction takes its wire bit from the
  // neighbouring cell, which has to exist.
  if (!sheet::OnGrid(column, row) || LeavesGrid(column, row, direction)) return kWireEndNone;
  if (!sheet::CellHasWire(column, row, direction)) return kWireEndNone;
  if (AnalysisDisplaySwitch() && Drawings().wireRun) Drawings().wireRun(column, row, direction);

  int cc = column, cr = row, d = direction;
  int markColumn = -1, markRow = -1;
  // A walk that circles a loop without coming back to its start cell ends after every (cell,
  // direction) could have been visited once.
  for (int steps = 1; steps <= sheet::kMaxTraceSteps; ++steps) {
    sheet::StepCellInWireDirection(&cc, &cr, d);
    // Coming back to the start gives no end, even if a cable mark or bus wire was passed on the
    // way.
    if (cc == column && cr == row) return kWireEndNone;
    if (!sheet::OnGrid(cc, cr)) return kWireEndNone;
    int k = sheet::ClassifyWireStep(cc, cr, d);
    if (k == sheet::kTraceConnectPoint) {
      // A wire one step long that runs sideways onto a bus wire's connection point answers with
      // the bus wire. In other directions the point is classified by its own kind and the bus wire
      // index goes into the result values.
      if (steps == 1 && IsBusWireCell(cc, cr) && pending == kWireEndNone && (d == 2 || d == -2)) {
        pending = kWireEndBusWire;
        markColumn = cc;
        markRow = cr;
      }
      return ClassifyWireEndCell(pending, cc, cr, markColumn, markRow, a, b, name, text, page, c);
    }
    // The same trace value means two things here. From ClassifyWireStep it is handled as a page
    // connection; from GetNextWireDirection, further down, it is reported as a branching. A cable
    // mark passed before takes precedence over following the link, a bus wire does not.
    if (k == sheet::kTraceBranch) {
      if (pending == kWireEndCable)
        return ClassifyWireEndCell(kWireEndCable, cc, cr, markColumn, markRow, a, b, name, text, page, c);
      if (resolvePageLinks) return ResolvePageLink(cc, cr, a, b, name, text, page, c, 0);
      return kWireEndNoPartner;
    }
    // The first segment may itself be part of a bus wire. A segment belongs to its left or upper
    // cell: going right from (10, 5) the walk is at (11, 5) and looks at column 10, going left it
    // is at (9, 5) and looks there. Diagonals leave -1, which is off the grid.
    if (k == sheet::kTraceNoStraight && steps == 1 && pending == kWireEndNone) {
      // A bus wire at the start of the segment.
      int bc = -1, br = -1;
      bool vertical = false;
      if (d == -2) bc = cc, br = cr;
      if (d == -1) bc = cc, br = cr, vertical = true;
      if (d == 2) bc = cc - 1, br = cr;
      if (d == 1) bc = cc, br = cr - 1, vertical = true;
      if (sheet::OnGrid(bc, br) && IsBusWireCell(bc, br) && ((Kieg(bc, br) & kKiegBusWireVertical) != 0) == vertical) {
        pending = kWireEndBusWire;
        *a = BusWireIndex(bc, br);
        markColumn = bc;
        markRow = br;
      }
    }
    if (k == sheet::kTraceSymbol || k == sheet::kTraceNoStraight) {
      const int next = sheet::GetNextWireDirection(cc, cr, d);
      if (next == sheet::kTraceBranch || next == sheet::kTraceNoStraight || next == sheet::kTraceConnectPoint) {
        // A wire that ends openly after a mark answers with the mark and writes no message.
        // ClassifyWireEndCell is not run, so *b, *c, name and text still hold their start values.
        if (pending != kWireEndNone) return pending;
        WriteErrorReportMessage(next == sheet::kTraceBranch ? kMessageBranching : kMessageNoConnection, page, cc, cr);
        return kWireEndError;
      }
      if (next == sheet::kTraceSymbol) {
        WriteErrorReportMessage(kMessageEndsAtSymbol, page, cc, cr);
        return kWireEndError;
      }
      // A bend: the walk turns here and the next step leaves the cell in the new direction.
      d = next;
    }
    // The wire goes on in d.
    if (IsSymbolCell(cc, cr) && (Leir(cc, cr) & kCellCodeMask) == kCableMarkCode) {
      markColumn = cc;
      markRow = cr;
      pending = kWireEndCable;
    }
    if (pending == kWireEndNone && IsBusWireCell(cc, cr)) {
      // The wire must run along the bus wire, not across it: horizontal with horizontal, vertical
      // with vertical. A vertical one counts only with an index from 0 to 254.
      const bool vertical = (Kieg(cc, cr) & kKiegBusWireVertical) != 0;
      if ((d == 2 || d == -2) && !vertical) {
        markColumn = cc;
        markRow = cr;
        pending = kWireEndBusWire;
        *a = BusWireIndex(cc, cr);
      } else if ((d == 1 || d == -1) && vertical) {
        *a = BusWireIndex(cc, cr);
        if (*a >= 0 && *a <= 254) {
          pending = kWireEndBusWire;
          markColumn = cc;
          markRow = cr;
        }
      }
    }
  }
  return kWireEndNone;
}

int FindSymbolOrigin(int* column, int* row, int* device, int* part, int page, int* plain, int* box) {
  // Column and row are both input and output. The walk uses its own copies, so on failure the
  // caller's cell is unchanged, and message 619 names the start cell.
  const int startColumn = *column, startRow = *row;
  if (!sheet::OnGrid(startColumn, startRow) || !IsSymbolCell(startColumn, startRow)) {
    WriteErrorReportMessage(kMessageNoSymbolCell, page, startColumn, startRow);
    return 1;
  }
  const SymbolKey key = KeyOf(startColumn, startRow);
  int c = startColumn, r = startRow;
  while (InSymbol(c, r + 1, key)) ++r;
  while (InSymbol(c - 1, r, key)) --c;
  // Row by row upwards, along each row first to the right, then alternating.
  int step = 1;
  // The walk starts at the lower left and snakes upwards. For columns 10 to 12 and rows 20 to 21
  // it goes (10,21), (11,21), (12,21), (12,20), (11,20), (10,20). It breaks off when neither the
  // next cell in the row nor the one above belongs to the symbol; the count bounds it in any case.
  for (int visited = 0; visited <= kGridCells; ++visited) {
    if (Halo(c, r) & kHaloOrigin) {
      if (AnalysisDisplaySwitch() && Drawings().cellSymbol) Drawings().cellSymbol(c, r);
      *column = c;
      *row = r;
      *device = static_cast<int>(key.device);
      *part = static_cast<int>(key.part);
      *plain = key.box ? 0 : 1;
      *box = key.box ? 1 : 0;
      return 0;
    }
    if (InSymbol(c + step, r, key)) {
      c += step;
    } else if (InSymbol(c, r - 1, key)) {
      --r;
      step = -step;
    } else {
      break;
    }
  }
  WriteErrorReportMessage(kMessageLeftSymbol, page, startColumn, startRow);
  return 1;
}

int FindPartConnection(int part, int originColumn, int originRow, int column, int row, int page) {
  if (part >= 1 && part <= DEVICE_SYMBOL_PARTS) {
    // Cell offsets are turned into the record's units, with y upwards. From origin (10, 20) the
    // cell (12, 18) gives dx 10 and dy (31 - 29) * 5 = 10; a connection stored at (9, 10.5)
    // matches, one at (8, 10) does not.
    const double dx = (column - originColumn) * 5.0;
    const double dy = ((49 - row) - (49 - originRow)) * 5.0;
    const DevicePartRecord& p = common::CurrentParts().parts[part - 1];
    int16_t count;
    memcpy(&count, &p.terminalCount, sizeof count);
    // The count comes from the stored record, so it is held to the table size; zero or a negative
    // count skips the loop and ends in message 616.
    if (count > DEVICE_PART_TERMINALS) count = DEVICE_PART_TERMINALS;
    for (int i = 0; i < count; ++i) {
      float x, y;
      memcpy(&x, &p.terminals[i].x, sizeof x);
      memcpy(&y, &p.terminals[i].y, sizeof y);
      if (fabs(x - dx) < kConnectionNear && fabs(y - dy) < kConnectionNear) return i;
    }
  }
  WriteErrorReportMessage(kMessageNoPartConnection, page, column, row);
  return -1;
}

int FindBoxTerminalPoint(int boxPart, int originColumn, int originRow, int column, int row, int page) {
  if (boxPart >= 1 && boxPart <= DEVICE_BOX_PARTS) {
    DeviceBoxPart& box = common::CurrentBoxes().boxes[boxPart - 1];
    int16_t width, height;
    memcpy(&width, &box.width, sizeof width);
    memcpy(&height, &box.height, sizeof height);
    // The raised height is written back to the current box table, so later readers of the table
    // get the same 15 that is used here.
    if (height < kMinBoxHeight) {
      height = kMinBoxHeight;
      memcpy(&box.height, &height, sizeof height);
    }
    const int horizontal = (column - originColumn) * 5;
    int vertical;
    // On the left and right edges the height above the origin is measured; between them only the
    // top or bottom edge is possible. With origin (10, 20), width 30 and height 20, cell (16, 18)
    // gives 10, cell (13, 16) gives 20 and cell (13, 20) gives 0.
    if (column == originColumn || column == originColumn + width / 5) vertical = (originRow - row) * 5;
    else vertical = row < originRow ? height : 0;
    int16_t count;
    memcpy(&count, &common::CurrentDevice().terminalPointCount, sizeof count);
    if (count > DEVICE_TERMINAL_POINTS) count = DEVICE_TERMINAL_POINTS;
    for (int i = 0; i < count; ++i) {
      const DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
      int16_t owner, side, position;
      memcpy(&owner, &p.ownerBox, sizeof owner);
      memcpy(&side, &p.side, sizeof side);
      memcpy(&position, &p.position, sizeof position);
      // All boxes of the device share one point table, so the owner has to be checked. The
      // comparison below is exact, unlike the tolerance in FindPartConnection.
      if (owner != boxPart) continue;
      const int x = side == -1 ? 0 : side == kBoxRightSide ? width : side;
      if (x == horizontal && position == vertical) return i;
    }
  }
  WriteErrorReportMessage(kMessageNoBoxPoint, page, column, row);
  return -1;
}

void FormatTerminalDesignation(char* stripName, char* numberText, int placeNumber, int terminalNumber, int panel,
                               int textKind, int level, const char* terminalText) {
  memset(stripName, 0, 17);
  memset(numberText, 0, 10);
  const common::PlanDataState& plan = common::PlanData();
  // A place number out of range is held to the first or last place rather than refused. With no
  // places at all the index becomes 0 and the pointer null, which leaves the strip name empty and
  // the offset 0.
  int index = placeNumber - 1;
  if (index > plan.placeCount - 1) index = plan.placeCount - 1;
  if (index < 0) index = 0;
  if (panel < 1) panel = 1;
  if (panel > 62) panel = 62;
  const MountingPlaceRecord* place = plan.places && plan.placeCount > 0 ? &plan.places[index] : nullptr;
  if (place) {
    const char* sign = place->rail_signs[panel - 1];
    // The sign ends at its first blank or control byte and after 16 bytes at most, so the 17th
    // stays zero. The unsigned comparison keeps letters above 127 from counting as negative and
    // ending the name.
    for (int i = 0; i < 16 && !(static_cast<uint8_t>(sign[i]) <= 32); ++i) stripName[i] = sign[i];
  }
  if (textKind != 0) {
    if (terminalText) strncpy(numberText, terminalText, 4);
    // The kind is byte 4 of the name filled by ClassifyConnectPoint: an own text (1) is finished
    // here, a number text (16) goes on to the level suffix.
    if (!(textKind & 16)) return;
  } else {
    if (terminalNumber == 0) {
      strcpy(numberText, "?");
      return;
    }
    int16_t offset = 0;
    if (place) memcpy(&offset, &place->strip_number_offsets[panel - 1], sizeof offset);
    // Number 12 with a strip offset of 100 is shown as 112. With level 2, separator '.' and first
    // letter 'a' the lines below make it "112.b".
    snprintf(numberText, 10, "%i", terminalNumber + offset);
  }
  const ProjectSettingsRecord* s = common::Module().settings;
  if (level > 0 && s && s->level_suffix_switch) {
    // Each added character needs a place before the tenth byte, which stays zero as the
    // terminator.
    size_t at = strnlen(numberText, 9);
    if (s->level_separator && at < 9) numberText[at++] = s->level_separator;
    if (s->level_first_letter && at < 9) numberText[at++] = static_cast<char>(s->level_first_letter + level - 1);
  }
}

}  // namespace analyra
