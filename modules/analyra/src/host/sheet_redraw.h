// The module's redraw of the whole logical sheet: the host calls it (its redraw hook) whenever it
// repaints the sheet while the module is open. It draws the loaded page's raster marks, place
// borders, wires and elements in that order and gives way to the user between them; it leaves out
// the circuit module's highlighting of its search frames.
#pragma once

#include <windows.h>

namespace analyra {

// The drawers of the sheet's parts: the sheet core's drawing of libs/sheet through its callback
// table, which stays on the host's functions (the analysis draws only on the screen). A part
// without a drawer is left out of the redraw; a drawer does nothing while the module holds no
// page's planes.
struct SheetRedrawParts {
  void (*rasterMarks)();
  void (*placeBorders)();
  void (*wires)();
  void (*elements)();
};
SheetRedrawParts& SheetRedraw();

void RedrawLogicalSheet_Analyra(HDC dc);

}  // namespace analyra
