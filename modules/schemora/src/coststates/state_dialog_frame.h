// What the construction-state dialogs share: the row colours and the two state columns of a row,
// the state switches and colour buttons, the state choice, the placement from the stored point and
// size, and the pending-state operations over rows of any kind.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <string>

#include <hubrix/tooltips.h>

#include "common/lists/list_control.h"
#include "change_summary.h"
#include "state_codes.h"

namespace schemora {

enum CostLoadStatus : uint8_t { kCostNotLoaded = 0, kCostLoaded = 1, kCostErroneous = 2 };

// One row's states as the operations see them.
struct CostRowStates {
  uint8_t status;    // only loaded rows change
  uint8_t current;
  uint8_t* pending;
  bool marked = false;  // to be written even with its state unchanged (a terminal's repaint mark)
};

// The pending-state operations: new := chosen (set) or new := current (reset) on a loaded row;
// true when the row changed.
bool SetPendingState(const CostRowStates& row, int chosen);
bool ResetPendingState(const CostRowStates& row);

// The background of a loaded row: its current state's colour when that state is painted, else the
// window colour.
COLORREF CostRowBackground(const CostCodeSettings& s, int current);

// Columns 0 (the current state's word, none for state 0) and 1 (the new state's icon and, 20
// pixels further, its word, when it differs) of a row, in the column rectangles given.
void DrawCostStateCells(HDC dc, HBITMAP icons, int iconHeight, RECT col0, RECT col1, int current, int pending,
                        bool selected, bool deviceList, COLORREF text);

// The show and paint check boxes, the colour buttons' enabled state, the state choice 10410.
void ShowCostStateSwitches(HWND dialog, const CostCodeSettings& s);
void FillCostStateChoice(HWND dialog, int chosen);
// A show (32101..) or paint (32201..) check box or colour button (32301..) of the command id:
// the state, or -1.
int CostSwitchState(int controlId, int base);
// The owner-drawn colour swatch of a colour button.
void DrawCostColourButton(const DRAWITEMSTRUCT* item, COLORREF colour, bool pressed);

// Nothing while any of the four is unset; else the point is kept on the virtual screen and the
// window is moved and sized; the controls follow the new size.
void LayoutCostCodeDialog(HWND dialog, const CostDialogPlace& place);
// The controls after a size change: buttons on the bottom line, the status line between 2082 and
// 2, the two scope boxes at the top, the main frame and list below them.
void LayoutCostCodeControls(HWND dialog);

// A status line text (control 1670).
void SetCostStatus(HWND dialog, const char* text);

// The item data of a row of a list view, -1 without the row.
LPARAM CostListItemData(HWND list, int item);
void RedrawCostListItem(HWND list, int item);
// The default-size item 397 and a separator at the top of the system menu.
void InsertCostDefaultSizeItem(HWND dialog);
// WM_MOVE and WM_SIZE into the dialog's point and size (WM_SIZE lays the controls out again);
// false for other messages.
bool TrackCostDialogPlace(HWND dialog, UINT message, CostDialogPlace& place);

// The window rectangle and the column widths of the three lists of a dialog, taken at its first
// opening after the module was loaded; the system menu's default size puts them back.
struct CostDialogDefaults {
  bool taken = false;
  RECT window{};
  int32_t widths[3][18] = {};
};
void TakeCostDialogDefaults(HWND dialog, CostDialogDefaults& d, const int32_t* const widths[3]);
void RestoreCostDialogDefaults(HWND dialog, const CostDialogDefaults& d, HWND lists[3], ListControlDesc* descs[3]);

// What the shared handlers need of a dialog's rows, by their index in the dialog's row data (the
// item data of the list's rows).
struct CostRowsView {
  int (*count)();
  CostRowStates (*row)(int index);  // a row that is not an element row reads as not loaded
  bool (*listed)(int index);
  // The row index of a list row's item data, -1 for none; without it the item data is the index.
  int (*itemIndex)(LPARAM item) = nullptr;
};

// The window parts of one state dialog: the main list, the icon strip, the colour dialog's
// state, the tooltips and the default size.
struct CostDialogWindow {
  HWND list = nullptr;
  HBITMAP icons = nullptr;
  int iconHeight = 16;
  bool colourOpen = false;
  ToolTipSet tips{};
  CostDialogDefaults defaults;
  int helpTopic = 0;
  CostDialogKind kind = kCostDevices;
  ListControlDesc* descs[3] = {};  // lists 1651, 10402 and 10201
  // Set once the opening placed the dialog: a move or size before that (the window's creation) is
  // the template's, not the user's, and would overwrite the stored place the opening lays out.
  bool placed = false;
};

// The row index of a list row's item data through the view, -1 when it names no row.
int CostRowOfItem(const CostRowsView& v, LPARAM item);
// Buttons 2061, 2063, 1 and 1828 over the listed loaded rows and the selection (2063 and 1 also
// for a marked row).
void UpdateCostButtons(HWND dialog, const CostDialogWindow& w, const CostRowsView& v);
// Set (new := chosen) or reset on every row of the list or on the selected ones; a chosen state
// outside 0..4 beeps. Only changed rows are redrawn.
void OperateCostRows(HWND dialog, const CostDialogWindow& w, const CostRowsView& v, bool set, bool selectedOnly);
// The controls every state dialog has: the set and reset buttons, the state choice, the show and
// paint switches and the colour buttons. refill is called after a show switch changed. False for
// other controls.
bool CostCommonCommand(HWND dialog, int id, int code, CostDialogWindow& w, const CostRowsView& v,
                       void (*refill)(HWND));
// The main list's notifications: selection changes, double click, Insert and Delete.
bool CostListNotify(HWND dialog, const NMHDR* h, CostDialogWindow& w, const CostRowsView& v);
// The messages every state dialog answers alike (help, tooltips, move and size, the default size,
// the main list's row height); true when handled, with the result in *result.
INT_PTR CostCommonMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, CostDialogWindow& w);
// WM_DESTROY: the tooltips destroyed, the three lists closed with their widths stored.
void CloseCostDialogWindow(HWND dialog, CostDialogWindow& w);
// Apply's summary box over the counters: true when its OK asks for the write; its cancel ends the
// dialog (result 1) without writing or storing the settings, back (7) changes nothing.
bool ConfirmCostApply(HWND dialog, const CostChangeCounters& counters, int titleId, int helpTopic);
// The tooltips of the colour buttons.
void InitCostTooltips(HWND dialog, CostDialogWindow& w);
// Runs a state dialog from its command: the toolbar button pressed, "SorLec" loaded for the rows,
// the dialog modal on the host's main window, then the toolbar released.
void RunCostDialog(int command, const char* templateName, DLGPROC procedure, CostDialogWindow& w);

// A central-library text, or the default.
std::string CostCentralText(int id, const char* fallback);
// The status line after an apply: text 629 and the count; with failures also how many were not
// written and the first of them.
std::string CostApplyStatus(int written, int failed, const std::string& firstFailure);

}  // namespace schemora
