// "PecsetDialogBox" of the project manager: the eight persons of the facility header, each with a
// history in "PlansName.Ini" (see store_data.h).
#include <string.h>

#include <hubrix/tooltips.h>

#include "common/project/project_store.h"
#include "common/titleblock/person_histories.h"
#include "core/dialog_support.h"
#include "core/projexa_state.h"
#include "records/ond.h"
#include "storedata/store_data.h"

namespace projexa {

namespace {

constexpr int kOwnerControl = common::kPersonDesignerCombo;
constexpr int kNameSize = common::kPersonNameSize;
constexpr int kHelpContext = 101;

// The fields of the person combos (common::PersonComboControl) in the facility header (byte offsets).
constexpr size_t kPersonOffsets[common::kPersonCombos] = {219, 157, 126, 188, 250, 281, 312, 343};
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
  const Ond* ond = TheOnd();
  const BOOL edit = ond && ond->project_writable ? TRUE : FALSE;
  SetModulRc(Resources());
  ToolTipSet& tips = Tips();
  memset(&tips, 0, sizeof tips);
  common::OpenPersonHistories(dialog, edit, &tips);
  for (int i = 0; i < common::kPersonCombos; ++i) EnableWindow(GetDlgItem(dialog, common::PersonComboControl(i)), edit);
  EnableWindow(GetDlgItem(dialog, IDOK), edit);
  ShowField(dialog, kOwnerControl, kOwnerOffset);
  for (int i = 0; i < common::kPersonCombos; ++i) ShowField(dialog, common::PersonComboControl(i), kPersonOffsets[i]);
}

// Every person whose text differs byte for byte from the header's field replaces it.
void TakePersons(HWND dialog) {
  for (int i = 0; i < common::kPersonCombos; ++i) {
    char text[kNameSize] = {0};
    GetDlgItemTextA(dialog, common::PersonComboControl(i), text, sizeof text);
    char* field = HeaderField(kPersonOffsets[i]);
    if (memcmp(text, field, kNameSize) == 0) continue;
    memset(field, 0, kNameSize);
    memcpy(field, text, strnlen(text, kNameSize - 1));
    State().personsChanged = true;
  }
}

INT_PTR Command(HWND dialog, int id) {
  if (common::OnPersonHistoryButton(dialog, id)) return 1;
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
