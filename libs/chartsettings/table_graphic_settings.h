// "SetTablaGrafBox", the table graphic settings of the chart tables: the line and text styles of
// the device and cable tables in the project settings record, the cable-table options per field
// or for all fields ([CableTable]), the device-table "SymbolSize", the defaults and the user
// defaults ("Project.Sta" and User.ini), and the way to the mark and function-table settings.
#pragma once

#include <windows.h>

namespace chartsettings {

// The dialogs this one opens (the construction-state marks of the device and cable tables, the
// device function table); a carrier without them leaves them null, and the button says so.
struct TableGraphicLinks {
  int (*deviceMarks)(HWND parent) = nullptr;
  int (*cableMarks)(HWND parent) = nullptr;
  int (*functionTable)(HWND parent) = nullptr;
};
TableGraphicLinks& TableGraphicDialogLinks();
// The links to this library's own mark and function-table dialogs (the function table anchored at
// button 32104), as every carrier that has them names them.
void LinkOwnTableGraphicDialogs();

// Runs the dialog over the module's project settings record: 1 after OK (the [CableTable] and
// [DeviceTable] options written to the project's "UserSettings.ini"), 0 after Cancel (the record
// back as it was when it was changed, the options as they were). The host's current line and
// text styles come back after a style dialog used them.
int OpenTableGraphicSettings(HWND parent);
INT_PTR CALLBACK TableGraphicSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The cable controls from the edited settings; the size spins enabled by Set and Size.
void RefreshCableTableSettingsControls(HWND dialog);
void EnableCableSizeSpins(HWND dialog);
// The help file "Settings" at the context, for the chart settings dialogs.
void OpenChartSettingsHelp(HWND dialog, int context);
// WM_DRAWITEM, WM_TIMER and WM_DESTROY of a chart settings dialog with a pair of owner-drawn spin
// buttons (up and down), whose held click repeats on the timer: the buttons drawn, the repeat
// served, the timer ended with the dialog. The dialog procedure's answer.
INT_PTR SpinButtonMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int up, int down, UINT_PTR timer);

}  // namespace chartsettings
