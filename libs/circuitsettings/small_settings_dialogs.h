// The three small settings dialogs beside the circuit plan settings: what a project-wide device
// type change carries over ("SetDeviceTypeChangeModeBox", User.ini [DeviceTypeChange]), whether
// device parts are placed as symbols or boxes ("SetSymbolBoxPartUsedBox", [SymbolOrBox] of the
// project's and the user's settings) and the tooltips' look and delay ("SetToolTipMode").
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

namespace circuitsettings {

// ---- Device type change options ----
// The working copy the dialog edits; the committed flags are LoadDeviceTypeChangeMode's.
int DeviceTypeChangeWorkingFlags();
// Whether the check box of bit (2 "FrameID", 4 "FrameSame", 8 "FrameReference", 1 "Connects") may
// be used with these flags: "FrameSame" needs "FrameID", "FrameReference" needs both.
bool DeviceTypeChangeFlagEnabled(int flags, int bit);
// Writes the keys whose flag differs from the committed ones and makes the type change read them
// again.
void SaveDeviceTypeChangeMode();
int ShowDeviceTypeChangeModeBox(HWND owner);
INT_PTR CALLBACK DeviceTypeChangeModeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Symbols or boxes ----
// Scope 0: the project's "UserSettings.ini" (only at project version code 39, elsewhere 2);
// scope 1: the user's setting. Bit 0 switch on, bit 1 symbols, bit 2 boxes.
struct SymbolOrBoxScopes {
  int stored[2] = {2, 2};
  int current[2] = {2, 2};
  int working[2] = {2, 2};
  bool read = false;  // both scopes read since the module was loaded
};
SymbolOrBoxScopes& SymbolOrBoxSettings();
// Re-reads both scopes, then runs the dialog; the result is 6 (OK) or IDCANCEL.
int ShowSymbolBoxPartUsedBox(HWND owner);
// Runs the dialog on the current values (the device commands): the project's as this run left it
// (read first when it was not yet), the user's as its file holds it.
int ShowSymbolBoxPartUsedBoxCurrent(HWND owner);
INT_PTR CALLBACK SymbolBoxPartUsedDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Tooltip look and delay ----
constexpr COLORREF kToolTipDefaultBackground = 0x00E8FCF8;
constexpr COLORREF kToolTipDefaultText = 0x000000A6;
constexpr int kToolTipDefaultDelay = 750;
constexpr int kToolTipMinDelay = 10, kToolTipMaxDelay = 10000;
// The delay kept within 10..10000 ms; *outside is set when it was not.
int ClampToolTipDelay(long delay, bool* outside);
int ShowToolTipModeBox(HWND owner);
INT_PTR CALLBACK ToolTipModeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace circuitsettings
