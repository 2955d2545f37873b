// The editors of the module's feature folders that the shell runs, declared here instead of
// included, so that the shell stays below them.
#pragma once

#include <windows.h>

namespace datora {

// The material editor on the open material store (editors/material_editor).
int OpenMaterialEditor(HWND parent);
// The device editor on the open device store (devices/device_editor).
int OpenDeviceEditor(HWND owner);
// The cable editor on the open cable store (cables/cable_editor).
int OpenCableEditor(HWND parent);
// The terminal editor on the open terminal store (terminals/terminal_editor), after the
// manufacturer catalogue in the qualified or manufacturer scope.
int OpenTerminalEditor(HWND parent);
// The box designation list of the open circuit symbol store (devices/box_designations): 1 after OK.
int EditBoxDesignationList(HWND owner, int unit);
// The edit sign-in before the device editor (signin/edit_sign_in): 0 go on, 1 stop the opening,
// 2 go on read-only.
constexpr int kSignInStopResult = 1;
constexpr int kSignInReadOnlyResult = 2;
int RunEditSignIn(HWND owner, int unit);
// Button 1110: the data refresh into the current scope (refresh/data_refresh).
void RunDataRefresh(HWND owner);
// The lists of the qualified optical database (editors/optical_database).
void EditOpticalDatabase(HWND mainDialog);
// The symbol database editor window of kinds 1..5 (symbols/symbol_editor).
int OpenSymbolDataBaseEditor(HWND owner, int kind);
// Button 1231 of the editors: the check run of the current kind (devices/check_runs).
void CheckDataBaseCommand(HWND window);
// The cabinet element raised to its five segments before its cost entry: 0 when it has them now
// (devices/check_runs).
int EnsureCabinetCostSegment(int element);

}  // namespace datora

// Button 1220 of the editors: the cost entry of an element (devices/cost_hooks).
extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems);

namespace datora {

}  // namespace datora
