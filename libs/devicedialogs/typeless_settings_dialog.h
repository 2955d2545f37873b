// The settings of a device without a master-data type, "WithoutTypeDeviceSetBox": its free type
// name, up to three nominal attributes (a name and a value each, the names kept from the first on)
// and, through the structure dialogs, the names of its symbol parts, connections and terminal
// points. The dialog edits working copies (the device dialogs' work part and terminal point lists,
// the attribute levels); OK applies what differs from the device.
#pragma once

#include <windows.h>

namespace schemora {

// The dialog over a device dialog (placed right of its 10304). 1 when OK applied the working
// copies to the current device (what changed is marked to be stored, the placed parts whose
// names changed to be drawn again, the owner's type and nominal fields shown again), else 0.
int ShowWithoutTypeDeviceSetBox(HWND owner);
INT_PTR CALLBACK WithoutTypeDeviceSetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// OK enabled exactly while the type name, an attribute name or value, a part or a terminal point
// of the working copies differs from the device (an empty attribute name counts as "?").
void EnableTypelessDeviceOk(HWND dialog);
}  // namespace schemora
