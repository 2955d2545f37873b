// Thread identity shared by the stand-in's parts (message queues, GetCurrentThreadId).
#pragma once

#include "win32/base_types.h"

namespace standin {
// A small number, unique per thread of the process for its lifetime; the first thread that asks
// gets 1.
ZARVO_EXPORT DWORD CurrentThreadId();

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
