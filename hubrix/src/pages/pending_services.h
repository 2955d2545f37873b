// Steps of the start-up and the shut-down that belong to parts of the central library not built
// yet (the log viewer, the page tool and the page tree, the plan-marker settings). Until a part
// lands, its step has nothing to do: no window of it is open, nothing of it was read, so there is
// nothing to close or store. The part that lands replaces its entry in pending_services.cpp.
#pragma once

#include <windows.h>

// The log viewer has landed; its close step is declared with it.
#include "logviewer/log_viewer_service.h"

namespace hubrix {

// Closes the page tool's window.
void ClosePageTool();
// Reads (installation) or writes (shut-down) the plan-marker settings of User.ini.
void ExchangePlanMarkerSettings(bool write);

}  // namespace hubrix
