// The external plan list (32105): the field plan list of libs/planlist over every field of the
// open facility, filled at once; a chosen page closes the main dialog and is opened by the module
// of its plan kind, when the launcher has that module.
#pragma once

#include <windows.h>

#include "libs/planlist/field_plan_list.h"

namespace docuvane {

constexpr int kExternalListButton = 32105;  // of the main dialog

// Shows "ExternalListingBox" modally and acts on the chosen entry: 1 when a page was opened (the
// main dialog ended, 21004 and the page's module command posted to the host), else 0.
int ExternalListCommand(HWND mainDialog);
// What the documentation module hands to the list.
planlist::PlanListProfile ExternalListProfile();

}  // namespace docuvane
