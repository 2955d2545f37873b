// A small device store written with the system's own writers: main group "Relék", group
// "Kontaktorok", device name "Kontaktor" (headers "U", "I", "?", sign code "K") with the types
// TYPE-A (symbol points of symbols 1 and 2) and TYPE-B (symbols 1, 2, 2) and TYPE-B's nominal
// data "230V\t10A" and "24V\t16A".
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "libs/masterdialogs/device_records.h"

namespace pickoratest {

// The vectors run in parallel, one place per type. The writer loops over typeNames and indexes the
// other three with the same number, so a test that adds a type must lengthen all four.
struct DeviceStoreContents {
  std::vector<std::vector<int>> typeSymbols = {{1, 2}, {1, 2, 2}};
  std::vector<int> typeBoxes = {0, 0};
  std::vector<const char*> typeNames = {"TYPE-A", "TYPE-B"};
  std::vector<std::vector<const char*>> nominals = {{}, {"230V\t10A", "24V\t16A"}};
  const char* headers[3] = {"U", "I", "?"};
  const char* code = "K";
};

// The store "Keszulek.Msf" in the folder, written on the unit and closed.
inline void WriteDeviceStore(int unit, const std::string& folder, const DeviceStoreContents& contents = DeviceStoreContents()) {
  const short levels[] = {129, 512, 2048, 8192, 16000, 0};
  ASSERT_GE(CreateMasterDataFile(unit, folder.c_str(), "Keszulek", levels, "AparatDataBase for Brinvexo STROVAN V9.3"), 0);
  // Writes the children of `owner` as a list kept at the owner's level. The buffer starts with 15
  // bytes for the tag, which is passed separately, and the entries follow.
  auto nameList = [&](int level, int owner, std::vector<std::pair<int, const char*>> items) {
    // One spare zeroed entry keeps the vector from being empty; the count passed below leaves it
    // out.
    std::vector<datora::DeviceNameEntry> entries(items.size() + 1);
    memset(entries.data(), 0, entries.size() * sizeof entries[0]);
    for (size_t i = 0; i < items.size(); ++i) {
      entries[i].element = static_cast<int16_t>(items[i].first);
      // Copies at most size - 1 characters into zeroed memory, so a long name is cut but stays
      // terminated.
      strncpy(entries[i].name, items[i].second, sizeof entries[i].name - 1);
    }
    std::vector<char> buffer(15 + entries.size() * sizeof entries[0], 0);
    memcpy(buffer.data() + 15, entries.data(), entries.size() * sizeof entries[0]);
    ASSERT_GE(DataNameListKI_Version(unit, level, sizeof(datora::DeviceNameEntry), buffer.data(), owner,
                                     static_cast<int>(items.size()), datora::kNameListTag, 15), 0);
  };
  // The segments come first, then the name and the parent link. Parent 0 marks an element of the
  // top level, which gets no link.
  auto element = [&](int level, int e, const char* name, int parent, int segments) {
    ASSERT_GE(DataBaseSetSegmens(unit, level, e, segments), 0);
    ASSERT_GE(DataBaseNameWrite(unit, level, e, name), 0);
    if (parent > 0) {
      const int16_t p = static_cast<int16_t>(parent);
      ASSERT_GE(DataBaseSegmensWrite(unit, level, e, datora::kParentSegment, &p, sizeof p), 0);
    }
  };
  // Element 1 of level 0 carries the list of main groups and gets no name, which is why the main
  // group itself is element 2.
  ASSERT_GE(DataBaseSetSegmens(unit, 0, 1, 5), 0);
  element(0, 2, "Rel\xe9k", 0, 2);
  element(1, 1, "Kontaktorok", 2, 2);
  element(2, 1, "Kontaktor", 1, 5);
  // Each list names the children of its owner: element 1 lists main group 2, main group 2 lists
  // group 1, and group 1 of the next level lists device name 1. The numbers must match the
  // elements and parents written above.
  nameList(0, 1, {{2, "Rel\xe9k"}});
  nameList(0, 2, {{1, "Kontaktorok"}});
  nameList(1, 1, {{1, "Kontaktor"}});
  // The writer takes no texts as arguments, so they are put into the shared element record before
  // it is called.
  for (int i = 0; i < 3; ++i) strcpy(common::ElementRecords().attributes.texts[i], contents.headers[i]);
  ASSERT_GE(WriteAttributeTexts(unit, 1), 0);
  ASSERT_GE(RecordNameShortCode(unit, 1, contents.code), 0);
  std::vector<datora::DeviceTypeEntry> types(contents.typeNames.size() + 1);
  memset(types.data(), 0, types.size() * sizeof types[0]);
  // Counts on across the types, because nominal data of all types share level 4 and a restart
  // would overwrite earlier elements. By default TYPE-A has none and TYPE-B gets elements 1 and 2.
  int nominal = 0;
  for (size_t t = 0; t < contents.typeNames.size(); ++t) {
    // Element numbers start at 1, so vector place 0 is type 1.
    const int type = static_cast<int>(t) + 1;
    element(3, type, contents.typeNames[t], 1, 12);
    types[t].element = static_cast<int16_t>(type);
    strncpy(types[t].name, contents.typeNames[t], sizeof types[t].name - 1);
    DeviceConnectPointList& points = common::DeviceConnectPoints();
    // The point list is shared between calls; without clearing, points of the previous type or of
    // an earlier test would remain behind the new count.
    memset(&points, 0, sizeof points);
    points.count = static_cast<int16_t>(contents.typeSymbols[t].size());
    for (size_t p = 0; p < contents.typeSymbols[t].size(); ++p) {
      snprintf(points.items[p].name, sizeof points.items[p].name, "P%zu", p + 1);
      // With symbols {1, 2, 2} the points P1, P2 and P3 are written, P1 on symbol 1 and the other
      // two on symbol 2.
      points.items[p].symbol_number = static_cast<int16_t>(contents.typeSymbols[t][p]);
    }
    ASSERT_GE(WriteDeviceSymbolConnectPoints(unit, type, 0), 0);
    BoxConnectPointList& boxes = common::BoxConnectPoints();
    memset(&boxes, 0, sizeof boxes);
    // The default of 0 still writes a box point list, an empty one.
    boxes.count = static_cast<int16_t>(contents.typeBoxes[t]);
    for (int b = 0; b < contents.typeBoxes[t]; ++b) snprintf(boxes.items[b].name, sizeof boxes.items[b].name, "X%hu", static_cast<unsigned short>(b + 1));
    ASSERT_GE(WriteDeviceBoxConnectPoints(unit, type, 0), 0);
    std::vector<datora::NominalEntry> entries(contents.nominals[t].size() + 1);
    memset(entries.data(), 0, entries.size() * sizeof entries[0]);
    for (size_t n = 0; n < contents.nominals[t].size(); ++n) {
      ++nominal;
      // The parent is the type's number, and the same number owns the nominal list written below,
      // so both directions lead to the same type.
      element(4, nominal, contents.nominals[t][n], type, 3);
      entries[n].element = static_cast<int16_t>(nominal);
      strncpy(entries[n].text, contents.nominals[t][n], sizeof entries[n].text - 1);
    }
    // The nominal list has an 18-byte tag area, unlike the 15 bytes of the other lists here; the
    // offset, the buffer size and the tag length passed on must change together. A type without
    // nominal data gets a list with count 0.
    std::vector<char> buffer(18 + entries.size() * sizeof entries[0], 0);
    memcpy(buffer.data() + 18, entries.data(), entries.size() * sizeof entries[0]);
    ASSERT_GE(DataNameListKI_Version(unit, 3, sizeof(datora::NominalEntry), buffer.data(), type,
                                     static_cast<int>(contents.nominals[t].size()), datora::kNominalListTag, 18), 0);
  }
  // Written after the loop, which has collected every type's number and name by then; the list
  // belongs to device name 1 on level 2.
  std::vector<char> buffer(15 + types.size() * sizeof types[0], 0);
  memcpy(buffer.data() + 15, types.data(), types.size() * sizeof types[0]);
  ASSERT_GE(DataNameListKI_Version(unit, 2, sizeof(datora::DeviceTypeEntry), buffer.data(), 1,
                                   static_cast<int>(contents.typeNames.size()), datora::kTypeListTag, 15), 0);
  DataBaseUnitClose(unit);
}

}  // namespace pickoratest
