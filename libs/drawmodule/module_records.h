// The records of the running drawing module as the module framework holds them (common::Module()):
// the host record, the application record, the project settings, the plan state, the host's main
// window and the module's resource library. A module names them in its own namespace with
// using-declarations.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;

namespace drawmodule {

ApplDllVezMu* Host();
Ond* TheOnd();
ProjectSettingsRecord* Settings();
PlanStateRecord* PlanState();
// The host's main window; null without a host record.
HWND MainWindow();
HINSTANCE Resources();

}  // namespace drawmodule
