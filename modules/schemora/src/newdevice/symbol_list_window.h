// The modeless window "SzimbolListaBox" of the device modify dialog: the device's symbol parts in a
// 4 x 4 picture grid with the part list below, placed under the window it belongs to; a part
// chosen in it becomes the dialog's selected symbol part.
#pragma once

#include <windows.h>

namespace schemora {

// The grid's entries for the current device: codes 2 + part index (32001 + index without a
// symbol), captions with the position of placed parts, colours (2 without a symbol, the host's
// unplaced colour for other unplaced parts); the selected part highlighted and the grid reset.
void InitDeviceSymbolSelection();

INT_PTR CALLBACK SymbolListDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opens the window under owner, or closes it when it is open: 1 open afterwards.
int ToggleSymbolListWindow(HWND owner);
// Closes the window when it is open.
void CloseSzimbolListaBox();
// The open window, null when closed.
HWND SymbolListWindow();
// The open window's grid and part list built again for the current device's parts.
void RefreshSymbolListWindow();

}  // namespace schemora
