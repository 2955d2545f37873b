// The terminal lists of the box dialogs: every terminal point of the current device in one
// owner-drawn list (control 10412), a chosen unplaced point marked -2 for the placing sequence.
// Two ways of choosing, switched by the CTRL mode kept in User.ini: plain list selection, or
// marks toggled by clicking rows. The dialog "DobozKapocsBox" chooses the points command 13021
// adds to a box device.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kBoxTerminalListControl = 10412;

// The descriptors "BoxConnectList", "NewBoxConnectList" and "ChangeBoxConnectList".
enum BoxTerminalListKind { kBoxConnectList = 0, kNewBoxConnectList = 1, kChangeBoxConnectList = 2 };
ListControlDesc& BoxTerminalListDesc(BoxTerminalListKind kind);
// The default column widths of a descriptor (what system-menu item 1006 puts back).
const int32_t* BoxTerminalListDefaultWidths(BoxTerminalListKind kind);

// The module-wide CTRL mode ([BoxConnectCTRL] CTRLMode, 0 or 1).
int& BoxConnectCtrlMode();
void ReadBoxConnectCtrlMode();
void WriteBoxConnectCtrlMode();

// The device the list's OK button needs (above 0, or being entered).
int& BoxTerminalListDevice();
// OK (1) enabled when the list has rows, the device is set, and a selected row is unplaced.
void EnableBoxTerminalOk(HWND dialog);
// Every point of the current device marked for placing (-2) unmarked (0), listed or not.
void UnmarkAllTerminalPoints();
// Marks of the list rows: in CTRL mode the selected marked rows lose their marks and are
// deselected (all marks for ClearAllTerminalMarks); in normal mode the selection is cleared.
void ClearSelectedTerminalMarks(HWND dialog);
void ClearAllTerminalMarks(HWND dialog);
// A row became selected: a beep beyond the points; in CTRL mode the clicked row's mark toggles
// off, other selected free rows are marked; OK follows.
void BoxTerminalListItemChanged(HWND dialog, int item);
// CTRL mode switched: leaving it selects every marked row; entering it clears every mark and
// marks the selected unplaced rows. The check box follows.
void ToggleBoxConnectCtrlMode(HWND dialog, HWND list, int checkId);

// The colours of a row: its state, whether it is the placeholder row, the point being replaced,
// marked, unplaced.
struct BoxTerminalRowState {
  bool selected = false, focused = false, placeholder = false, replaced = false;
  bool marked = false, unplaced = false;
};
struct BoxTerminalRowColours {
  COLORREF text, background;
};
BoxTerminalRowColours BoxTerminalRowColour(const BoxTerminalRowState& row);
// The texts of the columns from the fourth on for a marked row or the point being replaced
// (nullptr: the row's own texts).
const char* BoxTerminalRowTail(const BoxTerminalRowState& row);
// WM_DRAWITEM of the list (other controls are ignored); replaced is the point being replaced or -1.
void DrawBoxTerminalListItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int replaced);
// The right-click menu: its items and whether they are enabled, built for the current state.
HMENU BuildBoxTerminalListMenu(HWND dialog);
void BoxTerminalListPopupMenu(HWND dialog);
// The list's WM_NOTIFY: item changed, Delete, double click, right click, Ctrl+A. 1 when handled.
int BoxTerminalListNotify(HWND dialog, const NMHDR* notification, ListControlDesc* desc);
// Selects and focuses a row as a filler of the list does: the list's own selection handling
// (the CTRL mode's marks, OK) does not run for it.
void SelectBoxTerminalRowQuietly(HWND list, int row);

// The maker database of the current device's type: its logo on button 4104 and its properties
// (4103), as the box and new-device dialogs show them.
void DrawDeviceDialogMakerLogo(HWND dialog);
void ShowDeviceDialogMakerProperties(HWND dialog);

// "DobozKapocsBox" for the current device: IDOK (outcome 3, the chosen points marked) or 0.
int ShowBoxTerminalListDialog();

}  // namespace schemora

extern "C" INT_PTR CALLBACK BoxTerminalListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
