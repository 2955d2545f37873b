// The two lists of the cable mark dialogs: the cable numbers of the mark's field to choose the
// mark's cable from ("KabelSorSzamBox": the cables between the mark's ends, and when asked for the
// other cables of the field and the free numbers) and the core numbers of the chosen cable
// ("KabelErSzamBox", or "KabelErSzamColorBox" while core colours are shown).
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kNumberListId = 22026;
constexpr int kListOtherCablesBox = 22052, kListFreeNumbersBox = 22053;
// The groups of the cable number list's item data: index, index + 10000 (another cable of the
// field), index + 20000 (a free number).
constexpr int kOtherCableGroup = 10000, kFreeNumberGroup = 20000;

struct CableNumberListState {
  int CableListChoice = 0;   // the cable index (1-based) chosen in the open list
  int ListOtherCables = 1;   // kept for the module run
  int ListFreeNumbers = 1;
};
CableNumberListState& CableNumberList();
// For each cable index 0..1021 the row of the cable number list that shows it (-1 none); the
// same array as the cable move table's RowCable, which the two lists use in turn.
int16_t* CableListRows();

// Loads the cable file of CableField when another one is loaded and runs "KabelSorSzamBox"; OK
// makes the chosen cable CurrentCable. With keepRows the row array is kept for the caller's list.
// The dialog result (1 chosen, 0 not).
int ShowCableNumberList(HWND owner, int keepRows);
INT_PTR CALLBACK CableNumberListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the list: the rows listed, -1 when a row could not be inserted (*list is then cleared and
// the fill ends). The work cable record is the same afterwards.
int FillCableNumberList(HWND* list, ListControlDesc* desc, HWND dialog);
ListControlDesc& CableNumberListDesc();
// The row painter of "KabelNum" (the dialog's mode is 4: the groups coloured).
void DrawCableNumberRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int mode);
// The colours of a row: background and text.
struct CableNumberRowLook {
  COLORREF background;
  COLORREF text;
};
CableNumberRowLook CableNumberRowColours(LPARAM itemData, bool selected, bool focused, int mode);
// The selection callback: the chosen cable index is the row's data without its group, + 1.
void CableNumberRowSelected(HWND dialog, LPARAM itemData);

// Runs the core number list of the current cable: OK makes the chosen row CoreNumber (0 no
// core). The dialog result.
int ShowCoreNumberList(HWND owner);
INT_PTR CALLBACK CoreNumberListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Row 0 for no core, then 1..MaxCoreNumber; CoreNumber's row selected.
void FillCoreNumberList(HWND list, ListControlDesc* desc);
ListControlDesc& CoreNumberListDesc();
// The text of a column of row (0 no core, else the core number).
void CoreNumberRowText(int row, int column, char* out, size_t size);
void DrawCoreNumberListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc);
// The selection callback of the core number list: nothing (the list's current row counts at OK).
void IgnoreListSelection(HWND dialog, LPARAM index);

}  // namespace schemora
