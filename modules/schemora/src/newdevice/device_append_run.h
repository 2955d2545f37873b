// The device append dialog run from the new-device and device entry dialogs (their 1690 while the
// device has a type and placed parts): the dialog's grid and part selection kept across it, the
// device's own symbol part and terminal point counts noted for a device without sub-devices.
#pragma once

#include <windows.h>

namespace schemora {

// kind 0 the new-device dialog, 1 the device entry dialog. The append dialog's result (non-zero:
// OK), 0 when memory runs out (nothing changed). The grid captions are rebuilt by the kind's
// builder and the grid refilled.
int RunDeviceAppendDialog(HWND dialog, int kind);
// 1690 in append mode: the dialog run, then the device shown again from the records (not read
// again) with the four part change flags kept, the grid and buttons refreshed.
void AppendFromDeviceDialog(HWND dialog, int kind);

}  // namespace schemora
