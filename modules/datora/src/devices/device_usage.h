// The use of the current device type or nominal datum in the open project's fields, asked before
// a delete and by the editor's command 16901: every field store of the project searched for
// devices whose main or additional type is the type, listed in "IsUsedElemBox" with a per-field
// count; the result of a search that ran to its end is kept for the same type or datum.
#pragma once

#include <windows.h>

namespace datora {

enum DeviceUsageResult { kUsageStopped = 0, kUsageConfirmed = 1, kUsageNoProject = 2 };

// 2 (no dialog) unless the scope is the project and a project is open; else the dialog's result:
// 1 for OK, 0 for Cancel or when the check could not run.
int ShowDeviceUsageDlg(HWND window, int beforeDelete, int nominal);
// One field slot (0..254) searched for the sought type and nominal datum: 0 done, 1 when the stop
// flag was set, a device could not be read or the field store did not open.
int SearchDeviceUsageInField(HWND dialog, int slot);
// Forgets the kept result (each opening of the editor starts without one).
void ResetDeviceUsageCache();

}  // namespace datora
