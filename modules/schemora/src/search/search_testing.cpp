// The testing calls of the searches (schemora/testing.h).
#include <schemora/testing.h>

#include "frame/circuit_state.h"
#include "records/plan_state_record.h"

int SchemoraCurrentPlace(void) {
  const PlanStateRecord* plan = schemora::PlanState();
  return plan ? plan->place_number : 0;
}
