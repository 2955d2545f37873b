// A small material store for the material picker's tests: group 1 "Saruk" with the sub-groups
// 1 "Csosaru" (materials 1 "KS 10" of property kind 2 and article code "CODE-10", 2 "KS 16"
// outdated without a property, "CODE-16") and 2 "Ures" (no materials); group 2 "Magany" without
// sub-groups. The store is written as "Anyagok" into the folder and closed.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "frame/material_property_box.h"
#include "libs/masterdialogs/material_records.h"

namespace pickoratest {

// One row of a list to write; element is narrowed to 16 bits when stored, so it must fit int16_t.
struct MaterialEntry {
  int element;
  const char* name;
  int32_t lifecycle;
};

// Fills a zeroed record from the front, so slots past the last entry stay zero; an empty vector
// still writes a tagged list with count 0. A failed assertion returns from this helper only, and
// the caller runs on.
inline void WriteMaterialList(int unit, int level, int owner, const std::vector<MaterialEntry>& entries) {
  datora::MaterialList list;
  memset(&list, 0, sizeof list);
  memcpy(list.tag, datora::kMaterialListTag, datora::kMaterialListTagBytes);
  for (size_t i = 0; i < entries.size(); ++i) {
    list.items[i].element = static_cast<int16_t>(entries[i].element);
    strcpy(list.items[i].name, entries[i].name);
    list.items[i].lifecycle = entries[i].lifecycle;
  }
  DataBaseSetSegmens(unit, level, owner, 3);
  ASSERT_GE(DataNameListKI_Version(unit, level, sizeof(datora::MaterialListItem), &list, owner,
                                   static_cast<int>(entries.size()), datora::kMaterialListTag,
                                   datora::kMaterialListTagBytes),
            0);
}

inline void WriteMaterialParent(int unit, int level, int element, int16_t parent) {
  ASSERT_GE(DataBaseSegmensWrite(unit, level, element, 2, &parent, sizeof parent), 0);
}

// A list on level n under an owner names that owner's children, which are themselves elements of
// level n + 1: the list at level 1, owner 1 holds the sub-groups of group 1, whose names go to
// level 2.
inline void BuildMaterialStore(int unit, const char* folder) {
  const short levels[] = {1, 64, 2048, 8192, 0};
  ASSERT_GE(CreateMasterDataFile(unit, folder, "Anyagok", levels, common::kMaterialSignature), 0);
  WriteMaterialList(unit, 0, 1, {{1, "Saruk", 0}, {2, "Magany", 0}});
  WriteMaterialList(unit, 1, 1, {{1, "Csosaru", 0}, {2, "Ures", 0}});
  WriteMaterialList(unit, 1, 2, {});
  // Lifecycle 4 is what makes "KS 16" the outdated material.
  WriteMaterialList(unit, 2, 1, {{1, "KS 10", 0}, {2, "KS 16", 4}});
  WriteMaterialList(unit, 2, 2, {});
  for (int g = 1; g <= 2; ++g) DataBaseNameWrite(unit, 1, g, g == 1 ? "Saruk" : "Magany");
  for (int s = 1; s <= 2; ++s) {
    DataBaseNameWrite(unit, 2, s, s == 1 ? "Csosaru" : "Ures");
    // Both sub-groups point up to group 1, matching the list written for that owner above.
    WriteMaterialParent(unit, 2, s, 1);
  }
  for (int m = 1; m <= 2; ++m) {
    DataBaseNameWrite(unit, 3, m, m == 1 ? "KS 10" : "KS 16");
    DataBaseSetSegmens(unit, 3, m, 4);
    WriteMaterialParent(unit, 3, m, 1);
    AnyagSzamKI(unit, 3, m, m == 1 ? "CODE-10" : "CODE-16");
  }
  pickora::MaterialPropertyRecord property;
  memset(&property, 0, sizeof property);
  // Six bytes take in the terminating null of "V10.0".
  memcpy(property.version, "V10.0", 6);
  property.kind = 2;
  // Saved for material 1 only, which leaves material 2 without a property.
  SaveMaterialProperies(unit, 1, &property);
  DataBaseUnitClose(unit);
}

}  // namespace pickoratest
