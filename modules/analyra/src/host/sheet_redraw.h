// The module's redraw of the whole logical sheet: the host calls it (its redraw hook) whenever it
// repaints the sheet while the module is open. It draws the loaded page's raster marks, place
// borders, wires and elements in that order and gives way to the user between them; it leaves out
// the circuit module's highlighting of its search frames.
#pragma once

#include <windows.h>

namespace analyra {

// The drawers of the sheet's parts. They are the sheet core's drawing, which lives with the
// circuit module until it is shared; a part without a drawer is left out of the redraw.
struct SheetRedrawParts {
  void (*rasterMarks)() = nullptr;
  void (*placeBorders)() = nullptr;
  void (*wires)() = nullptr;
  void (*elements)() = nullptr;
};
SheetRedrawParts& SheetRedraw();

void RedrawLogicalSheet_Analyra(HDC dc);

}  // namespace analyra
