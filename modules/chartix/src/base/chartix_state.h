// The chart module's state: one set per loaded library (a library loaded again starts with fresh
// values). The host records and the module's resource library are reached through
// common::Module().
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/entry/analysis_state_block.h"

#include "libs/drawmodule/module_records.h"
#include "libs/drawmodule/work_blocks.h"

struct ApplDllVezMu;
struct Ond;
struct ProjectSettingsRecord;
struct PlanStateRecord;

namespace chartix {

constexpr int kDeviceTables = 3;  // the table kind and plan kind of the device-table sheets
constexpr int kCableTables = 4;   // ... of the cable-table sheets
constexpr int kModuleCommand = 32107;
constexpr char kVersionText[] = "V10.1.231121";

// The module's memory blocks, held while it is loaded.
using ModuleBlocks = drawmodule::DeviceWorkBlocks;

struct ModuleState {
  char helpPath[MAX_PATH] = {0};  // the window help "CircuitTable"
  HMENU menuBar = nullptr;        // the host menu bar while the module menu is in it
  HMENU menu = nullptr;           // the module menu "ModulMenu"
  int started = 0;                // 1 once the resource library is loaded: the close runs the exit
  int mainGraphics = 0;           // the host's main-graphics value as the start found it
  int projectOpenedAtStart = 0;   // the start opened the project store: the exit saves the settings
  int symbolUnit = -1;            // the circuit symbol unit (4) once "Radadevo" is open, else -1
  int pageDisplay = 1;            // pages loaded through the page manager are shown as they load
  // "ElemzesSys.Sta": bytes 9 and 13 are this module's progress window; bytes 1-8 belong to the
  // plan analysis and are written back as read.
  common::AnalysisStateBlock stateBlock;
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
bool GostStandard();
// The host's custom sheet format (bit 0 of byte 6 of its sheet-format block): true when it is on,
// with the left border strip's width (byte 26) and the following sheets' title-block height (byte
// 34).
bool CustomSheetFormat(double* strip, double* titleBlock);

// The module's eight texts, filled at start over their built-in defaults (the defaults stay for
// a string that is not found).
void LoadModuleTexts();
// The text of a slot by its string id ("" for an id without a slot).
const char* ModuleText(int id);
// A string of the module's resource library, or the default when it has none.
std::string ResourceText(int id, const char* fallback);

}  // namespace chartix
