// The wire work of the box commands (declared in devices/box_resize.h, defined here on the wire
// engine so that no include runs from devices/ to wires/): the drawn wire lines inside a box's
// rectangle deleted, the ends of the lines at a box's old border moved, and the wires that met a
// shrunk box's old border continued through the freed cells to the new one.
#include <vector>

#include <drawcore.h>

#include "devices/box_resize.h"
#include "devices/box_terminal_move.h"
#include "devices/box_terminal_sequence.h"
#include "common/fieldfiles/cable_file.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cell_bits.h"
#include "host/drawing_host.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"
#include "libs/sheet/logical_page.h"
#include "wires/cable_marks.h"
#include "wires/wire_connection.h"
#include "wires/wire_engine.h"
#include "wires/wire_lines.h"

namespace schemora {

using namespace sheet;

int DeleteWireLineRecordsInArea(double x1, double y1, double x2, double y2) {
  const double xl = x1 < x2 ? x1 : x2, xr = x1 < x2 ? x2 : x1;
  const double yl = y1 < y2 ? y1 : y2, yu = y1 < y2 ? y2 : y1;
  int count = 0;
  ForEachWireLineOnce([&](char* record) {
    if (IsLineOutsideWindow(xl, yl, xr, yu)) return false;
    if (count == 0) CommandTypeChange();
    DeleteWireLineRecord(record);
    ++count;
    return false;
  });
  return count;
}

namespace {

int StubSegment(int mode, double x1, double y1, double x2, double y2, int enter) {
  WirePointBuffer& buffer = WirePoints();
  buffer.points[0] = DrawPoint{x1, y1};
  buffer.points[1] = DrawPoint{x2, y2};
  buffer.count = 2;
  return DrawWireSegment(mode, 1, enter, 0, 0, 1);
}

}  // namespace

int TestBoxWireStubRun(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  // The run ends at the point's border cell, a connection point once the point is placed there:
  // a box already on the grid is tested with that cell flagged so.
  int column = 0, row = 0;
  PointToCell(x2, y2, &column, &row);
  const uint32_t halo = OnGrid(column, row) ? CellWord(Plane::Halo, column, row) : 0;
  if (OnGrid(column, row) && (halo & kHaloElement)) SetCellWord(Plane::Halo, column, row, halo | kHaloConnectPoint);
  const int result = StubSegment(-1, x1, y1, x2, y2, 0);
  if (OnGrid(column, row)) SetCellWord(Plane::Halo, column, row, halo);
  return result == kSegmentDone ? 1 : 0;
}

int DrawBoxWireStubRun(int mode, double x1, double y1, double x2, double y2, int enter) {
  if (x1 == x2 && y1 == y2) return 0;
  return StubSegment(mode, x1, y1, x2, y2, enter) == kSegmentDone ? 1 : 0;
}

int EnterWireStub(int* markColumn, int* markRow) {
  CableModeNote& note = LastCableModeMark();
  note = CableModeNote{};
  PlaceCableMarksAlongWire();
  if (!note.placed) return 0;
  if (markColumn) *markColumn = note.column;
  if (markRow) *markRow = note.row;
  return 1;
}

int BoxStubCableMode() { return CableModeOn(); }

BoxCableMarkNote RedrawBoxCellWireRuns(int column, int row) {
  BoxCableMarkNote note;
  if (!OnGrid(column, row)) return note;
  auto run = [&](int direction) {
    DrawWireRun(3, 0, column, row, direction);
    int c = 0, r = 0;
    if (note.valid || FindCableMarkAlongWire(column, row, direction, &c, &r) != 2) return;
    const uint32_t wire = CellWord(Plane::Wire, c, r);
    note.valid = 1;
    note.column = c;
    note.row = r;
    note.flags = static_cast<int>(wire & 0x1FFu);
    note.cable = GetCableNumberBits(wire);
    note.core = GetCellCableCore(c, r);
    note.field = static_cast<int>((wire >> 25) & 0x7Fu) | ((CellWord(Plane::Kieg, c, r) & (1u << 31)) ? 128 : 0);
    note.rotation = static_cast<int>((CellWord(Plane::Halo, c, r) >> 18) & 3u);
  };
  const uint32_t own = CellWord(Plane::Kieg, column, row);
  for (int d : {1, 2, 4, 8})
    if (own & static_cast<uint32_t>(d)) run(d);
  // The neighbours whose segment ends in the cell: above (down), left (right), upper left
  // (down-right), lower left (up-right).
  const int into[4][3] = {{0, -1, 1}, {-1, 0, 2}, {-1, -1, 4}, {-1, 1, 8}};
  for (const auto& n : into)
    if (OnGrid(column + n[0], row + n[1]) && (CellWord(Plane::Kieg, column + n[0], row + n[1]) & static_cast<uint32_t>(n[2])))
      run(-n[2]);
  // The drawn wire lines ending at the cell too.
  if (CountWireLineEndsAtCell(column, row) > 0) RedrawWireRecordsAtCell(3, 0, column, row);
  return note;
}

void CarryCableMarkToCell(const BoxCableMarkNote& note, int column, int row) {
  if (!note.valid || !OnGrid(column, row)) return;
  const CableModeNote& placed = LastCableModeMark();
  bool keepCable = false;
  if (note.cable > 0) {
    const ProjectSettingsRecord* settings = Settings();
    const int field = note.field ? note.field : settings ? settings->current_field : 0;
    int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0;
    if (LoadPlaceCableTable(field) == 2 &&
        GetCableEndPlaces(note.cable - 1, &startPlace, &startPanel, &endPlace, &endPanel) >= 0)
      keepCable = (startPlace == placed.placeA && endPlace == placed.placeB) ||
                  (startPlace == placed.placeB && endPlace == placed.placeA);
  }
  SetDrawMask(kMaskErase);
  DrawCellCableMark(3, row * kGridColumns, column, row, 1);
  SetDrawMask(kMaskDraw);
  SetCellBits(Plane::Halo, column, row, 3u << 18, static_cast<uint32_t>(note.rotation & 3) << 18);
  uint32_t wire = CellWord(Plane::Wire, column, row) & ~(0x1FFu | (0x7Fu << 25));
  // Without its cable the mark no longer says a cable was entered.
  wire |= static_cast<uint32_t>(note.flags) & (keepCable ? 0x1FFu : 0x1FEu);
  SetCableNumberBits(&wire, keepCable ? note.cable : 0);
  wire |= (static_cast<uint32_t>(note.field) & 0x7Fu) << 25;
  SetCellWord(Plane::Wire, column, row, wire);
  SetCellBits(Plane::Kieg, column, row, 1u << 31, (note.field & 0x80) ? 1u << 31 : 0);
  SetCellCableCore(column, row, note.core);
  MarkLogicalPageChanged();
  DrawCellCableMark(3, row * kGridColumns, column, row, 1);
}

void StretchWireEndsAtCells(int firstColumn, int lastColumn, int topRow, int bottomRow, double dx, double dy) {
  MoveWireLineEndsInArea(firstColumn, lastColumn, topRow, bottomRow, dx, dy);
}

namespace {

bool Leaves(int column, int row, int direction) {
  return OnGrid(column, row) && (CellWord(Plane::Kieg, column, row) & static_cast<uint32_t>(direction)) != 0;
}

// A wire that crosses the strip: joined through it as one segment when it both comes in and goes
// out again, else each of its runs redrawn. Vertical for a column, horizontal for a row.
void CrossTheStrip(bool vertical, int at, int first, int last) {
  const int direction = vertical ? kWireDown : kWireRight;
  const bool in = vertical ? Leaves(at, first - 1, direction) : Leaves(first - 1, at, direction);
  const bool out = vertical ? Leaves(at, last, direction) : Leaves(last, at, direction);
  if (in && out) {
    if (vertical) DrawVerticalWireSegment(1, at, first - 1, last + 1, 1, 0, 0, 1);
    else DrawHorizontalWireSegment(1, first - 1, last + 1, at, 1, 0, 0, 1);
    return;
  }
  const int inColumn = vertical ? at : first - 1, inRow = vertical ? first - 1 : at;
  const int outColumn = vertical ? at : last, outRow = vertical ? last : at;
  if (in) DrawWireRun(1, 0, inColumn, inRow, direction);
  if (out) DrawWireRun(1, 0, outColumn, outRow, direction);
}

// The diagonal runs that touch a corner of the strip from the cell diagonally outside it: a
// positive direction is the flag of the cell it leaves, so the left corners are seen from the
// outside cell and the right ones from the corner cell.
void RedrawCornerDiagonals(int firstColumn, int bottomRow, int lastColumn, int topRow) {
  constexpr int kDownRight = 4, kUpRight = 8;
  if (Leaves(firstColumn - 1, topRow - 1, kDownRight)) DrawWireRun(1, 0, firstColumn - 1, topRow - 1, kDownRight);
  if (Leaves(firstColumn - 1, bottomRow + 1, kUpRight)) DrawWireRun(1, 0, firstColumn - 1, bottomRow + 1, kUpRight);
  if (Leaves(lastColumn, topRow, kUpRight) && OnGrid(lastColumn + 1, topRow - 1))
    DrawWireRun(1, 0, lastColumn + 1, topRow - 1, -kUpRight);
  if (Leaves(lastColumn, bottomRow, kDownRight) && OnGrid(lastColumn + 1, bottomRow + 1))
    DrawWireRun(1, 0, lastColumn + 1, bottomRow + 1, -kDownRight);
}

}  // namespace

// The strip runs from the first to the last column and from the top to the bottom row. The side
// moved across it: its wires that met the old border run on to the new one. The wires that only
// cross the strip the other way are joined through it (their drawn lines too), or redrawn.
void ExtendWiresIntoFreedCells(int firstColumn, int bottomRow, int lastColumn, int topRow, int sideCode) {
  if (sideCode != 1 && sideCode != -1 && sideCode != 2 && sideCode != -2) return;
  const int rows = bottomRow - topRow, columns = lastColumn - firstColumn;
  // 1. The columns: a wire coming down onto the old top row runs on to the new top (the top
  // moved down); a wire leaving the old bottom row runs up to the new bottom (the bottom moved up).
  for (int c = firstColumn; c <= lastColumn; ++c) {
    if (sideCode == 1 && Leaves(c, topRow - 1, kWireDown))
      DrawVerticalWireSegment(1, c, topRow - 1, bottomRow + 1, 1, 0, 0, 1);
    else if (sideCode == -1 && Leaves(c, bottomRow, kWireDown))
      DrawVerticalWireSegment(1, c, topRow - 1, bottomRow, 1, 0, 0, 1);
    else
      CrossTheStrip(true, c, topRow, bottomRow);
    if (sideCode == 2 || sideCode == -2) JoinWireLinesAtCells(c, c, topRow, bottomRow, 1);
  }
  // 2. The rows, from the bottom up, the same for the sides.
  for (int r = bottomRow; r >= topRow; --r) {
    if (sideCode == 2 && Leaves(firstColumn - 1, r, kWireRight))
      DrawHorizontalWireSegment(1, firstColumn - 1, lastColumn + 1, r, 1, 0, 0, 1);
    else if (sideCode == -2 && Leaves(lastColumn, r, kWireRight))
      DrawHorizontalWireSegment(1, firstColumn - 1, lastColumn, r, 1, 0, 0, 1);
    else
      CrossTheStrip(false, r, firstColumn, lastColumn);
    if (sideCode == 1 || sideCode == -1) JoinWireLinesAtCells(firstColumn, lastColumn, r, r, 2);
  }
  RedrawCornerDiagonals(firstColumn, bottomRow, lastColumn, topRow);
  // 3. The drawn lines that ended at the old border reach the new one.
  switch (sideCode) {
    case 1: StretchWireEndsAtCells(firstColumn, lastColumn, topRow, topRow, 0, -(rows + 1) * 5.0); break;
    case -1: StretchWireEndsAtCells(firstColumn, lastColumn, bottomRow, bottomRow, 0, (rows + 1) * 5.0); break;
    case 2: StretchWireEndsAtCells(firstColumn, firstColumn, topRow, bottomRow, (columns + 1) * 5.0, 0); break;
    case -2: StretchWireEndsAtCells(lastColumn, lastColumn, topRow, bottomRow, -(columns + 1) * 5.0, 0); break;
  }
}

}  // namespace schemora
