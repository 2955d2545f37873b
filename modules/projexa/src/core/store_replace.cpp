// Compressing a store and putting the copy in its place (see store_replace.h).
#include "core/store_replace.h"

#include <stdio.h>

#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/atomic_file.h"

namespace projexa {

namespace {

void LogReplaceFault(const char* store, const char* step, long code) {
  char detail[MAX_PATH + 64];
  snprintf(detail, sizeof detail, "%s: %s [%li]", store, step, code);
  SystemLogMap("Store compression failed", detail);
}

}  // namespace

// The old store stays the one in use until the rename: the compressed copy is written beside it,
// the unit closed and the copy renamed over the store in one step. So a failed compression, a
// failed close or a failed rename leaves the old file whole, and it is opened again; only after
// the rename is the new file opened.
bool CompressStoreInPlace(int unit, const char* store, const char* work, HWND progress) {
  if (!store || !work) return false;
  common::AtomicFile copy(store, work);
  DeleteFileA(work);
  int compressed = -1;
  {
    std::vector<unsigned char> buffer;
    try {
      buffer.resize(kCompressBuffer);
    } catch (const std::bad_alloc&) {
      LogReplaceFault(store, "no work buffer", 0);
      return false;
    }
    compressed = DataBaseCompress(unit, kCompressMode, work, buffer.data(), kCompressBuffer, progress);
  }
  if (compressed < 0) {
    copy.Discard();
    LogReplaceFault(store, "compress", compressed);
    return false;
  }
  const int closed = DataBaseUnitClose(unit);
  const bool replaced = closed >= 0 && copy.Commit();
  if (!replaced) {
    copy.Discard();
    LogReplaceFault(store, closed < 0 ? "close" : "replace", closed < 0 ? closed : static_cast<long>(GetLastError()));
  }
  // Either the compressed store or the old one, which a failed step left in place.
  const int reopened = DataBaseUnitOpen(unit, store, 1);
  if (reopened == -TABULON_ERROR_UNIT_IN_USE) return false;  // the close failed: still open as it was
  if (reopened < 0) {
    LogReplaceFault(store, "reopen", reopened);
    return false;
  }
  return replaced;
}

}  // namespace projexa
