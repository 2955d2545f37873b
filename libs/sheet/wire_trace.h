// Following a wire through the direction flags of LOG_Kieg on the current page, reading only: the
// circuit module's wire engine enters, draws and removes wires on top of it, the plan analysis
// walks the runs of a loaded page with it.
//
// Directions: 1 down (row + 1), 2 right (column + 1), 4 down-right, 8 up-right (column + 1,
// row - 1), and their reverses -1, -2, -4, -8. A segment in a positive direction is the LOG_Kieg
// bit of the cell it leaves; in a negative direction the bit of the cell it reaches.
#pragma once

#include "libs/sheet/logical_page.h"

namespace sheet {

// What a trace answers instead of a direction.
enum WireTraceResult {
  kTraceConnectPoint = 100,  // a junction, screw point or terminal: the wire ends there
  kTraceSymbol = 300,        // an element cell of a symbol part: the wire ends at the symbol
  kTraceNoStraight = 400,    // the wire turns or ends here; from the next-direction search: nothing goes on
  kTraceBranch = 500,        // a page or field connection; from the next-direction search: a branching cell
};

// A trace visits each (cell, direction) at most once before it would repeat itself.
constexpr int kMaxTraceSteps = kGridCells * 8;

// True for 1, 2, 4, 8, -1, -2, -4, -8.
bool IsWireDirection(int direction);
// True when a segment leaves the cell in the direction (own bit for 1, 2, 4, 8; the neighbour's
// bit into the cell for the reverses), where the grid has room for it.
bool CellHasWire(int column, int row, int direction);
// The first wire direction at the cell: its own 1, 2, 4, 8, then -1, -2, -4, -8 (a neighbour's
// segment ending here); 0 when no wire touches the cell.
int GetCellFirstWireDirection(int column, int row);
// Moves the cell one step in the direction; any other value leaves it.
void StepCellInWireDirection(int* column, int* row, int direction);
// The direction itself when the wire goes on straight from the cell in it, else 100, 300, 400 or
// 500 (see WireTraceResult).
int ClassifyWireStep(int column, int row, int direction);
// The direction the wire leaves the cell by when it came in `incoming` (the way back left out; a
// value that is no direction leaves nothing out and counts nothing), or 100, 300, 400, 500.
int GetNextWireDirection(int column, int row, int incoming);
// One step of a trace at the cell just reached in *direction: true when the wire goes on (the
// direction may have turned), false at its end. *cut tells whether a straight run ends here. A
// page or field connection on the way cuts a run and the search goes on from it; with
// endAtConnection (following a wire to its end) the wire ends there.
bool TraceStep(int* column, int* row, int* direction, bool* cut, bool endAtConnection = false);
// Follows the wire from the cell in the direction to its end; the cell becomes the last cell
// reached. The last direction.
int FollowWireToEnd(int* column, int* row, int direction);

}  // namespace sheet
