// The rows of the terminal list face: one row per code of a store (or one for a group without
// types and one for a type without codes), kept per source slot and read once per dialog; the
// filters of the terminal page in their fixed order, and the texts of a row's columns.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "common/masterdata/masterdata_files.h"
#include "frame/list_scope_slots.h"
#include "libs/masterdialogs/terminal_records.h"

namespace pickora {

constexpr int kTerminalCodeDataBytes = 427;
constexpr int kAccessoryDataBytes = 415;
constexpr int kTerminalListColumns = 14;

#pragma pack(push, 1)
struct TerminalListRow {  // 827 bytes
  int16_t group, type, code;  // type -1: a group without types; code -1: a type without codes
  char groupName[datora::kTerminalNameSize];
  char typeName[datora::kTerminalNameSize];
  char codeName[datora::kTerminalNameSize];
  uint8_t typeRecord[TERMINAL_TYPE_DATA_BYTES];
  uint8_t codeData[kTerminalCodeDataBytes];
  char articleCode[15];
};
struct AccessoryListRow {  // 499 bytes, catalogues only
  int16_t group, type, code;
  char groupName[datora::kTerminalNameSize];
  char typeName[datora::kTerminalNameSize];
  char codeName[datora::kTerminalNameSize];
  uint8_t accessoryData[kAccessoryDataBytes];  // three 24-byte texts at 0, 24 and 48
  char articleCode[15];
};
#pragma pack(pop)
static_assert(sizeof(TerminalListRow) == 827, "terminal list row");
static_assert(offsetof(TerminalListRow, typeRecord) == 69 && offsetof(TerminalListRow, codeData) == 385 &&
                  offsetof(TerminalListRow, articleCode) == 812,
              "terminal list row fields");
static_assert(sizeof(AccessoryListRow) == 499 && offsetof(AccessoryListRow, articleCode) == 484, "accessory list row");

// A source slot: the scope slot with the maker position of its name (-1 for local sources).
template <typename Row>
struct TerminalListSource : ListScopeSlot<Row, datora::TerminalSelection> {
  int makerPosition = -1;
};
using TerminalSource = TerminalListSource<TerminalListRow>;
using AccessorySource = TerminalListSource<AccessoryListRow>;
TerminalSource* TerminalSources();    // 51 of them
AccessorySource* AccessorySources();  // 51 of them
void ClearTerminalSources();

// The filters of section 7 of "Qualified.Ini".
struct TerminalListFilters {
  int typeOn = 0, codeOn = 0;
  char type[datora::kTerminalNameSize] = {0}, code[datora::kTerminalNameSize] = {0};
  int rail = 0;  // 0 any, 1 "TS 32", 2 "TS 35"
  int breakable = 0, shortCircuiter = 0, lamella = 0, railMount = 0, multiTier = 0, optical = 0;
  int accessoryOn = 0, numberOn = 0;
  char accessory[datora::kTerminalNameSize] = {0}, number[datora::kTerminalNameSize] = {0};
};
TerminalListFilters& TerminalFilters();

// The terminal page's filters in their order; a text filter only with its flag on and a text.
bool TerminalRowPasses(const TerminalListRow& row, const TerminalListFilters& filters, int exact);
bool AccessoryRowPasses(const AccessoryListRow& row, const TerminalListFilters& filters, int exact);

// The rail column of a type record: by rail system (byte 101) and rail (byte 45), "-" appended
// for a breakable type.
std::string TerminalRailText(const uint8_t* typeRecord);
// The text of a column (0 to 13) of a row shown for a source name; empty past a row's last column
// (after 1 without a type, after 9 without a code).
std::string TerminalListCellText(const TerminalListRow& row, const char* sourceName, int column);

using TerminalRowSink = void (*)(const TerminalListRow& row, int slot, int index);

// The rows of the terminal store on the unit built into the slot; the run word is tested before
// each group and type. Each row that passes the filters is offered to `insert` (null: none).
// False when stopped (the slot then not marked loaded).
bool BuildTerminalRows(int unit, int slot, int level, const TerminalListFilters& filters, int exact,
                       TerminalRowSink insert);
// The cached rows of a loaded slot that pass the filters offered to `insert` again, no store
// read: the number offered.
int InsertCachedTerminalRows(int slot, const TerminalListFilters& filters, int exact, TerminalRowSink insert);

using AccessoryRowSink = void (*)(const AccessoryListRow& row, int slot, int index);

// The accessory rows of a maker's catalogue on the unit built into the accessory slot (groups of
// element 2 of level 0, their types and codes); stopped and marked as BuildTerminalRows.
bool BuildAccessoryRows(int unit, int slot, int level, const TerminalListFilters& filters, int exact,
                        AccessoryRowSink insert);
// The cached accessory rows of a loaded slot that pass the filters offered again: the number offered.
int InsertCachedAccessoryRows(int slot, const TerminalListFilters& filters, int exact, AccessoryRowSink insert);

}  // namespace pickora
