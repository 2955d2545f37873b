// What the project manager's dialogs share (see dialog_support.h).
#include "core/dialog_support.h"

#include <htmlhelp.h>

#include "libs/dialogmodule/dialog_module.h"

namespace projexa {

void OpenHelpAt(HWND dialog, int context) {
  const char* file = dialogmodule::Shell().helpPath;
  if (file[0]) HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(context));
}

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

}  // namespace projexa
