// The wire engine of the logical grid: following a wire through the direction flags of LOG_Kieg to
// its end, drawing or removing a whole traced run, entering and removing straight and diagonal
// wire segments with their side effects on the cells they pass (cable marks, page and field
// connections, bus-wire references and labels, potential signs), the bus-wire bookkeeping of the
// direction flags, and clearing the wires of an area.
//
// Directions: 1 down (row + 1), 2 right (column + 1), 4 down-right, 8 up-right (column + 1,
// row - 1), and their reverses -1, -2, -4, -8. A segment in a positive direction is the LOG_Kieg
// bit of the cell it leaves; in a negative direction the bit of the cell it reaches.
//
// Modes as everywhere on the sheet: 0 full redraw by the host, 1 screen only, 2 virtual picture
// only, 3 both; a mode of 0 or below draws nothing in the segment engine (-1: test only). Erasing
// is drawing with the drawing mask 0, which the callers set.
#pragma once

#include <drawcore/types.h>
#include <stdint.h>

#include <vector>

#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/wire_steps.h"
#include "libs/sheet/wire_trace.h"

namespace schemora {

// The read-only tracing is the sheet library's (libs/sheet/wire_trace.h).
using sheet::ClassifyWireStep;
using sheet::FollowWireToEnd;
using sheet::GetNextWireDirection;
using sheet::kTraceBranch;
using sheet::kTraceConnectPoint;
using sheet::kTraceNoStraight;
using sheet::kTraceSymbol;
using sheet::StepCellInWireDirection;
using sheet::WireTraceResult;

// Segment results: 0 done, 1 refused at a symbol (met from the left, or before anything was
// entered), 2 refused at or after a symbol met from the other side.
enum WireSegmentResult { kSegmentDone = 0, kSegmentIntoSymbol = 1, kSegmentPastSymbol = 2 };

// The special direction of DrawWireRun that redraws the wire records at the cell instead.
constexpr int kRedrawWireRecordsDirection = 0x8000;

// ---- Run buffers ----
// The module's point buffer of a segment (host-shaped: a count and up to 64 points); the
// segment engine draws between points index - 1 and index.
constexpr int kWirePointBufferSize = 64;
struct WirePointBuffer {
  int32_t count = 0;
  DrawPoint points[kWirePointBufferSize] = {};
};
WirePointBuffer& WirePoints();

// The points where the last traced run was cut into segments (its start first). It grows as a run
// needs, so a long run never loses a corner; the room of the longest run so far is kept, so the
// runs of a sheet allocate nothing after the first.
class WireCorners {
 public:
  void Clear() { points_.clear(); }
  void Add(double x, double y) { points_.push_back(DrawPoint{x, y}); }
  int Count() const { return static_cast<int>(points_.size()); }
  const DrawPoint& operator[](int i) const { return points_[static_cast<size_t>(i)]; }

 private:
  std::vector<DrawPoint> points_ = std::vector<DrawPoint>();
};
WireCorners& WireRunCorners();

// Traces the run leaving the cell in the direction and draws it (delete flag 0) or removes its
// segments from the grid with their side effects (1); the corner list records every cut. The
// direction 0x8000 redraws the wire records at the cell instead (erased with the delete flag).
void DrawWireRun(int mode, int deleteFlag, int column, int row, int direction);

// ---- Segments ----
// Draws and, with the enter flag, enters (add flag 1) or removes (0 with bus clean-up, below 0
// plain) the segment between buffer points index - 1 and index. Enter flag 0 draw only, 1 enter
// or remove, 2 the same with potential signs drawn along the wire and page connections left alone.
// The bus flag is 16 for a bus segment, the bus-wire number + 1 its bus wire (0 none).
int DrawWireSegment(int mode, int pointIndex, int enterFlag, int busFlag, int busNumberPlus1, int addFlag);
// The three kinds: columns c1, c2 in either order on a row; rows r1, r2 in either order in a
// column; one diagonal step from the cell in direction 4 or 8.
int DrawHorizontalWireSegment(int mode, int column1, int column2, int row, int enterFlag, int busFlag,
                              int busNumberPlus1, int addFlag);
int DrawVerticalWireSegment(int mode, int column, int row1, int row2, int enterFlag, int busFlag, int busNumberPlus1,
                            int addFlag);
int DrawDiagonalWireStep(int mode, int column, int row, int direction, int enterFlag, int busFlag, int busNumberPlus1,
                         int addFlag);
// The side effects of a segment (direction 1 or 2, or the diagonal one) on one cell.
void UpdateCellOnWireSegment(int mode, int row, int column, int enterFlag, int direction);
// Sets (add flag 1 or more) or clears one direction flag of the cell with the bus bookkeeping.
void SetCellWireDirection(int row, int column, int busFlag, int direction, int busNumberPlus1, int addFlag);

// The data of the last cable mark (part 252) a segment was entered or removed over; the
// box-device commands put it back after they rebuilt their wires and clear the valid flag.
struct CableMarkMemory {
  int valid = 0;
  int flags = 0;        // LOG_Wire bits 0, 1 and 2 (cable, letter, core entered)
  int cable = 0;        // cable number
  int core = 0;         // core number, bit 6 included
  int letterIndex = 0;  // LOG_Wire bits 3-8
  int field = 0;        // field number 0..255 (0 the current field)
  int rotation = 0;
};
CableMarkMemory& RememberedCableMark();

// While set, entering or removing segments deletes no potentials (the wire-list commands set it
// while they rebuild wires).
int& PotencialDeleteSuspend();

// ---- Areas ----
// EraseWiresInRect (declared with the symbol cells that call it, grid/wire_steps.h): removes and
// erases every wire segment with both ends in the rectangle (two points in sheet units, any
// corners).
// Clears one direction flag and draws its segment in mode 3 (erased under mask 0).
void EraseCellWireSegment(int column, int row, int direction);
// Closes the wires around an emptied cell rectangle: wires crossing it are entered through again,
// runs ending in it are removed to their ends.
void TrimWiresAtRect(int left, int bottom, int right, int top);
// DrawGridMarkerSymbol, the marker at a cell point, is the sheet drawing's (libs/sheet/sheet_drawing.h).

// ---- Wire drawing records of the host (line records of graphic types 800000..800127) ----
// 0 when a segment of the current line (the host's element buffer) passes within 0.1 of the point
// of a cell of the rectangle, else 1 (also for a line of fewer than 2 points).
int IsRecordLineClearOfCells(int firstColumn, int lastRow, int lastColumn, int firstRow);
// The first wire record through the cell point: 0 without one, else 1 after drawing it again
// (redraw flag), deleting it (delete flag) and handling the connections at its ends.
int FindWireRecordThroughCell(int column, int row, int redrawFlag, int mode, int deleteFlag);
// Every wire record with its first or last point within 1.25 r of the cell point is drawn again
// (and, with the erase flag, deleted); the number of records.
int RedrawWireRecordsAtCell(int mode, int eraseFlag, int column, int row);
// The page or field connections at the two ends of the current line: drawn again (redraw flag)
// and removed from the grid (delete flag).
void ClearPageConnectAtLineEnds(int redrawFlag, int mode, int deleteFlag);
// The cell of the current line's first (end 0) or last (end 1) point: 1 when the point lies within
// 0.5 of that cell's point, else 0.
int GetLineEndCell(int end, int* column, int* row);
// 1 when the point lies within the distance of the current line's first point, 2 of its last, else 0.
int GetPointNearLineEnd(double x, double y, double distance);

}  // namespace schemora
