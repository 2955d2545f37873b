// What the cable dialogs' lists share: their descriptors, and the two place lists of a dialog
// that narrows its cables by one place and by a pair of places.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// A descriptor of a cable dialog's list: columns from 0 with their default widths and
// alignments (none: all left).
ListControlDesc MakeCableListDesc(const char* section, int control, int columns, int firstTitle,
                                  const int32_t* widths, const int32_t* aligns);
// Fills both place lists with the plan's mounting places (their records' positions into
// *indexes), the row of `place` chosen in the first and of `otherPlace` in the second.
void FillCablePlaceLists(HWND first, ListControlDesc* firstDesc, int place, HWND second, ListControlDesc* secondDesc,
                         int otherPlace, std::vector<int>* indexes);
// The mounting place number of a place list row, 0 (with a beep) for a row outside the list.
int CablePlaceOfListRow(const std::vector<int>& indexes, LPARAM item);

}  // namespace schemora
