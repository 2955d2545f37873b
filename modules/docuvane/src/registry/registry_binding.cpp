// The documentation module's services for the plan registry dialog (see registry_binding.h).
#include "registry/registry_binding.h"

#include "core/docuvane_state.h"
#include "fields/field_dialogs.h"
#include "libs/pageoutput/page_selection.h"
#include "libs/planregistry/registry_dialog.h"
#include "numbering/plan_numbering.h"
#include "selection/page_selections.h"

namespace docuvane {
namespace {

// The page choice of a list from the loaded field's selection records; a list without a record
// (no page list of the selection file) counts as chosen whole.
planregistry::RegistryPageChoice RegistryPageChoiceOf(int kind, int index) {
  planregistry::RegistryPageChoice choice;
  const pageoutput::PageSelectionRecord* record = SelectionOf(kind, index);
  if (!record) return choice;
  choice.state = record->head.state;
  choice.chosen = [record](int page) { return pageoutput::IsPageSelected(page - 1, *record) != 0; };
  return choice;
}

void NumberRegistryPlans(HWND dialog) { PlanNumberingCommand(dialog, 1); }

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
