// The ESC poll of the long loops on the user-interface thread (the cable edit table's load and
// save; other long loops of the wire and cable commands may take it too): one pending key message
// of the window is taken from the queue between two steps.
#pragma once

#include <windows.h>

namespace schemora {

// 1 when the key message taken was ESC going down, which also writes "---> ESC !!!" into the
// window's control 1670; else 0 (also without a pending key message).
int PollEscapeKey(HWND window);

}  // namespace schemora
