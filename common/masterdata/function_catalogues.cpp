// The conversion of older function catalogue blocks (see function_catalogues.h).
#include "common/masterdata/function_catalogues.h"

#include <string.h>

#include <tabulon.h>
#include <windows.h>

#include "common/base/memory_blocks.h"

namespace common {

namespace {

// A place (group, function, item: three levels of a name and a number) of a record. The older
// records kept it in 59 bytes: two names of 21 bytes and one of 11, each with its int16 number;
// the current ones in 69 bytes, the third name widened to 21.
constexpr int kOldPlaceBytes = 59;
constexpr int kPlaceBytes = 69;
struct FieldMove {
  int from, to, width;
};
const FieldMove kFieldMoves[] = {{0, 0, 21}, {21, 21, 2}, {23, 23, 21}, {44, 44, 2}, {46, 46, 11}, {57, 67, 2}};

void MovePlace(const uint8_t* old, uint8_t* place) {
  for (const FieldMove& f : kFieldMoves) memcpy(place + f.to, old + f.from, static_cast<size_t>(f.width));
}

// Kind 1: three places (the terminal's and two linked ones), the item text and two int16 values.
void ConvertTerminalRecord(const uint8_t* old, uint8_t* record) {
  for (int place = 0; place < 3; ++place) MovePlace(old + place * kOldPlaceBytes, record + place * kPlaceBytes);
  memcpy(record + 207, old + 177, 21);
  memcpy(record + 228, old + 198, 2);
  memcpy(record + 230, old + 200, 2);
}

// Kinds 2 to 4: one place, the item text and count, three texts, three doubles, two int32; the
// byte at 196 marks a converted record.
void ConvertAccessoryRecord(const uint8_t* old, uint8_t* record) {
  const FieldMove fields[] = {{59, 69, 21},  {80, 90, 2},   {82, 92, 24},  {106, 116, 24}, {130, 140, 24},
                               {154, 164, 8}, {162, 172, 8}, {170, 180, 8}, {178, 188, 4},  {182, 192, 4}};
  MovePlace(old, record);
  for (const FieldMove& f : fields) memcpy(record + f.to, old + f.from, static_cast<size_t>(f.width));
  record[196] = 1;
}

// The old block is copied aside, the block cleared and stamped, then each record converted from
// the copy. The count is held to what the room gives in the current layout (the larger one), so
// that neither the copy nor the block is read or written past `length`.
bool Convert(void* block, int length, int oldBytes, int newBytes, void (*convert)(const uint8_t*, uint8_t*)) {
  if (!block || length < kFunctionCatalogueHeadBytes) return false;
  HGLOBAL aside = GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(length));
  if (!aside) return false;
  uint8_t* old = static_cast<uint8_t*>(aside);
  memcpy(old, block, static_cast<size_t>(length));
  FunctionCatalogueHead head = {};
  memcpy(&head.kind, old, sizeof head.kind);
  memcpy(&head.count, old + sizeof head.kind, sizeof head.count);
  int count = head.count < 0 ? 0 : head.count > kFunctionCatalogueMaxRecords ? kFunctionCatalogueMaxRecords : head.count;
  const int room = (length - kFunctionCatalogueHeadBytes) / newBytes;
  if (count > room) count = room;
  head.count = static_cast<int16_t>(count);
  memcpy(head.version, kFunctionCatalogueVersion, sizeof kFunctionCatalogueVersion);
  uint8_t* out = static_cast<uint8_t*>(block);
  memset(out, 0, static_cast<size_t>(length));
  memcpy(out, &head, sizeof head);
  for (int i = 0; i < count; ++i)
    convert(old + kOldFunctionCatalogueHeadBytes + i * oldBytes, out + kFunctionCatalogueHeadBytes + i * newBytes);
  GlobalFree(aside);
  return true;
}

}  // namespace

int FunctionRecordBytesOf(int kind) {
  if (kind == 1) return kTerminalFunctionRecordBytes;
  if (kind >= 2 && kind <= 4) return kAccessoryFunctionRecordBytes;
  return 0;
}

bool ConvertFunctionCatalogue1(void* block, int length) {
  return Convert(block, length, kOldTerminalFunctionRecordBytes, kTerminalFunctionRecordBytes, ConvertTerminalRecord);
}

bool ConvertFunctionCatalogue2(void* block, int length) {
  return Convert(block, length, kOldAccessoryFunctionRecordBytes, kAccessoryFunctionRecordBytes,
                 ConvertAccessoryRecord);
}

namespace {

LoadedCatalogue& LoadedFunctionCatalogue() {
  static LoadedCatalogue catalogue;
  return catalogue;
}

}  // namespace

const LoadedCatalogue& FunctionCatalogue() { return LoadedFunctionCatalogue(); }

void FreeFunctionCatalogue() {
  LoadedCatalogue& c = LoadedFunctionCatalogue();
  MemFree(&c.block);
  c = LoadedCatalogue();
}

int LoadFunctionCatalogue(int unit, int element) {
  FreeFunctionCatalogue();
  if (unit < kLowestCatalogueUnit || element < kFirstCatalogueElement) return -1;
  FunctionCatalogueHead head = {};
  int length = 0;
  const int headRead = DataBaseSegmensRead(unit, 0, element, 1, &head, sizeof head, &length);
  if (headRead < 0) return headRead;
  int count = head.count < 0 ? 0 : head.count > kFunctionCatalogueMaxRecords ? kFunctionCatalogueMaxRecords : head.count;
  if (count == 0 && length == 0) return headRead;
  const int recordBytes = FunctionRecordBytesOf(head.kind);
  if (recordBytes == 0) {
    MessageBeep(0);
    return -1;
  }
  // The block holds the head and the records it names; a segment that holds more is read only
  // that far.
  const DWORD bytes = static_cast<DWORD>(kFunctionCatalogueHeadBytes + count * recordBytes);
  LoadedCatalogue& c = LoadedFunctionCatalogue();
  if (!MemLock(&c.block, bytes)) {
    MemFree(&c.block);
    return headRead;
  }
  int read = 0;
  const int result = DataBaseSegmensRead(unit, 0, element, 1, c.block, static_cast<int>(bytes), &read);
  if (result < 0) {
    FreeFunctionCatalogue();
    return result;
  }
  // A block of an older loader: its 4-byte head and shorter records, turned into the current
  // layout in the block (which has room for the current records of its count).
  if (memcmp(head.version, kFunctionCatalogueVersion, sizeof kFunctionCatalogueVersion) != 0) {
    const bool converted = head.kind == 1 ? ConvertFunctionCatalogue1(c.block, static_cast<int>(bytes))
                                          : ConvertFunctionCatalogue2(c.block, static_cast<int>(bytes));
    if (!converted) {
      FreeFunctionCatalogue();
      return headRead;
    }
  }
  // A segment shorter than its head says leaves the records it lacks zero.
  c.kind = head.kind;
  c.count = count;
  c.recordBytes = recordBytes;
  c.blockBytes = static_cast<int>(bytes);
  return head.kind;
}

}  // namespace common
