// The rows of the cable list face: one row per construction of a store (or one for a type
// without constructions), kept per scope slot and read once per dialog; the type, construction,
// optical and core-count filters that decide which rows the list shows.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "frame/list_scope_slots.h"
#include "libs/masterdialogs/cable_records.h"

namespace pickora {

#pragma pack(push, 1)
struct CableListRow {  // 65 bytes
  int16_t type, construction;  // -1 for a type without constructions
  char typeName[datora::kCableNameSize];
  char constructionName[datora::kCableNameSize];
  uint8_t optical;
  int16_t coreCount;
  int32_t typeStatus, constructionStatus;
};
#pragma pack(pop)
static_assert(sizeof(CableListRow) == 65, "cable list row");
static_assert(offsetof(CableListRow, optical) == 54 && offsetof(CableListRow, typeStatus) == 57, "cable list row fields");

using CableScopeSlot = ListScopeSlot<CableListRow, datora::CableSelection>;
CableScopeSlot* CableSlots();  // 51 of them
void ClearCableSlots();

// The filters of section 6 of "Qualified.Ini" and the caller's core count (0 none; orMore: that
// many or more, else exactly; coreOn: the count filter ticked).
struct CableListFilters {
  int typeOn = 0, constructionOn = 0, opticalOn = 0;
  char type[datora::kCableNameSize] = {0}, construction[datora::kCableNameSize] = {0};
  int coreCount = 0;
  bool orMore = false;
  int coreOn = 1;
};
CableListFilters& CableFilters();

bool CableRowPasses(const CableListRow& row, const CableListFilters& filters, int exact);

// The rows of the store on the unit built into the slot; the run word is tested before each type
// and construction. False when stopped (the slot then not marked loaded).
bool BuildScopeCableRows(int unit, int slot, int conversionLevel, datora::CableTypeList* types,
                         datora::CableConstructList* constructions);

}  // namespace pickora
