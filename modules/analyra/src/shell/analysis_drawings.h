// What the analysis passes draw highlighted on the shown page while the analysis display switch is
// on: the module's own builds of the sheet core's drawings, set into the passes' hooks
// (potentials/connection_walk Drawings()) when the module starts.
#pragma once

#include "records/style_records.h"

namespace analyra {

// The page or field connection element of a cell: its target text and arrow.
void DrawPageConnectTarget(int mode, int column, int row);
// A line in the style from the point of one cell to the point of another.
void DrawCellToCellLine(int mode, const LineStyleData* style, int column1, int row1, int column2, int row2);
// The wire run that leaves the cell in the direction, followed to its end: each straight run one
// line in the project's wire line style, in the mode. Nothing for a cell without that wire.
void DrawAnalysisWireRun(int mode, int column, int row, int direction);

// Sets every hook of the passes' drawings to the module's builds.
void SetAnalysisDrawings();

}  // namespace analyra
