// The tooltip messages of a dialog (see dialog_tooltips.h).
#include "common/base/dialog_tooltips.h"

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

}  // namespace common
