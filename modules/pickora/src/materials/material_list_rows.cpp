/*
 * Walks a store's groups, sub-groups and materials and flattens them into rows held in a per-scope
 * slot, then tests such rows against the list's filters. The slots and the filters are
 * function-level statics, so every caller shares the same instances. A build empties its slot
 * first and sets its loaded flag only after the whole walk, so rows present without that flag
 * belong to a partial list.
 */
#include "materials/material_list_rows.h"

#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "frame/list_fill.h"
#include "frame/list_scope_slots.h"
#include "frame/material_property_box.h"
#include "materials/material_picker.h"

namespace pickora {
namespace {

int ReadList(int unit, int level, int owner, datora::MaterialList* list) {
  return ReadOwnersNameList(unit, level, owner, list, sizeof *list, sizeof(datora::MaterialListItem),
                            datora::kNameListItems, datora::kMaterialListTag, datora::kMaterialListTagBytes);
}

}  // namespace

MaterialScopeSlot* MaterialSlots() {
  static MaterialScopeSlot slots[kListScopeSlots];
  return slots;
}

void ClearMaterialSlots() {
  for (int i = 0; i < kListScopeSlots; ++i) MaterialSlots()[i] = MaterialScopeSlot();
}

MaterialListFilters& MaterialFilters() {
  static MaterialListFilters filters;
  return filters;
}

// Conditions are joined by AND, and a text filter counts only when its switch is on and its text
// is not empty. Property 3, for example, keeps only rows of kind 2, since 2 + 1 == 3.
bool MaterialRowPasses(const MaterialListRow& row, const MaterialListFilters& f, int exact) {
  if (f.property >= 2 && row.propertyKind + 1 != f.property) return false;
  if (f.property == 1 && row.propertyKind < 1) return false;
  if (f.subGroupOn && f.subGroup[0] && !ListFieldHolds(row.subGroupName, f.subGroup, exact)) return false;
  if (f.materialOn && f.material[0] && !ListFieldHolds(row.materialName, f.material, exact)) return false;
  if (f.numberOn && f.number[0] && !ListFieldHolds(row.code, f.number, exact)) return false;
  return true;
}

// `slot` must lie in 0..50, as it indexes the array unchecked. The three buffers must be distinct:
// the outer loops still read theirs while the inner levels are being filled.
bool BuildScopeMaterialRows(int unit, int slot, int conversionLevel, datora::MaterialList* lists[3],
                            MaterialRowSink inserted, void* context) {
  MaterialScopeSlot& s = MaterialSlots()[slot];
  s.unit = unit;
  s.conversionLevel = conversionLevel;
  s.rows.clear();
  s.loaded = false;
  MaterialListRow row;
  // Copies the one shared `row`, so any field not reset before a call carries over from the
  // previous row. The sink gets an index, which stays valid when the vector grows.
  auto emit = [&]() {
    s.rows.push_back(row);
    if (inserted) inserted(slot, static_cast<int>(s.rows.size()) - 1, context);
  };
  const int groupCount = ReadList(unit, 0, 1, lists[0]);
  for (int g = 0; g < groupCount; ++g) {
    const datora::MaterialListItem& group = lists[0]->items[g];
    if (group.element < 1) continue;
    if (!ListFillRuns()) return false;
    memset(&row, 0, sizeof row);
    row.group = group.element;
    row.subGroup = row.material = -1;
    CopyListField(row.groupName, sizeof row.groupName, group.name, sizeof group.name);
    const int subCount = ReadList(unit, 1, row.group, lists[1]);
    if (subCount == 0) emit();
    for (int sg = 0; sg < subCount; ++sg) {
      const datora::MaterialListItem& sub = lists[1]->items[sg];
      if (!ListFillRuns()) return false;
      row.subGroup = sub.element;
      // Clears what the previous sub-group's last material left behind, or a sub-group without
      // materials would show that material's name, code and kind.
      row.material = -1;
      CopyListField(row.subGroupName, sizeof row.subGroupName, sub.name, sizeof sub.name);
      memset(row.materialName, 0, sizeof row.materialName);
      memset(row.code, 0, sizeof row.code);
      row.propertyKind = row.materialStatus = 0;
      row.subGroupStatus = MaterialSubGroupStatus(unit, row.subGroup);
      const int materialCount = ReadList(unit, 2, row.subGroup, lists[2]);
      if (materialCount == 0) emit();
      for (int m = 0; m < materialCount; ++m) {
        const datora::MaterialListItem& material = lists[2]->items[m];
        row.material = material.element;
        CopyListField(row.materialName, sizeof row.materialName, material.name, sizeof material.name);
        memset(row.code, 0, sizeof row.code);
        if (row.material >= 1 && ReadArticleCode(unit, kMaterialLevel, row.material) >= 0)
          CopyListField(row.code, sizeof row.code, common::ElementRecords().code, sizeof row.code - 1);
        MaterialPropertyRecord property;
        memset(&property, 0, sizeof property);
        row.propertyKind = 0;
        // A failed load or a kind outside 0..4 leaves 0, which the property filters treat as no
        // property.
        if (row.material >= 1 && LoadMaterialProperies(unit, row.material, &property) == 0 && property.kind >= 0 &&
            property.kind <= 4)
          row.propertyKind = property.kind;
        row.materialStatus = material.lifecycle;
        emit();
      }
    }
  }
  s.loaded = true;
  return true;
}

}  // namespace pickora
