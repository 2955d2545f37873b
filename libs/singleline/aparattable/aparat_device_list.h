// The device list of the main apparatus tables, "MainAparatListBox": the field's device rows
// filtered by table group, sign group or mounting place and by whether they have a text, assigned
// to a table group A..Z one by one (a click on a row) or in bulk, and their texts edited. OK writes
// the changed rows into the device records; Cancel gives every row back as it was.
#pragma once

#include <windows.h>

#include <vector>

#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"

namespace linova {

constexpr int kAparatListControl = 1651;
constexpr int kAssignAllButton = 2061, kAssignWithTextButton = 1828, kClearGroupsButton = 2063;

// The dialog's state, kept while the module stays loaded.
struct AparatListState {
  int filterGroup = 0;   // 0 all, 1..26 = A..Z: rows of another group hidden (rows without one stay)
  int assignGroup = 0;   // 0..25, the group a click and the buttons give
  int filterMode = 0;    // 0 all, 1 sign group, 2 place
  int signGroup = 0;     // the level-2 element of the chosen sign group (mode 1)
  int place = 0;         // the chosen mounting place (mode 2)
};
AparatListState& AparatList();

// Whether a row is listed: hidden without a text while "IsListNoText" is on, hidden in another
// group than the filter group, then by the filter mode.
bool IsRowListed(const MainAparatRow& row, const AparatListState& list, const AparatTableModSettings& mod);
// The listed rows' indices, in row order.
std::vector<int> ListedAparatRows();

// The buttons over the listed rows: 2061 gives each the assignment group; 1828 each that has a
// text; 2063 clears the group of each in the filter group, or of each when no filter group is set.
void AssignRowsToGroup(int button);
// 1828 while some listed row without a group has a text; 2061 while some listed row has no group;
// 2063 while some listed row has one.
struct AparatAssignButtons {
  bool withText = false, all = false, clear = false;
};
AparatAssignButtons AparatAssignButtonsState();
// A click on a row outside its text column: assigned to the assignment group, or taken out of it
// when it is in it already.
void ToggleAparatRowAssignment(int row);

// The dialog over the owner: OK (1) leaves the rows written; Cancel (0) gives the rows back as
// they were when it opened.
int OpenMainAparatList(HWND owner);
INT_PTR CALLBACK MainAparatListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova
