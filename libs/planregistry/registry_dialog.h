// The plan registry dialog "RajzjegyzekBox" and its run, which the documentation module opens from
// its main dialog (29001) and the plan registry module by its command 13755. The dialog edits a copy of the registry options (scope, pages, output kind, file name and folder,
// text page layout); OK with a change writes them into the project settings. Button 1651 writes the
// registry of the fields of its scope behind "HTMLRegistryGenBox" (HTML) or "RajzjegyzekGenBox"
// (text and dBase); 29019 opens the written file.
#pragma once

#include <atomic>
#include <map>
#include <string>

#include <windows.h>

#include "registry_collect.h"
#include "registry_options.h"

namespace planregistry {

// What the dialog and its run take from the module that carries them, set once at the module's
// start (SetRegistryDialogHost). A service left empty is one the module does not have: its button
// does nothing.
struct RegistryDialogHost {
  int* currentField = nullptr;               // the module's current field (0 none)
  std::atomic<int>* moduleBusy = nullptr;    // the module's worker flag, up while a run's worker runs
  // Starts the run's worker (suspended, below normal priority, resumed); false when it cannot be
  // created (the module beeps and clears its flag). joinWorker waits for its end.
  bool (*startWorker)(LPTHREAD_START_ROUTINE worker) = nullptr;
  void (*joinWorker)() = nullptr;
  void (*closeFieldStore)() = nullptr;       // closes the field store the walk opened
  // Selected pages only: the open field's page selections loaded, and the choice of a page list.
  int (*loadPageSelections)(int mode) = nullptr;
  RegistrySelectionSource pageChoice;
  void (*choosePages)(HWND dialog) = nullptr;   // 32103: the page selections of the scope
  void (*numberPlans)(HWND dialog) = nullptr;   // 29401: the plan numbering of the open field
};
void SetRegistryDialogHost(const RegistryDialogHost& host);
const RegistryDialogHost& RegistryHost();
// The module's current field (0 without one).
int RegistryCurrentField();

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

// Collects the registry of the scope's fields (0 the module's current field, 1 the selected ones,
// 2 all), each field opened in turn and its store closed again (the module's current field is the
// home field of the registry pages' entry); the fields' heading texts are kept as they are read. A
// list collected with the same settings is kept. With selectedOnly the entries carry the fields'
// page selections. The walk ends early when the run's stop flag is set or the Ond run flag cleared.
void CollectRegistryFields(HWND owner, int scope, bool selectedOnly, std::map<int, std::string>& headings);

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

}  // namespace planregistry
