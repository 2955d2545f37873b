// The function catalogue readers (see function_catalogue.h).
#include "terminals/function_catalogue.h"

#include <string.h>

#include <tabulon.h>
#include <windows.h>

#include "common/base/memory_blocks.h"
#include "common/masterdata/function_catalogues.h"

namespace datora {

namespace {

LoadedCatalogue& Loaded() {
  static LoadedCatalogue catalogue;
  return catalogue;
}

}  // namespace

const LoadedCatalogue& FunctionCatalogue() { return Loaded(); }

void FreeFunctionCatalogue() {
  LoadedCatalogue& c = Loaded();
  common::MemFree(&c.block);
  c = LoadedCatalogue();
}

int LoadFunctionCatalogue(int unit, int element) {
  FreeFunctionCatalogue();
  if (unit < kLowestCatalogueUnit || element < kFirstCatalogueElement) return -1;
  FunctionCatalogueHead head = {};
  int length = 0;
  const int headRead = DataBaseSegmensRead(unit, 0, element, 1, &head, sizeof head, &length);
  if (headRead < 0) return headRead;
  int count = head.count < 0 ? 0 : head.count > kCatalogueMaxRecords ? kCatalogueMaxRecords : head.count;
  if (count == 0 && length == 0) return headRead;
  const int recordBytes = common::FunctionRecordBytesOf(head.kind);
  if (recordBytes == 0) {
    MessageBeep(0);
    return -1;
  }
  // The block holds the head and the records it names; a segment that holds more is read only
  // that far.
  const DWORD bytes = static_cast<DWORD>(kCatalogueHeadBytes + count * recordBytes);
  LoadedCatalogue& c = Loaded();
  if (!common::MemLock(&c.block, bytes)) {
    common::MemFree(&c.block);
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
    const bool converted = head.kind == 1 ? common::ConvertFunctionCatalogue1(c.block, static_cast<int>(bytes))
                                          : common::ConvertFunctionCatalogue2(c.block, static_cast<int>(bytes));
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

void ReadFunctionCatalogueNames(int unit, bool catalogueStore, CatalogueNameTable* table) {
  if (!table) return;
  memset(table, 0, sizeof *table);
  if (!catalogueStore) return;
  for (int i = 0; i < kCatalogueElements; ++i) {
    char name[sizeof table->entries[0].name] = {0};
    if (DataBaseNameRead(unit, 0, kFirstCatalogueElement + i, name, sizeof name) < 0 || name[0] == 0) break;
    CatalogueNameEntry& entry = table->entries[table->count++];
    memcpy(entry.name, name, sizeof entry.name);
    entry.name[sizeof entry.name - 1] = 0;
    entry.element = static_cast<int16_t>(kFirstCatalogueElement + i);
  }
}

}  // namespace datora
