/*
 * Numbers threads from 1 upwards.
 */
#include <atomic>

#include "standin/threads.h"

namespace standin {

DWORD CurrentThreadId() {
  static std::atomic<DWORD> next{1};
  // Runs once per thread, at its first call.
  thread_local DWORD id = next.fetch_add(1);
  return id;
}

}  // namespace standin
