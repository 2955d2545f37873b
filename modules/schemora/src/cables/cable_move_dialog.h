// The cable move dialog "KabelAthelyezesBox" of command 22028 over the cable move table
// (cable_move_table.h): the move list "KabelList" with its rows and painters, the panel of the
// current cable, the list operations of the dialog's buttons and drag, and the count dialog
// "Empty_Insert_Box". What the dialog decides is callable without its procedure: the operations
// work on the open list (CableMoveView()), or on the table alone while no list is open.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// The open move list: the dialog, the list window and its descriptor (item count = the table's
// RowCount, current item = the focused row); the "Check" picture strip while the dialog is open.
struct CableMoveViewState {
  HWND dialog = nullptr;
  HWND list = nullptr;
  ListControlDesc desc{};
  HBITMAP check = nullptr;
  int checkSide = 0;  // the side of one square picture (the strip's height)
};
CableMoveViewState& CableMoveView();
// The descriptor of "KabelList" with its thirteen columns (made once).
ListControlDesc& CableMoveListDesc();

// ---- The list and the current cable ----

// Rebuilds the list from the loaded table (no list window: nothing).
void FillCableMoveList(HWND list, ListControlDesc* desc, HWND dialog);
// Appends n empty rows ("%i." of their numbers); the table's row count grows with them also
// without a list. The last list result (-1 ends the loop).
int AppendCableMoveRows(int n);
// Every selected row's cable other than the current one gets the field.
void SetMoveFieldOfSelectedRows(int field);
// The double click of the list at the cursor: column 10 posts 22032, column 12 posts 23004,
// elsewhere the conflict passes run and the panel is shown again.
void CableMoveListDoubleClick(HWND dialog);
// The column at a list client x of the current row (the columns' widths added from its left
// edge); -1 beyond the last.
int CableMoveColumnAt(int x);
// A row of the list became selected: the cable at it becomes current (0 for an empty position).
void CableMoveRowSelected(HWND dialog, LPARAM row);
// The panel of the current cable and the enabling of the dialog's buttons.
void ShowCableMoveState(HWND dialog);
// The check state of control 23005 or 23006 painted from the "Check" strip.
void DrawCableMoveCheckState(HWND dialog, int control, int show);

// ---- The painters ----

// The colours of a move list row: background and text.
struct CableMoveRowLook {
  COLORREF background;
  COLORREF text;
};
CableMoveRowLook CableMoveRowColours(LPARAM itemData, bool selected, bool focused);
void DrawCableMoveRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc);
void DrawCableSequenceItem(const DRAWITEMSTRUCT* item);
// The red marker texts of columns 10 (old number), 11 (new letter) and 12 (target field) of the
// row's cable (index 1..1022); empty where nothing changed.
void CableMoveMarkerText(int cable, int column, char* out, size_t size);

// ---- The dialog ----

// Command 22028.
void OpenCableMoveDialog();
INT_PTR CALLBACK CableMoveDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EmptyInsertDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The end of a drag inside the list on the target row.
void DropSelectedCableRows(HWND dialog, int target);
// 22027, 1615 and 1515.
void RestoreSelectedCableRows();
void RemoveEmptyCablePositions();
void InsertEmptyCablePositions(HWND dialog);
// 1849 (later, +1) and 1850 (earlier, -1) on the current cable.
void StepCurrentCablePosition(HWND dialog, int step);

}  // namespace schemora
