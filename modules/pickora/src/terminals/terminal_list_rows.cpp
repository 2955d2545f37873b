#include "terminals/terminal_list_rows.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "frame/list_fill.h"

namespace pickora {
namespace {

using datora::TerminalListItem;

constexpr int kSlots = 51;
constexpr int kCodeDataSegment = 4;
constexpr int kRailSystem = 101;
constexpr uint8_t kBreakable = 0x02, kShortCircuiter = 0x04, kLamella = 0x08, kRailMount = 0x10;

int Clamp(int count, int most) { return count < 0 ? 0 : count > most ? most : count; }

int ReadNames(int unit, int level, int owner, datora::TerminalNameList* list) {
  memset(list, 0, sizeof *list);
  int count = 0;
  if (DataNameListBE(unit, level, sizeof *list, sizeof(TerminalListItem), datora::kTerminalItems, list, owner, &count) < 0)
    return 0;
  return Clamp(count, datora::kTerminalItems);
}

int ReadCodes(int unit, int type, datora::TerminalCodeList* list) {
  memset(list, 0, sizeof *list);
  int count = 0;
  if (DataNameListBE_Version(unit, 2, sizeof *list, sizeof(TerminalListItem), datora::kTerminalCodes, list, type, &count,
                             datora::kTerminalCodeTag, sizeof datora::kTerminalCodeTag) < 0)
    return 0;
  return Clamp(count, datora::kTerminalCodes);
}

// A segment read whole into its field; what the store does not hold stays zero.
void ReadSegment(int unit, int level, int element, int segment, uint8_t* into, int size) {
  memset(into, 0, size);
  int length = 0;
  if (DataBaseSegmensRead(unit, level, element, segment, into, size, &length) < 0) memset(into, 0, size);
}

bool Holds(int on, const char* text, const char* field, int exact) {
  return !on || !text[0] || ListFieldHolds(field, text, exact);
}

std::string Field(const uint8_t* at, size_t size) {
  const char* text = reinterpret_cast<const char*>(at);
  return std::string(text, strnlen(text, size));
}

std::string Value(const uint8_t* at) {
  float value = 0;
  memcpy(&value, at, sizeof value);
  char text[32];
  snprintf(text, sizeof text, "%6.2f", value);
  return text;
}

}  // namespace

TerminalSource* TerminalSources() {
  static TerminalSource slots[kSlots];
  return slots;
}

AccessorySource* AccessorySources() {
  static AccessorySource slots[kSlots];
  return slots;
}

void ClearTerminalSources() {
  for (int i = 0; i < kSlots; ++i) {
    TerminalSources()[i] = TerminalSource();
    AccessorySources()[i] = AccessorySource();
  }
}

TerminalListFilters& TerminalFilters() {
  static TerminalListFilters filters;
  return filters;
}

namespace {

bool TypeTextHolds(const TerminalListRow& row, const TerminalListFilters& f, int exact) {
  return Holds(f.typeOn, f.type, row.typeName, exact);
}

bool CodeTextHolds(const TerminalListRow& row, const TerminalListFilters& f, int exact) {
  return Holds(f.codeOn, f.code, row.codeName, exact);
}

// The filters of the type's own data (rail, properties, tiers, optical connector): the same for
// every row of the type.
bool TypeDataPasses(const TerminalListRow& row, const TerminalListFilters& f) {
  const uint8_t* t = row.typeRecord;
  if (f.rail > 0 && t[datora::kTypeRail] != f.rail) return false;
  const uint8_t bits = t[datora::kTypeProperties];
  if (f.breakable && !(bits & kBreakable)) return false;
  if (f.shortCircuiter && !(bits & kShortCircuiter)) return false;
  if (f.lamella && !(bits & kLamella)) return false;
  if (f.railMount && !(bits & kRailMount)) return false;
  if (f.multiTier && t[datora::kTypeTiers] <= 1) return false;
  if (f.optical) {
    int32_t jack = 0;
    memcpy(&jack, t + datora::kTypeJackType, sizeof jack);
    if (!IsOpticalJack(jack)) return false;
  }
  return true;
}

}  // namespace

bool TerminalRowPasses(const TerminalListRow& row, const TerminalListFilters& f, int exact) {
  return TypeTextHolds(row, f, exact) && CodeTextHolds(row, f, exact) && TypeDataPasses(row, f);
}

bool AccessoryRowPasses(const AccessoryListRow& row, const TerminalListFilters& f, int exact) {
  return Holds(f.accessoryOn, f.accessory, row.typeName, exact) && Holds(f.numberOn, f.number, row.codeName, exact);
}

std::string TerminalRailText(const uint8_t* t) {
  const int system = t[kRailSystem], rail = t[datora::kTypeRail];
  std::string text;
  if (system == 3) {
    if (rail == 2) text = "NS 35";
  } else if (rail == 1) {
    text = "TS 32";
  } else if (rail == 2) {
    text = "TS 35";
  } else if (system < 1 || system > 3) {
    text = "-";
  }
  if (t[datora::kTypeProperties] & kBreakable) text += "-";
  return text;
}

std::string TerminalListCellText(const TerminalListRow& row, const char* sourceName, int column) {
  if (column < 0 || column >= kTerminalListColumns) return "";
  if (column >= 2 && row.type < 1) return "";
  if (column >= 10 && row.code < 1) return "";
  const uint8_t* t = row.typeRecord;
  switch (column) {
    case 0: return sourceName ? sourceName : "";
    case 1: return std::string(row.groupName, strnlen(row.groupName, sizeof row.groupName));
    case 2: return std::string(row.typeName, strnlen(row.typeName, sizeof row.typeName));
    case 3: return TerminalRailText(t);
    case 4: case 5: case 6: return Field(t + (column - 4) * datora::kTypeTextBytes, datora::kTypeTextBytes);
    case 7: case 8: case 9: return Value(t + datora::kTypeSizeX + (column - 7) * 4);
    case 10: return std::string(row.codeName, strnlen(row.codeName, sizeof row.codeName));
    default: return Field(row.codeData + (column - 11) * 24, 24);
  }
}

namespace {

// The tree walk both lists share: the groups under `groupOwner`, then each group's types, then
// each type's codes; a group without types and a type without codes each stand as one row. `row`
// is filled as the walk goes and handed to `add` once per row; `readType` adds what a type's own
// record gives, and a code's data segment is read into `codeData` (a field of `row`). False when
// the fill was stopped.
template <typename Row, typename ReadType, typename Add>
bool WalkTerminalTree(int unit, int groupOwner, Row& row, uint8_t* codeData, int codeDataSize, ReadType readType,
                      Add add) {
  // One build runs at a time (a dialog's fill, never two at once), so the list buffers are kept
  // off the worker's stack.
  static datora::TerminalNameList groups, types;
  static datora::TerminalCodeList codes;
  const int groupCount = ReadNames(unit, 0, groupOwner, &groups);
  for (int g = 0; g < groupCount; ++g) {
    const TerminalListItem& group = groups.items[g];
    if (group.element < 1) continue;
    if (!ListFillRuns()) return false;
    memset(&row, 0, sizeof row);
    row.group = group.element;
    row.type = row.code = -1;
    CopyListField(row.groupName, sizeof row.groupName, group.name, sizeof group.name);
    const int typeCount = ReadNames(unit, 1, group.element, &types);
    bool anyType = false;
    for (int t = 0; t < typeCount; ++t) {
      const TerminalListItem& type = types.items[t];
      if (type.element < 1) continue;
      if (!ListFillRuns()) return false;
      anyType = true;
      row.type = type.element;
      CopyListField(row.typeName, sizeof row.typeName, type.name, sizeof type.name);
      readType(type.element);
      const int codeCount = ReadCodes(unit, type.element, &codes);
      bool anyCode = false;
      for (int c = 0; c < codeCount; ++c) {
        const TerminalListItem& code = codes.items[c];
        if (code.element < 1) continue;
        anyCode = true;
        row.code = code.element;
        CopyListField(row.codeName, sizeof row.codeName, code.name, sizeof code.name);
        memset(row.articleCode, 0, sizeof row.articleCode);
        if (ReadArticleCode(unit, 3, code.element) >= 0)
          CopyListField(row.articleCode, sizeof row.articleCode, common::ElementRecords().code,
                        sizeof row.articleCode - 1);
        ReadSegment(unit, 3, code.element, kCodeDataSegment, codeData, codeDataSize);
        add();
      }
      if (!anyCode) {
        row.code = -1;
        memset(row.codeName, 0, sizeof row.codeName);
        memset(codeData, 0, codeDataSize);
        memset(row.articleCode, 0, sizeof row.articleCode);
        add();
      }
    }
    if (!anyType) add();
  }
  return true;
}

}  // namespace

// Method: the tree walk over the terminal groups of the store. The type's record is read once per
// type and copied into each of its code rows.
bool BuildTerminalRows(int unit, int slot, int level, const TerminalListFilters& filters, int exact,
                       TerminalRowSink insert) {
  if (slot < 0 || slot >= kSlots) return false;
  TerminalSource& s = TerminalSources()[slot];
  s.unit = unit;
  s.conversionLevel = level;
  s.rows.clear();
  s.loaded = false;
  TerminalListRow row;
  auto readType = [&](int type) {
    ReadSegment(unit, 2, type, datora::kTerminalTypeRecordSegment, row.typeRecord, sizeof row.typeRecord);
  };
  auto add = [&]() {
    s.rows.push_back(row);
    if (insert && TerminalRowPasses(row, filters, exact)) insert(row, slot, static_cast<int>(s.rows.size()) - 1);
  };
  if (!WalkTerminalTree(unit, 1, row, row.codeData, sizeof row.codeData, readType, add)) return false;
  s.loaded = true;
  return true;
}

int InsertCachedTerminalRows(int slot, const TerminalListFilters& filters, int exact, TerminalRowSink insert) {
  if (slot < 0 || slot >= kSlots || !TerminalSources()[slot].loaded) return 0;
  const std::vector<TerminalListRow>& rows = TerminalSources()[slot].rows;
  // The rows of one type follow each other and share its name and record: the type's filters are
  // asked once, each row only its code's text.
  int lastType = -2;
  bool typeHolds = false;
  int offered = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].type != lastType || rows[i].type < 1) {
      lastType = rows[i].type;
      typeHolds = TypeTextHolds(rows[i], filters, exact) && TypeDataPasses(rows[i], filters);
    }
    if (!typeHolds || !CodeTextHolds(rows[i], filters, exact)) continue;
    ++offered;
    if (insert) insert(rows[i], slot, static_cast<int>(i));
  }
  return offered;
}

// Method: the tree walk over the accessory groups of the catalogue; an accessory code's data is
// its 415-byte record.
bool BuildAccessoryRows(int unit, int slot, int level, const TerminalListFilters& filters, int exact,
                        AccessoryRowSink insert) {
  if (slot < 0 || slot >= kSlots) return false;
  AccessorySource& s = AccessorySources()[slot];
  s.unit = unit;
  s.conversionLevel = level;
  s.rows.clear();
  s.loaded = false;
  AccessoryListRow row;
  auto add = [&]() {
    s.rows.push_back(row);
    if (insert && AccessoryRowPasses(row, filters, exact)) insert(row, slot, static_cast<int>(s.rows.size()) - 1);
  };
  if (!WalkTerminalTree(unit, 2, row, row.accessoryData, sizeof row.accessoryData, [](int) {}, add)) return false;
  s.loaded = true;
  return true;
}

int InsertCachedAccessoryRows(int slot, const TerminalListFilters& filters, int exact, AccessoryRowSink insert) {
  if (slot < 0 || slot >= kSlots || !AccessorySources()[slot].loaded) return 0;
  const std::vector<AccessoryListRow>& rows = AccessorySources()[slot].rows;
  int offered = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!AccessoryRowPasses(rows[i], filters, exact)) continue;
    ++offered;
    if (insert) insert(rows[i], slot, static_cast<int>(i));
  }
  return offered;
}

}  // namespace pickora
