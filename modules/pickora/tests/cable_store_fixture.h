// A small cable store for the cable picker's tests: type 1 "NYY" with the constructions 1 "3x1.5"
// (cores "BK", "", "GY") and 2 "5x2.5" (5 cores); type 2 "URES" without constructions. Written
// as "Kabelek" into the folder and closed.
#pragma once

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/cable_records.h"

namespace pickoratest {

struct CableEntry {
  int element;
  const char* name;
};

// The items must be zeroed beforehand and hold at least as many places as there are entries; names
// are copied without a length check, so each must fit its field with the terminator.
inline void FillCableItems(datora::CableListItem* items, const std::vector<CableEntry>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    items[i].element = static_cast<int16_t>(entries[i].element);
    strcpy(items[i].name, entries[i].name);
  }
}

// The list of types hangs on element 1 of level 0. Its segments are set up before the list is
// written. A failed ASSERT leaves just this helper, so the builder goes on with its next step.
inline void WriteCableTypeList(int unit, const std::vector<CableEntry>& entries) {
  datora::CableTypeList list;
  memset(&list, 0, sizeof list);
  memcpy(list.tag, datora::kCableTypeTag, sizeof datora::kCableTypeTag);
  FillCableItems(list.items, entries);
  DataBaseSetSegmens(unit, 0, 1, 3);
  ASSERT_GE(DataNameListKI_Version(unit, 0, sizeof(datora::CableListItem), &list, 1, static_cast<int>(entries.size()),
                                   datora::kCableTypeTag, sizeof datora::kCableTypeTag),
            0);
}

// One level down, the owner is the type itself. An empty vector still writes a list, with count 0,
// which is how "URES" gets no constructions.
inline void WriteCableConstructions(int unit, int type, const std::vector<CableEntry>& entries) {
  datora::CableConstructList list;
  memset(&list, 0, sizeof list);
  memcpy(list.tag, datora::kCableConstructTag, sizeof datora::kCableConstructTag);
  FillCableItems(list.items, entries);
  DataBaseSetSegmens(unit, 1, type, 3);
  ASSERT_GE(DataNameListKI_Version(unit, 1, sizeof(datora::CableListItem), &list, type, static_cast<int>(entries.size()),
                                   datora::kCableConstructTag, sizeof datora::kCableConstructTag),
            0);
}

// A construction of type `type` with its record: the core count and the core names.
inline void WriteCableConstruction(int unit, int element, const char* name, int cores,
                                   const std::vector<const char*>& names, int16_t type = 1) {
  // Segment 1 takes the record and segment 2 the number of the owning type, stored as two bytes
  // through the int16_t parameter.
  DataBaseNameWrite(unit, 2, element, name);
  DataBaseSetSegmens(unit, 2, element, 4);
  CableTypeRecord record;
  memset(&record, 0, sizeof record);
  // Six bytes take the terminator along with the five characters.
  memcpy(record.tag, "V10.0", 6);
  strcpy(record.texts[0], name);
  record.coreCount = static_cast<int16_t>(cores);
  // The names are independent of the core count: "5x2.5" has five cores and no names, leaving
  // those fields empty. An empty string, as for core 2 of "3x1.5", looks the same in the record.
  for (size_t i = 0; i < names.size(); ++i) strcpy(record.cores[i][0], names[i]);
  ASSERT_GE(DataBaseSegmensWrite(unit, 2, element, 1, &record, sizeof record), 0);
  ASSERT_GE(DataBaseSegmensWrite(unit, 2, element, 2, &type, sizeof type), 0);
}

inline void BuildCableStore(int unit, const char* folder) {
  const short levels[] = {1, 128, 2048, 0};
  ASSERT_GE(CreateMasterDataFile(unit, folder, "Kabelek", levels, common::kCableSignature), 0);
  WriteCableTypeList(unit, {{1, "NYY"}, {2, "URES"}});
  WriteCableConstructions(unit, 1, {{1, "3x1.5"}, {2, "5x2.5"}});
  WriteCableConstructions(unit, 2, {});
  // Names are stored twice, in the lists above and on the elements here, and the two must agree
  // for the same number.
  DataBaseNameWrite(unit, 1, 1, "NYY");
  DataBaseNameWrite(unit, 1, 2, "URES");
  WriteCableConstruction(unit, 1, "3x1.5", 3, {"BK", "", "GY"});
  WriteCableConstruction(unit, 2, "5x2.5", 5, {});
  // Closed so that the code under test can open the store itself.
  DataBaseUnitClose(unit);
}

}  // namespace pickoratest
