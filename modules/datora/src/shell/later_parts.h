// The commands of the main dialog whose parts are not built yet: each puts "<id>: <subject> - not
// built yet" on the message line and does nothing else.
#pragma once

#include <windows.h>

namespace datora {

// True when the command is one of them (its text was shown).
bool RunLaterCommand(HWND dialog, int id);
// The editor of a store kind 6..10 once its store is open: the material editor, the others when
// their parts come.
void RunKindEditor(HWND dialog, int kind);

}  // namespace datora
