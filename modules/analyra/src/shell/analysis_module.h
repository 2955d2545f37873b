// The analysis module's own state for one life of the module (start to exit): what the opening
// opened, so that the closing closes only that, the state block, the sound switch and the work
// blocks of the steps.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <hubrix/tooltips.h>

#include "common/entry/analysis_state_block.h"

namespace analyra {

constexpr int kAnalysisModuleCommand = 32103;
constexpr int kWorkBlockCount = 9;
// The work blocks of the steps, in the order of their allocation: the project's field table, the
// terminal-strip work area, the junction list of a mounting place, the four device-reference work
// areas, the page connection list and a terminal work area.
constexpr DWORD kWorkBlockBytes[kWorkBlockCount] = {27036, 1188734, 346120, 285702, 36726,
                                                    631414, 149850, 983044, 36800};

struct AnalysisModule {
  common::AnalysisStateBlock stateBlock;
  int32_t sound = 1;            // User.ini [Sounds] "Analyze": a finished run plays its sound
  int32_t soundRead = 1;        // the value read at the opening; the closing writes a changed one
  void* workBlocks[kWorkBlockCount] = {};
  bool databaseStarted = false;
  bool fieldDataOpen = false;
  bool emblemHeld = false;
  bool planDataOpen = false;
  HWND mainDialog = nullptr;
  ToolTipSet tooltips = {};      // the main dialog's tooltips
};

// The module's life: reset at each start, also where the library stayed loaded.
AnalysisModule& Module();

// The opening and closing of the module (0 ready, 1 failed; a failed opening is closed by the exit,
// which closes only what was opened).
int OpenAnalysisModule();
void CloseAnalysisModule();

}  // namespace analyra

// The main analysis dialog (template "ApplDialogBox").
INT_PTR CALLBACK AnalysisDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
