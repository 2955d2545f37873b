// The module's state: one function-local static object (it goes with the library when the library
// is unloaded), the lists of the analysis run among it.
#pragma once

#include "potentials/potential_lists.h"
#include "potentials/wire_runs.h"

namespace analyra {

struct AnalysisState {
  PotentialRunLists lists;
  TracePointBuffer trace;
};

AnalysisState& Analysis();

}  // namespace analyra
