#include "common/base/small_routines.h"
#include "common/base/shared_exports.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

void CopyBytes(void* destination, const void* source, int count) {
  if (count <= 0 || !destination || !source) return;
  auto* d = static_cast<unsigned char*>(destination);
  const auto* s = static_cast<const unsigned char*>(source);
  for (int i = 0; i < count; ++i) d[i] = s[i];
}

int FillBytes(void* destination, int value, int count) {
  if (count <= 0 || !destination) return 0;
  memset(destination, value, static_cast<size_t>(count));
  return count;
}

void MoveRecordInArray(void* array, int recordSize, int from, int to, void* scratch) {
  if (!array || !scratch || recordSize <= 0 || from < 1 || to < 1 || from == to) return;
  auto* base = static_cast<unsigned char*>(array);
  const size_t size = static_cast<size_t>(recordSize);
  unsigned char* source = base + (from - 1) * size;
  unsigned char* target = base + (to - 1) * size;
  memcpy(scratch, source, size);
  if (from > to) {
    // The records to .. from - 1 move up by one.
    memmove(target + size, target, (from - to) * size);
  } else {
    // The records from + 1 .. to move down by one.
    memmove(source, source + size, (to - from) * size);
  }
  memcpy(target, scratch, size);
}

char* CopyStringLimited(char* buffer, const char* text, int size) {
  if (!buffer || !text || size <= 0) return nullptr;
  size_t n = strnlen(text, static_cast<size_t>(size - 1));
  memmove(buffer, text, n);
  memset(buffer + n, 0, static_cast<size_t>(size) - n);
  buffer[size - 1] = 0;
  return buffer;
}

void CopyTextToField(char* field, const char* text, size_t width) {
  if (!field) return;
  const size_t n = text ? strnlen(text, width) : 0;
  if (n) memmove(field, text, n);
  memset(field + n, 0, width - n);
}

int AppendStringLimited(char* buffer, const char* text, int size) {
  if (!buffer || !text || size <= 0) return 0;
  const void* end = memchr(buffer, 0, static_cast<size_t>(size));
  if (!end) {
    buffer[size - 1] = 0;
    return size - 1;
  }
  size_t used = static_cast<const char*>(end) - buffer;
  size_t room = static_cast<size_t>(size) - 1 - used;
  size_t n = strnlen(text, room);
  memmove(buffer + used, text, n);
  memset(buffer + used + n, 0, static_cast<size_t>(size) - used - n);
  buffer[size - 1] = 0;
  return static_cast<int>(used + n);
}

ZARVO_SHARED_EXPORT int qm_sprintf(char* destination, const char* format, double value) {
  if (!destination || !format) return 1;
  // More than 20 integer digits means a magnitude of 1e20 or more (infinity included).
  if (fabs(value) >= 1e20) {
    strcpy(destination, "1****");
    return 1;
  }
  sprintf(destination, format, value);
  return 1;
}

namespace {

struct WaitCursorState {
  bool shown = false;
  HCURSOR previous = nullptr;
};

WaitCursorState& WaitCursor() {
  static WaitCursorState state;
  return state;
}

}  // namespace

void BeginWaitCursor(void) {
  WaitCursorState& s = WaitCursor();
  if (s.shown) return;
  s.previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  s.shown = true;
}

void EndWaitCursor(void) {
  WaitCursorState& s = WaitCursor();
  if (!s.shown) return;
  SetCursor(s.previous);
  s.shown = false;
}

namespace {

// Truncates toward zero after limiting the value, so that huge coordinates stay defined.
int CellIndex(double v) {
  if (v != v) return 0;
  if (v < -1e6) v = -1e6;
  if (v > 1e6) v = 1e6;
  return static_cast<int>(trunc(v));
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void PointToPageGridCell(double x, double y, int* column, int* row) {
  int c = Clamp(CellIndex((x + 2.5) / 5.0), 0, 79);
  int r = Clamp(49 - CellIndex((y + 2.5) / 5.0), 0, 49);
  if (column) *column = c;
  if (row) *row = r;
}

void PageGridCellToPoint(int column, int row, double* x, double* y) {
  if (x) *x = column * 5.0;
  if (y) *y = (49 - row) * 5.0;
}

int MakeBaseNameWithExtension(char* path, const char* filter) {
  if (!path) return 1;
  const char* slash = strrchr(path, '\\');
  const char* start = slash ? slash + 1 : path;
  const char* dot = strrchr(start, '.');
  size_t length = dot ? static_cast<size_t>(dot - start) : strlen(start);
  if (length == 0) return 1;
  if (length > 259) length = 259;
  char result[MAX_PATH + 16];
  memcpy(result, start, length);
  result[length] = 0;
  const char* extension = filter && filter[0] ? filter + 1 : "";
  strncat(result, extension, sizeof result - length - 1);
  result[MAX_PATH - 1] = 0;
  strcpy(path, result);
  return 0;
}
