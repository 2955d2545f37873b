// The composition of a device from sub-devices, "KeszulekHozzafuzBox": up to 48 sub-devices, each
// of its own type, appended, given another type, moved and deleted; their nominal data and
// construction states; the device's material rows. While the dialog runs the sub-devices' parts
// live in the part backups (one image per slot, device_work_state.h); its opener
// (ShowKeszulekHozzafuzBox, sub_device_append.h) takes and rebuilds them.
#pragma once

#include <windows.h>

namespace schemora {

// Whether the dialog offers the project-wide type change (1640); the opener sets it before the
// dialog and it is cleared when the dialog ends.
int& AppendDialogAllowsProjectTypeChange();

// 1 from OK (the device check passed or was answered on; the material rows copied back), 0
// otherwise. A project-wide type change that ran ends it as Cancel with the dialog state's result 2.
INT_PTR CALLBACK KeszulekHozzafuzBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The selected sub-device moved to position `target` (the slots between shift by one); a target
// outside the sub-devices beeps. Its parts, prefix, state and maker go with it.
void MoveSubDevice(HWND dialog, int target);
// The selected sub-device deleted and the slots behind it moved up, the last one cleared; refused
// with message 137 while one of its symbol parts is placed, with 138 while one of its terminal
// points is on a box part.
void DeleteSubDevice(HWND dialog);

}  // namespace schemora
