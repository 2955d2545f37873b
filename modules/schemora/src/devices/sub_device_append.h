// The sub-devices of the current device composed in the append dialog "KeszulekHozzafuzBox": the
// dialog run on protected copies of the device, a sub-device of a type chosen in the selection
// library added or inserted, a sub-device's nominal data chosen, and a sub-device given another
// type with its placed parts carried over.
//
// While the dialog runs, the sub-devices' parts live in the part backups (one image per slot);
// the sub-device block of the work record holds their types, counts, names and prefixes.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// The dialog over `dialog` with the box step mode `mode`: the device and its tables copied aside,
// the list windows closed, the backups taken, the sub-device picture loader on while it runs. OK
// rebuilds the tables from the opening state and the backups when anything changed inside; Cancel
// puts the record, both tables and the change flags back. The list windows reopen. The dialog's
// result (non-zero OK), 0 also when the copies or the backups cannot be had (nothing changed).
int ShowKeszulekHozzafuzBox(HWND dialog, int mode);
INT_PTR CALLBACK AppendDevicePartsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The device's own symbol parts and terminal points plus those of every slot in use but `skip`
// (-1 none).
void CountDeviceParts(const DeviceWorkRecord& record, int skip, int* parts, int* points);

// A sub-device of a type chosen in the selection library added behind the last (insert 0) or
// before the selected slot (insert 1, the slots from there moved up): its names, counts and maker
// from the type, its parts and terminal points into the slot's backup images. A beep with 48
// sub-devices, message 290 past 248 symbol parts or 510 terminal points. 1 added, 0 not.
int AddSubDeviceOfType(HWND dialog, int insert);
// The nominal data of the selected sub-device chosen in the selection library; message 126 for a
// slot without type, a beep outside the slots. 1 chosen, 0 not.
int PickSubDeviceNominalData(HWND dialog);
// The selected sub-device given a type chosen in the selection library: the type-change check,
// the limits without the slot itself (message 290), the slot and its images rebuilt with the
// placements carried over to the matched new parts. Every refusal puts the three records back.
// 1 assigned, 0 not.
int AssignSubDeviceType(HWND owner);

}  // namespace schemora
