// Terminal-maker data: the conversion of the terminal and accessory codes of a facility's own
// terminal database (type number and item number, items tagged "Terminal_KOD_V9.10") into the
// makers' numbers of the certified terminal databases of the three known makers, the enumeration
// of the pairs for the project manager, the kind of a terminal database, and the last step of
// the central library's terminal-strip list upgrade.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/testing.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <windows.h>

#include "common/base/memory_blocks.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/terminal_maker_data.h"
#include "common/project/plan_data_records.h"
#include "core/core.h"
#include "qualified_internal.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "terminal_makers.h"

namespace hubrix {
namespace {

constexpr int kTerminalKind = 7;
constexpr int kFacilityUnit = 127;
constexpr int kKnownMakers = 3;
const char kMakerNames[kKnownMakers][21] = {"Weidmuller", "WAGO", "Phoenix_Contact"};

constexpr int kNameItem = 23;        // int16 number, name of 21 characters
constexpr int kNameWidth = 21;
constexpr int kMaxGroups = 256;      // groups and types of a list
constexpr int kListBytes = 5911;
constexpr int kMaxItems = 73;        // items of a type, behind their tag
constexpr int kItemBytes = 1721;
const char kItemTag[] = "Terminal_KOD_V9.10";
constexpr int kItemTagLength = 19;

constexpr int kTerminalFlag = 1;
constexpr int kAccessoryFlag = 2;
constexpr int kShortArticle = 10;
const char kUnknown[] = "<Ismeretlen>";

struct Item {
  int oldNumber = 0, newNumber = 0;
  char name[kNameWidth] = {};
  uint8_t maker = 0;
  int version = 0;
};
struct Type {
  int oldNumber = 0, newNumber = 0;
  char name[kNameWidth] = {};
  uint8_t maker = 0;
  int version = 0;
  std::vector<Item> items;
};
struct Group {
  int number = 0, newNumber = 0;  // the new number is the accessory groups' only
  char name[kNameWidth] = {};
  std::vector<Type> types;
};
using Table = std::vector<Group>;

struct ConversionState {
  Table terminals, accessories;
  int built = 0;  // kTerminalFlag, kAccessoryFlag
  bool failed = false;
  // Position of the enumeration: the next item to look at.
  size_t group = 0, type = 0, item = 0;
};

ConversionState& S() {
  static ConversionState state;
  return state;
}

const char* MakerName(int maker) {
  if (maker < 1) maker = 1;
  if (maker > kKnownMakers) maker = kKnownMakers;
  return kMakerNames[maker - 1];
}

void SetName(char* slot, const char* name) {
  memset(slot, 0, kNameWidth);
  strncpy(slot, name, kNameWidth - 1);
}

bool SameName(const char* a, const char* b) { return strncmp(a, b, kNameWidth) == 0; }

// A short article text of the first maker is kept with four more digits.
void ExtendArticle(char* text, int maker) {
  if (maker == 1 && strlen(text) < static_cast<size_t>(kShortArticle)) strcat(text, "0000");
}

// The scratch lists of one build (the six list buffers of the exports): groups, types and items,
// for terminals and for accessories.
struct ScratchLists {
  TerminalMakerLists lists = {};
  bool Allocate() { return AllocTerminalMakerLists(&lists) == 0; }
  ~ScratchLists() { FreeTerminalMakerLists(&lists); }
  uint8_t* Of(bool accessories, int which) {
    void* const buffers[2][3] = {{lists.terminal_names, lists.terminal_types, lists.terminal_codes},
                                 {lists.accessory_names, lists.accessory_types, lists.articles}};
    return static_cast<uint8_t*>(buffers[accessories ? 1 : 0][which]);
  }
};

struct Entry {
  int number;
  char name[kNameWidth];
};

// The entries of a list read into a scratch buffer: an int16 number and a name each, never more
// than the buffer holds.
std::vector<Entry> Entries(const uint8_t* first, int count, int largest) {
  std::vector<Entry> out;
  if (count > largest) count = largest;
  for (int i = 0; i < count; ++i) {
    const uint8_t* item = first + i * kNameItem;
    Entry e;
    int16_t number;
    memcpy(&number, item, sizeof number);
    e.number = number;
    memcpy(e.name, item + 2, kNameWidth);
    e.name[kNameWidth - 1] = 0;
    out.push_back(e);
  }
  return out;
}

// A name list: level 0 groups, level 1 types of a group.
std::vector<Entry> ReadList(int unit, int level, int element, uint8_t* scratch) {
  int count = 0;
  if (element < 1 || DataNameListBE(unit, level, kListBytes, kNameItem, kMaxGroups, scratch, element, &count) < 0)
    return {};
  return Entries(scratch, count, kMaxGroups);
}

// The tagged item list of a type (level 2).
std::vector<Entry> ReadItems(int unit, int type, uint8_t* scratch) {
  int count = 0;
  if (type < 1 ||
      DataNameListBE_Version(unit, 2, kItemBytes, kNameItem, kMaxItems, scratch, type, &count, kItemTag,
                             kItemTagLength) < 0)
    return {};
  return Entries(scratch + kItemTagLength, count, kMaxItems);
}

bool TextAt(const uint8_t* record, int offset, const char* text) {
  char field[25] = {0};
  memcpy(field, record + offset, 24);
  return strcmp(field, text) == 0;
}

// ---- Reading one side ----

// How the makers of a side's types and items are found, and which entries the side keeps.
struct SideRules {
  // Groups and types numbered 0 or below are kept (a facility's terminal groups keep them).
  bool keepUnnumbered = false;
  // The first maker's short article texts are kept with four more digits (the facility's
  // terminals, whose old article texts lack them).
  bool extendArticles = false;
  uint8_t (*typeMaker)(int unit, int type, int context) = nullptr;
  uint8_t (*itemMaker)(int unit, int item, int context) = nullptr;
  int context = 0;  // handed to both: the single-maker flag, or the maker of a certified side
};

// The groups of a list element (level 0) with their types (level 1) and items (level 2, numbered
// above 0), the makers given by the rules; accessories use their own three scratch lists.
void ReadSide(int unit, int element, bool accessories, const SideRules& rules, ScratchLists& scratch, Table& out) {
  for (const Entry& g : ReadList(unit, 0, element, scratch.Of(accessories, 0))) {
    if (g.number <= 0 && !rules.keepUnnumbered) continue;
    Group group;
    group.number = g.number;
    SetName(group.name, g.name);
    for (const Entry& t : ReadList(unit, 1, g.number, scratch.Of(accessories, 1))) {
      if (t.number <= 0 && !rules.keepUnnumbered) continue;
      Type type;
      type.oldNumber = t.number;
      SetName(type.name, t.name);
      type.maker = rules.typeMaker(unit, t.number, rules.context);
      for (const Entry& i : ReadItems(unit, t.number, scratch.Of(accessories, 2))) {
        if (i.number <= 0) continue;
        Item item;
        item.oldNumber = i.number;
        SetName(item.name, i.name);
        item.maker = rules.itemMaker(unit, i.number, rules.context);
        if (rules.extendArticles) ExtendArticle(item.name, item.maker);
        type.items.push_back(item);
      }
      group.types.push_back(type);
    }
    out.push_back(group);
  }
}

// ---- The facility's side ----

// The maker of a facility terminal type and of one of its terminals (context: single-maker).
uint8_t TerminalTypeMaker(int unit, int type, int singleMaker) {
  uint8_t data[316] = {0};
  ReadTerminalMakerTypeData(unit, type, data);
  if (singleMaker && (data[45] == 1 || data[45] == 2)) return 1;
  return data[101];
}

uint8_t TerminalItemMaker(int unit, int item, int singleMaker) {
  uint8_t data[427] = {0};
  ReadTerminalMakerTerminalData(unit, item, data);
  int32_t value = 0;
  memcpy(&value, data + 80, sizeof value);
  bool emptyTexts = TextAt(data, 0, "") && TextAt(data, 24, "") && TextAt(data, 48, "") && value <= 0;
  bool dashTexts = TextAt(data, 0, "-") && TextAt(data, 24, "-") && TextAt(data, 48, "");
  if (singleMaker && !emptyTexts && !dashTexts) return 1;
  return data[116];
}

// A single-maker database's accessories are all the first maker's; a multi-maker database names
// the maker in each record.
uint8_t AccessoryTypeMaker(int unit, int type, int singleMaker) {
  if (singleMaker) return 1;
  uint8_t data[183] = {0};
  ReadTerminalMakerAccessoryTypeData(unit, type, data);
  return data[0];
}

uint8_t AccessoryItemMaker(int unit, int item, int singleMaker) {
  if (singleMaker) return 1;
  uint8_t data[415] = {0};
  ReadTerminalMakerAccessoryData(unit, item, data);
  return data[104];
}

void ReadFacilityTerminals(int unit, int element, bool singleMaker, ScratchLists& scratch, Table& out) {
  SideRules rules;
  rules.keepUnnumbered = true;
  rules.extendArticles = true;
  rules.typeMaker = TerminalTypeMaker;
  rules.itemMaker = TerminalItemMaker;
  rules.context = singleMaker ? 1 : 0;
  ReadSide(unit, element, false, rules, scratch, out);
}

void ReadFacilityAccessories(int unit, int element, bool singleMaker, ScratchLists& scratch, Table& out) {
  SideRules rules;
  rules.typeMaker = AccessoryTypeMaker;
  rules.itemMaker = AccessoryItemMaker;
  rules.context = singleMaker ? 1 : 0;
  ReadSide(unit, element, true, rules, scratch, out);
}

// The facility's terminal database "Sorkapoc.Msf" in the project's ".All" folder, read whole.
bool ReadFacilitySide(int flags, ScratchLists& scratch, Table& terminals, Table& accessories) {
  const SystemStateBlock* s = TheOnd().system_state;
  char project[sizeof s->project_name + 1] = {0};
  if (s) memcpy(project, s->project_name, sizeof s->project_name);
  char path[MAX_PATH] = {0};
  bool plain = standin::IsPlainName(project) && !strstr(project, "..");
  if (plain) snprintf(path, sizeof path, "%.64s%s.All\\Sorkapoc.Msf", s->projects_folder, project);
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (!plain || DataBaseUnitOpen(kFacilityUnit, path, 0) < 0) {
    std::string data = std::string("Sorkapocs 'Gy\xe1rt\xf3i' konvert\xe1l\xe1shoz. L\xe9tes\xedtm\xe9ny=") + project;
    SystemLogMap("Sorkapocs adatb\xe1zis megnyit\xe1s: [0001]", data.c_str());
    return false;
  }
  int makers = GetTerminalManufacturerNumber(kFacilityUnit, nullptr);
  bool singleMaker = makers == 1;
  if (flags & kTerminalFlag) {
    ReadFacilityTerminals(kFacilityUnit, 1, singleMaker, scratch, terminals);
    if (makers >= 2)
      for (int j = 0; j < makers; ++j) ReadFacilityTerminals(kFacilityUnit, 15 + 14 * j, false, scratch, terminals);
  }
  if (flags & kAccessoryFlag) {
    if (makers == 1) ReadFacilityAccessories(kFacilityUnit, 2, true, scratch, accessories);
    if (makers >= 2)
      for (int j = 0; j < makers; ++j) ReadFacilityAccessories(kFacilityUnit, 2 + 14 * j, false, scratch, accessories);
  }
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  DataBaseUnitClose(kFacilityUnit);
  return true;
}

// ---- The makers' side ----

// Every entry of a maker's certified database is that maker's (context: the maker).
uint8_t CertifiedMaker(int, int, int maker) { return static_cast<uint8_t>(maker); }

// One maker's certified groups (element 1 terminals, element 2 accessories) with their types and
// items.
Table ReadCertifiedSide(int unit, int element, int maker, bool accessories, ScratchLists& scratch) {
  SideRules rules;
  rules.typeMaker = CertifiedMaker;
  rules.itemMaker = CertifiedMaker;
  rules.context = maker;
  Table table;
  ReadSide(unit, element, accessories, rules, scratch, table);
  return table;
}

// Gives the facility's types and items of the maker the certified numbers of the same names.
void Match(Table& facility, const Table& certified, int maker, int version, bool accessories) {
  for (Group& group : facility)
    for (Type& type : group.types) {
      if (type.maker != maker) continue;
      for (const Group& cg : certified)
        for (const Type& ct : cg.types) {
          if (!SameName(type.name, ct.name)) continue;
          type.newNumber = ct.oldNumber;
          type.version = version;
          if (accessories) group.newNumber = cg.number;
          for (Item& item : type.items) {
            if (item.maker != maker) continue;
            for (const Item& ci : ct.items)
              if (SameName(item.name, ci.name)) {
                item.newNumber = ci.oldNumber;
                item.version = version;
                break;
              }
          }
        }
    }
}

// Makes the tables of the asked kinds that are not made yet; true when they are all there.
bool Build(int flags) {
  ConversionState& s = S();
  flags &= ~s.built;
  if (!flags) return true;
  if (s.failed) return false;
  ScratchLists scratch;
  if (!scratch.Allocate()) return false;
  Table terminals, accessories;
  if (!ReadFacilitySide(flags, scratch, terminals, accessories)) {
    s.failed = true;
    return false;
  }
  for (int maker = 1; maker <= kKnownMakers; ++maker) {
    int unit = OpenQualifiedDataBase_Manufacturer(nullptr, kTerminalKind, MakerName(maker), 1);
    if (!IsOpenUnit(unit)) continue;
    int version = GetOpenedQualifiedDataBase_Manufacturer(nullptr, kTerminalKind, MakerName(maker));
    if (flags & kTerminalFlag) Match(terminals, ReadCertifiedSide(unit, 1, maker, false, scratch), maker, version, false);
    if (flags & kAccessoryFlag)
      Match(accessories, ReadCertifiedSide(unit, 2, maker, true, scratch), maker, version, true);
  }
  if (flags & kTerminalFlag) s.terminals = std::move(terminals);
  if (flags & kAccessoryFlag) s.accessories = std::move(accessories);
  s.built |= flags;
  return true;
}

void FillMaker(ManufacturerRef* maker, int number, int version) {
  memset(maker, 0, sizeof *maker);
  CopySlot(maker->name, sizeof maker->name, MakerName(number));
  maker->version = version;
}

void NotFound(int* typeNumber, int* itemNumber, char* typeText, char* articleText) {
  *typeNumber = *itemNumber = 0;
  strcpy(typeText, kUnknown);
  strcpy(articleText, kUnknown);
}

// The given article text as the table keeps it: the terminal table keeps the first maker's short
// article texts extended, the accessory table keeps them as they are.
bool SameArticle(const Item& item, const char* article, bool extended) {
  char text[kNameWidth + 8] = {0};
  strncpy(text, article, kNameWidth - 1);
  if (extended) ExtendArticle(text, item.maker);
  return SameName(item.name, text);
}

// Step of the terminal conversion: true when it answered.
bool ConvertTerminal(int* typeNumber, int* itemNumber, const char* typeText, const char* articleText,
                     ManufacturerRef* maker, int* result) {
  Table& table = S().terminals;
  auto answer = [&](const Type& type, const Item& item, bool needsNewNumber) {
    bool renumbered = type.newNumber != 0 || item.newNumber != 0;
    if (needsNewNumber && !renumbered) return false;
    if (item.maker || renumbered) {
      *typeNumber = type.newNumber;
      *itemNumber = item.newNumber;
      FillMaker(maker, item.maker, item.version);
    } else {
      memset(maker, 0, sizeof *maker);
    }
    *result = 1;
    return true;
  };
  if (*itemNumber > 0)
    for (const Group& g : table)
      for (const Type& t : g.types) {
        if (t.oldNumber != *typeNumber || !SameName(t.name, typeText)) continue;
        for (const Item& i : t.items)
          if (i.oldNumber == *itemNumber && SameArticle(i, articleText, true) && answer(t, i, false)) return true;
      }
  for (const Group& g : table)
    for (const Type& t : g.types) {
      if (!SameName(t.name, typeText)) continue;
      for (const Item& i : t.items)
        if (SameArticle(i, articleText, true) && answer(t, i, true)) return true;
    }
  return false;
}

bool ConvertAccessory(int* typeNumber, int* itemNumber, const char* typeText, const char* articleText,
                      ManufacturerRef* maker) {
  for (const Group& g : S().accessories)
    for (const Type& t : g.types) {
      if (t.oldNumber != *typeNumber || !SameName(t.name, typeText)) continue;
      for (const Item& i : t.items)
        if (i.oldNumber == *itemNumber && SameArticle(i, articleText, false)) {
          *typeNumber = t.newNumber;
          *itemNumber = i.newNumber;
          FillMaker(maker, i.maker, i.version);
          return true;
        }
    }
  return false;
}

}  // namespace

int ReadTerminalMakerAccessoryTypeData(int unit, int record, void* buffer) {
  return common::ReadTerminalMakerRecord(unit, 2, record, 3, buffer, 183);
}

// The list's first int32 array (at 1326) holds each entry's old terminal type number and its second
// (at 1446) the old item number.
void UpgradeTerminalMakersToV100(TerminalStripList* list) {
  if (!list) return;
  memset(list->maker_references, 0, sizeof list->maker_references);
  memset(list->cleared_5346, 0, sizeof list->cleared_5346);
  // Every entry of the list is converted: the step clears all of their maker blocks, so an entry
  // left out would lose its maker under the new stamp.
  constexpr int kConvertedEntries = sizeof list->type_numbers / sizeof list->type_numbers[0];
  for (int i = 0; i < kConvertedEntries; ++i) {
    int type = list->type_numbers[i], item = list->part_numbers[i];
    if (type <= 0 || item <= 0) continue;
    char typeText[kNameWidth + 8] = {0}, article[kNameWidth + 8] = {0};
    memcpy(typeText, list->names[i], kNameWidth);
    memcpy(article, list->part_codes[i], kNameWidth);
    typeText[kNameWidth - 1] = article[kNameWidth - 1] = 0;
    ManufacturerRef maker;
    memset(&maker, 0, sizeof maker);
    GetTerminalManufacturerFrom_V910(&type, &item, typeText, article, &maker, kTerminalFlag);
    list->type_numbers[i] = type;
    list->part_numbers[i] = item;
    ExtendArticle(article, strncmp(maker.name, kMakerNames[0], sizeof maker.name) == 0 ? 1 : 0);
    CopySlot(list->names[i], kNameWidth, typeText);
    CopySlot(list->part_codes[i], kNameWidth, article);
    memcpy(&list->maker_references[i], &maker, sizeof maker);
  }
  memset(list->version, 0, sizeof list->version);
  memcpy(list->version, "V10.0", 6);
}

}  // namespace hubrix

using namespace hubrix;

int AllocTerminalMakerLists(TerminalMakerLists* lists) { return common::AllocTerminalMakerListBuffers(lists); }
void FreeTerminalMakerLists(TerminalMakerLists* lists) { common::FreeTerminalMakerListBuffers(lists); }

int ReadTerminalMakerTypeData(int unit, int element, void* buffer) {
  return common::ReadMakerTypeData(unit, element, buffer);
}
int ReadTerminalMakerTerminalData(int unit, int element, void* buffer) {
  return common::ReadMakerTerminalData(unit, element, buffer);
}
int ReadTerminalMakerAccessoryData(int unit, int element, void* buffer) {
  return common::ReadMakerAccessoryData(unit, element, buffer);
}
int ReadTerminalMakerCodeList(int unit, int element, int count, void* buffer) {
  return common::ReadTerminalMakerAssignedTerminals(unit, element, count, buffer);
}

int GetTerminalManufacturerNumber(int unit, int* kind) {
  if (kind) *kind = 0;
  char text[32] = {0};
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, 1, 3, text, sizeof text - 1, &length) >= 0 && strcmp(text, "Manufacturer 1.00") == 0) {
    int32_t count = 0;
    DataBaseSegmensRead(unit, 0, 1, 4, &count, sizeof count, &length);
    if (count < 1) count = 1;
    if (count > kKnownMakers) count = kKnownMakers;
    if (kind) *kind = 3;
    return count;
  }
  memset(text, 0, sizeof text);
  if (DataBaseSegmensRead(unit, 0, 1, 2, text, sizeof text - 1, &length) >= 0 && strcmp(text, "Weidm\xfcller 1.00") == 0) {
    if (kind) *kind = 1;
    return 1;
  }
  return 0;
}

int GetTerminalManufacturerFrom_V910(int* typeNumber, int* itemNumber, char* typeText, char* articleText,
                                     ManufacturerRef* maker, int flags) {
  if (!typeNumber || !itemNumber || !typeText || !articleText || !maker) return 0;
  flags &= kTerminalFlag | kAccessoryFlag;
  if (!flags || !Build(flags)) return 0;
  int result = 0;
  if ((flags & kTerminalFlag) && ConvertTerminal(typeNumber, itemNumber, typeText, articleText, maker, &result))
    return result;
  if ((flags & kAccessoryFlag) && ConvertAccessory(typeNumber, itemNumber, typeText, articleText, maker)) return 1;
  NotFound(typeNumber, itemNumber, typeText, articleText);
  return 0;
}

int GetAccessoryManufacturerFrom_V910(short* groupNumber, short* typeNumber, short* itemNumber, int makerNumber,
                                      ManufacturerRef* maker) {
  if (!groupNumber || !typeNumber || !itemNumber || !maker || makerNumber == 0) return 0;
  if (Build(kAccessoryFlag))
    for (const Group& g : S().accessories) {
      if (g.number != *groupNumber) continue;
      for (const Type& t : g.types) {
        if (t.oldNumber != *typeNumber) continue;
        for (const Item& i : t.items)
          if (i.oldNumber == *itemNumber && i.maker == makerNumber) {
            *groupNumber = static_cast<short>(g.newNumber);
            *typeNumber = static_cast<short>(t.newNumber);
            *itemNumber = static_cast<short>(i.newNumber);
            FillMaker(maker, i.maker, i.version);
            return 1;
          }
      }
    }
  *groupNumber = *typeNumber = *itemNumber = 0;
  return 0;
}

int GetTerminalFromProject(int* oldType, int* oldItem, int* newType, int* newItem, int makerNumber) {
  if (!oldType || !oldItem || !newType || !newItem) return 0;
  ConversionState& s = S();
  if (!s.built) Build(kTerminalFlag | kAccessoryFlag);
  if (!(s.built & kTerminalFlag)) return 0;
  if (*oldType == -1 && *oldItem == -1) s.group = s.type = s.item = 0;
  for (; s.group < s.terminals.size(); ++s.group, s.type = 0) {
    const Group& g = s.terminals[s.group];
    for (; s.type < g.types.size(); ++s.type, s.item = 0) {
      const Type& t = g.types[s.type];
      while (s.item < t.items.size()) {
        const Item& i = t.items[s.item++];
        if (i.maker != makerNumber) continue;
        *oldType = t.oldNumber;
        *oldItem = i.oldNumber;
        *newType = t.newNumber;
        *newItem = i.newNumber;
        return 1;
      }
    }
  }
  return 0;
}

void GetTerminalManufacturerFrom_V910_Close(void) {
  ConversionState& s = S();
  s.terminals.clear();
  s.accessories.clear();
  s.built = 0;
  s.failed = false;
  s.group = s.type = s.item = 0;
}

void HubrixUpgradeTerminalStripList(void* list) {
  hubrix::UpgradeTerminalMakersToV100(static_cast<TerminalStripList*>(list));
}
