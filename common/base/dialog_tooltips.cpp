// The tooltip messages of a dialog (see dialog_tooltips.h).
#include "common/base/dialog_tooltips.h"

#include <string.h>

namespace common {

bool FeedToolTips(ToolTipSet* tips, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      CallToolTipWindow(tips, dialog, wParam, lParam);
      return true;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(tips, dialog);
      return true;
    case WM_TIMER:
      CallTimerToolTipWindow(tips, dialog);
      return true;
    case WM_DESTROY:
      DestroyToolTipWindow(tips, dialog);
      return true;
    default:
      return false;
  }
}

void RegisterModuleToolTips(ToolTipSet* tips, HWND dialog, const ModuleToolTip* table, size_t count) {
  memset(tips, 0, sizeof *tips);
  for (size_t i = 0; i < count; ++i)
    SetToolTipWindow(tips, dialog, table[i].control, table[i].text, TOOLTIP_SOURCE_MODULE);
}

}  // namespace common
