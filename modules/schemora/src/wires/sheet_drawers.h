// The sheet drawers the wire engine draws special elements, references, markers and potential
// signs with, in one place.
#pragma once

#include "records/style_records.h"

namespace schemora {

// The element whose origin is the cell (cable marks, connections).
void WireDrawCellElement(int mode, int column, int row);
// A bus-wire label (part 255).
void WireDrawBusWireName(int mode, int column, int row);
// A bus-wire reference at one end of a run (the ends and directions of grid/connect_elements.h:
// start 0, end 2; horizontal 2, vertical 1).
constexpr int kReferenceStartEnd = 0, kReferenceLastEnd = 2;
constexpr int kReferenceHorizontalRun = 2, kReferenceVerticalRun = 1;
void WireDrawPageReference(int mode, int column, int row, int end, int direction);
// A symbol of the style at the point and angle.
void WireDrawSymbol(int mode, const SymbolStyleData& style, double x, double y, double angle);
// The terminal circle radius r of the project (0 without settings).
double WireTerminalRadius();
// The potential model: whether it is in use, a cell's sign (along the wire while a wire is
// entered with its signs), and deleting a cell's potential.
bool WirePotentialsActive();
void WireDrawPotentialSign(int mode, int column, int row, int alongWire);
void WireDeleteCellPotencial(int column, int row);

}  // namespace schemora
