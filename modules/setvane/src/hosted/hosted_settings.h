// The other modules' settings dialogs run from the hub while those modules are not loaded: each
// with the project and its current field opened around it, the accepted record saved to the
// project. The dialogs themselves are the carried libraries' (libs/analysissettings/, ...), on the
// templates this module's resource library takes in.
#pragma once

#include <windows.h>

namespace setvane {

// Hub button 2000: the chart tables' graphic settings "SetTablaGrafBox" with the construction-state
// marks and the device function table. 1 after OK (the record saved to the project, the table
// options to its "UserSettings.ini"), 0 otherwise.
int OpenChartTableSettings(HWND owner);
// Hub button 15004: the analysis settings "SetElemzesBox" with the cable sign mode and the gland
// selection reached from it. 1 after OK (the record saved to the project), 0 otherwise.
int OpenAnalysisSettings(HWND owner);
// Hub button 15003: the plan graphics settings "SetTervGrafBox" of the circuit module. 1 after OK
// (the record saved to the project), 0 otherwise.
int OpenPlanGraphicsSettings(HWND owner);
// Hub button 15005: the circuit plan settings "SetAramTervBox" of the circuit module, with the
// User.ini switches read before each opening and the current field's slot kinds exchanged with the
// dialog's slots as the circuit module does. 1 after OK (the record saved to the project), 0
// otherwise.
int OpenCircuitSettings(HWND owner);
// What the carried circuit settings dialogs are told at the module's start: they stay where their
// templates put them over the hub.
void NameCircuitSettingsCarrier();

}  // namespace setvane

// The plan graphics settings' dialog procedure, exported by name.
WIN32_API INT_PTR CALLBACK SetTervGrafDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
