// The opening of the project store and its current field's store around the settings dialogs
// that edit the project's settings, and the saving of the project settings record after an
// accepted one.
#pragma once

#include <windows.h>

namespace setvane {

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
