// The edits of the plan's wire types that the wire list dialogs make, without a window: copy,
// delete with renumbering, moving a type to another place of the list, sorting by name, and the
// question whether changed line styles are to be rewritten on the pages. Type numbers stay dense
// 1..count: a type's number is its place in the list + 1.
#pragma once

#include <windows.h>

namespace schemora {

// The place of the current type in number order, or -1.
int CurrentWireTypeListPlace();
// A copy of the current type as a new type with the next number, its name followed by the copy
// suffix; with placeAfter it is moved right after its source. The copy becomes current. False
// (with a beep when there is no free slot) when nothing was copied.
bool CopyCurrentWireTypeInTable(bool placeAfter);
// The current type deleted and the numbers after it closed up; the type now holding its number
// (else the last one) becomes current. The base wire beeps, a type used on a page gives message
// 22120 over the owner. True when a type was deleted.
bool DeleteCurrentWireTypeInTable(HWND owner);
// MoveWireTypeToListPos: the current type moved to list place p; 0 moved, 1 nothing to do.
int MoveWireTypeToListPos(int place);
// By name, ascending for 32101, else descending; digit runs compare as numbers. True when the
// order changed.
bool SortWireTypesByName(int directionId);
// 1 when a comes first, -1 when b does, 2 when the names are equal.
int CompareWireNames(const char* a, const char* b);
// Message 22121 (Yes, No, Cancel) when a type whose line style changed since the dialog opened
// has lines on the pages; its answer, or 0 without such a type.
int AskApplyChangedWireStyles(HWND owner);

constexpr int kSortAscending = 32101, kSortDescending = 32102;

}  // namespace schemora
