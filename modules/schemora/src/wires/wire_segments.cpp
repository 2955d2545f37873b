// Entering, removing and drawing straight and diagonal wire segments.
//
// A straight segment walks its cells from the left (or upper) end. Cells inside an element (two
// neighbours of one symbol part, or the first cell of a two-cell terminal) carry no wire of their
// own: the open line ends before them and a new one opens after them. The other cells get the
// segment's side effects (UpdateCellOnWireSegment) and, when the grid is changed, the direction
// flag with the bus bookkeeping (SetCellWireDirection). Lines stop 0.75 short of connection
// points so that the wire meets the point's marker.
#include "wires/wire_engine.h"

#include "frame/circuit_state.h"
#include "libs/sheet/sheet_drawing.h"
#include "wires/sheet_drawers.h"
#include "records/project_settings_record.h"
#include "wires/wire_cells.h"

namespace schemora {

using namespace sheet;

namespace {

constexpr double kConnectInset = 0.75;

// A connection point with a marker of its own (its marker type above 0).
bool TypedConnectPoint(int c, int r) { return IsConnectPoint(c, r) && GetCellConnectDrawType(c, r) > 0; }

// Two neighbouring cells of one symbol part (parts below 248, same device, part and box flag).
bool SameSymbolPart(int c1, int r1, int c2, int r2) {
  if (!IsElementCell(c1, r1) || !IsElementCell(c2, r2) || CellPart(c1, r1) >= 248) return false;
  const uint32_t keep = kLeirElementBits | kLeirBox;
  return (LeirOf(c1, r1) & keep) == (LeirOf(c2, r2) & keep);
}

// The first cell of a two-cell terminal lying along the segment (side by side for a horizontal
// segment, one above the other for a vertical one).
bool PairFirstAlong(int c, int r, bool horizontal) {
  if (!(LeirOf(c, r) & kLeirPairFirst)) return false;
  return ((HaloOf(c, r) & kHaloSideBySide) != 0) == horizontal;
}

void PotentialSignOnSegmentCell(int mode, int c, int r, int enterFlag, int addFlag) {
  if (!(KiegOf(c, r) & kKiegPotentialSign)) return;
  if (mode > 0) WireDrawPotentialSign(mode, c, r, enterFlag == 2);
  if (enterFlag > 0 && addFlag == 0 && !PotencialDeleteSuspend()) WireDeleteCellPotencial(c, r);
}

// A straight segment along a row (horizontal) or a column.
struct StraightSegment {
  bool horizontal;
  int fixed;  // the row, or the column

  void Cell(int i, int* c, int* r) const {
    *c = horizontal ? i : fixed;
    *r = horizontal ? fixed : i;
  }
  // The point of cell i, moved by `inset` along the walk (to the right, or downwards).
  void Point(int i, double inset, double* x, double* y) const {
    int c, r;
    Cell(i, &c, &r);
    CellToPoint(c, r, x, y);
    if (horizontal)
      *x += inset;
    else
      *y -= inset;
  }
  bool ConnectPointAt(int i) const {
    int c, r;
    Cell(i, &c, &r);
    return IsConnectPoint(c, r);
  }

  int Run(int mode, int from, int to, int enterFlag, int busFlag, int busNumberPlus1, int addFlag) const;
};

int StraightSegment::Run(int mode, int from, int to, int enterFlag, int busFlag, int busNumberPlus1,
                         int addFlag) const {
  const int lo = from < to ? from : to, hi = from < to ? to : from;
  const bool backwards = from > to;
  const int direction = horizontal ? kWireRight : kWireDown;
  const LineStyleData style = WireSegmentStyle(busFlag, busNumberPlus1);
  int c, r, nc, nr;
  Cell(lo, &c, &r);
  Cell(lo + 1, &nc, &nr);
  // The segment would start inside a symbol.
  if (lo < hi && IsElementCell(c, r) && IsElementCell(nc, nr) && CellPart(nc, nr) < 248 && !IsConnectPoint(nc, nr))
    return kSegmentIntoSymbol;
  if (WirePotentialsActive())
    for (int i = lo; i < hi; ++i) {
      Cell(i, &c, &r);
      PotentialSignOnSegmentCell(mode, c, r, enterFlag, addFlag);
    }

  bool open = false, passed = false;
  double sx = 0, sy = 0, ex = 0, ey = 0;
  for (int i = lo; i < hi; ++i) {
    Cell(i, &c, &r);
    Cell(i + 1, &nc, &nr);
    const bool element = IsElementCell(c, r), nextElement = IsElementCell(nc, nr);
    if (open && element && nextElement && !IsConnectPoint(nc, nr)) return kSegmentIntoSymbol;
    const bool inside = SameSymbolPart(c, r, nc, nr) || PairFirstAlong(c, r, horizontal);
    const double inset = IsConnectPoint(c, r) ? kConnectInset : 0;
    if (!inside) {
      if (!open) {
        if (element && !IsConnectPoint(c, r)) {
          if (i != lo) return kSegmentIntoSymbol;
          if (addFlag > 0 && !IsWireElement(CellPart(c, r))) return backwards ? kSegmentIntoSymbol : kSegmentPastSymbol;
        }
        Point(i, inset, &sx, &sy);
        open = true;
      }
      UpdateCellOnWireSegment(mode, r, c, enterFlag, direction);
      if (enterFlag > 0) SetCellWireDirection(r, c, busFlag, direction, busNumberPlus1, addFlag);
      continue;
    }
    if (element) passed = true;
    if (!open) continue;
    open = false;
    if (addFlag > 0 && element && !IsWireElement(CellPart(c, r))) {
      if (!backwards) return kSegmentIntoSymbol;
      continue;  // met from the right: the line before the element is dropped undrawn
    }
    Point(i, -inset, &ex, &ey);
    if (mode > 0) DrawStyledLine(mode, &style, sx, sy, ex, ey);
  }

  Cell(hi, &c, &r);
  if (addFlag > 0 && IsElementCell(c, r) && !IsConnectPoint(c, r) && !IsWireElement(CellPart(c, r)))
    return kSegmentPastSymbol;
  if (open) {
    Point(hi, ConnectPointAt(hi) ? -kConnectInset : 0, &ex, &ey);
    if (mode > 0) DrawStyledLine(mode, &style, sx, sy, ex, ey);
  }
  return backwards && passed ? kSegmentPastSymbol : kSegmentDone;
}

}  // namespace

LineStyleData WireSegmentStyle(int busFlag, int busNumberPlus1) {
  LineStyleData style{};
  const ProjectSettingsRecord* s = Settings();
  if (!s) return style;
  if (busFlag != kKiegBusWire) return s->wire_line_style;
  style = DrawSwitches().busWireStyleA ? s->bus_wire_line_style_a : s->bus_wire_line_style_b;
  GetBusWireGroupStyle(&style, busNumberPlus1 - 1);
  return style;
}

int DrawWireSegment(int mode, int pointIndex, int enterFlag, int busFlag, int busNumberPlus1, int addFlag) {
  const WirePointBuffer& buffer = WirePoints();
  if (pointIndex < 1 || pointIndex >= kWirePointBufferSize) return kSegmentDone;
  const DrawPoint& a = buffer.points[pointIndex - 1];
  const DrawPoint& b = buffer.points[pointIndex];
  int c1, r1, c2, r2;
  PointToCell(a.x, a.y, &c1, &r1);
  PointToCell(b.x, b.y, &c2, &r2);
  if (c1 == c2) return DrawVerticalWireSegment(mode, c1, r1, r2, enterFlag, busFlag, busNumberPlus1, addFlag);
  if (r1 == r2) return DrawHorizontalWireSegment(mode, c1, c2, r1, enterFlag, busFlag, busNumberPlus1, addFlag);
  // One diagonal step, taken from its left end: down-right from an upper left point, up-right
  // from a lower left one.
  const bool firstLeft = c1 < c2;
  const int c = firstLeft ? c1 : c2, r = firstLeft ? r1 : r2, otherRow = firstLeft ? r2 : r1;
  return DrawDiagonalWireStep(mode, c, r, otherRow > r ? kWireDownRight : kWireUpRight, enterFlag, busFlag,
                              busNumberPlus1, addFlag);
}

int DrawHorizontalWireSegment(int mode, int column1, int column2, int row, int enterFlag, int busFlag,
                              int busNumberPlus1, int addFlag) {
  if (!OnGrid(column1, row) || !OnGrid(column2, row)) return kSegmentDone;
  return StraightSegment{true, row}.Run(mode, column1, column2, enterFlag, busFlag, busNumberPlus1, addFlag);
}

int DrawVerticalWireSegment(int mode, int column, int row1, int row2, int enterFlag, int busFlag, int busNumberPlus1,
                            int addFlag) {
  if (!OnGrid(column, row1) || !OnGrid(column, row2)) return kSegmentDone;
  return StraightSegment{false, column}.Run(mode, row1, row2, enterFlag, busFlag, busNumberPlus1, addFlag);
}

int DrawDiagonalWireStep(int mode, int column, int row, int direction, int enterFlag, int busFlag, int busNumberPlus1,
                         int addFlag) {
  // The reverse directions are the same steps taken from their other end.
  if (direction == -kWireDownRight || direction == -kWireUpRight)
    StepCellInWireDirection(&column, &row, direction), direction = -direction;
  if ((direction != kWireDownRight && direction != kWireUpRight) || !OnGrid(column, row)) return kSegmentDone;
  const double dy = direction == kWireDownRight ? -kCellPitch : kCellPitch;
  const double sign = dy < 0 ? -1.0 : 1.0;
  double x, y;
  CellToPoint(column, row, &x, &y);
  double ex = x + kCellPitch, ey = y + dy;
  int endColumn = column, endRow = row;
  StepCellInWireDirection(&endColumn, &endRow, direction);
  if (TypedConnectPoint(column, row)) x += kConnectInset, y += sign * kConnectInset;
  if (OnGrid(endColumn, endRow) && TypedConnectPoint(endColumn, endRow))
    ex -= kConnectInset, ey -= sign * kConnectInset;
  if (WirePotentialsActive()) PotentialSignOnSegmentCell(mode, column, row, enterFlag, addFlag);
  if (mode > 0) {
    const LineStyleData style = WireSegmentStyle(busFlag, busNumberPlus1);
    DrawStyledLine(mode, &style, x, y, ex, ey);
  }
  if (enterFlag > 0) SetCellWireDirection(row, column, busFlag, direction, busNumberPlus1, addFlag);
  UpdateCellOnWireSegment(mode, row, column, enterFlag, direction);
  return kSegmentDone;
}

}  // namespace schemora
