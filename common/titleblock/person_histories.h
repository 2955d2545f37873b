// The person combos of the two names dialogs (a plan's own names "EgyediPecsetDialogBox" and the
// facility's persons "PecsetDialogBox"): the boss, the first designer, the controller, the editor
// and the four further names, each with its history in a section of "PlansName.Ini" and a remove
// and an add button beside it.
#pragma once

#include <windows.h>

struct ToolTipSet;

namespace common {

constexpr int kPersonCombos = 8;
constexpr int kPersonNameSize = 31;  // a person's field, its NUL included
// The designer's (owner's) combo above the eight, which has no history.
constexpr int kPersonDesignerCombo = 2051;

// The control of person combo i (0..7).
int PersonComboControl(int i);
// Opens the combos: their texts limited to 30 characters, the eight histories loaded, the remove
// and add buttons enabled when `writable` and given their tooltips.
void OpenPersonHistories(HWND dialog, bool writable, ToolTipSet* tips);
// A click of a remove or add button: the combo's text taken out of or added to its history;
// false for any other control.
bool OnPersonHistoryButton(HWND dialog, int id);

}  // namespace common
