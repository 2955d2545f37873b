// Compressing a store and putting the copy in its place (see store_compression.h).
#include "common/project/store_compression.h"

#include <stdio.h>

#include <new>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/atomic_file.h"

namespace common {

namespace {

void LogCompressionFault(const char* store, const char* step, long code) {
  char detail[MAX_PATH + 64];
  snprintf(detail, sizeof detail, "%s: %s [%li]", store, step, code);
  SystemLogMap("Store compression failed", detail);
}

}  // namespace

std::function<int(int, const char*, int)>& CompressReopen() {
  static std::function<int(int, const char*, int)> reopen = DataBaseUnitOpen;
  return reopen;
}

// The old store stays the one in use until the rename: the compressed copy is written beside it,
// the unit closed and the copy renamed over the store in one step. So a failed compression, a
// failed close or a failed rename leaves the old file whole, and it is opened again; only after
// the rename is the new file opened, and a kept copy of the old store is what a failed open of the
// new one falls back to.
bool CompressStoreInPlace(int unit, const char* store, const char* work, HWND progress, const char* keep) {
  if (!store || !work) return false;
  AtomicFile copy(store, work);
  DeleteFileA(work);
  int compressed = -1;
  {
    std::vector<unsigned char> buffer;
    try {
      buffer.resize(kCompressWorkBytes);
    } catch (const std::bad_alloc&) {
      LogCompressionFault(store, "no work buffer", 0);
      return false;
    }
    compressed = DataBaseCompress(unit, kCompressSpareUnit, work, buffer.data(), kCompressWorkBytes, progress);
  }
  if (compressed < 0) {
    copy.Discard();
    LogCompressionFault(store, "compress", compressed);
    return false;
  }
  const int closed = DataBaseUnitClose(unit);
  if (closed < 0) {
    copy.Discard();
    LogCompressionFault(store, "close", closed);
    return false;  // still open as it was
  }
  const bool kept = !keep || CopyFileA(store, keep, FALSE);
  if (!kept || !copy.Commit()) {
    const long code = static_cast<long>(GetLastError());
    copy.Discard();
    if (keep) DeleteFileA(keep);
    LogCompressionFault(store, kept ? "replace" : "keep the old store", code);
    DataBaseUnitOpen(unit, store, 1);
    return false;
  }
  const int reopened = CompressReopen()(unit, store, 1);
  if (reopened >= 0) {
    if (keep) DeleteFileA(keep);
    return true;
  }
  LogCompressionFault(store, "reopen", reopened);
  if (keep && MoveFileExA(keep, store, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    DataBaseUnitOpen(unit, store, 1);
  // Should even that fail, the copy of the old store stays beside it.
  return false;
}

}  // namespace common
