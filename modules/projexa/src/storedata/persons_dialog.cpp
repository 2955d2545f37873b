// "PecsetDialogBox" of the project manager: the eight persons of the facility header, each with a
// history in "PlansName.Ini" (see store_data.h).
#include <string.h>

#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/project/project_store.h"
#include "core/dialog_support.h"
#include "core/projexa_state.h"
#include "records/ond.h"
#include "storedata/store_data.h"

namespace projexa {

namespace {

constexpr char kHistoryFile[] = "PlansName.Ini";
constexpr int kOwnerControl = 2051;
constexpr int kNameSize = 31;
constexpr int kRemoveFirst = 32201;
constexpr int kAddFirst = 32301;
constexpr int kHelpContext = 101;

// The person combos, their fields of the facility header (byte offsets) and history sections.
struct PersonCombo {
  int control;
  size_t offset;
  const char* section;
};
const PersonCombo kPersons[8] = {
    {2052, 219, "Boss"},       {2053, 157, "FirstDesigner"}, {2054, 126, "Controller"},
    {2055, 188, "Editor"},     {32105, 250, "Project_5"},    {32106, 281, "Project_6"},
    {32107, 312, "Project_7"}, {32108, 343, "Project_8"},
};
constexpr size_t kOwnerOffset = 84;

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

char* HeaderField(size_t offset) { return reinterpret_cast<char*>(&common::Stores().header) + offset; }

void ShowField(HWND dialog, int control, size_t offset) {
  char text[kNameSize + 1] = {0};
  memcpy(text, HeaderField(offset), kNameSize);
  SetDlgItemTextA(dialog, control, text);
}

void InitDialog(HWND dialog) {
  SendDlgItemMessageA(dialog, kOwnerControl, CB_LIMITTEXT, 30, 0);
  for (const PersonCombo& p : kPersons) {
    SendDlgItemMessageA(dialog, p.control, CB_LIMITTEXT, 30, 0);
    LoadComboHistory(dialog, p.control, p.section, kHistoryFile);
  }
  const Ond* ond = TheOnd();
  const BOOL edit = ond && ond->project_writable ? TRUE : FALSE;
  for (int i = 0; i < 8; ++i) {
    EnableWindow(GetDlgItem(dialog, kPersons[i].control), edit);
    EnableWindow(GetDlgItem(dialog, kRemoveFirst + i), edit);
    EnableWindow(GetDlgItem(dialog, kAddFirst + i), edit);
  }
  EnableWindow(GetDlgItem(dialog, IDOK), edit);
  ShowField(dialog, kOwnerControl, kOwnerOffset);
  for (const PersonCombo& p : kPersons) ShowField(dialog, p.control, p.offset);
  SetModulRc(Resources());
  ToolTipSet& tips = Tips();
  memset(&tips, 0, sizeof tips);
  for (int i = 0; i < 8; ++i) {
    SetToolTipWindow(&tips, dialog, kRemoveFirst + i, 15002, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&tips, dialog, kAddFirst + i, 15001, TOOLTIP_SOURCE_MODULE);
  }
}

// Every person whose text differs byte for byte from the header's field replaces it.
void TakePersons(HWND dialog) {
  for (const PersonCombo& p : kPersons) {
    char text[kNameSize] = {0};
    GetDlgItemTextA(dialog, p.control, text, sizeof text);
    char* field = HeaderField(p.offset);
    if (memcmp(text, field, kNameSize) == 0) continue;
    memset(field, 0, kNameSize);
    memcpy(field, text, strnlen(text, kNameSize - 1));
    State().personsChanged = true;
  }
}

INT_PTR Command(HWND dialog, int id) {
  if (id >= kRemoveFirst && id < kRemoveFirst + 8) {
    int changed = 0;
    const PersonCombo& p = kPersons[id - kRemoveFirst];
    DeleteComboTextFromHistory(dialog, p.control, p.section, kHistoryFile, kNameSize, &changed);
    return 1;
  }
  if (id >= kAddFirst && id < kAddFirst + 8) {
    int changed = 0;
    const PersonCombo& p = kPersons[id - kAddFirst];
    AddComboTextToHistory(dialog, p.control, p.section, kHistoryFile, kNameSize, &changed);
    return 1;
  }
  if (id == IDOK) {
    TakePersons(dialog);
    EndDialog(dialog, 1);
    return 1;
  }
  if (id == IDCANCEL) {
    EndDialog(dialog, 0);
    return 1;
  }
  return 0;
}

}  // namespace

INT_PTR RunPersonsDialog(HWND owner) {
  return DialogBoxParamA(Resources(), "PecsetDialogBox", owner, PecsetPersonsDlg, 0);
}

}  // namespace projexa

INT_PTR CALLBACK PecsetPersonsDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace projexa;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam));
    case WM_HELP:
      OpenHelpAt(dialog, kHelpContext);
      return 1;
    default:
      FeedToolTips(&Tips(), dialog, message, wParam, lParam);
      return 0;
  }
}
