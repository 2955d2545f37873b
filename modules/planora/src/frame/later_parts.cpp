// The services of the plan registry module's later parts, as they are while those parts are
// missing (see later_parts.h).
#include "later_parts.h"

#include "libs/planregistry/registry_entries.h"

namespace planora {

void ResetHighlightMarkerList() { planregistry::ResetHighlightMarkerList(); }


}  // namespace planora
