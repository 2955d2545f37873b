// A wait on the user-interface thread for another thread that may send to this thread's windows.
#pragma once

#include <windows.h>

namespace common {

// Waits (real time, at most `ms`) for the object while delivering the messages other threads send
// to this one, so that a thread which sends to this thread's windows can finish; true when it is
// signalled.
bool WaitDeliveringSentMessages(HANDLE object, DWORD ms);

}  // namespace common
