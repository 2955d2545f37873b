// Services of the registry engine that the plan registry module's frame calls through its own
// names (later_parts.cpp).
#pragma once

#include <windows.h>

#include "records/appl_dll_vez_mu.h"

namespace planora {

// Empties the registry entry list (the registry collection's list).
void ResetHighlightMarkerList();

}  // namespace planora
