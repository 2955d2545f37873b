// The group name of the main apparatus tables (see aparat_dialog.h).
#include "aparattable/aparat_dialog.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <htmlhelp.h>

#include <drawcore.h>

#include "aparattable/aparat_table_state.h"
#include "common/base/combo_history.h"
#include "frame/linova_state.h"

namespace linova {
namespace {

constexpr int kGroupNameCombo = 1617, kGroupNameAdd = 32102, kGroupNameDelete = 32101;
constexpr int kGroupNameHelpTopic = 221;

// The one instance carries data both ways between EditGroupName and the box procedure, since the
// dialog parameter is 0. EditGroupName fills text and button before it opens the box,
// WM_INITDIALOG reads them, IDOK replaces text, and EditGroupName reads it after the box closes.
struct GroupNameEdit {
  char text[kAparatTitleBytes] = {0};
  RECT button{0, 0, 0, 0};
};
GroupNameEdit& NameEdit() {
  static GroupNameEdit edit;
  return edit;
}

// Next to the button: its left edge, centred on it vertically, kept within the largest window.
void PlaceGroupNameBox(HWND dialog) {
  // An all-zero rectangle, left when no button was found, puts the box at 0,0. With a button from
  // 300 to 324 and a box 100 high, y is 312 - 50 = 262.
  const RECT& b = NameEdit().button;
  RECT own;
  GetWindowRect(dialog, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  // The outer max keeps the limit from going negative when the box is larger than the tracking
  // size.
  const int maxX = std::max(0, GetSystemMetrics(SM_CXMAXTRACK) - width);
  const int maxY = std::max(0, GetSystemMetrics(SM_CYMAXTRACK) - height);
  const int x = std::min(std::max(0, static_cast<int>(b.left)), maxX);
  const int y = std::min(std::max(0, static_cast<int>((b.top + b.bottom) / 2 - height / 2)), maxY);
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

std::string AparatGroupShownName(int group) {
  if (group < 0 || group >= kAparatTableGroups) return "-";
  const char* name = AparatTables().names[group];
  // strnlen stops at the array's end, so a name that fills every byte without a terminator is
  // still read within bounds.
  const std::string text(name, strnlen(name, kAparatTitleBytes));
  return text.empty() ? "-" : text;
}

INT_PTR CALLBACK GroupNameBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  GroupNameEdit& e = NameEdit();
  switch (message) {
    case WM_INITDIALOG:
      PlaceGroupNameBox(dialog);
      LoadComboHistory(dialog, kGroupNameCombo, kGroupNameSection, kGroupNameFile);
      // One byte less than the array leaves room for the terminating zero.
      SendDlgItemMessageA(dialog, kGroupNameCombo, CB_LIMITTEXT, kAparatTitleBytes - 1, 0);
      SetDlgItemTextA(dialog, kGroupNameCombo, e.text);
      return TRUE;
    case WM_HELP: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kGroupNameHelpTopic));
      return TRUE;
    }
    case WM_COMMAND: {
      int changed = 0;
      switch (LOWORD(wParam)) {
        case IDOK:
          memset(e.text, 0, sizeof e.text);
          GetDlgItemTextA(dialog, kGroupNameCombo, e.text, sizeof e.text);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        // Add and delete work on the stored history only and leave the box open; e.text changes on
        // OK alone.
        case kGroupNameAdd:
          AddComboTextToHistory(dialog, kGroupNameCombo, kGroupNameSection, kGroupNameFile, kAparatTitleBytes, &changed);
          return TRUE;
        case kGroupNameDelete:
          DeleteComboTextFromHistory(dialog, kGroupNameCombo, kGroupNameSection, kGroupNameFile, kAparatTitleBytes,
                                     &changed);
          return TRUE;
        default:
          return FALSE;
      }
    }
    default:
      return FALSE;
  }
}

// Also returns 0 for a group out of range. OK on an empty text clears both the name and the
// working title, and the group then shows as "-".
int EditGroupName(HWND window, int button, int group) {
  if (group < 0 || group >= kAparatTableGroups) return 0;
  AparatTablesState& t = AparatTables();
  GroupNameEdit& e = NameEdit();
  memset(e.text, 0, sizeof e.text);
  const char* source = t.names[group][0] ? t.names[group] : t.working.title;
  memcpy(e.text, source, strnlen(source, sizeof e.text - 1));
  e.button = RECT{0, 0, 0, 0};
  if (HWND b = window ? GetDlgItem(window, button) : nullptr) GetWindowRect(b, &e.button);
  // Comparing with 1 covers Cancel (0) and a box that could not be opened (-1); in both cases the
  // group's name and the working title stay as they were.
  if (DialogBoxParamA(Resources(), "GroupNameBox", window ? window : MainWindow(), GroupNameBoxProc, 0) != 1) return 0;
  memset(t.names[group], 0, sizeof t.names[group]);
  memcpy(t.names[group], e.text, strnlen(e.text, sizeof t.names[group] - 1));
  memcpy(t.working.title, t.names[group], sizeof t.working.title);
  return 1;
}

}  // namespace linova
