// Services of later parts that the chart module's frame already calls. Until a part lands its
// service has nothing to do (nothing of it was allocated, read or changed). The part that lands
// replaces its entry in later_parts.cpp.
#pragma once

#include "records/appl_dll_vez_mu.h"

namespace chartix {

// The element event callback of the chart element tool window that the start puts into the
// host's slot; null while that part is missing (the slot stays empty).
HostElementCallback ChartElementEventCallback();

}  // namespace chartix
