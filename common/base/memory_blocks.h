// Fixed global memory blocks that hold the large work buffers of a library. A block is known to
// its owner through one pointer variable, null while no block is held.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Takes a fixed global block of `bytes`, stores it in *variable, locks it, zero-fills it and
// returns it. Failure shows "Memory Allocation Error:1" (allocation) or ":2" (lock) and returns
// null; after a failed lock the variable keeps the block.
void* ZarvoMemLock(void** variable, DWORD bytes);
// Unlocks and frees the block of *variable and sets it to null; returns GlobalFree's result, or
// null when the variable held no block. Freeing twice is harmless.
HGLOBAL ZarvoMemFree(void** variable);
// Fills `length` bytes with `value`, only for a buffer and a positive length.
void FillBufferChecked(void* buffer, int value, int length);

WIN32_END_DECLS

namespace common {

// Typed forms for owners whose variable is a record pointer.
template <class T>
T* MemLock(T** variable, DWORD bytes) {
  return static_cast<T*>(ZarvoMemLock(reinterpret_cast<void**>(variable), bytes));
}
template <class T>
HGLOBAL MemFree(T** variable) {
  return ZarvoMemFree(reinterpret_cast<void**>(variable));
}

}  // namespace common
