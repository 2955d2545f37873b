// A small terminal store for the terminal picker's tests, written on a unit into a folder.
#pragma once

#include <stdio.h>
#include <string.h>

#include <vector>

#include <gtest/gtest.h>
#include <hubrix/qualified.h>
#include <hubrix_double.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/terminal_records.h"

namespace pickoratest {

class TerminalStoreBuilder {
 public:
  static constexpr int kUnit = 12;
  static constexpr const char* kFolder = "C:\\ZarvoWin32\\Projects\\Demo.All\\";
  struct Entry {
    int element;
    const char* name;
  };
  // Group 1 "Sorozat": type 1 "ST 2.5" (breakable, rail 2, codes 1 "ST2.5-1" and 2 "ST2.5-2"),
  // type 2 "ST 4" (no property, no codes); group 2 "Ures" without types.
  void BuildStore(const char* folder = kFolder) {
    const short levels[] = {2, 256, 2048, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kUnit, folder, "Sorkapoc", levels, common::kTerminalSignature), 0);
    NameList(0, 1, {{1, "Sorozat"}, {2, "Ures"}});
    NameList(1, 1, {{1, "ST 2.5"}, {2, "ST 4"}});
    NameList(1, 2, {});
    Type(1, "ST 2.5", 0x02, 2);
    Type(2, "ST 4", 0, 1);
    CodeList(1, {{1, "ST2.5-1"}, {2, "ST2.5-2"}});
    CodeList(2, {});
    Code(1, "ST2.5-1");
    Code(2, "ST2.5-2");
    DataBaseUnitClose(kUnit);
  }
  // The store built in the makers' folder opened again on makerUnit as the kind's maker database
  // of the certified table (its entry qualified, with the maker's name), the central library's
  // double answering for it.
  static void OpenAsMakerStore(int makerUnit, QualifiedKindState& kind, const char* maker) {
    ASSERT_GE(OpenMasterDataFile(makerUnit, "C:\\Makers\\", 8, "Sorkapoc", common::kTerminalSignature, 0), 0);
    kind.qualified = 1;
    strcpy(kind.name, maker);
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer.unit", makerUnit);
    hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3);
  }
  void NameList(int level, int owner, const std::vector<Entry>& entries) {
    datora::TerminalNameList list;
    memset(&list, 0, sizeof list);
    for (size_t i = 0; i < entries.size(); ++i) {
      list.items[i].element = static_cast<int16_t>(entries[i].element);
      strcpy(list.items[i].name, entries[i].name);
    }
    DataBaseSetSegmens(kUnit, level, owner, 3);
    ASSERT_GE(DataNameListKI(kUnit, level, sizeof(datora::TerminalListItem), &list, owner, static_cast<int>(entries.size())), 0);
  }
  void CodeList(int type, const std::vector<Entry>& entries) {
    datora::TerminalCodeList list;
    memset(&list, 0, sizeof list);
    memcpy(list.tag, datora::kTerminalCodeTag, sizeof datora::kTerminalCodeTag);
    for (size_t i = 0; i < entries.size(); ++i) {
      list.items[i].element = static_cast<int16_t>(entries[i].element);
      strcpy(list.items[i].name, entries[i].name);
    }
    ASSERT_GE(DataNameListKI_Version(kUnit, 2, sizeof(datora::TerminalListItem), &list, type,
                                     static_cast<int>(entries.size()), datora::kTerminalCodeTag,
                                     sizeof datora::kTerminalCodeTag),
              0);
  }
  void Type(int element, const char* name, uint8_t properties, uint8_t rail) {
    DataBaseNameWrite(kUnit, 2, element, name);
    DataBaseSetSegmens(kUnit, 2, element, 3);
    uint8_t record[316] = {0};
    strcpy(reinterpret_cast<char*>(record), "24A");
    float size = 5.25f;
    memcpy(record + 33, &size, sizeof size);
    record[45] = rail;
    record[46] = properties;
    record[101] = 1;
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 2, element, 3, record, sizeof record), 0);
  }
  void Code(int element, const char* name) {
    DataBaseNameWrite(kUnit, 3, element, name);
    DataBaseSetSegmens(kUnit, 3, element, 4);
    uint8_t data[427] = {0};
    snprintf(reinterpret_cast<char*>(data) + 24, 24, "text of %s", name);
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 3, element, 4, data, sizeof data), 0);
  }
};

}  // namespace pickoratest
