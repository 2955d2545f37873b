/*
 * Collects the function catalogues of ten accessory kinds and prints them as grouped text lists.
 * CollectFunctionLists appends each store's records as raw bytes to g_functionLists, and
 * WriteFunctionLists later prints from there, so the collecting call has to come first and
 * ClearFunctionLists before a new collection. The record size picks one of two byte layouts,
 * through which a single printer class reads both sorts of entry. The printer groups entries by
 * the numbers of their place and marks the printed ones in its own flags.
 */
#include "makers/function_lists.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/masterdata/function_catalogues.h"
#include "common/pages/page_runs.h"
#include "makers/maker_lines.h"
#include "walkers/list_walk_state.h"

namespace listora {

// Names in Windows-1250.
const FunctionListKind kFunctionListKindTable[kFunctionListKinds] = {
    {"R\xf6vidz\xe1r", 1},    {"\xc1thidal\xe1s", 1}, {"S\xedn", 1},          {"V\xe9glap", 2},
    {"V\xe1laszlap", 2},      {"Kisv\xe1laszlap", 2}, {"Modul", 2},           {"V\xe9gbak", 3},
    {"Tart\xf3s\xedn", 3},    {"\xc9rv\xe9g", 4},
};

namespace {

// A place: three levels of a name (21 bytes) and an int16 number.
constexpr int kFunctionPlaceNameBytes = 21;
// A level takes 23 bytes, the 21-byte name and its int16 number, so a place takes 3 x 23 = 69.
constexpr int kFunctionPlaceLevelOffsets[3] = {0, 23, 46};
constexpr int kFunctionPlaceBytes = 69;

struct FunctionEntryLayout {
  int itemText;
  int itemCount;
  int outdated;
  bool positiveCounts;  // every level needs a positive count (else: not 0)
};
// Terminal entries hold three places, 0 to 206, ahead of the item text at 207; accessory entries
// hold one, ahead of the item text at 69. In both the count follows the 21 text bytes: 207 + 21 =
// 228 and 69 + 21 = 90.
constexpr FunctionEntryLayout kTerminalFunctionListLayout = {207, 228, 234, true};
constexpr FunctionEntryLayout kAccessoryFunctionListLayout = {69, 90, 197, false};

int16_t FunctionEntryInt16(const uint8_t* entry, int offset) { return RecordValue<int16_t>(entry, offset); }

// For place 1, level index 2 the number lies at 69 + 46 + 21 = 136.
int FunctionPlaceNumber(const uint8_t* entry, int place, int level) {
  return FunctionEntryInt16(entry, place * kFunctionPlaceBytes + kFunctionPlaceLevelOffsets[level] + kFunctionPlaceNameBytes);
}

const char* FunctionPlaceName(const uint8_t* entry, int place, int level) {
  return reinterpret_cast<const char*>(entry + place * kFunctionPlaceBytes + kFunctionPlaceLevelOffsets[level]);
}

FunctionListCollection g_functionLists[kFunctionListKinds];

// The last linked place printed, per linked group and level.
struct FunctionLinkedPlacesPrinted {
  int numbers[3][3] = {};
};

// A linked place of the entry (group 1 or 2) at the column base: a level only when its number is
// positive and differs from the one printed last (level 3 whenever it is positive).
void WriteFunctionLinkedPlaceColumns(const uint8_t* entry, int group, FunctionLinkedPlacesPrinted& printed, int base,
                             MakerLine& line) {
  // Group 1 fills columns 127 to 207; the base of 82 puts group 2 at 209, one column clear of it.
  static const int kNameColumns[3] = {127, 148, 169};
  static const int kNumberColumns[3] = {190, 196, 202};
  for (int level = 0; level < 3; ++level) {
    const int number = FunctionPlaceNumber(entry, group, level);
    if (number <= 0) continue;
    // With links 1/2/5 and then 1/2/6 under one place, the second row shows only the 6.
    if (level < 2 && number == printed.numbers[group][level]) continue;
    printed.numbers[group][level] = number;
    PutListField(line, FunctionPlaceName(entry, group, level), kFunctionPlaceNameBytes, base + kNameColumns[level]);
    PutListNumber(line, "[%4i]", number, base + kNumberColumns[level]);
  }
}

// Entries need not be sorted: each group is gathered by scanning forward from its first open
// entry. The collection is only referenced and must outlive the printer; it stays unchanged, since
// what has been printed is kept in done_.
class FunctionListPrinter {
 public:
  FunctionListPrinter(const FunctionListCollection& list, const FunctionEntryLayout& layout)
      : list_(list), layout_(layout), done_(static_cast<size_t>(list.Count()), false) {}

  void Print(const char* title) {
    MakerLine line;
    char text[64];
    snprintf(text, sizeof text, "Funkci\xf3 lista: %s", title);
    PutListText(line, text, 0, true);
    WriteMakerLine(line);
    // The run is checked only between top-level groups, so a group once begun is printed to its
    // end. Progress steps for every entry, including those already printed within an earlier
    // group.
    for (int i = 0; i < list_.Count() && ListRunGoesOn(); ++i) {
      StepPageProgressBar(1);
      if (Open(i)) PrintLevel1(i);
    }
  }

 private:
  bool Counts(const uint8_t* e) const {
    const int count = FunctionEntryInt16(e, layout_.itemCount);
    return layout_.positiveCounts ? count > 0 : count != 0;
  }
  bool Open(int i) const { return !done_[static_cast<size_t>(i)] && Counts(list_.Entry(i)); }
  // Only the numbers decide; where names differ under equal numbers, the name of the entry that
  // opened the group is printed.
  bool Same(int i, int j, int levels) const {
    for (int level = 0; level < levels; ++level)
      if (FunctionPlaceNumber(list_.Entry(i), 0, level) != FunctionPlaceNumber(list_.Entry(j), 0, level)) return false;
    return true;
  }
  // With clear the row starts empty, so the names of the higher levels are not repeated; without
  // it the level joins the names already on the row.
  void PutPlace(MakerLine& line, int i, int level, bool clear) {
    static const int kNameColumns[3] = {1, 22, 43};
    static const int kNumberColumns[3] = {108, 114, 120};
    if (clear) PutListText(line, "", 0, true);
    PutListField(line, FunctionPlaceName(list_.Entry(i), 0, level), kFunctionPlaceNameBytes, kNameColumns[level]);
    PutListNumber(line, "[%4i]", FunctionPlaceNumber(list_.Entry(i), 0, level), kNumberColumns[level]);
  }
  void PutItem(MakerLine& line, int i) {
    const uint8_t* e = list_.Entry(i);
    PutListField(line, reinterpret_cast<const char*>(e + layout_.itemText), kFunctionPlaceNameBytes, 68);
    PutListNumber(line, "[%4i]", FunctionEntryInt16(e, layout_.itemCount), 89);
    if (e[layout_.outdated]) PutListText(line, kOutdatedMark, 96);
  }
  void PutEntryColumns(MakerLine& line, int i, bool firstOfPlace) {
    const uint8_t* e = list_.Entry(i);
    // Only the terminal layout has linked places, and they go on every item row; the accessory
    // columns below describe the place and go on its first row.
    if (layout_.positiveCounts) {
      WriteFunctionLinkedPlaceColumns(e, 1, linked_, 0, line);
      WriteFunctionLinkedPlaceColumns(e, 2, linked_, 82, line);
      return;
    }
    if (!firstOfPlace) return;
    static const int kTextColumns[3] = {127, 151, 175};
    // The three 24-byte texts start at 92, 116 and 140 and end at 164, where the price begins.
    for (int t = 0; t < 3; ++t) PutListField(line, reinterpret_cast<const char*>(e + 92 + 24 * t), 24, kTextColumns[t]);
    const double price = RecordValue<double>(e, 164);
    if (price != 0) {
      char text[32];
      snprintf(text, sizeof text, "%7.2f", price);
      PutListText(line, text, 199);
    }
  }
  void Done(int i) { done_[static_cast<size_t>(i)] = true; }

  // Places 1/1/1 with items A and B and 1/2/1 with item C give three rows: all three levels with
  // A, then B alone, then levels two and three with C.
  void PrintLevel1(int first) {
    MakerLine line;
    PutPlace(line, first, 0, true);
    bool pending = true;  // the line holds a name nothing below was written under
    for (int j = first; j < list_.Count(); ++j) {
      if (!Open(j) || !Same(j, first, 1)) continue;
      // The first second-level name shares the row with the top-level name; later ones start a row
      // of their own.
      PutPlace(line, j, 1, !pending);
      // Marks the entries it prints as done, so the scan goes on to the next second-level place
      // instead of meeting them again.
      PrintLevel2(j, line);
      pending = false;
    }
    if (pending) WriteMakerLine(line);
  }
  void PrintLevel2(int first, MakerLine& line) {
    bool pending = true;
    for (int k = first; k < list_.Count(); ++k) {
      if (!Open(k) || !Same(k, first, 2)) continue;
      PutPlace(line, k, 2, !pending);
      pending = false;
      // Forgets the links of the previous place; otherwise equal ones would be left out on this
      // place's first row.
      linked_ = FunctionLinkedPlacesPrinted();
      PutListText(line, "--->", 64);
      PutItem(line, k);
      PutEntryColumns(line, k, true);
      WriteMakerLine(line);
      Done(k);
      for (int m = k + 1; m < list_.Count(); ++m) {
        if (done_[static_cast<size_t>(m)] || FunctionEntryInt16(list_.Entry(m), layout_.itemCount) <= 0 || !Same(m, k, 3)) continue;
        PutListText(line, "", 0, true);
        PutItem(line, m);
        PutEntryColumns(line, m, false);
        WriteMakerLine(line);
        Done(m);
      }
    }
    if (pending) WriteMakerLine(line);
  }

  const FunctionListCollection& list_;
  FunctionEntryLayout layout_;
  std::vector<bool> done_;
  FunctionLinkedPlacesPrinted linked_;
};

}  // namespace

FunctionListCollection& FunctionListOf(int kindIndex) {
  // An index outside the table is brought to the nearest end: -1 gives the first list, 12 the
  // last.
  return g_functionLists[kindIndex < 0 ? 0 : kindIndex >= kFunctionListKinds ? kFunctionListKinds - 1 : kindIndex];
}

void ClearFunctionLists() {
  for (FunctionListCollection& c : g_functionLists) c = FunctionListCollection();
  common::FreeFunctionCatalogue();
}

int ReadFunctionListStore(int unit, int element) { return common::LoadFunctionCatalogue(unit, element); }

// Appends without clearing, so a second call without ClearFunctionLists between would double the
// entries.
void CollectFunctionLists(int unit) {
  for (int i = 0; i < kFunctionListKinds && ListRunGoesOn(); ++i) {
    const int kind = ReadFunctionListStore(unit, common::kFirstCatalogueElement + i);
    const common::LoadedCatalogue& store = common::FunctionCatalogue();
    // Also skips read errors, since a negative result never equals a table kind; the list of that
    // kind gains nothing.
    if (kind != kFunctionListKindTable[i].entryKind || store.count <= 0 || !store.block) continue;
    FunctionListCollection& c = g_functionLists[i];
    c.entryBytes = store.recordBytes;
    for (int r = 0; r < store.count; ++r) {
      const uint8_t* record = store.Record(r);
      // Copied because the loaded catalogue is shared by all ten reads and freed at the end.
      c.entries.insert(c.entries.end(), record, record + store.recordBytes);
      StepPageProgressBar(1);
    }
  }
  common::FreeFunctionCatalogue();
}

void WriteFunctionLists(int mode) {
  for (int i = 0; i < kFunctionListKinds && ListRunGoesOn(); ++i) {
    const FunctionListCollection& c = g_functionLists[i];
    if (mode != 1) {
      // Advances by the same number of steps as printing the list to its end would.
      StepPageProgressBar(c.Count());
      continue;
    }
    // A list that collected nothing has entryBytes 0, matches neither size and prints no title.
    if (c.entryBytes == common::kTerminalFunctionRecordBytes) WriteFunctionList544(c, i);
    else if (c.entryBytes == common::kAccessoryFunctionRecordBytes) WriteFunctionList636(c, i);
  }
}

void WriteFunctionList544(const FunctionListCollection& list, int kindIndex) {
  if (list.Count() == 0) return;
  // The remainder brings a larger index back into the table, 13 to 3; callers must pass 0 or more,
  // as a negative remainder stays negative.
  FunctionListPrinter(list, kTerminalFunctionListLayout).Print(kFunctionListKindTable[kindIndex % kFunctionListKinds].name);
}

void WriteFunctionList636(const FunctionListCollection& list, int kindIndex) {
  if (list.Count() == 0) return;
  FunctionListPrinter(list, kAccessoryFunctionListLayout).Print(kFunctionListKindTable[kindIndex % kFunctionListKinds].name);
}

}  // namespace listora
