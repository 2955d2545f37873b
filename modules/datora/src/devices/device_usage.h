// The use of the current device type or nominal datum in the open project's fields, asked before
// a delete and by the editor's command 16901.
#pragma once

#include <windows.h>

namespace datora {

enum DeviceUsageResult { kUsageStopped = 0, kUsageConfirmed = 1, kUsageNoProject = 2 };

// 2 (no dialog) unless the scope is the project and a project is open; else the dialog's result:
// 1 for OK, 0 for Cancel or when the check could not run.
int ShowDeviceUsageDlg(HWND window, int beforeDelete, int nominal);

}  // namespace datora
