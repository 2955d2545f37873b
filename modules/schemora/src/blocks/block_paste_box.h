// The block insert settings box "BlokkSetPasteBox" of a paste with settings (8004): the pasted
// block's drawing, size and symbol status, its rotation, the four insertion switches, the
// redirection boxes of what the block carries and the host's layer pairing. OK with a symbol that
// has no target of full fit needs the user's Yes. The box keeps its placement in group "P" of the
// block dialogs' placements.
#pragma once

#include <windows.h>

namespace schemora {

// IDOK to place the block, IDCANCEL not.
int ShowBlockPasteBox();
INT_PTR CALLBACK BlockPasteDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
// Moves and sizes the box to the placement (left, top, width, height; kPlacementUnset where not
// set): nothing without a width and height or without both corners' values, the box's own left
// or top where only that one is unset; then lays out the buttons, the frame and the drawing.
void PlaceBlockPasteBox(HWND box, const int placement[4]);

}  // namespace schemora
