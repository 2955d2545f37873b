// The main dialog's commands that open the archives and the data refresh, and the editor of each
// store kind 6..10.
#pragma once

#include <windows.h>

namespace datora {

// True when the command is one of them (it ran).
bool RunLaterCommand(HWND dialog, int id);
// The editor of a store kind 6..10 once its store is open (device, cable, terminal, material and
// box designation editors).
void RunKindEditor(HWND dialog, int kind);

}  // namespace datora
