#include "libs/pageselection/dialog_tips.h"

#include <string.h>

namespace pageselection {

void RegisterDialogTips(ToolTipSet& set, HWND dialog, std::initializer_list<DialogTip> tips) {
  memset(&set, 0, sizeof set);
  for (const DialogTip& t : tips) SetToolTipWindow(&set, dialog, t.control, t.text, TOOLTIP_SOURCE_MODULE);
}

void ChangeDialogTip(ToolTipSet& set, HWND dialog, int control, int text) {
  HWND window = GetDlgItem(dialog, control);
  for (int i = 0; i < set.count && i < TOOLTIP_MAX_CONTROLS; ++i)
    if (set.controls[i] == window && window) set.textIds[i] = text;
}

bool DialogTipMessage(ToolTipSet& set, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam != TOOLTIP_TIMER) return false;
      CallTimerToolTipWindow(&set, dialog);
      return true;
    case WM_SETCURSOR:
      CallToolTipWindow(&set, dialog, wParam, lParam);
      return false;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&set, dialog);
      return false;
    case WM_DESTROY:
      DestroyToolTipWindow(&set, dialog);
      return false;
    default:
      return false;
  }
}

}  // namespace pageselection
