// The field selection dialog's procedure, exported by every module library under the name the
// system gives it, so that other libraries can run "MezoKijelolBox" with it.
#include "common/lists/field_groups.h"

WIN32_API INT_PTR CALLBACK MezoKijelolDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  try {
    return common::fieldgroups::FieldSelectionDialogProc(dialog, message, wParam, lParam);
  } catch (...) {
    // Nothing may cross the library boundary; the message counts as not handled.
    return FALSE;
  }
}
