// What every library keeps from OndApplMain on: its own instance handle and the pointers to the
// shared records. One set per library (the common code is linked into each library with hidden
// visibility, so each has its own).
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;

namespace common {

struct ModuleState {
  HINSTANCE instance = nullptr;                 // set by DllMain
  ApplDllVezMu* host = nullptr;                 // set by OndApplMain, first step
  Ond* ond = nullptr;                           // set once the host record passed its checks
  ProjectSettingsRecord* settings = nullptr;    // copied from the Ond field that points to it
  PlanStateRecord* planState = nullptr;         // copied from the Ond field that points to it
  HINSTANCE resources = nullptr;                // the module's resource library, once loaded
};

// The library's module state.
ModuleState& Module();

}  // namespace common
