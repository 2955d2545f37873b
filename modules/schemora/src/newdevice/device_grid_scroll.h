// The device dialogs' symbol picture grid scrolled by its scroll bar in rows of 4, and the caption
// of the part under the mouse in control 31101.
#pragma once

#include <windows.h>

namespace schemora {

// The grid's new top for a scroll request (WM_VSCROLL's low word: 0 line up, 1 line down, 2 page
// up, 3 page down, 4 thumb position, 5 thumb track; thumb the thumb's position) from top over
// count entries; -1 with *beep set at an end, -1 without it when nothing moves.
int DeviceGridTopAfterScroll(int request, int thumb, int top, int count, bool* beep);
// WM_VSCROLL of the device dialogs: the part grid scrolled to the new top (a beep at the ends).
void OnDeviceSymbolGridScroll(WPARAM request, HWND dialog);
// WM_SETCURSOR: over a filled cell the caption of its entry in 31101 (once per cell); over no cell
// or an empty one the caption shown is cleared.
void ShowSymbolGridHoverCaption(int controlId, HWND dialog);
// The cell whose caption is shown (control id, -1 none), forgotten when a dialog opens.
int& ShownGridCaptionCell();

}  // namespace schemora
