// The shared records of the running library as the module framework keeps them (common::Module()):
// the host record, the application record, the project settings, the plan state, the system state
// block, the host's main window and the library's resource library. Every one is null before
// OndApplMain set it. A library names them in its own namespace with using-declarations.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;
struct SystemStateBlock;

namespace common {

ApplDllVezMu* Host();
Ond* TheOnd();
ProjectSettingsRecord* Settings();
PlanStateRecord* PlanState();
// The application record's system state block; null without the application record.
SystemStateBlock* SystemState();
// The host's main window; null without a host record.
HWND MainWindow();
HINSTANCE Resources();

}  // namespace common
