// "AramTablaKijelolBox": the choice between the device-table and the cable-table sheets.
#pragma once

#include <windows.h>

namespace chartix {

// Shows the box modally over the host main window with *kind (3 or 4) chosen; true on OK with the
// chosen kind in *kind, false on Cancel (*kind unchanged).
bool ChooseTableKind(int* kind);
INT_PTR CALLBACK TableKindDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace chartix
