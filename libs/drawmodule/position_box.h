// Where the drawing modules' position boxes open: beside the clicked point, inside the host
// window's client area, with the mouse cursor on the control the user most likely takes next.
#pragma once

#include <windows.h>

namespace drawmodule {

// The box's top-left corner in client pixels from the two points beside the click (right of and
// above it, left of and below it): right of and below the click when the box fits the client area
// that way, else left of and above it; never past the client area's left or top edge.
POINT BoxCornerBeside(const POINT& rightAbove, const POINT& leftBelow, int width, int height, const RECT& client);
// The box moved there (client pixels of `main`) and the cursor put on the centre of the control.
void PlaceBoxBeside(HWND dialog, HWND main, const POINT& rightAbove, const POINT& leftBelow, int cursorControl);

}  // namespace drawmodule
