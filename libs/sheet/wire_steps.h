// What the circuit module's marking of element cells (its cells/symbol_cell_marks) calls of its
// wire engine: its wires/ defines these, so that no include runs from cells/ to wires/. Only the
// circuit module calls them; nothing in the sheet library does.
#pragma once

#include "libs/sheet/wire_trace.h"

namespace schemora {

// The first wire direction at the cell (libs/sheet/wire_trace.h).
using sheet::GetCellFirstWireDirection;

// wires/: removes and erases every wire segment with both ends in the rectangle (sheet units).
void EraseWiresInRect(double x1, double y1, double x2, double y2);
// wires/: deletes the host's wire line records passing through the cell rectangle; the count.
int DeleteWireLinesInArea(double x1, double y1, double x2, double y2);

}  // namespace schemora
