// What every library keeps from OndApplMain on: its own instance handle and the pointers to the
// shared records. One set per library (the common code is linked into each library with hidden
// visibility, so each has its own).
#pragma once

#include <string>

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

// The library's module state. Inline: the passes over a sheet's cells ask it at every cell.
extern ModuleState moduleState;
inline ModuleState& Module() { return moduleState; }
// The host's installation root ("C:\\" or the drive root the system was installed under), as the host
// record holds it; empty before the host record is known.
std::string HostInstallRoot();

// The host's text table (ApplDllVezMu +9810) holds this many texts.
constexpr int kHostTextCount = 4096;
// Host text n: the text at position n of the host's text table ("" outside it or without one).
const char* HostText(int n);

}  // namespace common
