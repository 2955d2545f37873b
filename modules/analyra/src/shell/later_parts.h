// The seams of what later work fills: the dialogs
// behind the main dialog's maker data button. Until then each says "not built yet" on the
// message line.
#pragma once

#include <windows.h>

namespace analyra {

// A command of the main dialog that a later part handles.
void LaterDialogCommand(HWND dialog, int id);

}  // namespace analyra
