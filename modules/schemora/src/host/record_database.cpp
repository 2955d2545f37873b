// The record database operations (see record_database.h).
#include "record_database.h"

#include <tabulon.h>

namespace schemora {

// Passes segment and unit operations on to the record database. Its results come back unchanged,
// except that a successful read returns the byte count instead.
int ReadStoreSegment(int unit, int level, int element, int segment, void* buffer, int size) {
  int length = 0;
  const int result = DataBaseSegmensRead(unit, level, element, segment, buffer, size, &length);
  // An error wins over the length: result 0 with 40 bytes gives 40, result -3 gives -3.
  return result < 0 ? result : length;
}

int GetStoreSegments(int unit, int level, int element, int* count, int* sizes, int room) {
  int n = 0;
  const int result = DataBaseGetSegmens(unit, level, element, &n, sizes, room);
  // Filled in even when the call fails; n starts at 0, so the count is never uninitialised.
  if (count) *count = n;
  return result;
}

int SetStoreSegmentCount(int unit, int level, int element, int count) {
  return DataBaseSetSegmens(unit, level, element, count);
}

int WriteStoreSegment(int unit, int level, int element, int segment, const void* data, int length) {
  return DataBaseSegmensWrite(unit, level, element, segment, data, length);
}

int FlushStore(int unit) { return DataBaseUnitCloseOpen(unit); }

int CloseStore(int unit) { return DataBaseUnitClose(unit); }

void SetStoreOwner(HWND owner) { SetNewHwnd(owner); }

}  // namespace schemora
