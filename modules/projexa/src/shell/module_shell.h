// The project manager's start and exit (bound into the dialog-module shell), its main dialog and
// the planning-time dialog.
#pragma once

#include <windows.h>

#include "core/projexa_state.h"

namespace projexa {

// The module opening after the resource library loaded: 0 ready, 1 failed.
int InitProjexaModule();
// The module's close step, run once by the shell before the resource library is freed.
void ExitProjexaModule();

// Command 32101: "PlaningTimeBox" over the main dialog.
void ShowPlaningTimeBox(HWND dialog);


}  // namespace projexa

WIN32_API INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_API INT_PTR CALLBACK PlaningTimeDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
