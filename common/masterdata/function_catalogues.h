// The function catalogues of a maker's terminal store (level 0, elements 3 to 12, segment 1): a
// 10-byte head (kind, record count, version "V9.10") and the records, 544 bytes each for kind 1
// (terminal functions) and 636 bytes for kinds 2 to 4 (accessory functions). Blocks written by
// older loaders have a 4-byte head (kind and count) and shorter records (202 and 186 bytes); the
// converters turn such a block into the current layout in place, so that every reader of a
// catalogue (the catalogue's function tabs, the manufacturer function lists) sees one layout.
#pragma once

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

}  // namespace common
