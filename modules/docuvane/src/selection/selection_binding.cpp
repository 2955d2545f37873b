// The documentation module's services for the page selection editors (see selection_binding.h).
#include "selection/selection_binding.h"

#include "core/docuvane_state.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/pageselection/selection_host.h"
#include "libs/plannumbering/plan_numbering.h"

namespace docuvane {

void BindPageSelectionEditors() {
  pageselection::PageSelectionHost host;
  host.shownField = &State().ShownFieldNumber;
  host.fieldDescriptions = &State().fieldDescriptions;
  host.numberPlans = plannumbering::PlanNumberingCommand;
  host.openHelpTopic = dialogmodule::OpenModuleHelpTopic;
  host.closeFieldStore = CloseFieldStore;
  pageselection::SetPageSelectionHost(host);
}

}  // namespace docuvane
