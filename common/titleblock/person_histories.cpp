/*
 * Ties eight name combos to their own sections of one history file. One table drives both phases:
 * OpenPersonHistories goes through it to limit and fill the combos and to set up their buttons,
 * and OnPersonHistoryButton later turns a button id back into a row of it. The designer combo only
 * gets the length limit.
 */
#include "common/titleblock/person_histories.h"

#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"

namespace common {
namespace {

constexpr char kHistoryFile[] = "PlansName.Ini";
// Button ids run in step with the rows of kCombos: 32201 to 32208 remove, 32301 to 32308 add.
constexpr int kRemoveFirst = 32201;
constexpr int kAddFirst = 32301;
constexpr int kRemoveTooltip = 15002;
constexpr int kAddTooltip = 15001;

struct PersonCombo {
  int control;
  const char* section;
};
// Row order matters, since a button finds its combo by position: id 32203 gives index 2, so
// control 2054 and section "Controller".
const PersonCombo kCombos[kPersonCombos] = {
    {2052, "Boss"},       {2053, "FirstDesigner"}, {2054, "Controller"}, {2055, "Editor"},
    {32105, "Project_5"}, {32106, "Project_6"},    {32107, "Project_7"}, {32108, "Project_8"},
};

}  // namespace

int PersonComboControl(int i) { return kCombos[i].control; }

void OpenPersonHistories(HWND dialog, bool writable, ToolTipSet* tips) {
  SendDlgItemMessageA(dialog, kPersonDesignerCombo, CB_LIMITTEXT, kPersonNameSize - 1, 0);
  for (const PersonCombo& c : kCombos) {
    SendDlgItemMessageA(dialog, c.control, CB_LIMITTEXT, kPersonNameSize - 1, 0);
    LoadComboHistory(dialog, c.control, c.section, kHistoryFile);
  }
  for (int i = 0; i < kPersonCombos; ++i) {
    EnableWindow(GetDlgItem(dialog, kRemoveFirst + i), writable ? TRUE : FALSE);
    EnableWindow(GetDlgItem(dialog, kAddFirst + i), writable ? TRUE : FALSE);
  }
  for (int i = 0; i < kPersonCombos; ++i) {
    SetToolTipWindow(tips, dialog, kRemoveFirst + i, kRemoveTooltip, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(tips, dialog, kAddFirst + i, kAddTooltip, TOOLTIP_SOURCE_MODULE);
  }
}

bool OnPersonHistoryButton(HWND dialog, int id) {
  // Filled by the history calls but not passed on to the caller.
  int changed = 0;
  if (id >= kRemoveFirst && id < kRemoveFirst + kPersonCombos) {
    const PersonCombo& c = kCombos[id - kRemoveFirst];
    DeleteComboTextFromHistory(dialog, c.control, c.section, kHistoryFile, kPersonNameSize, &changed);
    return true;
  }
  if (id >= kAddFirst && id < kAddFirst + kPersonCombos) {
    const PersonCombo& c = kCombos[id - kAddFirst];
    AddComboTextToHistory(dialog, c.control, c.section, kHistoryFile, kPersonNameSize, &changed);
    return true;
  }
  return false;
}

}  // namespace common
