#include "common/base/memory_blocks.h"
#include "common/base/shared_exports.h"

#include <string.h>

#include <drawcore.h>

namespace {

void ShowMemoryError(const char* text) { BaseMessageBox(GetFocus(), text, "ERROR", MB_ICONSTOP); }

}  // namespace

ZARVO_SHARED_EXPORT void* ZarvoMemLock(void** variable, DWORD bytes) {
  if (!variable) return nullptr;
  // The allocator zero-fills the block: memory fresh from the system is known to be zero there and
  // is not written again, which a clear of our own would do (touching every page of a large block).
  HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, bytes);
  if (!block) {
    ShowMemoryError("Memory Allocation Error:1");
    return nullptr;
  }
  *variable = block;
  void* p = GlobalLock(block);
  if (!p) {
    ShowMemoryError("Memory Allocation Error:2");
    return nullptr;
  }
  return p;
}

ZARVO_SHARED_EXPORT HGLOBAL ZarvoMemFree(void** variable) {
  if (!variable || !*variable) return nullptr;
  HGLOBAL block = static_cast<HGLOBAL>(*variable);
  GlobalUnlock(block);
  HGLOBAL result = GlobalFree(block);
  *variable = nullptr;
  return result;
}

void FillBufferChecked(void* buffer, int value, int length) {
  if (buffer && length > 0) memset(buffer, value, static_cast<size_t>(length));
}
