// What the list files share among themselves.
#pragma once

#include <stdint.h>

#include <string>

#include "common/lists/list_control.h"

namespace common::lists {

// The descriptor's section name (at most the 20 bytes of its slot) and its usable column count.
std::string SectionOf(const ListControlDesc* desc);
int ColumnsOf(const ListControlDesc* desc);
// Height of a row of the list (0 when it has none), item data of a row (-1 for no such row).
int RowHeight(HWND list);
LPARAM ItemDataOf(HWND list, int row);
void RedrawRow(HWND list, int row);
// Inserts a row at `row` whose texts, in every column, come from the owner's display-info
// answers; the given state (selected, focused) is asked for at once. The index, or -1.
int InsertCallbackRow(HWND list, int row, LPARAM data, UINT state);
// Sets bits of the host record's flags word (ApplDllVezMu +8890).
void SetHostFlag(int32_t bits);

}  // namespace common::lists
