// The single-line module's state: one set per loaded library (a library loaded again starts with
// fresh values). The host records and the module's resource library are reached through
// common::Module().
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/drawmodule/module_records.h"
#include "libs/drawmodule/work_blocks.h"

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;

namespace linova {

// The module's memory blocks, held while it is loaded.
using ModuleBlocks = drawmodule::DeviceWorkBlocks;

struct ModuleState {
  char helpPath[MAX_PATH] = {0};        // the window help
  char dialogHelpPath[MAX_PATH] = {0};  // the dialogs' help topics
  HMENU menuBar = nullptr;              // the host menu bar while the module menu is in it
  HMENU menu = nullptr;                 // the module menu "ModulMenu"
  int started = 0;                      // 1 once the resource library is loaded: the close runs the exit
  int mainGraphics = 0;                 // the host's main-graphics value as the start found it
  int projectOpenedAtStart = 0;         // the start opened the project store: the exit saves the settings
  int currentFieldIndex = -1;           // the settings' current field - 1
  char resourceTexts[3][16] = {};       // strings 3, 4 and 5 of the resource library
  ModuleBlocks blocks;
};
ModuleState& State();

// The module's records, as the drawing modules' frame reaches them.
using drawmodule::Host;
using drawmodule::MainWindow;
using drawmodule::PlanState;
using drawmodule::Resources;
using drawmodule::Settings;
using drawmodule::TheOnd;

// The module's 30 texts (equipment, place and list names), filled at start over their built-in
// defaults, then strings 3, 4 and 5 of the resource library.
void LoadModuleTexts();
// The text of a slot by its string id ("" for an id without a slot).
const char* ModuleText(int id);

}  // namespace linova
