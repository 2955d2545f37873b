// The host records and handles the sheet drawers read, from the module framework's state of the
// carrying module; null before OndApplMain ran.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;

namespace schemora {

ApplDllVezMu* Host();
Ond* TheOnd();
ProjectSettingsRecord* Settings();
PlanStateRecord* PlanState();
HWND MainWindow();
HINSTANCE Resources();

}  // namespace schemora
