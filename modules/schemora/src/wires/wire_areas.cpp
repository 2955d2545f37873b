// The wires of an area: erasing every segment inside a rectangle, and closing the wires around a
// rectangle whose content was taken away.
#include "wires/wire_engine.h"

#include <drawcore.h>

#include "libs/sheet/sheet_drawing.h"
#include "wires/sheet_drawers.h"
#include "wires/wire_cells.h"
#include "wires/wire_services.h"

namespace schemora {

using namespace sheet;

namespace {

// The bus flag and bus-wire number + 1 of the segment stored in the cell in the direction.
void SegmentBus(int c, int r, int d, int* busFlag, int* busNumberPlus1) {
  *busFlag = GetCellBusFlagForDirection(c, r, d);
  *busNumberPlus1 = *busFlag ? static_cast<int>((KiegOf(c, r) & kKiegBusNumber) >> 8) : 0;
}

// The run that leaves the cell in the direction, erased and then removed to its end.
void RemoveRunFrom(int c, int r, int d) {
  if (!CellHasWire(c, r, d)) return;
  DrawWireRun(3, 0, c, r, d);
  DrawWireRun(3, 1, c, r, d);
}

// One side of the rectangle, crossed by straight wires along `horizontal` (rows) or columns.
// `inner` is the cell on the side a wire comes in by, `outer` the one it leaves by; a wire that
// comes in and also leaves is entered again through the emptied rectangle, anything else running
// out of the rectangle is removed to its end, the diagonals at both sides too.
void TrimLine(bool horizontal, int fixed, int first, int last) {
  const int straight = horizontal ? kWireRight : kWireDown;
  int ic = horizontal ? first : fixed, ir = horizontal ? fixed : first;  // the first cell
  int oc = horizontal ? last : fixed, orow = horizontal ? fixed : last;  // the last cell
  const bool comesIn = CellHasWire(ic, ir, -straight), goesOut = CellHasWire(oc, orow, straight);
  if (comesIn && goesOut) {
    int busFlag, busNumberPlus1;
    SegmentBus(horizontal ? ic - 1 : ic, horizontal ? ir : ir - 1, straight, &busFlag, &busNumberPlus1);
    set_draw_maszk(1);
    if (horizontal)
      DrawHorizontalWireSegment(3, first, last, fixed, 1, busFlag, busNumberPlus1, 1);
    else
      DrawVerticalWireSegment(3, fixed, first, last, 1, busFlag, busNumberPlus1, 1);
    set_draw_maszk(0);
    if (horizontal)
      WireCommandServices().joinWireLinesAtCells(first, last, fixed, fixed, 2);
    else
      WireCommandServices().joinWireLinesAtCells(fixed, fixed, first, last, 1);
  } else {
    RemoveRunFrom(ic, ir, -straight);
    RemoveRunFrom(oc, orow, straight);
  }
  // Diagonals leaving the first cell outwards (up, or to the left) and the last cell outwards.
  if (horizontal) {
    RemoveRunFrom(ic, ir, -kWireDownRight);
    RemoveRunFrom(ic, ir, -kWireUpRight);
    RemoveRunFrom(oc, orow, kWireDownRight);
    RemoveRunFrom(oc, orow, kWireUpRight);
  } else {
    RemoveRunFrom(ic, ir, -kWireDownRight);
    RemoveRunFrom(ic, ir, kWireUpRight);
    RemoveRunFrom(oc, orow, kWireDownRight);
    RemoveRunFrom(oc, orow, -kWireUpRight);
  }
}

}  // namespace

void EraseCellWireSegment(int column, int row, int direction) {
  int c = column, r = row, d = direction;
  if (d < 0) StepCellInWireDirection(&c, &r, d), d = -d;
  if (!OnGrid(c, r) || !IsWireDirection(d)) return;
  int busFlag, busNumberPlus1;
  SegmentBus(c, r, d, &busFlag, &busNumberPlus1);
  SetCellBits(Plane::Kieg, c, r, static_cast<uint32_t>(d), 0);
  int ec = c, er = r;
  StepCellInWireDirection(&ec, &er, d);
  double x1, y1, x2, y2;
  CellToPoint(c, r, &x1, &y1);
  CellToPoint(ec, er, &x2, &y2);
  const LineStyleData style = WireSegmentStyle(busFlag, busNumberPlus1);
  DrawStyledLine(3, &style, x1, y1, x2, y2);
}

void EraseWiresInRect(double x1, double y1, double x2, double y2) {
  int left, bottom, right, top;
  PointToCell(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, &left, &bottom);
  PointToCell(x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1, &right, &top);
  // Every segment with both its ends in the rectangle: the directions of each cell whose
  // neighbour in that direction lies inside too.
  set_draw_maszk(0);
  static const int kDirections[4] = {kWireDown, kWireRight, kWireDownRight, kWireUpRight};
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c)
      for (int d : kDirections) {
        int ec = c, er = r;
        StepCellInWireDirection(&ec, &er, d);
        if (ec < left || ec > right || er < top || er > bottom) continue;
        if (KiegOf(c, r) & static_cast<uint32_t>(d)) EraseCellWireSegment(c, r, d);
      }
  set_draw_maszk(1);
}

void TrimWiresAtRect(int left, int bottom, int right, int top) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (!OnGrid(left, top) || !OnGrid(right, bottom)) return;
  set_draw_maszk(0);
  for (int c = left; c <= right; ++c) TrimLine(false, c, top, bottom);
  for (int r = top; r <= bottom; ++r) TrimLine(true, r, left, right);
  set_draw_maszk(1);
}

}  // namespace schemora
