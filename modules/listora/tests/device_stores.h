// The device database of a list scope for the device sheets' tests and the test facility,
// "Keszulek.Msf" as the master-data module lays it out: main group "Fogyasztok" > group "Vezerles" >
// device "Rele" (code "K", three attributes) with type 1 "R1" and type 2 "A#B". R1 has three
// nominal records with article codes, two of them sharing arrangement symbol 1 (stored as 1, read
// as 10001), the third with its own drawing (10000); two symbol parts (circuit symbol 1 with the
// point names "X9", "", "A1", and symbol 7), two box points with long texts and the marker bit of
// its option record, the single-line symbols 1 and 0, and arrangement symbol 1 as the type's
// picture. A#B has nothing but its name.
#pragma once

#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>

#include <tabulon.h>
#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_records.h"

namespace listoratest {

struct DeviceChild {
  int16_t element;
  const char* name;
};

// A child list as the master-data module stores it: the tag, items of an element number and a
// name, the count as the owner's attribute; the children named on their level.
inline int PutDeviceChildren(int unit, int level, int owner, const char* tag, int itemSize, int childLevel,
                             std::initializer_list<DeviceChild> children) {
  const size_t tagBytes = strlen(tag) + 1;
  std::string bytes(tagBytes + (children.size() + 1) * static_cast<size_t>(itemSize), '\0');
  memcpy(&bytes[0], tag, tagBytes);
  size_t i = 0;
  for (const DeviceChild& c : children) {
    char* at = &bytes[tagBytes + i++ * static_cast<size_t>(itemSize)];
    memcpy(at, &c.element, sizeof c.element);
    strncpy(at + 2, c.name, static_cast<size_t>(itemSize - 3));
    if (childLevel >= 0 && DataBaseNameWrite(unit, childLevel, c.element, c.name) < 0) return -1;
  }
  const int16_t stored = static_cast<int16_t>(children.size());
  if (DataBaseJellemzoWrite(unit, level, owner, &stored, 1) < 0) return -1;
  return DataBaseSegmensWrite(unit, level, owner, 1, &bytes[0],
                              static_cast<int>(tagBytes + children.size() * static_cast<size_t>(itemSize)));
}

inline bool MakeListDeviceStore(int unit, const std::string& folder, const char* firstBoxText = "Tapfeszultseg") {
  const std::string path = folder + "Keszulek.Msf";
  DeleteFileA(path.c_str());
  const short levels[] = {16, 16, 16, 16, 16, 0};
  if (DataBaseUnitNewOpen(unit, path.c_str(), levels) < 0) return false;
  for (int level = 0; level <= 4; ++level)
    for (int element = 1; element <= 8; ++element) DataBaseSetSegmens(unit, level, element, 12);
  const char names[] = "NameList_V10.0";
  bool ok = DataBaseNameWrite(unit, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3") >= 0 &&
            PutDeviceChildren(unit, 0, 1, names, 39, 0, {{2, "Fogyasztok"}}) >= 0 &&
            PutDeviceChildren(unit, 0, 2, names, 39, 1, {{4, "Vezerles"}}) >= 0 &&
            PutDeviceChildren(unit, 1, 4, names, 39, 2, {{6, "Rele"}}) >= 0 &&
            PutDeviceChildren(unit, 2, 6, "TypeList_V10.0", 43, 3, {{1, "R1"}, {2, "A#B"}}) >= 0 &&
            PutDeviceChildren(unit, 3, 1, "NominalList_V10.0", 69, 4,
                              {{1, "9 A\t230 V\t"}, {2, "12 A\t230 V\t"}, {3, "18 A\t400 V\t"}}) >= 0;
  // The device's designation code and attribute texts.
  const char code[4] = {'K', 0, 0, 0};
  ok = ok && DataBaseSegmensWrite(unit, 2, 6, 4, code, sizeof code) >= 0;
  char attributes[79] = {0};
  strcpy(attributes, "Attribute_V10.0");
  strcpy(attributes + 16, "\xc1ram");
  strcpy(attributes + 37, "Fesz\xfclts\xe9g");
  strcpy(attributes + 58, "?");
  ok = ok && DataBaseSegmensWrite(unit, 2, 6, 3, attributes, sizeof attributes) >= 0;
  const char* codes[] = {"RL-09", "RL-12", "RL-18"};
  for (int n = 1; ok && n <= 3; ++n) {
    char article[16] = {0};
    strncpy(article, codes[n - 1], sizeof article - 1);
    ok = DataBaseSegmensWrite(unit, 4, n, 1, article, sizeof article) >= 0;
    const int16_t reference[1] = {static_cast<int16_t>(n == 3 ? 10000 : 1)};
    ok = ok && DataBaseSegmensWrite(unit, 4, n, 6, reference, sizeof reference) >= 0;
  }
  // The third record's own drawing: a 20 x 10 outline.
  ArrangementRecord own;
  memset(&own, 0, sizeof own);
  own.dimensions[0] = 20;
  own.dimensions[1] = 10;
  own.outlineCount = 5;
  const double points[5][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}};
  for (int i = 0; i < 5; ++i) own.outline[i] = {points[i][0], points[i][1]};
  ok = ok && DataBaseSegmensWrite(unit, 4, 3, 7, &own, sizeof own) >= 0;
  // Type R1: its arrangement symbol, parts, box points, single-line symbols and options.
  const int16_t typeReference[1] = {1};
  ok = ok && DataBaseSegmensWrite(unit, 3, 1, 6, typeReference, sizeof typeReference) >= 0;
  static DeviceConnectPointList parts;
  memset(&parts, 0, sizeof parts);
  parts.count = 2;
  memcpy(parts.tag, "V9.00", 6);
  parts.items[0].symbol_number = 1;
  parts.items[0].pointCount = 3;
  strcpy(parts.items[0].points[0].name, "X9");
  strcpy(parts.items[0].points[2].name, "A1");
  parts.items[1].symbol_number = 7;
  ok = ok && DataBaseSegmensWrite(unit, 3, 1, 4, &parts, 10 + 2 * static_cast<int>(sizeof(DeviceConnectPoint))) >= 0;
  static DeviceConnectPointList singles;
  memset(&singles, 0, sizeof singles);
  singles.count = 2;
  memcpy(singles.tag, "V9.00", 6);
  singles.items[0].symbol_number = 1;
  singles.items[1].symbol_number = 0;
  ok = ok && DataBaseSegmensWrite(unit, 3, 1, 5, &singles, 10 + 2 * static_cast<int>(sizeof(DeviceConnectPoint))) >= 0;
  static BoxConnectPointList box;
  memset(&box, 0, sizeof box);
  box.count = 2;
  memcpy(box.tag, "V10.0", 6);
  strcpy(box.items[0].name, "1");
  snprintf(box.items[0].text, sizeof box.items[0].text, "%s", firstBoxText);
  strcpy(box.items[1].name, "2");
  strcpy(box.items[1].text, "Visszajelzes");
  ok = ok && DataBaseSegmensWrite(unit, 3, 1, 3, &box, 8 + 2 * static_cast<int>(sizeof(BoxConnectPoint))) >= 0;
  uint8_t options[39] = {0};
  memcpy(options, "V10.0", 6);
  options[6] = 1;
  ok = ok && DataBaseSegmensWrite(unit, 3, 1, 12, options, sizeof options) >= 0;
  DataBaseUnitClose(unit);
  return ok;
}

}  // namespace listoratest
