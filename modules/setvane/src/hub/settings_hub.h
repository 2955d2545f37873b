// The settings module's start and exit (bound into the dialog-module shell) and its hub dialog
// "ApplDialogBoxExt" with the command table of its buttons.
#pragma once

#include <windows.h>

namespace setvane {

// The module start: the shell with this module's resource library, help, view preparation, exit
// step and hub.
void StartSettingsModule();
// The opening the shell runs once the resource library loaded: the view prepared for a module
// without sheet work. 0: ready.
int PrepareSettingsView();
// The exit step: the host's view, paste store, toolbar and page button as before the start.
void RestoreSettingsView();
// Writes "ApplDialogBoxExt" (at least 17 bytes).
void InitSettingsHubDialogName(char* buffer);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
