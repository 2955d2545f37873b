// The function catalogues of a maker's terminal store: up to ten named lists of catalogue records
// on level 0, elements 3 to 12, each in segment 1 of its element behind a 10-byte head (kind,
// record count, version). One catalogue is loaded at a time into one memory block; the names of
// all of them title the catalogue's function tabs.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "common/masterdata/function_catalogues.h"

namespace datora {

constexpr int kCatalogueMaxRecords = common::kFunctionCatalogueMaxRecords;
constexpr int kTerminalFunctionBytes = common::kTerminalFunctionRecordBytes;    // kind 1
constexpr int kAccessoryFunctionBytes = common::kAccessoryFunctionRecordBytes;  // kinds 2 to 4
constexpr int kCatalogueHeadBytes = common::kFunctionCatalogueHeadBytes;
constexpr int kFirstCatalogueElement = 3;
constexpr int kCatalogueElements = 10;
constexpr int kLowestCatalogueUnit = 9;
using common::FunctionCatalogueHead;
using common::kFunctionCatalogueVersion;

#pragma pack(push, 1)
// The titles of the function tabs (184 bytes).
struct CatalogueNameEntry {
  char name[16];
  int16_t element;
};
struct CatalogueNameTable {
  int32_t count;
  CatalogueNameEntry entries[kCatalogueElements];
};
#pragma pack(pop)
static_assert(sizeof(CatalogueNameTable) == 184, "catalogue name table");

// The catalogue loaded last: its block (head and count records), the kind and the count.
struct LoadedCatalogue {
  uint8_t* block = nullptr;
  int kind = 0;
  int count = 0;
  int recordBytes = 0;
  int blockBytes = 0;  // 10 + count x recordBytes
  const uint8_t* Record(int index) const {
    return block + kCatalogueHeadBytes + static_cast<size_t>(index) * static_cast<size_t>(recordBytes);
  }
};
const LoadedCatalogue& FunctionCatalogue();

// Loads the catalogue of the element: the kind (1 to 4); -1 for a unit below 9, an element below
// 3 or a kind outside 1 to 4 (with a beep); a negative record-database result when a read fails;
// the head's read result (0) for a head with no records over an empty segment, or when a block of
// an older version than "V9.10" cannot be converted (nothing stays loaded then). An older block is
// converted to the current layout. The count is held to 0..3830 and the block is never read past
// its 10 + count x record size bytes, whatever the segment holds. The catalogue loaded before is
// freed first.
int LoadFunctionCatalogue(int unit, int element);
void FreeFunctionCatalogue();

// The names of elements 3 to 12 of level 0 (at most 15 characters) while a catalogue store is
// open (a maker tag and a positive maker index), up to the first that is missing or empty.
void ReadFunctionCatalogueNames(int unit, bool catalogueStore, CatalogueNameTable* table);

}  // namespace datora
