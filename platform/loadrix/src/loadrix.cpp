// The Loadrix stand-in (see loadrix/loadrix.h).
#include "loadrix/loadrix.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <tabulon.h>

namespace {

#pragma pack(push, 1)
struct ListItem {  // 23 bytes, as the terminal store's lists hold them
  int16_t element;
  char name[21];
};
#pragma pack(pop)

const char kCodeTag[] = "Terminal_KOD_V9.10";

int g_unit = 0;
bool g_ok = true;

void Check(int result) {
  if (result < 0) g_ok = false;
}

void Name(int level, int element, const char* name, int segments) {
  Check(DataBaseNameWrite(g_unit, level, element, name));
  Check(DataBaseSetSegmens(g_unit, level, element, segments));
}

void Segment(int level, int element, int segment, const void* data, int length) {
  Check(DataBaseSegmensWrite(g_unit, level, element, segment, data, length));
}

void Owner(int level, int element, int owner) {
  const int16_t value = static_cast<int16_t>(owner);
  Segment(level, element, 2, &value, sizeof value);
}

// An untagged list (segment 1) or a tagged code list, with its count as the first attribute word.
void List(int level, int element, const std::vector<ListItem>& items, bool tagged) {
  std::string bytes;
  if (tagged) bytes.assign(kCodeTag, sizeof kCodeTag);
  bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(ListItem));
  Segment(level, element, 1, bytes.data(), static_cast<int>(bytes.size()));
  const int16_t count = static_cast<int16_t>(items.size());
  Check(DataBaseJellemzoWrite(g_unit, level, element, &count, 1));
}

ListItem Item(int element, const char* name) {
  ListItem item = {};
  item.element = static_cast<int16_t>(element);
  snprintf(item.name, sizeof item.name, "%s", name);
  return item;
}

void Text(std::vector<uint8_t>& record, int offset, const char* text, int width) {
  snprintf(reinterpret_cast<char*>(&record[static_cast<size_t>(offset)]), static_cast<size_t>(width), "%s", text);
}
void Int16(std::vector<uint8_t>& record, int offset, int value) {
  const int16_t v = static_cast<int16_t>(value);
  memcpy(&record[static_cast<size_t>(offset)], &v, sizeof v);
}
void Int32(std::vector<uint8_t>& record, int offset, int value) {
  const int32_t v = value;
  memcpy(&record[static_cast<size_t>(offset)], &v, sizeof v);
}
void Float(std::vector<uint8_t>& record, int offset, float value) { memcpy(&record[static_cast<size_t>(offset)], &value, 4); }

void TerminalType(int element, const char* name, const char* current, float x, int tiers) {
  Name(2, element, name, 3);
  Owner(2, element, 1);
  std::vector<uint8_t> r(316, 0);
  Text(r, 0, current, 11);
  Text(r, 11, "800 V", 11);
  Text(r, 22, "4 mm2", 11);
  Float(r, 33, x);
  Float(r, 37, 60.0f);
  Float(r, 41, 46.5f);
  r[45] = 2;              // rail TS 35
  r[46] = 2 | 4;          // separable, short-circuitable
  r[59] = static_cast<uint8_t>(tiers);
  Text(r, 68, "0.5", 11);
  Text(r, 79, "4", 11);
  r[90] = 2;
  Segment(2, element, 3, r.data(), static_cast<int>(r.size()));
}

void TerminalCode(int element, int type, const char* code, const char* colour, bool picture) {
  Name(3, element, code, picture ? 6 : 4);
  Owner(3, element, type);
  char article[15] = {0};
  snprintf(article, sizeof article, "%s", code);
  Segment(3, element, 1, article, sizeof article);
  std::vector<uint8_t> item(427, 0);
  Text(item, 0, colour, 24);
  Text(item, 24, "Wemid", 24);
  Text(item, 48, "-", 24);
  Int32(item, 80, 100);
  Text(item, 84, code, 33);
  Text(item, 299, "Sorkapocs a stand-in katalogusabol", 128);
  Segment(3, element, 4, item.data(), static_cast<int>(item.size()));
  if (picture) {
    const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, loadrix::kPictureHeight, 0x00,
                                  loadrix::kPictureWidth, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9};
    Segment(3, element, 6, jpeg, sizeof jpeg);
  }
}

void FunctionCatalogues() {
  // Terminal functions: two records of one group.
  std::vector<uint8_t> terminals(10 + 2 * 544, 0);
  Int16(terminals, 0, 1);
  Int16(terminals, 2, 2);
  Text(terminals, 4, "V9.10", 6);
  const int items[2] = {1, 3};
  const char* functions[2] = {"Egyszintes", "Emeletes"};
  for (int i = 0; i < 2; ++i) {
    const int at = 10 + i * 544;
    Text(terminals, at + 0, "Atmeno", 21);
    Int16(terminals, at + 21, 1);
    Text(terminals, at + 23, functions[i], 21);
    Int16(terminals, at + 44, i + 1);
    Text(terminals, at + 46, i == 0 ? "1020000000" : "1042000000", 21);
    Int16(terminals, at + 67, items[i]);
    Text(terminals, at + 207, "WDU", 21);
    Int16(terminals, at + 228, i == 0 ? 1 : 2);
  }
  Name(0, 3, "Funkciok", 1);
  Segment(0, 3, 1, terminals.data(), static_cast<int>(terminals.size()));
  // Accessory functions: the article of the accessory type.
  std::vector<uint8_t> accessories(10 + 636, 0);
  Int16(accessories, 0, 2);
  Int16(accessories, 2, 1);
  Text(accessories, 4, "V9.10", 6);
  Text(accessories, 10 + 0, "Veglap", 21);
  Int16(accessories, 10 + 21, 2);
  Text(accessories, 10 + 23, "WAP", 21);
  Int16(accessories, 10 + 44, 3);
  Text(accessories, 10 + 46, "1050000000", 21);
  Int16(accessories, 10 + 67, loadrix::kArticle);
  Int16(accessories, 10 + 90, 1);
  Text(accessories, 10 + 92, "bezs", 24);
  Text(accessories, 10 + 116, "Wemid", 24);
  Name(0, 4, "Tartozekok", 1);
  Segment(0, 4, 1, accessories.data(), static_cast<int>(accessories.size()));
}

}  // namespace

int TerminalData(HWND, ApplDllVezMu*, Ond*, int unit, const char* dataFolder, const char* makerName, int makerIndex) {
  standin::RecordCall(std::string("Loadrix TerminalData ") + (makerName ? makerName : "") + " " +
                      std::to_string(makerIndex) + " " + (dataFolder ? dataFolder : ""));
  if (makerIndex < 1 || makerIndex > 3 || unit < 1) return 0;
  g_unit = unit;
  g_ok = true;
  // The catalogue's level-0 elements (the accessory list and the function catalogues) need room
  // beside the store signature.
  int capacity = 0;
  if (GetHiearcElems(unit, 0, &capacity) >= 0 && capacity < 12) Check(SetDataNewHiearc(unit, 0, 12));
  // The maker tag of a store with one maker's catalogue.
  const char tag[] = "Manufacturer 1.00";
  Segment(0, 1, 3, tag, sizeof tag);
  const int32_t makers = 1;
  Segment(0, 1, 4, &makers, sizeof makers);
  // Terminals: one name, two types, three codes.
  List(0, 1, {Item(1, "WDU")}, false);
  Name(1, 1, "WDU", 3);
  std::vector<uint8_t> nameRecord(183, 0);
  Segment(1, 1, 3, nameRecord.data(), static_cast<int>(nameRecord.size()));
  List(1, 1, {Item(1, "WDU 2.5"), Item(2, "WDU 4")}, false);
  TerminalType(1, "WDU 2.5", "24 A", 5.1f, 0);
  TerminalType(2, "WDU 4", "32 A", 6.1f, 2);
  TerminalCode(1, 1, "1020000000", "bezs", true);
  TerminalCode(2, 1, "1020080000", "kek", false);
  TerminalCode(3, 2, "1042000000", "bezs", false);
  List(2, 1, {Item(1, "1020000000"), Item(2, "1020080000")}, true);
  List(2, 2, {Item(3, "1042000000")}, true);
  // Accessories: one name with one type and its two articles, the first assigned to the first
  // terminal code.
  List(0, 2, {Item(2, "Veglap")}, false);
  Name(1, 2, "Veglap", 3);
  List(1, 2, {Item(3, "WAP 2.5")}, false);
  Name(2, 3, "WAP 2.5", 3);
  Owner(2, 3, 2);
  std::vector<uint8_t> accessoryType(183, 0);
  Segment(2, 3, 3, accessoryType.data(), static_cast<int>(accessoryType.size()));
  Name(3, loadrix::kArticle, "1050000000", 5);
  Owner(3, loadrix::kArticle, 3);
  char article[15] = "1050000000";
  Segment(3, loadrix::kArticle, 1, article, sizeof article);
  std::vector<uint8_t> articleRecord(415, 0);
  Text(articleRecord, 0, "bezs", 24);
  Text(articleRecord, 24, "Wemid", 24);
  Int32(articleRecord, 96, 50);
  Int32(articleRecord, 100, 1);
  Segment(3, loadrix::kArticle, 4, articleRecord.data(), static_cast<int>(articleRecord.size()));
  std::vector<uint8_t> assigned(22, 0);
  Text(assigned, 0, "1020000000", 21);
  assigned[21] = 2;
  Segment(3, loadrix::kArticle, 5, assigned.data(), static_cast<int>(assigned.size()));
  // A second article of the type, without assigned terminals.
  Name(3, loadrix::kSecondArticle, "1050100000", 4);
  Owner(3, loadrix::kSecondArticle, 3);
  char second[15] = "1050100000";
  Segment(3, loadrix::kSecondArticle, 1, second, sizeof second);
  Text(articleRecord, 0, "fekete", 24);
  Int32(articleRecord, 100, 0);
  Segment(3, loadrix::kSecondArticle, 4, articleRecord.data(), static_cast<int>(articleRecord.size()));
  List(2, 3, {Item(loadrix::kArticle, "1050000000"), Item(loadrix::kSecondArticle, "1050100000")}, true);
  FunctionCatalogues();
  return g_ok ? 1 : 0;
}
