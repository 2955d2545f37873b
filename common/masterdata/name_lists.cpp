// Child lists of master-data elements: reading with the older layouts converted, and writing.
#include "common/masterdata/name_lists.h"

#include <stdint.h>
#include <string.h>

#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/shared_exports.h"
#include "common/masterdata/masterdata_files.h"

namespace {

// A tagged kind and its older untagged item. Items whose first fields are a number and a name get
// the name copied as text (up to nameWidth characters); the others keep their older fields at the
// same offsets, so the older item is copied as it is.
struct ListKind {
  const char* tag;
  int itemSize;
  int olderItemSize;
  int capacity;       // items of the buffer and of the conversion work area
  bool keepsCutList;  // a cut list whose stored length fits neither layout is kept as read
  int nameWidth;      // 0: the older item is copied byte for byte
};

const ListKind kKinds[] = {
    {"NameList_V10.0", 39, 18, 129, true, 16},
    {"TypeList_V10.0", 43, 23, 129, true, 21},
    {"NominalList_V10.0", 69, 41, 129, true, 0},
    {"Material_V10.0", 47, 23, 65, false, 0},
    {"CableType_V10.0", 31, 15, 129, false, 0},
    {"CableConstruct_V10.0", 31, 15, 129, false, 0},
    {"Terminal_KOD_V9.10", 23, 13, 74, false, 11},
};

const ListKind* FindKind(const char* tag) {
  for (const ListKind& k : kKinds)
    if (strcmp(k.tag, tag) == 0) return &k;
  return nullptr;
}

// The element's child count (its first 16-bit attribute value); a negative count is 0.
int ReadCount(int unit, int level, int element, int* count) {
  int16_t value = 0;
  int result = DataBaseJellemzoRead(unit, level, element, &value, 1);
  if (result < 0) return result;
  *count = value < 0 ? 0 : value;
  return 0;
}

// Rebuilds `count` older items found at the start of the buffer as current items behind the tag.
bool ConvertOlderItems(const ListKind& kind, uint8_t* buffer, int bufferSize, int itemSize, const char* tag,
                       int tagLength, int count) {
  void* work = nullptr;
  int capacity = count > kind.capacity ? count : kind.capacity;
  if (!ZarvoMemLock(&work, static_cast<DWORD>(capacity * kind.olderItemSize))) return false;
  uint8_t* older = static_cast<uint8_t*>(work);
  memcpy(older, buffer, static_cast<size_t>(count * kind.olderItemSize));
  memset(buffer, 0, static_cast<size_t>(bufferSize));
  for (int i = 0; i < count; ++i) {
    uint8_t* item = buffer + tagLength + i * itemSize;
    const uint8_t* old = older + i * kind.olderItemSize;
    if (kind.nameWidth) {
      memcpy(item, old, 2);
      common::CopyFieldText(reinterpret_cast<char*>(item) + 2, static_cast<size_t>(itemSize - 2),
                            reinterpret_cast<const char*>(old) + 2, static_cast<size_t>(kind.nameWidth));
    } else {
      memcpy(item, old, static_cast<size_t>(kind.olderItemSize));
    }
  }
  ZarvoMemFree(&work);
  memcpy(buffer, tag, static_cast<size_t>(tagLength));
  return true;
}

}  // namespace

ZARVO_SHARED_EXPORT int DataNameListBE(int unit, int level, int bufferSize, int itemSize, int largestCount, void* buffer, int element,
                   int* count) {
  if (count) *count = 0;
  if (buffer && bufferSize > 0) memset(buffer, 0, static_cast<size_t>(bufferSize));
  if (unit < 1 || element < 1 || !buffer || !count || itemSize <= 0 || bufferSize <= 0) return -1;
  int n = 0;
  int result = ReadCount(unit, level, element, &n);
  if (result < 0) return result;
  if (n > largestCount) n = largestCount < 0 ? 0 : largestCount;
  // The stored count never takes the read past the caller's buffer.
  if (n > bufferSize / itemSize) n = bufferSize / itemSize;
  if (n == 0) return 0;
  int length = 0;
  result = DataBaseSegmensRead(unit, level, element, 1, buffer, n * itemSize, &length);
  if (result < 0) return result;
  *count = length == n * itemSize ? n : 0;
  return result;
}

ZARVO_SHARED_EXPORT int DataNameListBE_Version(int unit, int level, int bufferSize, int itemSize, int largestCount, void* buffer,
                           int element, int* count, const char* tag, int tagLength) {
  if (count) *count = 0;
  if (!buffer) return -1;
  if (bufferSize > 0) memset(buffer, 0, static_cast<size_t>(bufferSize));
  if (unit < 1 || element < 1 || !count) return -1;
  if (!tag || tagLength <= 0 || itemSize <= 0 || bufferSize < tagLength) return -1;
  int stored = 0;
  int result = ReadCount(unit, level, element, &stored);
  if (result < 0) return result;
  int n = stored;
  bool cut = false;
  if (n > largestCount) {
    n = largestCount < 0 ? 0 : largestCount;
    cut = true;
  }
  if (n > (bufferSize - tagLength) / itemSize) {
    n = (bufferSize - tagLength) / itemSize;
    cut = true;
  }
  if (n == 0) return 0;
  uint8_t* bytes = static_cast<uint8_t*>(buffer);
  const int requested = n * itemSize + tagLength;
  int length = 0;
  result = DataBaseSegmensRead(unit, level, element, 1, bytes, requested, &length);
  if (result < 0) return result;
  if (length == requested) {
    if (memcmp(bytes, tag, static_cast<size_t>(tagLength)) == 0) {
      *count = n;
    } else if (common::IsNewerVersionTag(bytes, static_cast<size_t>(tagLength), tag)) {
      common::RefuseNewerMasterData(unit);
    }
    return result;
  }
  // An older untagged layout, recognised by its length.
  const ListKind* kind = FindKind(tag);
  if (!kind || kind->itemSize > itemSize) return result;
  int converted = -1;
  if (n * kind->olderItemSize == length) {
    converted = n;
  } else if (kind->keepsCutList && cut) {
    if (static_cast<long long>(stored) * kind->olderItemSize != length) {
      *count = n;
      return result;
    }
    converted = n;
  }
  if (converted < 0) return result;
  if (ConvertOlderItems(*kind, bytes, bufferSize, itemSize, tag, tagLength, converted)) *count = converted;
  return result;
}

ZARVO_SHARED_EXPORT int DataNameListKI(int unit, int level, int itemSize, const void* buffer, int element, int count) {
  if (unit < 1 || element < 1 || count < 0 || itemSize < 0 || (!buffer && count > 0)) return -1;
  int16_t stored = static_cast<int16_t>(count & 0xFFFF);
  int result = DataBaseJellemzoWrite(unit, level, element, &stored, 1);
  if (result >= 0) result = DataBaseSegmensWrite(unit, level, element, 1, buffer ? buffer : &stored, count * itemSize);
  if (result >= 0) result = DataBaseUnitCloseOpen(unit);
  return result;
}

ZARVO_SHARED_EXPORT int DataNameListKI_Version(int unit, int level, int itemSize, void* buffer, int element, int count, const char* tag,
                           int tagLength) {
  if (unit < 1 || element < 1 || count < 0 || itemSize < 0 || !buffer || !tag || tagLength <= 0) return -1;
  int16_t stored = static_cast<int16_t>(count & 0xFFFF);
  int result = DataBaseJellemzoWrite(unit, level, element, &stored, 1);
  if (result < 0) return result;
  memcpy(buffer, tag, static_cast<size_t>(tagLength));
  result = DataBaseSegmensWrite(unit, level, element, 1, buffer, tagLength + count * itemSize);
  if (result >= 0) result = DataBaseUnitCloseOpen(unit);
  return result;
}
