// The registry pages as the current plan.
#include "registry_pages.h"

#include "common/base/module_state.h"
#include "common/pages/page_source.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace planregistry {

void SelectRegistryPageSource() {
  PlanStateRecord* plan = common::Module().planState;
  SetPageListKind16();
  if (!plan) return;
  if (plan->page_of_kind_16 < 1) plan->page_of_kind_16 = 1;
  // Compared before the assignment below, which would make the two pages equal and hide the
  // change.
  if (plan->current_page != plan->page_of_kind_16) plan->change_marker = 1;
  plan->current_page = plan->page_of_kind_16;
}

int InitRegistryPageWork() {
  PlanStateRecord* plan = common::Module().planState;
  // Read before SelectRegistryPageSource, so that the test below compares with the kind that was
  // current on entry.
  const int kindBefore = plan ? plan->plan_kind : 0;
  ReadFieldDescriptions(common::Stores().projectUnit);
  SelectRegistryPageSource();
  if (plan && kindBefore != kRegistryPlanKind) plan->change_marker = 1;
  const Ond* ond = common::Module().ond;
  ApplDllVezMu* host = common::Module().host;
  // This only takes the write permission away; a writable project leaves plan_writable as it was.
  if (host && ond && ond->project_writable == 0) host->plan_writable = 0;
  return 0;
}

}  // namespace planregistry
