/*
 * Reads one store into a slot's rows and tests single rows against the filters. The reader runs on
 * the worker thread and walks the store's types and, within each, its constructions. Rows are kept
 * unfiltered, so a changed filter needs only a new test of the rows in memory. A slot counts as
 * loaded only after a complete walk, and its rows must not be used before that.
 */
#include "cables/cable_list_rows.h"

#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "frame/list_fill.h"
#include "frame/list_scope_slots.h"

namespace pickora {
namespace {

constexpr int kSlots = 51;

template <typename List>
int ReadList(int unit, int level, int owner, List* list, const char* tag, int tagBytes) {
  return ReadOwnersNameList(unit, level, owner, list, sizeof *list, sizeof(datora::CableListItem), datora::kCableItems,
                            tag, tagBytes);
}

}  // namespace

CableScopeSlot* CableSlots() {
  static CableScopeSlot slots[kSlots];
  return slots;
}

void ClearCableSlots() {
  for (int i = 0; i < kSlots; ++i) CableSlots()[i] = CableScopeSlot();
}

CableListFilters& CableFilters() {
  static CableListFilters filters;
  return filters;
}

// All filters that are on must pass; a name filter with empty text lets every row through. With a
// count of 4, a row of 5 cores passes only with orMore, and a type without constructions fails.
bool CableRowPasses(const CableListRow& row, const CableListFilters& f, int exact) {
  if (f.coreCount > 0 && f.coreOn) {
    if (row.construction < 1) return false;
    if (f.orMore ? row.coreCount < f.coreCount : row.coreCount != f.coreCount) return false;
  }
  if (f.opticalOn && !row.optical) return false;
  if (f.typeOn && f.type[0] && !ListFieldHolds(row.typeName, f.type, exact)) return false;
  if (f.constructionOn && f.construction[0] && !ListFieldHolds(row.constructionName, f.construction, exact)) return false;
  return true;
}

bool BuildScopeCableRows(int unit, int slot, int conversionLevel, datora::CableTypeList* types,
                         datora::CableConstructList* constructions) {
  CableScopeSlot& s = CableSlots()[slot];
  s.unit = unit;
  s.conversionLevel = conversionLevel;
  s.rows.clear();
  s.loaded = false;
  CableListRow row;
  const int typeCount = ReadList(unit, 0, 1, types, datora::kCableTypeTag, sizeof datora::kCableTypeTag);
  for (int t = 0; t < typeCount; ++t) {
    const datora::CableListItem& type = types->items[t];
    if (type.element < 1) continue;
    // A stop leaves loaded false, so the partial rows are not shown and the next build clears
    // them.
    if (!ListFillRuns()) return false;
    memset(&row, 0, sizeof row);
    row.type = type.element;
    row.construction = -1;
    CopyListField(row.typeName, sizeof row.typeName, type.name, sizeof type.name);
    row.optical = datora::IsOpticalCableType(unit, row.type) ? 1 : 0;
    row.typeStatus = type.lifecycle;
    // types is still being walked here, so the constructions need a buffer of their own.
    const int count =
        ReadList(unit, 1, row.type, constructions, datora::kCableConstructTag, sizeof datora::kCableConstructTag);
    // A type without constructions still gets one row, with construction -1.
    if (count == 0) s.rows.push_back(row);
    for (int c = 0; c < count; ++c) {
      const datora::CableListItem& construction = constructions->items[c];
      if (!ListFillRuns()) return false;
      row.construction = construction.element;
      CopyListField(row.constructionName, sizeof row.constructionName, construction.name, sizeof construction.name);
      row.constructionStatus = construction.lifecycle;
      row.coreCount = 0;
      // If the record cannot be read the row stays, with 0 cores.
      if (row.construction >= 1 && ReadCableTypeRecord(unit, row.construction) >= 0) {
        const int n = common::ElementRecords().cable.coreCount;
        row.coreCount = static_cast<int16_t>(n < 0 ? 0 : n > datora::kCableCoreCount ? datora::kCableCoreCount : n);
      }
      s.rows.push_back(row);
    }
  }
  s.loaded = true;
  return true;
}

}  // namespace pickora
