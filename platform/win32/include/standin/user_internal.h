// What the parts of the Windows stand-in (painting, menus, dialogs and controls) and the
// stand-in host need to know of windows beyond the public API.
#pragma once

#include <vector>

#include "win32/base_types.h"

namespace standin::user {

// Thread that owns a window (0 for an unknown handle).
ZARVO_EXPORT DWORD WindowThread(HWND hwnd);
// All live windows, in creation order.
ZARVO_EXPORT std::vector<HWND> AllWindows();
// Direct children of a window (top-level windows for NULL), in creation order.
ZARVO_EXPORT std::vector<HWND> Children(HWND parent);
// The update region of a window as one rectangle (client coordinates). TakeUpdate empties it,
// as BeginPaint does; both return false when nothing is to be painted.
ZARVO_EXPORT bool PeekUpdate(HWND hwnd, RECT* rect, bool* erase);
ZARVO_EXPORT bool TakeUpdate(HWND hwnd, RECT* rect, bool* erase);
// Sets the state GetKeyState/GetAsyncKeyState report for a virtual key.
ZARVO_EXPORT void SetKeyDown(int vk, bool down);
// Where GetCursorPos reports the cursor (screen coordinates).
ZARVO_EXPORT void SetCursorPoint(POINT screen);
// Screen size of the one monitor.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kTaskbarHeight = 40;

}  // namespace standin::user
