// The device dialogs' symbol picture grid scrolled by its scroll bar in rows of 4, and the caption
// of the part under the mouse in control 31101.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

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

// The example popup of a grid cell. An item is a cell's entry code: item 1 the symbol chosen for
// placement, item 2 .. N + 1 part item - 2 of the given parts (N the parts the grid shows). An item
// past them, a part's symbol outside 1..4096 or no parts at all fall back to the chosen symbol;
// items below 1 show nothing (0).
int DevicePartExampleSymbol(int item, const DevicePartRecord* parts);
// The popup's preparations: the item's symbol drawing into the current store, of the current
// device's parts and of the selected sub-device's.
void PrepareDevicePartExample(int item, int unit);
void PrepareSubDevicePartExample(int item, int unit);
// The popup's painters, of the current device's parts and of the selected sub-device's: the item's
// symbol frame (circuit symbol unit) made the frame work record, then with the frame flag the frame
// itself, without it the texts of cell `cell`'s part around it, and the layer redrawn. The host's
// colour setting at 12088 is off while they draw and put back afterwards.
void PaintDevicePartExample(int item, int frameFlag, int cell);
void PaintSubDevicePartExample(int item, int frameFlag, int cell);

// WM_SETCURSOR of a dialog with the part grid: a mouse move over a filled cell arms the example
// popup of its entry (timer 10000), anything else stops it.
void TrackDevicePartGridHover(HWND dialog, HWND window, UINT mouseMessage);
// WM_TIMER 10000: the popup of the entry under the pointer, painted from the table the cells'
// pictures come from (the selected sub-device's while a sub-device dialog is open).
void ShowDevicePartGridExample(HWND dialog);

}  // namespace schemora
