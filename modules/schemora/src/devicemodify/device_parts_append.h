// Parts appended to the current device in "KeszulekHozzafuzBox", inside a snapshot of the device,
// its symbol-part table and its box table that a cancelled dialog puts back.
#pragma once

#include <windows.h>

namespace schemora {

// The value of the device dialogs' result with which the appending dialog asks its caller to close.
constexpr int kAppendAsksToClose = 2;

// mode: the box step mode of the appending dialog (1 from the device modification dialogs). The
// dialog's result (non-zero OK), 0 also when the part state cannot be set up.
int AppendDeviceParts(HWND dialog, int mode);

}  // namespace schemora
