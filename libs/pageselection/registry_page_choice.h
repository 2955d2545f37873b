// The plan registry's page choice of a list from the loaded field's page selections.
#pragma once

#include "libs/planregistry/registry_collect.h"

namespace pageselection {

// The choice of a list (kind and index as SelectionOf takes them) from the loaded field's selection
// records; a list without a record (no page list of the selection file) counts as chosen whole.
planregistry::RegistryPageChoice RegistryPageChoiceOf(int kind, int index);

}  // namespace pageselection
