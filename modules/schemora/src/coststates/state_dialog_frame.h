// What the construction-state dialogs share: the row colours and the two state columns of a row,
// the state switches and colour buttons, the state choice, the placement from the stored point and
// size, and the pending-state operations over rows of any kind.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/lists/list_control.h"
#include "state_codes.h"

namespace schemora {

enum CostLoadStatus : uint8_t { kCostNotLoaded = 0, kCostLoaded = 1, kCostErroneous = 2 };

// One row's states as the operations see them.
struct CostRowStates {
  uint8_t status;    // only loaded rows change
  uint8_t current;
  uint8_t* pending;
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

}  // namespace schemora
