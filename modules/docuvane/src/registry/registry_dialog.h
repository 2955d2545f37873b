// Command 29001 of the main dialog: the plan registry dialog "RajzjegyzekBox" and its run. The
// dialog edits a copy of the registry options (scope, pages, output kind, file name and folder,
// text page layout); OK with a change writes them into the project settings. Button 1651 writes the
// registry of the fields of its scope behind "HTMLRegistryGenBox" (HTML) or "RajzjegyzekGenBox"
// (text and dBase); 29019 opens the written file.
#pragma once

#include <atomic>
#include <string>

#include <windows.h>

#include "registry/registry_options.h"

namespace docuvane {

constexpr int kPlanRegistryButton = 29001;  // of the main dialog

// Module messages of the run.
constexpr int kRegistryNoSelectedField = 22001;  // no selected field with scope 1
constexpr int kRegistryFileNotCreated = 22002;   // "'%s' cannot be created"
constexpr int kRegistryFieldsCaption = 22003;    // the caption of the field selection's 2025
constexpr int kRegistryRunStopped = 22004;       // "... stopped: '%s' is not complete"

struct PlanRegistryRun {
  std::atomic<int> busy{0};   // RegistryWorkerBusy
  std::atomic<int> stop{0};   // RegistryStop
  HWND progress = nullptr;    // the progress window while it is open
  RegistryOptions options;    // the options of the run
  std::string path;           // the output file of the run
  bool stopped = false;       // the last run was stopped before its end
  bool failed = false;        // the last run's file could not be written
};
PlanRegistryRun& RegistryRun();

// The options being edited while "RajzjegyzekBox" is open.
RegistryOptions& EditedRegistryOptions();

void PlanRegistryCommand(HWND owner);
INT_PTR CALLBACK PlanRegistryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PlanRegistryProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The registry of the run's fields (RegistryRun().options) into the run's file on the calling
// thread, as HTML or as the text or dBase form; false when the file could not be created or
// written (the older file stays). A stop ends the walk after the current page: the text and dBase
// forms are finished whole, the HTML page is left without its footer.
bool WriteHtmlRegistry(HWND owner);
bool WriteLineRegistry(HWND owner);

}  // namespace docuvane
