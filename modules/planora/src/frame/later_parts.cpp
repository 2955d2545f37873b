// The services of the plan registry module's later parts, as they are while those parts are
// missing (see later_parts.h).
#include "later_parts.h"

#include "libs/drawmodule/command_rows.h"
#include "libs/planregistry/registry_entries.h"

namespace planora {

void ResetHighlightMarkerList() { planregistry::ResetHighlightMarkerList(); }

void NumberRegistryPlans(HWND) { drawmodule::ReportNotBuilt(29401, "plan numbering"); }


}  // namespace planora
