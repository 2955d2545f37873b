// The function catalogues of a maker's terminal store (level 0, elements 3 to 12, segment 1): a
// 10-byte head (kind, record count, version "V9.10") and the records, 544 bytes each for kind 1
// (terminal functions) and 636 bytes for kinds 2 to 4 (accessory functions). Blocks written by
// older loaders have a 4-byte head (kind and count) and shorter records (202 and 186 bytes); the
// converters turn such a block into the current layout in place, so that every reader of a
// catalogue (the catalogue's function tabs, the manufacturer function lists) sees one layout.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace common {

constexpr int kFunctionCatalogueHeadBytes = 10;
constexpr int kFunctionCatalogueMaxRecords = 3830;
constexpr int kTerminalFunctionRecordBytes = 544;   // kind 1
constexpr int kAccessoryFunctionRecordBytes = 636;  // kinds 2 to 4
constexpr char kFunctionCatalogueVersion[] = "V9.10";

// The older layout: the 4-byte head and the records behind it.
constexpr int kOldFunctionCatalogueHeadBytes = 4;
constexpr int kOldTerminalFunctionRecordBytes = 202;
constexpr int kOldAccessoryFunctionRecordBytes = 186;

#pragma pack(push, 1)
struct FunctionCatalogueHead {
  int16_t kind;      // 1 terminal functions, 2 to 4 accessory functions
  int16_t count;     // records behind the head
  char version[6];   // "V9.10"
};
#pragma pack(pop)
static_assert(sizeof(FunctionCatalogueHead) == kFunctionCatalogueHeadBytes, "function catalogue head");

// The record size of a kind (0 for a kind outside 1 to 4).
int FunctionRecordBytesOf(int kind);

// Convert a block of a kind-1 / kind-2-to-4 catalogue older than "V9.10", read into the first
// bytes of `block`, to the current layout in place. `length` is the block's room: the head and
// the count of current records the caller made room for; the count converted is the old head's,
// held to 0..3830 and to what both layouts fit in that room, and is written into the new head.
// Old bytes the read did not fill count as zero. False (the block unchanged) when the copy of the
// old block cannot be allocated or the room holds no head.
bool ConvertFunctionCatalogue1(void* block, int length);
bool ConvertFunctionCatalogue2(void* block, int length);

// The catalogues lie on units 9 and above, in elements 3 to 12.
constexpr int kLowestCatalogueUnit = 9;
constexpr int kFirstCatalogueElement = 3;

// The catalogue loaded last (one at a time, per library): its block (head and count records),
// the kind and the count.
struct LoadedCatalogue {
  uint8_t* block = nullptr;
  int kind = 0;
  int count = 0;
  int recordBytes = 0;
  int blockBytes = 0;  // 10 + count x recordBytes
  const uint8_t* Record(int index) const {
    return block + kFunctionCatalogueHeadBytes + static_cast<size_t>(index) * static_cast<size_t>(recordBytes);
  }
};
const LoadedCatalogue& FunctionCatalogue();

// Loads the catalogue of the element: the kind (1 to 4); -1 for a unit below 9, an element below
// 3 or a kind outside 1 to 4 (with a beep); a negative record-database result when a read fails;
// the head's read result (0) for a head with no records over an empty segment, or when a block of
// an older version than "V9.10" cannot be converted (nothing stays loaded then). An older block is
// converted to the current layout. The count is held to 0..3830 and the block is never read past
// its 10 + count x record size bytes, whatever the segment holds; records a shorter segment lacks
// are zero. The catalogue loaded before is freed first.
int LoadFunctionCatalogue(int unit, int element);
void FreeFunctionCatalogue();

}  // namespace common
