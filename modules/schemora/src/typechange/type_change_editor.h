// The part mapping editor of one listed device: the device's parts beside the target type's parts
// with the pairing the matching gave them, redirected by hand with the device dialogs' redirect
// dialog, and written back into the list entry on OK.
#pragma once

#include <windows.h>

namespace schemora {

// Runs the editor for list entry `entry` of the type change session (a negative one: no current
// row). 1 when it ran (whatever the answer), 0 when nothing was done (no row, no device, no
// memory); an unmarked entry shows a message and gives 0.
int EditDevicePartMapping(HWND dialog, int entry);

// The target image's names, maker, numbers and nominal data names into the device dialogs' type
// data, the nominal text fitted to the names, and the target's symbol connection point list read;
// false on success, true without a target type or when its database cannot be opened.
bool LoadTargetTypeForEditor(HWND dialog);

INT_PTR CALLBACK MultiDeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
