// The core order dialogs of a cable: "KabelErRendezBox" (the order of the cores over the
// positions, edited by dragging rows, by sorting them by their marks' places on the sheets and
// through the second list), "KabelErRendezeseBox" (the second list: a clicked row takes the current
// row's core) and the question "QuestionForKabelErBox" that confirms a new order. They work on the
// core order map (core_order.h) of the work cable; the renumbering of the marks a confirmed order
// asks for runs afterwards (cable_core_walk.h). The row painter and the second list serve the
// cable edit dialog too.
#pragma once

#include <stddef.h>

#include <windows.h>

#include "cables/core_order.h"
#include "common/lists/list_control.h"

namespace schemora {

constexpr int kCoreOrderListId = 22026;   // the list of both dialogs
constexpr int kCoreSortButton = 1656;     // sort by sheet position
constexpr int kCoreReorderButton = 10215; // the second list
constexpr int kKeepOrderButton = 7;       // leave the dialog keeping the edited order

// Runs "KabelErRendezBox" over the work cable at startCore (0-based): RenumberCores is cleared
// first and set when the user confirmed a new order; the map is built as the identity of the used
// cores unless KeepCoreOrder is set. The dialog result (1 confirmed, 0 otherwise).
int OpenCoreOrderDialog(HWND owner, int startCore);
INT_PTR CALLBACK CoreOrderDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs "KabelErRendezeseBox" on a copy of CoreOrderMap, placed below the dialog anchor: on OK the
// copy becomes CoreOrderMap, CoreOrderCurrent its current row, and firstList (may be null) is
// refilled with the rows selected in the second list. 1 on OK, else 0.
int OpenCoreReorderDialog(HWND owner, HWND firstList, ListControlDesc* firstDesc);
INT_PTR CALLBACK CoreReorderDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs "QuestionForKabelErBox" for the work cable: 1 renumber, 2 drop the new order, 7 back to
// the list (the "CableWireSort" settings then written).
int AskCoreRenumbering(HWND owner);
INT_PTR CALLBACK CoreRenumberQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The list descriptors: "KabelErSortC"/"KabelErSort" of the first list and "KabelErRendC"/
// "KabelErRend" of the second, the "C" forms while core colours are shown.
ListControlDesc& CoreOrderListDesc();
ListControlDesc& CoreReorderListDesc();

// The text of a column of the order row at position (0-based) of a map over a record, with or
// without the core names column: number, [name], state of the source core, its mark's place,
// the arrow column (empty) and the source's number when another used core comes to the position.
void CoreOrderRowText(const CableRecordBuffer& cable, const int* map, int position, int column, bool names, char* out,
                      size_t size);
// Owner drawing of an order row of either list (and of the cable edit dialog's core list).
void DrawCoreOrderListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, const int* map);
// The colours of an order row: the background and the text.
struct CoreOrderRowLook {
  COLORREF background;
  COLORREF text;
};
CoreOrderRowLook CoreOrderRowColours(const CableRecordBuffer& cable, const int* map, LPARAM itemData, bool selected,
                                     bool current, bool focused);

// The selected rows of the first (CoreOrderMap) or second (CoreOrderMap2) open list moved onto
// the target row, keeping their order; the list refilled with the target current and a moved
// group selected again. 0 for a target equal to the current row or with nothing moved, -1 (a
// beep) for a target beyond the last core, else the rows moved.
int MoveSelectedCoreRows(HWND dialog, int target);
int MoveSelectedCoreRows2(HWND dialog, int target);
// The same on any open order list over a map (the cable edit dialog's core list).
int MoveSelectedCoreRowsOf(HWND list, ListControlDesc* desc, int* map, int target);

// The selection callbacks of the two lists (item data: the row).
void CoreOrderRowSelected(HWND dialog, LPARAM row);
void CoreReorderRowSelected(HWND dialog, LPARAM row);
// Some position below the core count receives a used core other than its own.
bool CoreOrderMovesACore(const CableRecordBuffer& cable, const int* map);

}  // namespace schemora
