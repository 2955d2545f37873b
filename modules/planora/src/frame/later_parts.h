// Services of later parts that the plan registry module's frame already calls. Until a part lands
// its service has nothing to do (nothing of it was allocated, read or changed), or, for a command,
// it says "not built yet" on the message line. The part that lands replaces its entry in
// later_parts.cpp.
#pragma once

#include <windows.h>

#include "records/appl_dll_vez_mu.h"

namespace planora {

// Empties the registry entry list (the registry collection's list).
void ResetHighlightMarkerList();

}  // namespace planora
