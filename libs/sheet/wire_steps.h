// What the symbol cells call of the carrying module's wire engine: the circuit module's wires/
// defines these, so that no include runs from the sheet to it; a module that only draws the
// sheet defines them to do nothing.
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
