// The cable list of the cable edit dialog "KabelListaModBox" (see cable_edit_table.h): the
// operations on its selection and its right-click menu (cable_edit_selection.cpp), the painting of
// its rows with their change marks and the hover popup of a row (cable_edit_paint.cpp), and the
// designation renaming dialog "SetKabelGroupDlg" (cable_edit_rename.cpp).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/fieldfiles/cable_records.h"
#include "common/lists/list_control.h"

namespace schemora {

// ---- Operations on the selection ----
// Each answers 0 at once while fewer than two cable rows are selected (the caller then changes the
// current row itself) and 1 otherwise; each changed row is compared and redrawn. A listed,
// selected item whose row is a cable row counts.

// The items and rows of the selected cable rows of the list, in list order.
struct SelectedCableRow {
  int item, row;
};
std::vector<SelectedCableRow> SelectedCableRows();

// 22033: ' ' when the box shows a check mark, else '*'.
int SetMarkCharOfSelectedCables(HWND dialog);
// 1656: the used cores of every selected cable ordered by their marks' places on the sheets.
int SortCoresOfSelectedCables(HWND dialog);
// 10410 and the menu's states: DeviceState 0..4.
int SetDeviceStateOfSelectedCables(HWND dialog, int state);
// 1653 (start 1) and 1654 (start 0): the flag of the displayed side, by each row's orientation.
int ToggleEndTargetOfSelectedCables(HWND dialog, int start);
// 1833: nothing for a text beginning with '*'.
int SetLengthOfSelectedCables(HWND dialog, const char* text, double metres);
// 1802 (mode 0 sets number), 1803 (mode 1, one more), 1804 (mode -1, one fewer); nothing for a
// text beginning with '*'.
int SetSpareCoresOfSelectedCables(HWND dialog, const char* text, int number, int mode);
// 1801: the type chosen into the shared cable work record.
int SetTypeOfSelectedCables(HWND dialog);
// Ctrl+A: every cable row of the list selected, the field header rows left as they are.
void SelectAllCableRows(HWND dialog);
// The Insert key: command 2101 for the current cable row while one row is selected.
void OpenCurrentCableOptics(HWND dialog);
// The right click: the menu of the selection's operations at the cursor.
void ShowCableListMenu(HWND dialog);
// The menu the right click shows, built but not shown (the caller destroys it).
HMENU BuildCableListMenu(HWND dialog);

// ---- Rows and the hover popup ----
// WM_DRAWITEM of the cable list.
void DrawCableEditRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc);
// Fills the cell and draws its corner tick when the row has one of the bits.
void DrawChangedCellFrame(HDC dc, const RECT* cell, HBRUSH brush, unsigned bits, int row);
// WM_SETCURSOR of the dialog: while the host's tooltips are on, a new resting point restarts the
// popup timer 64400.
void RestartListToolTipTimer(LPARAM lParam, HWND dialog);
// Timer 64400: the popup of the cable row under the resting point.
void ShowCableRowPopup(HWND dialog);
void HideListToolTip(HWND dialog);
// The dialog closes: its popup hidden and its resting point forgotten, so that the next opening's
// first rest starts the timer wherever the mouse is.
void EndListToolTip(HWND dialog);
INT_PTR CALLBACK CableRowPopupDlgProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam);
// The popup window (null while closed) and the table row it shows.
// The fibre text of a cable's type data ("<nature> | <size>[µm] | <waves>[nm]") and the jack text
// ("type/nature") of one end group of its end records.
std::string CableFibreText(const CableTypeData& data);
std::string CableJackText(const CableRecord& r, int group);

HWND CableRowPopupWindow();
int CableRowPopupRow();

// ---- Designation renaming ----
// 1212: "SetKabelGroupDlg" over the owner; a beep for an empty table.
void OpenCableRenameDialog(HWND owner);
INT_PTR CALLBACK CableRenameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The patterns of the module run (17 bytes each) and the numbering switch.
struct CableRenameSettings {
  char OldIndent[17] = {};
  char NewIndent[17] = {};
  int IsNumbering = 0;
  bool read = false;
};
CableRenameSettings& RenameSettings();
// Steps the cable list's current item to the previous (-1) or next (1) listed cable row: 0 when
// one was found, 1 when none (nothing moves).
int StepToListedCable(int direction);

}  // namespace schemora
