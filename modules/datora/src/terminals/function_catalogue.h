// The function catalogues of a maker's terminal store: up to ten named lists of catalogue records
// on level 0, elements 3 to 12, each in segment 1 of its element behind a 10-byte head (kind,
// record count, version). One catalogue is loaded at a time into one memory block; the names of
// all of them title the catalogue's function tabs. The loader is the common one
// (common/masterdata/function_catalogues.h), which the manufacturer lists read with too.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "common/masterdata/function_catalogues.h"

namespace datora {

constexpr int kCatalogueMaxRecords = common::kFunctionCatalogueMaxRecords;
constexpr int kTerminalFunctionBytes = common::kTerminalFunctionRecordBytes;    // kind 1
constexpr int kAccessoryFunctionBytes = common::kAccessoryFunctionRecordBytes;  // kinds 2 to 4
constexpr int kCatalogueHeadBytes = common::kFunctionCatalogueHeadBytes;
constexpr int kFirstCatalogueElement = common::kFirstCatalogueElement;
constexpr int kCatalogueElements = 10;
constexpr int kLowestCatalogueUnit = common::kLowestCatalogueUnit;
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

// The catalogue loaded last, as the common loader keeps it.
using common::FreeFunctionCatalogue;
using common::FunctionCatalogue;
using common::LoadedCatalogue;
using common::LoadFunctionCatalogue;

// The names of elements 3 to 12 of level 0 (at most 15 characters) while a catalogue store is
// open (a maker tag and a positive maker index), up to the first that is missing or empty.
void ReadFunctionCatalogueNames(int unit, bool catalogueStore, CatalogueNameTable* table);

}  // namespace datora
