// Thread identity shared by the stand-in's parts (message queues, GetCurrentThreadId).
#pragma once

#include "win32/base_types.h"

namespace standin {
// A small number, unique per thread of the process for its lifetime; the first thread that asks
// gets 1.
ZARVO_EXPORT DWORD CurrentThreadId();
}  // namespace standin
