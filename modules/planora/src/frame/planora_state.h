// The plan registry module's state: one set per loaded library (a library loaded again starts
// with fresh values). The host records and the module's resource library are reached through
// common::Module().
#pragma once

#include <windows.h>

#include "libs/drawmodule/module_records.h"

namespace planora {

constexpr const char kVersionText[] = "V10.1.230822";
constexpr int kRegistryPlanKind = 16;

struct ModuleState {
  char helpPath[MAX_PATH] = {0};  // from the help name "Register"
  HMENU menuBar = nullptr;        // the host menu bar while the module menu is in it
  HMENU menu = nullptr;           // the module menu "ModulMenu"
  int started = 0;                // 1 once the resource library is loaded: the close runs the module's
  int pageState = 0;              // the host's page-state word as the init found it
  int projectOpenedAtStart = 0;   // the init opened the project store: the close saves the settings
  int registryChanged = 0;        // title-block data or an attached document changed
};
ModuleState& State();

// The module's records, as the drawing modules' frame reaches them.
using drawmodule::Host;
using drawmodule::MainWindow;
using drawmodule::PlanState;
using drawmodule::Resources;
using drawmodule::Settings;
using drawmodule::TheOnd;

// The module's nine texts (page titles and field names), filled at init over their defaults.
void LoadModuleTexts();
// The text of a slot by its string id ("" for an id without a slot).
const char* ModuleText(int id);

}  // namespace planora
