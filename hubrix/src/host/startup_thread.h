// The start-up thread and its splash dialog "SubSystemDialogBox".
#pragma once

#include <windows.h>

namespace hubrix {

// Starts the start-up thread at the highest priority and returns once its splash is on the screen
// (or the thread has ended), so that everything after it sees the splash as it is: the sign-in
// finds its owner and the dialog order does not depend on thread timing. A thread that cannot be
// created gives a beep; start-up goes on without the splash.
void StartStartupThread();
// The splash window while it is shown, else null.
HWND SplashWindow();
// The installation has finished: the splash closes now when its 2 seconds are over, else at their
// end.
void InstallationDone();
// Asks the splash to paint (the installation's first step).
void RepaintSplash();
// Waits (real time, at most `ms`) for the start-up thread to end; true when it has ended.
bool WaitForStartupThread(DWORD ms);

}  // namespace hubrix
