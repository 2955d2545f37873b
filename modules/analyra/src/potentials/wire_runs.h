// The grid wire runs of the loaded page as the connection walk follows them: from a cell in one
// direction through straight cells and bends to the run's end, with the run's corner points.
#pragma once

#include <stdint.h>

#include <drawcore/types.h>

namespace analyra {

// The corner points of the last traced run (elsewhere TracePoints with TracePointCount).
struct TracePointBuffer {
  static constexpr int kCapacity = 256;
  int32_t count = 0;
  DrawPoint points[kCapacity] = {};
  // Set when the run had more corners than the buffer holds.
  bool cut = false;
};
TracePointBuffer& TracePoints();

// The direction when the grid wire leaves the cell that way (a link downwards, to the right or
// diagonal is the cell's own, one in the opposite direction its neighbour's), else 0; 0 also for a
// direction that would leave the grid and for any value that is no direction.
int GetWireLinkInDirection(int column, int row, int direction);

// True when the cell is a cable mark: LOG_Halo bits 0 and 17, LOG_Leir cell code 502 or 504
// (elsewhere IsCableMarkOrigin).
bool IsCableMarkCell(int column, int row);

// Follows the grid wire that leaves the cell in the direction (1 down, 2 right, 4 down-right,
// 8 up-right, the negatives the other way) to a connection point, a symbol or a branching, and
// records its corner points in TracePoints(): the cell's own point first, the end cell's last
// (a run that ends at a branching records its last cell twice); *cableMark is set when a cable
// mark was passed. False, with no run, when no wire leaves the cell that way, when the direction
// is horizontal and the cell carries a bus wire, or when the wire comes back to the cell.
//
// A run with more corners than the buffer holds keeps its first 255 and its last, so that its two
// ends are right, and writes one uncounted report line with the page and the start cell.
bool TraceWireRun(int column, int row, int direction, bool* cableMark);

}  // namespace analyra
