// Command 29002 of the main dialog: the print settings of the chosen printer over the page the
// dialog's scope names.
#pragma once

#include <windows.h>

namespace docuvane {

// The printer made ready (without a printer nothing opens), the page to show prepared, then
// "PrintDialogBox"; IDOK, IDCANCEL, or 0 when the dialog did not open.
INT_PTR OpenPrintDialog(HWND owner);

}  // namespace docuvane
