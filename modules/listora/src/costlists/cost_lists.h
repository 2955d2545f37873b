// The cost lists of the master databases ("KeszulekKoltseg", "KabelKoltseg", "SorkapocsKoltseg",
// "EgyebKoltseg", "SzekrenyKoltseg" ".Txt" in the list subfolder): for every element its code,
// comment lines, maker, unit price, mounting time and linked items, on pages of a 70-column line
// indented by four spaces. The file is the text lists' (written beside its target and renamed
// when whole; a failed write or a stopped run keeps the previous list).
#pragma once

#include <string>

namespace listora {

constexpr int kCostLineChars = 70;
constexpr int kCommentSlots = 39;
constexpr int kCommentSlotBytes = 43;
constexpr char kEmptyCommentMark = 7;

struct CostListRun {
  char line[kCostLineChars + 1] = {0};
  int lineCounter = -1;  // lines on the current page; -1 before the first head
  int pageCounter = 0;
  int pageLength = 80;   // 256 or more: no paging
  int formFeed = 0;
  std::string title1, title2, database;
  // The item values of every block (the list builders set all three to 1).
  double unitCount = 1, quantity = 1, toMount = 1;
  char comment[kCommentSlots + 1][kCommentSlotBytes] = {{0}};
  bool stopped = false;  // the run's continue flag was cleared during the list
  bool headPending = false;  // the list head comes before the first line
};
CostListRun& CostList();

// The cost list of a master database of the list folder ("Keszulek", "Kabelek", "Sorkapoc",
// "Anyagok", "Szekreny") on the open unit: page length and form feed of its list state fields,
// its title; true when the list was put in place.
bool WriteMasterDataCostList(int unit, const char* database);

}  // namespace listora

void ClearCostLine(void);
void FillCostLine(int character);
void WriteCentredCostLine(const char* text);
void WriteCostTextLine(const char* text);
// Writes the cost line with paging: need is the lines kept together (-1 a line of a head or foot).
void WriteCostLine(int need);
void WriteCostPageHead(void);
void WriteCostPageFoot(void);
void BeginCostList(void);
// The block of the current element (the module's cost record) under its code (at most 15 characters).
void WriteCostItem(const char* name);
// The cost record's comment broken into the comment slots.
void SplitCostComment(void);
void LoadCostListTexts(void);
// The per-record operations of the walkers (index in the list, -1 an upper element without children).
void MaterialCostEntry(int index);
void CableCostEntry(int index);
void DeviceCostEntry(int index);
void TerminalCostEntry(int index);
void CabinetCostEntry(int index);
