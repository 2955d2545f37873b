// The symbol database editor window (class "BrinvexoSymlbolWindow"): the main dialog's buttons
// 1101..1105 open the store of the kind in the current scope, run the window in its own message
// loop and close the store again.
#pragma once

#include <windows.h>

namespace datora {

// 1 when the editor ran, 0 when the opening ended before.
int OpenSymbolDataBaseEditor(HWND owner, int kind);
LRESULT CALLBACK SymbolEditorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// True for a host drawing command the window passes on to the host's main window.
bool IsHostPassOnCommand(int id);

}  // namespace datora
