// The symbol list of a symbol store with its group table and group links, the current symbol
// choice, and the terminal type data record.
#include <string.h>

#include <drawcore.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"

using common::MasterData;

namespace {

const char kUnnamed[] = "Nincs elnevezve...";

// Frames (kind 1) keep their list in element 2 of level 0 and are level-2 elements; symbols keep
// theirs in element 1 and are level-1 elements.
int ListElement(int kind) { return kind == MASTERDATA_FRAMES ? 2 : 1; }
int EntryLevel(int kind) { return kind == MASTERDATA_FRAMES ? 2 : 1; }

}  // namespace

void ClearTerminalTypeData(void) {
  uint8_t* record = MasterData().terminalType;
  memset(record, 0, TERMINAL_TYPE_DATA_BYTES);
  record[0] = record[11] = record[22] = '?';
}

int ReadTerminalTypeData(int unit, int terminalType) {
  ClearTerminalTypeData();
  if (terminalType < 1) return -1;
  int length = 0;
  uint8_t stored[TERMINAL_TYPE_DATA_BYTES] = {0};
  int result = DataBaseSegmensRead(unit, 2, terminalType, 3, stored, sizeof stored, &length);
  // Only the bytes read replace the cleared record: with a stored length of 11, byte 0 is
  // overwritten while bytes 11 and 22 keep their '?'. A failed read leaves the cleared record.
  if (result >= 0) memcpy(MasterData().terminalType, stored, static_cast<size_t>(length));
  return result;
}

void ResetSymbolChoice(void) {
  SymbolChoiceRecord& c = MasterData().choice;
  memset(&c, 0, sizeof c);
  c.code = 255;
  c.number = -1;
  memcpy(c.name, kUnnamed, sizeof kUnnamed);
}

// Takes its size from symbolCount, which must be set before the call. When no memory is had the
// count drops to 0, so that loops over it do not touch the null list.
int AllocSymbolList(void) {
  common::MasterDataState& md = MasterData();
  // The extra item keeps the block from being empty: a count of 0 still yields one zeroed item and
  // a valid pointer.
  SIZE_T bytes = static_cast<SIZE_T>(md.symbolCount + 1) * sizeof(SymbolListItem);
  if (md.symbolListHandle) {
    GlobalUnlock(md.symbolListHandle);
    GlobalFree(md.symbolListHandle);
    md.symbolList = nullptr;
  }
  md.symbolListHandle = GlobalAlloc(GMEM_FIXED, bytes);
  if (!md.symbolListHandle) {
    BaseMessageBox(GetFocus(), "Memory Alocation Error:1", "ERROR", MB_ICONSTOP);
    md.symbolCount = 0;
    return 1;
  }
  md.symbolList = static_cast<SymbolListItem*>(GlobalLock(md.symbolListHandle));
  if (!md.symbolList) {
    BaseMessageBox(GetFocus(), "Memory Alocation Error:2", "ERROR", MB_ICONSTOP);
    GlobalFree(md.symbolListHandle);
    md.symbolListHandle = nullptr;
    md.symbolCount = 0;
    return 1;
  }
  memset(md.symbolList, 0, bytes);
  return 0;
}

void FreeSymbolList(void) {
  common::MasterDataState& md = MasterData();
  if (!md.symbolListHandle) return;
  GlobalUnlock(md.symbolListHandle);
  GlobalFree(md.symbolListHandle);
  md.symbolListHandle = nullptr;
  md.symbolList = nullptr;
  md.symbolCount = 0;
}

int LoadSymbolList(int unit, int kind) {
  common::MasterDataState& md = MasterData();
  // A list still held is given back before the new one is taken.
  FreeSymbolList();
  int16_t stored = 0;
  // FreeSymbolList has already zeroed the count, so a failure here leaves an empty list, not the
  // previous one.
  int result = DataBaseJellemzoRead(unit, 0, ListElement(kind), &stored, 1);
  if (result < 0) return result;
  // A count outside 0..SYMBOL_LIST_ITEMS is taken as an empty list and not cut to the limit.
  md.symbolCount = (stored < 0 || stored > SYMBOL_LIST_ITEMS) ? 0 : stored;
  if (AllocSymbolList() != 0) return -1;
  if (md.symbolCount == 0) return result;
  const int wanted = md.symbolCount * static_cast<int>(sizeof(SymbolListItem));
  int length = 0;
  result = DataBaseSegmensRead(unit, 0, ListElement(kind), 1, md.symbolList, wanted, &length);
  // A partly read list counts as none, although its block stays allocated. The result can still be
  // 0 or more then, so symbolCount tells whether there are entries.
  if (result < 0 || length != wanted) md.symbolCount = 0;
  return result;
}

int ReadSymbolGroupTable(int unit, int kind) {
  uint8_t* table = MasterData().groupTable;
  memset(table, 0, SYMBOL_GROUP_TABLE_BYTES);
  int length = 0;
  return DataBaseSegmensRead(unit, 0, ListElement(kind), 3, table, SYMBOL_GROUP_TABLE_BYTES, &length);
}

int ReadSymbolGroupLinks(int unit, int kind) {
  common::MasterDataState& md = MasterData();
  memset(md.groupLinks, 0, SYMBOL_GROUP_LINKS_BYTES);
  // The count comes from the last LoadSymbolList, so the list of the same unit and kind must be
  // loaded first; each of its symbols takes 8 bytes of the segment.
  if (md.symbolCount <= 0) return 0;
  int length = 0;
  return DataBaseSegmensRead(unit, 0, ListElement(kind), 4, md.groupLinks, md.symbolCount * 8, &length);
}

int ReadSymbolGroupLink(int unit, int kind, int symbolNumber, void* record10) {
  // Cleared ahead of the number check, so a number below 1 returns 0 with an empty record; a
  // result of 0 alone does not prove that a read took place.
  if (record10) memset(record10, 0, 10);
  if (symbolNumber < 1 || !record10) return 0;
  int length = 0;
  return DataBaseSegmensRead(unit, EntryLevel(kind), symbolNumber, 3, record10, 10, &length);
}
