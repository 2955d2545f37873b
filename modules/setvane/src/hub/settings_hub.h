// The settings module's start and exit (bound into the dialog-module shell), its hub dialog
// "ApplDialogBoxExt" with the command table of its buttons, and the opening of the project and its
// current field around the settings dialogs that edit the project's settings.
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

// Opens the current project's store, and with withField 1 the current field's store too: 0 when
// the dialog may run, 1 after a message (nothing more to do). Tabulon must run.
int OpenSettingsProject(HWND owner, int withField);
// Closes what OpenSettingsProject opened (with the certified databases).
void CloseSettingsProject();
// Runs a settings dialog with the project and its field open around it; an accepted dialog's
// project settings record is saved to the project. The dialog's result (0 when it did not run).
int RunProjectSettingsDialog(HWND owner, int (*dialog)(HWND owner));
// Starts Tabulon for the settings dialogs: false when it does not start.
bool StartSettingsDatabase(HWND owner);

}  // namespace setvane

WIN32_API INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
