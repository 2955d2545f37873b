// Sorting helpers of the module dialogs: a two-direction bubble sort driven by callbacks, a
// character order of the Hungarian alphabet, and a text comparison that reads digit runs as
// numbers.
#pragma once

#include <vector>

#include <windows.h>

// Compare callback: -1, 0 or 1 as items i and j relate, or 2 to keep the pair as it is.
typedef int (*SortCompareCallback)(void* items, int i, int j);
typedef void (*SortSwapCallback)(void* items, int i, int j);

WIN32_BEGIN_DECLS

// Alternating forward and backward passes over neighbouring pairs; a pair is swapped when it
// compares as the opposite of the direction (+1 keeps pairs that compare as 1, -1 those that
// compare as -1). Stops after a pass without a swap. 0; -1 for a direction other than +1 and -1;
// -2 for fewer than 2 items (no callback is called then).
int ShakerSortItems(void* items, int count, int direction, SortCompareCallback compare, SortSwapCallback swap);
// The letters "aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz" (either case, Windows-1250) come first in
// that order, then every other character by its code. 0 equal, 1 when a ranks lower (comes
// first), -1 when it ranks higher.
int CompareAlphabetChars(char a, char b);
// Compares at most `length` characters of two texts; digit runs count as numbers (a run before
// a non-digit, equal numbers with more leading zeros first). 1 when a comes first, -1 when b
// does, 2 when they are equal.
int CompareTextNumeric(const char* a, const char* b, int length);
// Swap callback over the library's sort index table (the items argument is not read).
void SwapSortIndex(void* items, int i, int j);

WIN32_END_DECLS

namespace common {
// The library's sort index table that SwapSortIndex works on.
std::vector<int>& SortIndexTable();
}  // namespace common
