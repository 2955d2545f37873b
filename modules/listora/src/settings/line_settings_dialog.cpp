// The line settings of a text list.
#include "settings/line_settings_dialog.h"

#include <stdint.h>
#include <string.h>

#include <htmlhelp.h>

#include <drawcore.h>
#include <drawcore/dialogs.h>
#include <hubrix/messages.h>

#include "base/listora_module.h"
#include "common/base/dialog_values.h"
#include "store/list_state.h"

namespace listora {
namespace {

// Edits the line count and form feed of one text list in a small modal dialog. ListaSorSetDlg
// fills the single static working copy from two byte offsets in the list state, the dialog
// procedure and its helpers change only that copy, and the pair goes back into the list state
// after OK. Cancel therefore needs no undo. Since the copy is shared, only one such dialog can be
// open at a time.
constexpr int kLineSettingsHelpTopic = 101;
constexpr int kLineSettingsHelpButton = 2082;
constexpr int kLineSettingsUnitText = 154;
constexpr UINT_PTR kLineSettingsSpinTimer = 32000;
constexpr int kLinesEditLimit = 8;

void ShowLineSettingsHelp() {
  HtmlHelpA(GetDesktopWindow(), Shell().helpPath, HH_HELP_CONTEXT, kLineSettingsHelpTopic);
}

void InitLineSettings(HWND dialog) {
  LineSettingsWork& w = LineSettings();
  DialogBoxPontraIgazit(dialog, &w.place);
  char unit[sizeof w.unit] = {0};
  // The default unit text stays when no system text is found. The buffer holds 6 bytes, so a unit
  // has at most 5 characters and the last byte is forced to zero.
  if (VrSysString(kLineSettingsUnitText, unit, sizeof unit) > 0 && unit[0]) {
    memcpy(w.unit, unit, sizeof w.unit);
    w.unit[sizeof w.unit - 1] = 0;
  }
  SendDlgItemMessageA(dialog, kLinesEdit, EM_LIMITTEXT, kLinesEditLimit, 0);
  SetDlgItemIntWithSpin(dialog, kLinesEdit, kLinesUp, kLinesDown, kMinListLines, kMaxListLines, &w.lines, w.unit, 0,
                        1);
  CheckDlgButton(dialog, kFormFeedBox, w.formFeed ? BST_CHECKED : BST_UNCHECKED);
}

void StepLines(HWND dialog, int delta) {
  LineSettingsWork& w = LineSettings();
  SpinDlgItemIntUnit(dialog, kLinesEdit, delta, kMinListLines, kMaxListLines, &w.lines, w.unit);
  // The spin buttons are set again after each step, since the new value may have reached or left
  // 10 or 256, the ends of the range.
  EnableSpinButtonsByRange(dialog, kLinesUp, kLinesDown, kMinListLines, kMaxListLines, w.lines);
}

void LineSettingsCommand(HWND dialog, WPARAM wParam) {
  LineSettingsWork& w = LineSettings();
  switch (LOWORD(wParam)) {
    case kLinesEdit:
      // Typed text goes into the working copy at once, limited to the range, so the buttons can
      // follow the typing.
      GetDlgItemIntUnitClamped(dialog, wParam, kMinListLines, kMaxListLines, &w.lines, w.unit);
      EnableSpinButtonsByRange(dialog, kLinesUp, kLinesDown, kMinListLines, kMaxListLines, w.lines);
      return;
    case kLinesDown: StepLines(dialog, -1); return;
    case kLinesUp: StepLines(dialog, 1); return;
    case kFormFeedBox:
      w.formFeed = w.formFeed ? 0 : 1;
      CheckDlgButton(dialog, kFormFeedBox, w.formFeed ? BST_CHECKED : BST_UNCHECKED);
      return;
    case kLineSettingsHelpButton: ShowLineSettingsHelp(); return;
    case IDOK:
      // The typed text counts even when the edit still has the focus.
      StepLines(dialog, 0);
      EndDialog(dialog, 1);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    default: return;
  }
}

}  // namespace

LineSettingsWork& LineSettings() {
  static LineSettingsWork work;
  return work;
}

}  // namespace listora

using namespace listora;

int ListaSorSetDlg(HWND dialog, int buttonId, size_t linesOffset, size_t formFeedOffset) {
  // Both 4-byte values must lie wholly inside ListState: with a size of 400, offset 396 is the
  // last one accepted, and 397 returns 0 before anything is read.
  if (linesOffset + sizeof(int32_t) > sizeof(ListState) || formFeedOffset + sizeof(int32_t) > sizeof(ListState))
    return 0;
  LineSettingsWork& w = LineSettings();
  // Clears what the previous list left in the static copy, including the unit text, before the new
  // values are loaded.
  w = LineSettingsWork();
  RECT button = {0, 0, 0, 0};
  // If the button does not exist, the rectangle stays zero and the place is the screen's top left
  // corner.
  if (HWND b = GetDlgItem(dialog, buttonId)) GetWindowRect(b, &button);
  w.place = {button.left, button.top};
  w.lines = ListStateIntAt(State(), linesOffset);
  // Any nonzero stored value is worked on as 1, so a stored 5 counts as different below and is
  // replaced by 1 on OK.
  w.formFeed = ListStateIntAt(State(), formFeedOffset) ? 1 : 0;
  // Cancel gives 0 and a dialog that can't be created gives -1; both leave the list state alone.
  if (DialogBoxParamA(Resources(), "ListaSorSet", dialog, ListaSorSetDlgProc, 0) != 1) return 0;
  ListState& s = State();
  // OK without a difference, such as 80 lines and form feed 1 before and after, returns 0 and does
  // not mark the state as changed.
  if (w.lines == ListStateIntAt(s, linesOffset) && w.formFeed == ListStateIntAt(s, formFeedOffset)) return 0;
  SetListStateIntAt(s, linesOffset, w.lines);
  SetListStateIntAt(s, formFeedOffset, w.formFeed);
  s.marker = kStateChanged;
  return 1;
}

INT_PTR CALLBACK ListaSorSetDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: InitLineSettings(dialog); return TRUE;
    case WM_COMMAND: LineSettingsCommand(dialog, wParam); return TRUE;
    case WM_HELP: ShowLineSettingsHelp(); return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // The two spin buttons are owner-drawn: 1 asks for the up button and 2 for the down button.
      // Other items are left to the default handling.
      if (static_cast<int>(item->CtlID) == kLinesUp) CheckIncrementButton(item, 1, dialog);
      else if (static_cast<int>(item->CtlID) == kLinesDown) CheckIncrementButton(item, 2, dialog);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kLineSettingsSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_DESTROY: KillTimer(dialog, kLineSettingsSpinTimer); return FALSE;
    default: return FALSE;
  }
}
