// The two windows docked below the device search: the box terminal points of the current device
// ("DobozKapocsKeresBox") and its symbol parts ("SzimbolKeresBox"). Each picks one element and
// shows it at once (10414) or hands it to the search with OK.
#pragma once

#include <windows.h>

namespace schemora {

// Open the window owned by the device search dialog, or close it when it is open.
void ToggleBoxTerminalSearchWindow(HWND owner);
void ToggleSymbolPartSearchWindow(HWND owner);
// Destroy the window when open; the focus goes back to the device search.
void CloseBoxTerminalSearchWindow();
void CloseSymbolPartSearchWindow();
bool IsBoxTerminalSearchWindowOpen();
bool IsSymbolPartSearchWindowOpen();
// The box terminal window while it is open, else null.
HWND BoxTerminalSearchWindow();
HWND SymbolPartSearchWindow();
// The open windows filled again for the device the search now shows.
void RefillDeviceSearchWindows();

}  // namespace schemora
