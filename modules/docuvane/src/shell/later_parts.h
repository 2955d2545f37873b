// The main dialog's buttons whose functions come later: each says "not built yet" on the message
// line and changes nothing.
#pragma once

#include <windows.h>

namespace docuvane {

// True when the id is one of those buttons (its message shown).
bool RunLaterCommand(HWND dialog, int id);

}  // namespace docuvane
