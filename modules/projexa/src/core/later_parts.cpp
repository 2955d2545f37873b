// The project manager's later parts while they are missing (see later_parts.h).
#include "core/later_parts.h"

namespace projexa {

// Every command of the main dialog has its handler now: an id without one does nothing.
bool RunLaterCommand(HWND, int) { return false; }

}  // namespace projexa
