// The function lists of a terminal maker's database, the third manufacturer section of the terminal
// list: for each of ten accessory kinds the function catalogue of its store (level 0, elements 3 to
// 12, read through the common catalogue loader, older layouts converted) collected in the counting
// pass and printed in the writing pass, grouped by the three levels of each entry's place.
#pragma once

#include <stdint.h>

#include <vector>

namespace listora {

constexpr int kFunctionListKinds = 10;

struct FunctionListKind {
  const char* name;
  int entryKind;  // 1 terminal functions (544-byte entries), 2 to 4 accessory functions (636)
};
extern const FunctionListKind kFunctionListKindTable[kFunctionListKinds];

// One kind's entries as collected.
struct FunctionListCollection {
  int entryBytes = 0;
  std::vector<uint8_t> entries;
  int Count() const { return entryBytes > 0 ? static_cast<int>(entries.size()) / entryBytes : 0; }
  const uint8_t* Entry(int i) const { return entries.data() + static_cast<size_t>(i) * static_cast<size_t>(entryBytes); }
};
FunctionListCollection& FunctionListOf(int kindIndex);
void ClearFunctionLists();

// The store of element 3..12: its entry kind (1..4), a negative read error, -1 for a unit below 9,
// an element below 3 or (with a beep) a kind outside 1..4; the entries stay loaded.
int ReadFunctionListStore(int unit, int element);
// The counting pass: the ten stores read and their entries appended to their kinds' collections
// (a kind that is not the table's leaves its list empty); one progress step per entry.
void CollectFunctionLists(int unit);
// Mode 1 prints the ten lists; any other mode only advances the progress by their entries.
void WriteFunctionLists(int mode);
// One list: its title "Funkció lista: <name>" and the entries grouped by their places, each place
// once with every item under it; a copy of the collection is printed, so each list prints again
// the same.
void WriteFunctionList544(const FunctionListCollection& list, int kindIndex);
void WriteFunctionList636(const FunctionListCollection& list, int kindIndex);

}  // namespace listora
