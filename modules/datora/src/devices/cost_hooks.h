// The module's side of the shared cost entry: the article-code lookup in the scope's material
// store, the material picker of the selection library with the scope's flags, the manufacturer
// scope; and the export KoltsegMegadas that the other editors and libraries call.
#pragma once

#include <windows.h>

namespace datora {

// Points the shared cost entry at this module's services (repeatable).
void InstallCostEntryHooks();
// The picker's scope flags: 0x22 in the project scope with a project, 0x28 in the central scope
// while it is in use, 0x24 in the workspace while it is in use, else 0x20.
int CostPickerFlags();

}  // namespace datora

extern "C" __attribute__((visibility("default"))) int KoltsegMegadas(HWND window, int unit, int level, int element,
                                                                     int segment, int editable, int connectedItems);
