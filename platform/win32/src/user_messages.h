// Internal calls between the window and message sources.
#pragma once

#include <windows.h>

namespace standin::user {
// Drops the posted messages and timers of a window that is being destroyed.
void ForgetWindowMessages(HWND hwnd);
// Wakes a thread that waits for messages (a window of it needs painting).
void WakeThread(DWORD thread);
// Wakes every thread that waits for its messages, so that it looks again at what it waits for.
void WakeAllThreads();
}  // namespace standin::user
