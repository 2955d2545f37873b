// The walk state shared by the walkers and their per-record operations.
#include "walkers/list_walk_state.h"

#include "common/base/module_state.h"
#include "records/ond.h"

namespace listora {

ListLineInput& LineInput() {
  static ListLineInput input;
  return input;
}

ListWalkState& WalkState() {
  static ListWalkState state;
  return state;
}

bool ListRunGoesOn() {
  const Ond* ond = common::Module().ond;
  return !ond || ond->OperationRunFlag != 0;
}

}  // namespace listora
