/*
 * Creates the module's one state object on first use and returns references to its parts.
 */
#include "analysis_state.h"

namespace analyra {

AnalysisState& Analysis() {
  static AnalysisState state;
  return state;
}

PotentialRunLists& RunLists() { return Analysis().lists; }
TracePointBuffer& TracePoints() { return Analysis().trace; }

}  // namespace analyra
