// The registry engine's services under the frame's names (see later_parts.h).
#include "later_parts.h"

#include "libs/planregistry/registry_entries.h"

namespace planora {

void ResetHighlightMarkerList() { planregistry::ResetHighlightMarkerList(); }

}  // namespace planora
