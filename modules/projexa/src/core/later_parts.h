// What the main dialog calls of the project manager's later parts, as it is while they are
// missing: each handler says "not built yet" on the message line and does nothing else.
#pragma once

#include <windows.h>

namespace projexa {

// Commands of the main dialog whose handlers come later; true when the id is one of them (the
// message was shown).
bool RunLaterCommand(HWND dialog, int id);

}  // namespace projexa
