// Global, local and heap memory, with the allocation counter and failure injection of
// standin/fault.h.
//
// A fixed block is handed out as the pointer to its bytes, with its header in front of them. A
// moveable block is handed out as a handle (the address of its header, allocated apart) that
// GlobalLock turns into the pointer. Every live block is in one table, so that a bad handle is
// refused instead of read.
#include <stdlib.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

#include "kernel_internal.h"
#include "standin/fault.h"

namespace standin {
namespace {

struct Block {
  bool moveable = false;
  size_t size = 0;
  unsigned lockCount = 0;
  void* data = nullptr;  // the bytes (fixed: just behind the header)
};

// Header in front of a fixed block's bytes, padded so that the bytes stay 16-byte aligned.
struct alignas(16) FixedHeader {
  Block block;
};

struct MemoryState {
  std::mutex mutex;
  std::unordered_map<uintptr_t, Block*> blocks;  // handle -> block
};

MemoryState& State() {
  static MemoryState* s = new MemoryState;
  return *s;
}

std::atomic<unsigned> g_allocations{0};
std::atomic<unsigned> g_failAt{0};

// Counts one allocation; false when it is the one chosen to fail.
bool AllocationAllowed() {
  unsigned n = ++g_allocations;
  unsigned failAt = g_failAt.load();
  if (failAt != 0 && n == failAt) {
    g_failAt = 0;
    return false;
  }
  return true;
}

void* RawAlloc(size_t bytes, bool zero) { return zero ? calloc(1, bytes ? bytes : 1) : malloc(bytes ? bytes : 1); }

HGLOBAL Allocate(UINT flags, SIZE_T bytes) {
  if (!AllocationAllowed()) return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
  bool zero = (flags & GMEM_ZEROINIT) != 0;
  MemoryState& s = State();
  if (flags & GMEM_MOVEABLE) {
    Block* b = new (std::nothrow) Block;
    void* data = bytes ? RawAlloc(bytes, zero) : nullptr;  // a moveable block of 0 bytes is discarded
    if (!b || (bytes && !data)) {
      delete b;
      free(data);
      return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
    }
    b->moveable = true;
    b->size = bytes;
    b->data = data;
    std::lock_guard<std::mutex> lock(s.mutex);
    s.blocks[reinterpret_cast<uintptr_t>(b)] = b;
    return b;
  }
  void* raw = RawAlloc(sizeof(FixedHeader) + bytes, zero);
  if (!raw) return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
  auto* header = new (raw) FixedHeader;
  header->block.size = bytes;
  header->block.data = header + 1;
  std::lock_guard<std::mutex> lock(s.mutex);
  s.blocks[reinterpret_cast<uintptr_t>(header->block.data)] = &header->block;
  return header->block.data;
}

// The block of a handle; null (and ERROR_INVALID_HANDLE) for an unknown one. Call with the lock.
Block* BlockOf(MemoryState& s, HGLOBAL h) {
  auto it = s.blocks.find(reinterpret_cast<uintptr_t>(h));
  if (it == s.blocks.end()) return kernel::Fail(ERROR_INVALID_HANDLE, static_cast<Block*>(nullptr));
  return it->second;
}

LPVOID Lock(HGLOBAL h) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Block* b = BlockOf(s, h);
  if (!b) return nullptr;
  if (!b->moveable) return b->data;
  if (!b->data) return kernel::Fail(ERROR_DISCARDED, static_cast<LPVOID>(nullptr));
  ++b->lockCount;
  return b->data;
}

BOOL Unlock(HGLOBAL h) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Block* b = BlockOf(s, h);
  if (!b) return FALSE;
  if (!b->moveable) return TRUE;
  if (b->lockCount == 0) return kernel::Fail(ERROR_NOT_LOCKED, FALSE);
  if (--b->lockCount > 0) return TRUE;
  SetLastError(NO_ERROR);
  return FALSE;
}

HGLOBAL Free(HGLOBAL h) {
  if (!h) return nullptr;
  MemoryState& s = State();
  Block* b;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    b = BlockOf(s, h);
    if (!b) return h;
    s.blocks.erase(reinterpret_cast<uintptr_t>(h));
  }
  if (b->moveable) {
    free(b->data);
    delete b;
  } else {
    auto* header = reinterpret_cast<FixedHeader*>(b);
    header->~FixedHeader();
    free(header);
  }
  return nullptr;
}

SIZE_T SizeOf(HGLOBAL h) {
  MemoryState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  Block* b = BlockOf(s, h);
  return b ? b->size : 0;
}

// Reallocation: a moveable block that is not locked may move; a fixed block moves only when
// the caller allows it with GMEM_MOVEABLE, else it must stay in place (shrinking only).
HGLOBAL ReAllocate(HGLOBAL h, SIZE_T bytes, UINT flags) {
  MemoryState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  Block* b = BlockOf(s, h);
  if (!b) return nullptr;
  if (flags & GMEM_MODIFY) return h;
  bool zero = (flags & GMEM_ZEROINIT) != 0;
  if (bytes <= b->size && (b->moveable ? b->data != nullptr || bytes == 0 : true)) {
    if (b->moveable && bytes == 0 && b->lockCount == 0) {
      free(b->data);
      b->data = nullptr;
    }
    b->size = bytes;
    return h;
  }
  bool mayMove = b->moveable ? b->lockCount == 0 : (flags & GMEM_MOVEABLE) != 0;
  if (!mayMove) return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
  if (!AllocationAllowed()) return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
  size_t old = b->size;
  if (b->moveable) {
    void* data = realloc(b->data, bytes);
    if (!data) return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
    if (zero && bytes > old) memset(static_cast<char*>(data) + old, 0, bytes - old);
    b->data = data;
    b->size = bytes;
    return h;
  }
  // A fixed block that may move: a new block, the bytes copied, the old one freed.
  void* raw = RawAlloc(sizeof(FixedHeader) + bytes, zero);
  if (!raw) return kernel::Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HGLOBAL>(nullptr));
  auto* header = new (raw) FixedHeader;
  header->block.size = bytes;
  header->block.data = header + 1;
  memcpy(header->block.data, b->data, old);
  s.blocks.erase(reinterpret_cast<uintptr_t>(h));
  s.blocks[reinterpret_cast<uintptr_t>(header->block.data)] = &header->block;
  auto* oldHeader = reinterpret_cast<FixedHeader*>(b);
  oldHeader->~FixedHeader();
  free(oldHeader);
  return header->block.data;
}

int g_processHeap;  // its address stands for the process heap

}  // namespace

unsigned AllocationCount() { return g_allocations.load(); }

void FailNthAllocation(unsigned n) { g_failAt = n == 0 ? 0 : g_allocations.load() + n; }

void ResetAllocationFaults() {
  g_allocations = 0;
  g_failAt = 0;
}

}  // namespace standin

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) { return standin::Allocate(uFlags, dwBytes); }
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  return standin::ReAllocate(hMem, dwBytes, uFlags);
}
LPVOID WINAPI GlobalLock(HGLOBAL hMem) { return standin::Lock(hMem); }
BOOL WINAPI GlobalUnlock(HGLOBAL hMem) { return standin::Unlock(hMem); }
HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) { return standin::Free(hMem); }
SIZE_T WINAPI GlobalSize(HGLOBAL hMem) { return standin::SizeOf(hMem); }

// Local memory is the same memory with the same flag values.
HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) { return standin::Allocate(uFlags, uBytes); }
HLOCAL WINAPI LocalReAlloc(HLOCAL hMem, SIZE_T uBytes, UINT uFlags) {
  return standin::ReAllocate(hMem, uBytes, uFlags);
}
LPVOID WINAPI LocalLock(HLOCAL hMem) { return standin::Lock(hMem); }
BOOL WINAPI LocalUnlock(HLOCAL hMem) { return standin::Unlock(hMem); }
HLOCAL WINAPI LocalFree(HLOCAL hMem) { return standin::Free(hMem); }
SIZE_T WINAPI LocalSize(HLOCAL hMem) { return standin::SizeOf(hMem); }

// The process heap hands out fixed blocks.
HANDLE WINAPI GetProcessHeap(void) { return &standin::g_processHeap; }

LPVOID WINAPI HeapAlloc(HANDLE, DWORD dwFlags, SIZE_T dwBytes) {
  return standin::Allocate(GMEM_FIXED | ((dwFlags & HEAP_ZERO_MEMORY) ? GMEM_ZEROINIT : 0), dwBytes);
}

LPVOID WINAPI HeapReAlloc(HANDLE, DWORD dwFlags, LPVOID lpMem, SIZE_T dwBytes) {
  UINT flags = ((dwFlags & HEAP_ZERO_MEMORY) ? GMEM_ZEROINIT : 0) |
               ((dwFlags & HEAP_REALLOC_IN_PLACE_ONLY) ? 0 : GMEM_MOVEABLE);
  return standin::ReAllocate(lpMem, dwBytes, flags);
}

BOOL WINAPI HeapFree(HANDLE, DWORD, LPVOID lpMem) { return standin::Free(lpMem) == nullptr; }

SIZE_T WINAPI HeapSize(HANDLE, DWORD, LPCVOID lpMem) {
  SIZE_T size = standin::SizeOf(const_cast<LPVOID>(lpMem));
  return size == 0 && GetLastError() == ERROR_INVALID_HANDLE ? static_cast<SIZE_T>(-1) : size;
}
