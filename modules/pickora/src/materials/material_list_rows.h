// The rows of the material list face: one row per material of a store (or one that ends at a
// group without sub-groups or a sub-group without materials), kept per scope slot and read once
// per dialog; the sub-group, material, article-number and property filters that decide which rows
// the list shows.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "frame/list_scope_slots.h"
#include "libs/masterdialogs/material_records.h"

namespace pickora {

constexpr int kListScopeSlots = 51;
constexpr int kMaterialCodeBytes = 15;

#pragma pack(push, 1)
struct MaterialListRow {  // 156 bytes
  int16_t group, subGroup, material;  // -1 where the row ends above the level
  char groupName[datora::kNameSize];
  char subGroupName[datora::kNameSize];
  char materialName[datora::kNameSize];
  char code[kMaterialCodeBytes];
  int32_t propertyKind;
  int32_t subGroupStatus, materialStatus;
};
#pragma pack(pop)
static_assert(sizeof(MaterialListRow) == 156, "material list row");
static_assert(offsetof(MaterialListRow, code) == 129 && offsetof(MaterialListRow, propertyKind) == 144,
              "material list row fields");

using MaterialScopeSlot = ListScopeSlot<MaterialListRow, datora::MaterialSelection>;
MaterialScopeSlot* MaterialSlots();  // kListScopeSlots of them
void ClearMaterialSlots();

// The filters of section 8 of "Qualified.Ini"; property 0 none, 1 any property, 2..5 kinds 1..4.
struct MaterialListFilters {
  int subGroupOn = 0, materialOn = 0, numberOn = 0;
  char subGroup[datora::kNameSize] = {0}, material[datora::kNameSize] = {0}, number[kMaterialCodeBytes] = {0};
  int property = 0;
};
MaterialListFilters& MaterialFilters();

// Whether the row passes every filter; `exact` compares the texts as they are, else upper-cased.
bool MaterialRowPasses(const MaterialListRow& row, const MaterialListFilters& filters, int exact);

// The rows of the store on the unit built into the slot, each offered to `inserted` as it is
// added; the run word is tested before each group and sub-group. False when the walk was
// stopped (the slot then not marked loaded); `lists` are three work buffers.
using MaterialRowSink = void (*)(int slot, int row, void* context);
bool BuildScopeMaterialRows(int unit, int slot, int conversionLevel, datora::MaterialList* lists[3],
                            MaterialRowSink inserted = nullptr, void* context = nullptr);

}  // namespace pickora
