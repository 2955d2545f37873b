// The plan registry module's services for the registry dialog (see registry_dialog_host.h).
#include "registry_dialog_host.h"

#include <atomic>

#include <windows.h>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "later_parts.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/registry_page_choice.h"
#include "libs/planregistry/registry_dialog.h"
#include "libs/plannumbering/plan_numbering.h"
#include "selection_editors.h"

namespace planora {
namespace {

struct RegistryDialogRun {
  int field = 0;                  // the dialog's field
  std::atomic<int> busy{0};       // up while a run's worker runs
  HANDLE worker = nullptr;        // the last run's worker until it was waited for
};
RegistryDialogRun& PlanoraRegistryRun() {
  static RegistryDialogRun run;
  return run;
}

// The progress window waits for the worker it started before it closes (command 21002).
void JoinPlanoraRegistryWorker() {
  RegistryDialogRun& run = PlanoraRegistryRun();
  if (!run.worker) return;
  WaitForSingleObject(run.worker, INFINITE);
  CloseHandle(run.worker);
  run.worker = nullptr;
}

bool StartPlanoraRegistryWorker(LPTHREAD_START_ROUTINE worker) {
  RegistryDialogRun& run = PlanoraRegistryRun();
  JoinPlanoraRegistryWorker();
  if (common::StartBelowNormalThread(worker, nullptr, nullptr, &run.worker)) return true;
  run.busy = 0;
  return false;
}

}  // namespace

void CloseFieldStore() {
  if (!common::Stores().fieldOpen) return;
  DataBaseUnitClose(common::Stores().fieldUnit);
  common::Stores().fieldOpen = false;
}

void SetRegistryDialogField(int field) { PlanoraRegistryRun().field = field; }

void BindRegistryDialog() {
  RegistryDialogRun& run = PlanoraRegistryRun();
  run.field = 0;
  run.busy = 0;
  planregistry::RegistryDialogHost host;
  host.currentField = &run.field;
  host.moduleBusy = &run.busy;
  host.startWorker = StartPlanoraRegistryWorker;
  host.joinWorker = JoinPlanoraRegistryWorker;
  host.closeFieldStore = CloseFieldStore;
  // Selected pages only: the fields' page selections ("Selected.Inf") as the editors keep them.
  host.loadPageSelections = pageselection::LoadPageSelections;
  host.pageChoice = pageselection::RegistryPageChoiceOf;
  host.choosePages = ChooseRegistryPages;
  host.numberPlans = [](HWND dialog) { plannumbering::PlanNumberingCommand(dialog, 1); };
  planregistry::SetRegistryDialogHost(host);
}

}  // namespace planora
