// Thread identity shared by the stand-in's parts (message queues, GetCurrentThreadId).
#pragma once

#include "win32/base_types.h"

namespace standin {
// A small number, unique per thread of the process for its lifetime; the first thread that asks
// gets 1.
ZARVO_EXPORT DWORD CurrentThreadId();

// The threads started by CreateThread whose routine has not returned yet (one waiting at its start
// gate included). Exact at every moment: a thread counts from CreateThread on, and no longer once
// everything it did before its routine returned (what it posted) is done.
ZARVO_EXPORT int RunningThreads();

// Whether messages wait for the calling thread: posted or sent ones, or a quit (timers and
// paintings not counted).
ZARVO_EXPORT bool MessagesWaiting();

// Waits until a message comes for the calling thread (posted, sent, a quit, or one of its timers
// due), or RunningThreads() is no longer `running`, or the time is up (real time); false when the
// time was up. A thread that runs a message loop waits with it for the threads it started.
ZARVO_EXPORT bool WaitForInputOrThreads(int running, DWORD milliseconds);

// For tests: while a hold is kept, threads started by CreateThread wait at their start gate even
// once resumed, so that a script can act on a dialog before the worker the dialog started has run
// (a quick worker could otherwise end the dialog first). Holds nest; HoldThreadStarts(false) ends
// one.
ZARVO_EXPORT void HoldThreadStarts(bool hold);

// A hold for a scope, ended early by Release (from a script's action, say).
class ThreadStartHold {
 public:
  ThreadStartHold() { HoldThreadStarts(true); }
  ~ThreadStartHold() { Release(); }
  ThreadStartHold(const ThreadStartHold&) = delete;
  ThreadStartHold& operator=(const ThreadStartHold&) = delete;
  void Release() {
    if (held_) HoldThreadStarts(false);
    held_ = false;
  }

 private:
  bool held_ = true;
};
}  // namespace standin
