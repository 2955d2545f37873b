// The individual names dialog "EgyediPecsetDialogBox": the plan's own staff names and the four
// further title texts, and whether they replace the facility's or the field's texts in the title
// block. It edits a copy of the stamp dialog's names block and hands it back with OK.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/tooltips.h>

#include "common/base/module_state.h"
#include "common/titleblock/dialog_support.h"
#include "common/titleblock/person_histories.h"
#include "common/titleblock/stamp_dialogs.h"
#include "records/ond.h"

namespace common {
namespace {

// Runs the names dialog on two copies of the stamp dialog's names block: namesOpened stays as the
// reference and namesWorking takes the edits. EgyediPecsetDlgProc passes the start and the
// commands on to OnInitDialog and OnCommand; an edit goes into namesWorking, and UpdateOk then
// compares it with namesOpened. Only IDOK writes the result back, after ConfirmStampNames has
// settled the flags. The copies and the tooltip set are shared state, not kept per window, so the
// code serves one open dialog at a time.
constexpr int kHelpButton = 2082;
constexpr int kHelpContext = 305;
constexpr int kNameSize = kPersonNameSize;

// The fields of the eight person combos (PersonComboControl) in the names block.
struct NameCombo {
  int control;
  size_t offset;
};
// The stride 31 must equal the row size of further, since BindStampChangeTexts reads the same rows
// as further[0] to further[3]. kNamesFurther + 2, for example, edits the text 62 bytes into that
// array. The designer has no row here, so OnNameChange never writes that name.
const NameCombo kCombos[kPersonCombos] = {
    {kNamesBoss, offsetof(StampNamesBlock, boss)},
    {kNamesFirstDesigner, offsetof(StampNamesBlock, first_designer)},
    {kNamesController, offsetof(StampNamesBlock, controller)},
    {kNamesEditor, offsetof(StampNamesBlock, editor)},
    {kNamesFurther, offsetof(StampNamesBlock, further) + 0 * 31},
    {kNamesFurther + 1, offsetof(StampNamesBlock, further) + 1 * 31},
    {kNamesFurther + 2, offsetof(StampNamesBlock, further) + 2 * 31},
    {kNamesFurther + 3, offsetof(StampNamesBlock, further) + 3 * 31},
};

ToolTipSet& Tips() {
  static ToolTipSet tips;
  return tips;
}

char* FieldOf(StampNamesBlock& block, size_t offset) { return reinterpret_cast<char*>(&block) + offset; }

void CopyName(char* field, const char* text, size_t width) { CopyTextField(field, kNameSize, text, width); }

void ShowText(HWND dialog, int control, const char* field) {
  // One byte more than the field, so a name that fills it to the last byte is still terminated.
  char text[kNameSize + 1] = {0};
  memcpy(text, field, kNameSize);
  SetDlgItemTextA(dialog, control, text);
}

void ShowBoxes(HWND dialog, int flags) {
  CheckDlgButton(dialog, kNamesFacility, (flags & 2) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kNamesField, (flags & 4) ? BST_CHECKED : BST_UNCHECKED);
}

void UpdateOk(HWND dialog) {
  const StampDialogState& s = StampDialog();
  UpdateStampNamesOkButton(dialog, s.namesWorking, s.namesOpened);
}

// A name combo's edit change or selection change: the text goes into its field.
void OnNameChange(HWND dialog, const NameCombo& combo, int code) {
  char text[kNameSize] = {0};
  if (!ComboChangeText(dialog, combo.control, code, text, sizeof text)) return;
  CopyName(FieldOf(StampDialog().namesWorking, combo.offset), text, sizeof text);
  UpdateOk(dialog);
}

void OnInitDialog(HWND dialog) {
  StampDialogState& s = StampDialog();
  s.namesOpened = s.working.names;
  s.namesWorking = s.working.names;
  // An empty designer marks a block without names of its own.
  if (!s.namesOpened.designer[0]) {
    PrefillStampNames(s.namesWorking);
    // What the dialog shows for an empty block is what the title block shows already: it counts
    // as the block as opened, so OK needs a change of the user's.
    s.namesOpened = s.namesWorking;
  }
  const Ond* ond = Module().ond;
  const BOOL writable = ond && ond->project_writable ? TRUE : FALSE;
  ToolTipSet& tips = Tips();
  // The set is static and keeps the values of an earlier dialog, so it is cleared before
  // OpenPersonHistories gets it.
  memset(&tips, 0, sizeof tips);
  OpenPersonHistories(dialog, writable, &tips);
  for (int id = kNamesBoss; id <= kNamesEditor; ++id) EnableWindow(GetDlgItem(dialog, id), writable);
  for (int id = kNamesFurther; id <= kNamesFurther + 4; ++id) EnableWindow(GetDlgItem(dialog, id), writable);
  ShowText(dialog, kNamesDesigner, s.namesWorking.designer);
  for (NameCombo c : kCombos) ShowText(dialog, c.control, FieldOf(s.namesWorking, c.offset));
  ShowBoxes(dialog, s.namesWorking.flags);
  // In either branch above both copies are equal by now, so OK starts disabled.
  UpdateOk(dialog);
}

void OnCommand(HWND dialog, WPARAM wParam) {
  StampDialogState& s = StampDialog();
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  for (const NameCombo& c : kCombos)
    if (id == c.control) {
      OnNameChange(dialog, c, code);
      return;
    }
  if (OnPersonHistoryButton(dialog, id)) return;
  switch (id) {
    case kNamesFacility:
    case kNamesField:
      // The flags lead and the boxes follow: a click on the facility box turns 7 into 5, and a
      // second click turns it back into 7.
      s.namesWorking.flags ^= id == kNamesFacility ? 2 : 4;
      ShowBoxes(dialog, s.namesWorking.flags);
      UpdateOk(dialog);
      return;
    case IDOK:
      // Has to run before the copy, so that the stamp dialog receives the settled flags.
      ConfirmStampNames(s.namesWorking);
      s.working.names = s.namesWorking;
      EndDialog(dialog, 1);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case kHelpButton: OpenRegisterHelp(dialog, kHelpContext); return;
    default: return;
  }
}

}  // namespace

void PrefillStampNames(StampNamesBlock& block) {
  const Ond* ond = Module().ond;
  if (!ond) return;
  CopyName(block.designer, ond->user_name, sizeof ond->user_name);
  CopyName(block.boss, ond->boss, sizeof ond->boss);
  CopyName(block.first_designer, ond->first_designer, sizeof ond->first_designer);
  CopyName(block.controller, ond->controller, sizeof ond->controller);
  CopyName(block.editor, ond->editor, sizeof ond->editor);
  // 7 sets the in-use bit 1 and both replace bits, so both boxes come up checked.
  if (block.designer[0] && block.boss[0] && block.first_designer[0] && block.controller[0]) block.flags = 7;
}

void ConfirmStampNames(StampNamesBlock& block) {
  // Bit 1 follows from bits 2 and 4: flags 4 become 5 and the names stay, while flags 1 become 0
  // and the staff names are wiped. The empty designer then makes the next OnInitDialog prefill the
  // block again.
  if (block.flags & 6) {
    block.flags |= 1;
    return;
  }
  block.flags &= ~1;
  memset(block.designer, 0, sizeof block.designer);
  memset(block.reserved_35, 0, sizeof block.reserved_35);
  memset(block.controller, 0, sizeof block.controller);
  memset(block.first_designer, 0, sizeof block.first_designer);
  memset(block.editor, 0, sizeof block.editor);
  memset(block.boss, 0, sizeof block.boss);
}

}  // namespace common

INT_PTR CALLBACK EgyediPecsetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      common::OnInitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      common::OnCommand(dialog, wParam);
      return TRUE;
    case WM_HELP:
      common::OpenRegisterHelp(dialog, common::kHelpContext);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&common::Tips(), dialog, wParam, lParam);
      // FALSE leaves the cursor itself to the default handling.
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&common::Tips(), dialog);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&common::Tips(), dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

void UpdateStampNamesOkButton(HWND dialog, StampNamesBlock working, StampNamesBlock opened) {
  // A zero result is taken to mean that the blocks differ, whatever the function's name suggests.
  const bool differs = IsDifferenceInThis(&working, &opened, sizeof(StampNamesBlock)) == 0;
  // The editor and the four further texts may stay empty.
  const bool complete = working.designer[0] && working.boss[0] && working.first_designer[0] && working.controller[0];
  EnableWindow(GetDlgItem(dialog, IDOK), differs && complete ? TRUE : FALSE);
}
