// The table kind box of command 13503.
#include "table_kind_dialog.h"

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>

#include "base/chartix_state.h"
#include "libs/drawmodule/module_window.h"
#include "module_frame.h"

namespace chartix {
namespace {

// Runs a modal box with two radio buttons and hands the chosen kind back to the caller.
// ChooseTableKind, the dialog procedure and ShowKindChoice share one static KindChoice: it is
// seeded before the box opens, changed by each radio click and copied to the caller only after OK.
// The two texts are loaded at WM_INITDIALOG, before the first ShowKindChoice needs them.
constexpr int kDeviceTablesRadio = 22001;
constexpr int kCableTablesRadio = 22002;
constexpr int kChoiceText = 1811;
constexpr int kHelpContext = 102;

struct KindChoice {
  int kind = kDeviceTables;
  std::string deviceText, cableText;
};
KindChoice& TableKindChoice() {
  static KindChoice choice;
  return choice;
}

void ShowKindChoice(HWND dialog) {
  const KindChoice& c = TableKindChoice();
  CheckDlgButton(dialog, kDeviceTablesRadio, c.kind == kDeviceTables ? BST_CHECKED : BST_UNCHECKED);
  // Any kind other than kDeviceTables counts as the cable choice, so one of the two buttons is
  // checked whatever the value.
  CheckDlgButton(dialog, kCableTablesRadio, c.kind == kDeviceTables ? BST_UNCHECKED : BST_CHECKED);
  SetDlgItemTextA(dialog, kChoiceText, (c.kind == kDeviceTables ? c.deviceText : c.cableText).c_str());
}

// A text of the resource library cut to its room.
std::string CutKindText(int id, const char* fallback, size_t room) {
  std::string text = ResourceText(id, fallback);
  if (text.size() > room) text.resize(room);
  return text;
}

}  // namespace

INT_PTR CALLBACK TableKindDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // The literals are split after \xe1 because a hex escape would otherwise swallow the
      // following b as another hex digit.
      TableKindChoice().deviceText = CutKindText(160, "K\xe9sz\xfcl\xe9k t\xe1" "bl\xe1zatok kezel\xe9se be\xe1ll\xedtva...", 41);
      TableKindChoice().cableText = CutKindText(161, "K\xe1" "bel t\xe1" "bl\xe1zatok kezel\xe9se be\xe1ll\xedtva...", 38);
      ShowKindChoice(dialog);
      return TRUE;
    case WM_HELP:
      HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, kHelpContext);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kDeviceTablesRadio:
        case kCableTablesRadio:
          TableKindChoice().kind = LOWORD(wParam) == kDeviceTablesRadio ? kDeviceTables : kCableTables;
          ShowKindChoice(dialog);
          return TRUE;
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
      }
      break;
  }
  return FALSE;
}

bool ChooseTableKind(int* kind) {
  TableKindChoice().kind = *kind == kDeviceTables ? kDeviceTables : kCableTables;
  // Cancel ends the box with 0 and a box that cannot be created gives -1; both return before *kind
  // is touched.
  if (DialogBoxParamA(Resources(), "AramTablaKijelolBox", MainWindow(), TableKindDlgProc, 0) != 1) return false;
  *kind = TableKindChoice().kind;
  return true;
}

}  // namespace chartix
