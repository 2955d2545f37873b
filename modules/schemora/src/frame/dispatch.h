// The circuit module's window procedure and the updates of its menu and toolbar buttons.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// The host window procedure while the module is loaded (exported under this name).
WIN32_API LRESULT CALLBACK ApplWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The host's echo and re-point callbacks of the grid point input (exported under these names).
WIN32_API void AramutPozicioEcho(int32_t echoType, double x, double y, char* gridText, char* coordText,
                                 char* elementText);
WIN32_API void AramutRePoint(void);

WIN32_END_DECLS

namespace drawmodule {
struct Binding;
}

namespace schemora {

// What the drawing modules' frame dispatches the circuit module by: its rows, its close, its menu
// update and its help.
const drawmodule::Binding& CircuitBinding();

// Enables and greys the module's items of the popup at this position of the menu bar as it opens.
void UpdateModuleMenuPopup(int position);
// Enables or disables the module's toolbar buttons by the command state and the project mode.
void UpdateModuleToolBarState();
// The item callback of the connection dialog of commands 27104 and 27105.
int PageConnectionCallback(HWND dialog);

}  // namespace schemora
