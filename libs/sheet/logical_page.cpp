// The cells of the current page's logical grid: the accessors of single fields, read and written
// in place with shifts and masks. They allocate nothing and are called for every cell whenever a
// whole sheet is drawn or searched.
#include "libs/sheet/logical_page.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "common/base/small_routines.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/wire_line_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace sheet {
namespace {

// The masks are grouped by the plane they apply to, and the same bit number means something
// different in each plane. Bit 16, for example, marks a connection point in a Halo word but adds
// 64 to the cable core in a Kieg word.
constexpr uint32_t kHaloElement = 1u << 0;
constexpr uint32_t kHaloBorder = 1u << 1;
constexpr uint32_t kHaloConnectPoint = 1u << 16;
constexpr uint32_t kLeirBox = 1u << 22;
constexpr uint32_t kLeirBothSides = 1u << 2;
constexpr uint32_t kLeirPairMember = 1u << 29;
constexpr uint32_t kLeirPairFirst = 1u << 30;
constexpr uint32_t kKiegBusWire = 1u << 4;
constexpr uint32_t kKiegBusVertical = 1u << 7;
constexpr uint32_t kKiegCoreBit6 = 1u << 16;
constexpr uint32_t kKiegFieldBit7 = 1u << 31;

uint32_t Halo(int c, int r) { return CellWord(Plane::Halo, c, r); }
uint32_t Leir(int c, int r) { return CellWord(Plane::Leir, c, r); }
uint32_t Wire(int c, int r) { return CellWord(Plane::Wire, c, r); }
uint32_t Kieg(int c, int r) { return CellWord(Plane::Kieg, c, r); }
uint32_t Term(int c, int r) { return CellWord(Plane::Term, c, r); }

// The slots are seven bits wide and store 0 for an empty slot, which is returned as -1; a filled
// slot gives 1..127. The slots share bits 9 to 27 with the cable core, cable number and field, so
// the caller must know which layout a cell holds.
int WireSlot(int column, int row, int shift) {
  int n = static_cast<int>((Wire(column, row) >> shift) & 0x7F);
  return n == 0 ? -1 : n;
}

// True when a wire line record of the sheet passes within 0.1 of the point.
bool WireRecordThroughPoint(double x, double y) {
  ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings) return false;
  // The previous selection is put back after the walk, so the result is held in a variable instead
  // of being returned at once.
  const int previous = DrawingDataAdress(1);
  const DrawPoint point{x, y};
  const bool found = WalkWireLineRecords([&] { return IsPointOnElementPolyline(&point) != 0; });
  DrawingDataAdress(previous);
  return found;
}

// A wire touches the cell through its own directions or the reverse directions of its
// neighbours (the cell above with a wire down, the cell on the left with one to the right, the
// cell above left with one down-right, the cell below left with one up-right).
bool WireTouchesCell(int c, int r) {
  // A wire is stored only at the end it leaves from, going right, down or diagonally to the right.
  // The remaining neighbours need no look, because a wire towards them is in this cell's own four
  // bits.
  if (Kieg(c, r) & 0xF) return true;
  if (r > 0 && (Kieg(c, r - 1) & kWireDown)) return true;
  if (c > 0 && (Kieg(c - 1, r) & kWireRight)) return true;
  if (c > 0 && r > 0 && (Kieg(c - 1, r - 1) & kWireDownRight)) return true;
  if (c > 0 && r + 1 < kGridRows && (Kieg(c - 1, r + 1) & kWireUpRight)) return true;
  return false;
}

}  // namespace

LogicalGridPlanes currentPagePlanes;

// The object is created at the first call, and all callers share it through the reference.
LoadedPage& Loaded() {
  static LoadedPage page;
  return page;
}

SheetDisplaySwitches& DisplaySwitches() {
  static SheetDisplaySwitches switches;
  return switches;
}

// A write without a loaded plane or off the grid is dropped silently and leaves the change mark
// alone. A write that does land marks the page as changed even when the value is the same.
void SetCellWord(Plane plane, int column, int row, uint32_t value) {
  uint32_t* data = PlaneWords(plane);
  if (!data || !OnGrid(column, row)) return;
  data[CellIndex(column, row)] = value;
  MarkLogicalPageChanged();
}

// The value must already be shifted to the position of the mask; its bits outside the mask are
// ignored and the cell's other bits are kept.
void SetCellBits(Plane plane, int column, int row, uint32_t mask, uint32_t value) {
  SetCellWord(plane, column, row, (CellWord(plane, column, row) & ~mask) | (value & mask));
}

void MarkLogicalPageChanged() {
  if (ApplDllVezMu* host = common::Module().host) host->logical_page_state = kLogicalPageChanged;
}

void CellToPoint(int column, int row, double* x, double* y) { PageGridCellToPoint(column, row, x, y); }

void PointToCell(double x, double y, int* column, int* row) { PointToPageGridCell(x, y, column, row); }

// The first argument is the index of the row's first cell, not the row, so row 2 is passed as 160.
// Border and panel may be null, and the panel is the raw field, where 0 means not set. A place of
// 0 or above the place count reads as place 1: a stored 5 in a plan of three places gives 1.
int GetCellPlaceNumber(int rowTimes80, int column, int* border, int* panel) {
  const uint32_t* halo = Planes().halo;
  const int index = rowTimes80 + column;
  const uint32_t h = halo && index >= 0 && index < kGridCells ? halo[index] : 0;
  if (border) *border = (h & kHaloBorder) ? 1 : 0;
  if (panel) *panel = static_cast<int>((h >> 10) & 0x3F);
  const int place = static_cast<int>((h >> 2) & 0xFF);
  return place == 0 || place > common::PlanData().placeCount ? 1 : place;
}

// The Halo field holds the panel number itself with 0 for not set, while the Leir field counts
// from 0. The result is therefore at least 1: with both fields 0 it is panel 1.
int GetCellPanelNumber(int column, int row) {
  const int panel = static_cast<int>((Halo(column, row) >> 10) & 0x3F);
  if (panel != 0) return panel;
  return static_cast<int>((Leir(column, row) >> 18) & 0x3F) + 1;
}

int GetCellPlaceField(int column, int row) {
  const int place = GetCellPlaceNumber(CellIndex(column, row) - column, column, nullptr, nullptr);
  const MountingPlaceRecord* record = PlaceRecordOfNumber(place);
  return record ? record->field_number : 0;
}

// The number is looked up first, and only when no record has it is the same value tried with
// PlaceAt. The result can still be null.
const MountingPlaceRecord* PlaceRecordOfNumber(int place) {
  if (place < 1 || place > 255) return nullptr;
  const MountingPlaceRecord* record = common::PlaceOfNumber(place);
  return record ? record : common::PlaceAt(place);
}

int GetCellRotation90Bit(int column, int row) { return static_cast<int>((Halo(column, row) >> 18) & 1); }

int GetCellRotation180Bit(int column, int row) { return static_cast<int>((Halo(column, row) >> 19) & 1); }

int IsConnectPointCell(int column, int row) {
  const uint32_t h = Halo(column, row);
  return (h & kHaloConnectPoint) && !(h & kHaloElement) ? 1 : 0;
}

// Tests the member bit alone; GetCellPairPartner looks at the first bit before it, so a cell with
// both bits counts there as the first.
int IsCellPairSecond(int column, int row) { return (Leir(column, row) & kLeirPairMember) ? 1 : 0; }

int IsCellPairFirst(int column, int row) { return (Leir(column, row) & kLeirPairFirst) ? 1 : 0; }

// The first cell finds its partner to the right or below, the other one to the left or above. From
// a first cell at column 10, row 5 the partner is (11, 5) with Halo bit 18 set and (10, 6)
// without. The outputs are written even when the result is 0: they hold the cell itself when it is
// in no pair, or a position outside the grid, so check the result before using them.
int GetCellPairPartner(int column, int row, int* partnerColumn, int* partnerRow) {
  int pc = column, pr = row;
  int result = 0;
  const uint32_t l = Leir(column, row);
  const bool sideBySide = (Halo(column, row) & (1u << 18)) != 0;
  if (l & kLeirPairFirst) {
    if (sideBySide) ++pc;
    else ++pr;
    result = pc < kGridColumns && pr < kGridRows ? 1 : 0;
  } else if (l & kLeirPairMember) {
    if (sideBySide) --pc;
    else --pr;
    result = pc >= 0 && pr >= 0 ? 1 : 0;
  }
  if (partnerColumn) *partnerColumn = pc;
  if (partnerRow) *partnerRow = pr;
  return result;
}

// An element cell gives 100, or -1 when its points are not to be drawn. Both lie outside the
// five-bit range 0..31 of the stored types, so they cannot be mistaken for one.
int GetCellConnectPointType(int column, int row) {
  if (Halo(column, row) & kHaloElement) {
    if (!DisplaySwitches().connectionPointsShown || (Leir(column, row) & kLeirBox)) return -1;
    return 100;
  }
  return static_cast<int>((Leir(column, row) >> 3) & 0x1F);
}

// Types from 2 up stand for terminal strips, and the strip's function supplies the marker. Type 5
// reads entry 3: a function of 4 draws marker 4, a function of 0 or 1 draws marker 2. An entry
// beyond the table also gives 2, while -1, 0, 1 and 100 pass through unchanged.
int GetCellConnectDrawType(int column, int row) {
  const int type = GetCellConnectPointType(column, row);
  if (type < 2 || type == 100) return type;
  const int entry = type - 2;
  if (entry >= ::kTerminalStrips) return 2;
  const int marker = common::PlanData().strips.function[entry];
  return marker < 2 ? 2 : marker;
}

// The text buffer needs five bytes. A low byte of 16 means that the upper half holds a number:
// 0x00070010 gives number 7 and an empty text. Otherwise the bytes are characters, lowest first,
// so 0x00003241 gives "A2" and number 0. With a null text the number is 0 in either case.
void GetCellTerminalText(int column, int row, char* text, int16_t* number) {
  const uint32_t t = Term(column, row);
  if (number) *number = 0;
  if (!text) return;
  memset(text, 0, 5);
  if ((t & 0xFF) == 16) {
    if (number) *number = static_cast<int16_t>(t >> 16);
    return;
  }
  for (int i = 0; i < 4; ++i) {
    const char c = static_cast<char>((t >> (8 * i)) & 0xFF);
    if (!c) break;
    text[i] = c;
  }
}

int GetCellWireNumberA(int column, int row) { return WireSlot(column, row, 0); }
int GetCellWireNumberB(int column, int row) { return WireSlot(column, row, 7); }
int GetCellWireNumberC(int column, int row) { return WireSlot(column, row, 14); }
int GetCellWireNumberD(int column, int row) { return WireSlot(column, row, 21); }

// Returns 64 or 0, not 1 or 0, so test it against zero.
int GetCellKiegBit6(int column, int row) { return static_cast<int>(Kieg(column, row) & (1u << 6)); }

int GetCellLeirBit28(int column, int row) { return static_cast<int>((Leir(column, row) >> 28) & 1); }

// Bit 31 outranks bits 28 and 29. This reads back the states 1 to 4 written by
// SetCellTerminalStateMark, with 0 for none.
int GetCellWireKind(int column, int row) {
  const uint32_t w = Wire(column, row);
  if (w & (1u << 31)) return 4;
  return static_cast<int>((w >> 28) & 3);
}

// States 1 to 3 go into bits 28 and 29, state 4 into bit 31, and other values clear the mark. Bit
// 30 stays out of the mask because GetCellWireBit30 reads it separately.
void SetCellTerminalStateMark(int column, int row, int state) {
  constexpr uint32_t kStateMark = (3u << 28) | (1u << 31);
  uint32_t mark = 0;
  if (state >= 1 && state <= 3) mark = static_cast<uint32_t>(state) << 28;
  if (state == 4) mark = 1u << 31;
  SetCellBits(Plane::Wire, column, row, kStateMark, mark);
}

int GetCellWireBit30(int column, int row) { return static_cast<int>((Wire(column, row) >> 30) & 1); }

// Mode 1 looks for a wire from above, other modes for a wire or bus wire to the right. A cell with
// the both-sides bit also accepts the opposite side: below in mode 1, left otherwise. A wire
// arriving from above or the left is stored in the neighbour, hence the checks for the first row
// and column.
int GetCellWireStub(int mode, int column, int row) {
  if (!OnGrid(column, row)) return -1;
  const bool bothSides = (Leir(column, row) & kLeirBothSides) != 0;
  const uint32_t k = Kieg(column, row);
  if (mode == 1) {
    if (row > 0 && (Kieg(column, row - 1) & kWireDown)) return 2;
    if (bothSides && (k & kWireDown)) return 2;
    return -1;
  }
  if (k & (kWireRight | kKiegBusWire)) return 2;
  if (bothSides && column > 0 && (Kieg(column - 1, row) & kWireRight)) return 2;
  return -1;
}


// The flag is returned only for the direction the bus wire runs in; across it, and for diagonals,
// the result is 0.
int GetCellBusFlagForDirection(int column, int row, int direction) {
  const uint32_t k = Kieg(column, row);
  if (!(k & kKiegBusWire)) return 0;
  const bool vertical = (k & kKiegBusVertical) != 0;
  if (direction == kWireRight) return vertical ? 0 : 16;
  if (direction == kWireDown) return vertical ? 16 : 0;
  return 0;
}

// The stored byte is the index plus one, so 3 gives index 2 and an empty byte gives -1.
int GetCellBusWireIndex(uint32_t kiegWord) { return static_cast<int>((kiegWord >> 8) & 0xFF) - 1; }

namespace {
bool RunCellCarriesBusWire(int column, int row, int busWireIndex) {
  return OnGrid(column, row) && GetCellBusWireFlag(column, row) == 16 && GetCellBusWireIndex(Kieg(column, row)) == busWireIndex;
}
}  // namespace

// The first outputs are the first cell of the run, the last outputs lie one step past its last
// cell. A run over rows 4 to 9 entered at row 6 gives 4 and 10. The outputs across the run keep
// the start cell's value. All four pointers must be valid, as they are written before the grid
// check.
int GetBusWireRunExtent(int column, int row, int* firstColumn, int* lastColumn, int* firstRow, int* lastRow) {
  *firstColumn = *lastColumn = column;
  *firstRow = *lastRow = row;
  if (!OnGrid(column, row)) return -1;
  const int wire = GetCellBusWireIndex(Kieg(column, row));
  if (Kieg(column, row) & 1u) {
    int j = row;
    while (j < kGridRows && RunCellCarriesBusWire(column, j, wire)) ++j;
    *lastRow = j;
    int i = row;
    while (i - 1 >= 0 && RunCellCarriesBusWire(column, i - 1, wire)) --i;
    *firstRow = i;
  } else {
    int j = column;
    while (j < kGridColumns && RunCellCarriesBusWire(j, row, wire)) ++j;
    *lastColumn = j;
    int i = column;
    while (i - 1 >= 0 && RunCellCarriesBusWire(i - 1, row, wire)) --i;
    *firstColumn = i;
  }
  return wire;
}

void GetCellBusWireGroupStyle(LineStyleData* style, int column, int row) {
  if (!OnGrid(column, row)) return;
  GetBusWireGroupStyle(style, GetCellBusWireIndex(Kieg(column, row)));
}

// The style is overwritten only when the wire belongs to a group whose flag bit 0 is set, so the
// caller must fill in a default first. Groups count from 1, with 0 meaning none.
void GetBusWireGroupStyle(LineStyleData* style, int busWireIndex) {
  if (!style || busWireIndex < 0 || busWireIndex >= ::kBusWires) return;
  const BusWireTable& t = common::PlanData().busWires;
  const int group = t.wire_group[busWireIndex];
  if (group < 1 || group > ::kBusWireGroups) return;
  if (t.group_flags[group - 1] & 1) *style = t.group_line_styles[group - 1];
}

void GetBusWireGroupTextColour(TextStyleData* style, int busWireIndex) {
  if (!style || busWireIndex < 0 || busWireIndex >= ::kBusWires) return;
  const BusWireTable& t = common::PlanData().busWires;
  const int group = t.wire_group[busWireIndex];
  if (group < 1 || group > ::kBusWireGroups) return;
  // Both low flag bits are needed: flags of 1 change the line style but leave the text colour
  // alone.
  if ((t.group_flags[group - 1] & 3) == 3) style->TextColor = t.group_line_styles[group - 1].LineColor;
}

// The eighth bit of the field is kept in the Kieg word: 3 in the Wire word with that bit set gives
// 131. A field of 0 means not set and is replaced by the project's current field if settings are
// loaded.
int GetCellCableField(int column, int row) {
  int field = static_cast<int>((Wire(column, row) >> 25) & 0x7F);
  if (Kieg(column, row) & kKiegFieldBit7) field += 128;
  const ProjectSettingsRecord* settings = common::Module().settings;
  if (field == 0 && settings) field = settings->current_field;
  return field;
}

int GetCableNumberBits(uint32_t wireWord) { return static_cast<int>((wireWord >> 15) & 0x3FF); }

// Works on the caller's copy of the word, so storing it and marking the page are left to the
// caller. Only ten bits are kept: numbers up to 1023 fit, and 1025 would become 1.
void SetCableNumberBits(uint32_t* wireWord, int number) {
  if (!wireWord) return;
  *wireWord = (*wireWord & ~(0x3FFu << 15)) | ((static_cast<uint32_t>(number) & 0x3FF) << 15);
}

// The core is split over two planes: core 70 stores 6 in the Wire word and sets the Kieg bit worth
// 64. The second write is needed for small cores too, since it clears a bit left by an earlier
// large one. Cores must lie in 0..127 to read back unchanged.
void SetCellCableCore(int column, int row, int core) {
  if (!OnGrid(column, row)) return;
  SetCellBits(Plane::Wire, column, row, 0x3Fu << 9, (static_cast<uint32_t>(core) & 0x3F) << 9);
  SetCellBits(Plane::Kieg, column, row, kKiegCoreBit6, core >= 64 ? kKiegCoreBit6 : 0);
}

int GetCellCableCore(int column, int row) {
  int core = static_cast<int>((Wire(column, row) >> 9) & 0x3F);
  if (Kieg(column, row) & kKiegCoreBit6) core += 64;
  return core;
}

// The order of the tests sets the rank: a connection point wins over a wire, and a wire over an
// element. The record walk comes last among the wire tests and only on request; without it, a cell
// touched only by a line record gives 3 or 4.
int GetCellConnectKind(int column, int row, int withRecords) {
  const uint32_t h = Halo(column, row);
  if (h & kHaloConnectPoint) return 1;
  if (WireTouchesCell(column, row)) return 2;
  if (withRecords) {
    double x = 0, y = 0;
    CellToPoint(column, row, &x, &y);
    if (WireRecordThroughPoint(x, y)) return 2;
  }
  return (h & kHaloElement) ? 3 : 4;
}

}  // namespace sheet
