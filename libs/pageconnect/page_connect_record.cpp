// The page connection file (see page_connect_record.h).
#include "page_connect_record.h"

#include <string.h>

#include <windows.h>

#include "common/base/atomic_file.h"

namespace pageconnect {
namespace {

// Turns the bytes of a page connection file into records of the current layout and back. Reading
// gathers the whole file in memory, picks the record size by the header text and takes each whole
// record through a cleared 240-byte buffer, where older layouts are rearranged before the bytes
// become a PageConnectRecord. Writing builds the complete image first and only then hands it to an
// AtomicFile. No state is kept between calls, and the readers clear the caller's vector before
// filling it.
struct Version {
  const char* header;
  int recordSize;
};
// A size here may not exceed 240, because the parser copies that many bytes into a 240-byte
// buffer. A new size also needs its place in the move table of UpgradePageConnectRecord.
const Version kVersions[] = {
    {"Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:", 240},
    {"Brinvexo_STROVAN Windows'NT/XP V8.00 Lap conectings:", 240},
    {"Brinvexo_STROVAN Windows'9x/NT V7.10 Lap conectings:", 168},
    {"Brinvexo_STROVAN Windows'95/NT V6.30 Lap conectings:", 111},
    {"Brinvexo_STROVAN Windows'95/NT V7.00 Lap conectings:", 135},
};

}  // namespace

int PageConnectRecordSize(const char* header) {
  if (!header) return 0;
  for (const Version& v : kVersions)
    if (strcmp(header, v.header) == 0) return v.recordSize;
  return 0;
}

void UpgradePageConnectRecord(uint8_t* record, int size) {
  if (!record || size == kPageConnectRecordBytes) return;
  if (size > 168) {
    memset(record, 0, 168);
    return;
  }
  // The moves overlap (the page goes from 0 to 3, over the old column and row area), so they read
  // from a copy. Bytes beyond a shorter record stay zero in it, which lets one table serve all
  // three old sizes.
  uint8_t old[168] = {};
  memcpy(old, record, static_cast<size_t>(size > 0 ? size : 0));
  memset(record, 0, kPageConnectRecordBytes);
  // Moved fields: page, column, row, target field, target page, column and row, the analysis'
  // outputs and texts, the far-end text, the wire type and its name.
  struct Move { int from, to, bytes; };
  // The old layouts are prefixes of one another: 111 bytes end after the block at 14 (14 + 97),
  // 135 after the wire type at 134, and 168 after the wire type's name. For a 111-byte record the
  // later moves therefore copy zeros. The element's number, the changed flag, the partner's number
  // and the connection name have no old source and stay zero.
  const Move kMoves[] = {{0, 3, 2},     {2, 5, 1},     {4, 6, 1},       {6, 9, 1},    {8, 10, 2},
                         {10, 12, 1},   {12, 13, 1},   {14, 14, 97},    {111, 115, 20}, {131, 135, 2},
                         {133, 137, 1}, {134, 142, 1}, {135, 143, 32},  {167, 175, 1}};
  for (const Move& m : kMoves) memcpy(record + m.to, old + m.from, static_cast<size_t>(m.bytes));
}

PageConnectRecord MakePageConnectRecord(int page, int column, int row, int targetField, int targetPage,
                                        int targetColumn, int targetRow) {
  PageConnectRecord r;
  memset(&r, 0, sizeof r);
  r.page = static_cast<int16_t>(page);
  r.column = static_cast<uint8_t>(column);
  r.row = static_cast<uint8_t>(row);
  r.target_field = static_cast<uint8_t>(targetField);
  r.target_page = static_cast<int16_t>(targetPage);
  r.target_column = static_cast<uint8_t>(targetColumn);
  r.target_row = static_cast<uint8_t>(targetRow);
  return r;
}

bool PageConnectRecordOnGrid(const PageConnectRecord& r) {
  return r.page >= 1 && r.page <= 512 && r.column < 80 && r.row < 50;
}

int ParsePageConnectFile(const uint8_t* data, size_t size, bool onGridOnly, std::vector<PageConnectRecord>* records,
                         int* recordSize) {
  records->clear();
  if (recordSize) *recordSize = kPageConnectRecordBytes;
  if (!data || size == 0) return kPageConnectMissing;
  char header[kPageConnectHeaderBytes + 1] = {};
  memcpy(header, data, size < kPageConnectHeaderBytes ? size : kPageConnectHeaderBytes);
  const int length = PageConnectRecordSize(header);
  // The size test must come with the header test: 52 bytes of header text without the zero byte
  // still compare equal in the zero-filled buffer, and the subtraction below would then wrap
  // around.
  if (length == 0 || size < kPageConnectHeaderBytes) return kPageConnectForeign;
  if (recordSize) *recordSize = length;
  const size_t step = static_cast<size_t>(length);
  records->reserve((size - kPageConnectHeaderBytes) / step);
  for (size_t at = kPageConnectHeaderBytes; at + step <= size; at += step) {
    uint8_t buffer[kPageConnectRecordBytes] = {};
    memcpy(buffer, data + at, step);
    UpgradePageConnectRecord(buffer, length);
    PageConnectRecord record;
    memcpy(&record, buffer, sizeof record);
    if (onGridOnly && !PageConnectRecordOnGrid(record)) continue;
    records->push_back(record);
  }
  return kPageConnectRead;
}

bool ReadPageConnectFileBytes(const char* path, std::vector<uint8_t>* data, bool* exists) {
  data->clear();
  *exists = false;
  if (!path || !path[0]) return false;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // A file that cannot be opened although its attributes can be read is a failure. When the
  // attributes cannot be read either, it counts as missing and the call succeeds with no data.
  if (file == INVALID_HANDLE_VALUE) return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
  *exists = true;
  uint8_t chunk[16384];
  DWORD got = 0;
  bool ok = true;
  for (;;) {
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    data->insert(data->end(), chunk, chunk + got);
  }
  CloseHandle(file);
  return ok;
}

int ReadPageConnectFile(const char* path, bool onGridOnly, std::vector<PageConnectRecord>* records,
                        int* recordSize) {
  records->clear();
  if (recordSize) *recordSize = kPageConnectRecordBytes;
  std::vector<uint8_t> data;
  bool exists = false;
  if (!ReadPageConnectFileBytes(path, &data, &exists)) return kPageConnectMissing;
  return ParsePageConnectFile(data.data(), data.size(), onGridOnly, records, recordSize);
}

std::vector<uint8_t> PageConnectFileBytes(const std::vector<PageConnectRecord>& records) {
  std::vector<uint8_t> bytes(kPageConnectHeaderBytes, 0);
  memcpy(bytes.data(), kPageConnectHeader, strlen(kPageConnectHeader));
  bytes.reserve(bytes.size() + records.size() * sizeof(PageConnectRecord));
  // The loop works on a copy of each record, so the caller's changed flags survive the write.
  for (PageConnectRecord r : records) {
    r.changed = 0;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&r);
    bytes.insert(bytes.end(), p, p + sizeof r);
  }
  return bytes;
}

bool WritePageConnectFile(const char* path, const std::vector<PageConnectRecord>& records) {
  if (!path || !path[0]) return false;
  const std::vector<uint8_t> bytes = PageConnectFileBytes(records);
  common::AtomicFile file(path);
  return file.Create() && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

}  // namespace pageconnect
