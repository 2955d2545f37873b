// The device-function text of the mounting drawings' fitting table, "DeviceFunctionFittingSet":
// on or off, its text style, the placement (A, B with a width of 20..125 mm, or C) and the
// alignment, kept in the project settings record.
#pragma once

#include <windows.h>

namespace setvane {

// Runs the dialog placed right of the button. 1 after OK (what changed stored), 0 after Cancel.
int OpenDeviceFunctionFittingSettings(HWND dialog, int buttonId);
INT_PTR CALLBACK DeviceFunctionFittingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void EnableDeviceFunctionFittingControls(HWND dialog);

}  // namespace setvane
