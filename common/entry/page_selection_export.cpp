// The page selection dialog's procedure, exported by every module library under the name the
// system gives it, so that other libraries can run "LapKijelolBox" with it.
#include "common/pages/page_dialogs.h"

WIN32_API INT_PTR CALLBACK LapKijelolDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    return common::PageSelectionDialogProc(dialog, message, wParam, lParam);
  } catch (...) {
    // Nothing may cross the library boundary; the message counts as not handled.
    return FALSE;
  }
}
