// The documentation module's services for the plan registry dialog (see registry_binding.h).
#include "registry/registry_binding.h"

#include "core/docuvane_state.h"
#include "libs/pageselection/field_dialogs.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/registry_page_choice.h"
#include "libs/planregistry/registry_dialog.h"
#include "libs/plannumbering/plan_numbering.h"

namespace docuvane {

using namespace pageselection;
namespace {

void NumberRegistryPlans(HWND dialog) { plannumbering::PlanNumberingCommand(dialog, 1); }

}  // namespace

void BindPlanRegistryDialog() {
  planregistry::RegistryDialogHost host;
  host.currentField = &State().ShownFieldNumber;
  host.moduleBusy = &State().ModuleWorkerBusy;
  host.startWorker = StartModuleWorkerThread;
  host.joinWorker = JoinModuleWorkerThread;
  host.closeFieldStore = CloseFieldStore;
  host.loadPageSelections = LoadPageSelections;
  host.pageChoice = RegistryPageChoiceOf;
  host.choosePages = PlanPageDifferencesCommand;
  host.numberPlans = NumberRegistryPlans;
  planregistry::SetRegistryDialogHost(host);
}

}  // namespace docuvane
