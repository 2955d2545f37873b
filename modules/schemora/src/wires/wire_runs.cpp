// Traced wire runs: a run is followed cell by cell as FollowWireToEnd does and cut into segments
// where it turns, at every diagonal step and where it ends; each segment goes through the segment
// engine (drawn, or removed from the grid), and each cut point is kept in the corner list.
#include "wires/wire_engine.h"

#include "wires/wire_cells.h"

namespace schemora {

using namespace sheet;

namespace {

bool IsDiagonal(int d) { return d == kWireDownRight || d == kWireUpRight || d == -kWireDownRight || d == -kWireUpRight; }

// The bus flag of a straight step: the cell that stores the segment is the one left behind for
// 1 and 2, the one reached for -1 and -2.
int StepBusFlag(int c, int r, int d) { return GetCellBusFlagForDirection(c, r, d < 0 ? -d : d); }

// One segment of the run, from the previous cut to the cell, handed to the segment engine.
void CutRun(int mode, int deleteFlag, int c, int r, int busFlag) {
  WirePointBuffer& buffer = WirePoints();
  double x, y;
  CellToPoint(c, r, &x, &y);
  buffer.points[1] = DrawPoint{x, y};
  buffer.count = 2;
  WireRunCorners().Add(x, y);
  DrawWireSegment(mode, 1, deleteFlag, busFlag, 0, 0);
  buffer.points[0] = buffer.points[1];
  buffer.count = 1;
}

}  // namespace

void DrawWireRun(int mode, int deleteFlag, int column, int row, int direction) {
  if (direction == kRedrawWireRecordsDirection) {
    RedrawWireRecordsAtCell(mode, deleteFlag, column, row);
    return;
  }
  WireCorners& corners = WireRunCorners();
  corners.Clear();
  if (!OnGrid(column, row) || !IsWireDirection(direction)) return;
  WirePointBuffer& buffer = WirePoints();
  double x, y;
  CellToPoint(column, row, &x, &y);
  buffer.points[0] = DrawPoint{x, y};
  buffer.count = 1;
  corners.Add(x, y);

  int c = column, r = row, d = direction, bus = 0;
  for (int steps = 0; steps < kMaxTraceSteps; ++steps) {
    const bool diagonal = IsDiagonal(d);
    if (!diagonal && d > 0) bus |= StepBusFlag(c, r, d);
    int nc = c, nr = r;
    StepCellInWireDirection(&nc, &nr, d);
    if (!OnGrid(nc, nr)) break;
    c = nc, r = nr;
    if (c == column && r == row) break;  // back at the start: no last segment
    if (!diagonal && d < 0) bus |= StepBusFlag(c, r, d);
    bool cut;
    const bool goesOn = TraceStep(&c, &r, &d, &cut);
    if (diagonal || cut) {
      CutRun(mode, deleteFlag, c, r, diagonal ? 0 : bus);
      bus = 0;
    }
    if (!goesOn) break;
  }
}

}  // namespace schemora
