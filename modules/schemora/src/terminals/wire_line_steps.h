// What the terminal strips call of the wire engine and the drawn wire lines (wires/), which stand
// on this folder: the wires define these, so that no include runs from terminals/ to wires/.
#pragma once

#include <drawcore/types.h>

#include "libs/sheet/wire_trace.h"

namespace schemora {

// wires/: every drawn wire line through the cell's point is written again with its gap there.
void RecutWireLinesAtCell(int column, int row);
// wires/: deletes the drawn wire lines running from one of the two cells to the other.
void DeleteWireLinesBetweenCells(int column1, int row1, int column2, int row2);
// wires/: the number of drawn wire lines that begin or end at the cell's point.
int CountWireLineEndsAtCell(int column, int row);
// wires/: joins the first two drawn wire lines ending at the cell into one.
void JoinWireLinesAtCell(int column, int row);
// One step of a trace, the direction a wire leaves a cell by, and a cell moved one step in a
// direction (libs/sheet/wire_trace.h).
using sheet::ClassifyWireStep;
using sheet::GetNextWireDirection;
using sheet::StepCellInWireDirection;
// wires/: traces the run leaving the cell in the direction and draws it (delete flag 0) or removes
// it; 0x8000 redraws the drawn wire lines at the cell.
void DrawWireRun(int mode, int deleteFlag, int column, int row, int direction);
// wires/: the point moved onto the reference point of its grid cell.
void SnapPointToGridCell(double* x, double* y);
// wires/: the snapped rectangle rubber band of the area commands (flags 4 erase, 2 draw; `code`
// reported for any other call).
void GridRectangleRubber(int flags, const char* code);
// wires/: the strip and terminal designation texts of a terminal (stripText has room for 18 bytes,
// terminalText for 10; flags as kTerminalNamed and kTerminalLevelOnName of wires/grid_snapping.h).
void BuildTerminalSignTexts(char* stripText, char* terminalText, int place, int number, int strip, int flags,
                            int level, const char* name);

// wires/: 1 when the point lies within the distance of the current line's first point, 2 of its
// last, else 0.
int GetPointNearLineEnd(double x, double y, double distance);

}  // namespace schemora
