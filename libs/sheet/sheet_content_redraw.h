// The content of a circuit sheet on the screen, for a module that shows a circuit page without
// editing it (its content redraw hook): the logical page's cell symbols and wires drawn with the
// host's own drawing routines.
#pragma once

namespace schemora {

// Points the seven drawing callbacks back at the host's routines, has the host check the mouse on
// every record, then draws the cell symbols (their graphics through the paste store) and, unless
// the user is already doing something else, the wires; the current drawing store is given back.
void RedrawCircuitSheetContent();

}  // namespace schemora
