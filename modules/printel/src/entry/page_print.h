// The print job of a page: Printel's resource library, the printer, the abort dialog "AbortDlg"
// while the page prints with the host's main window disabled, the spooler's errors shown, and
// the clean-up that gives the printer and the library back.
#pragma once

#include <windows.h>

namespace printel {

constexpr char kDocumentTitle[] = "Brinvexo STROVAN V10.1";
constexpr int kAbortCancelButton = 2;
constexpr int kAbortTextItem = 2100;
constexpr int kAbortTextString = 3003;

// The text of a spooler result shown after the job (" USER ABORT " ...); null for a result that
// shows nothing (" APP ABORT " -2 among them).
const char* PrintErrorText(int result);

// The current page printed on the chosen printer (or the system's default printer).
void PrintCurrentPage();

// "AbortDlg": the printer named under string 3003, centred over the drawing window; any command
// sets the cancel flag.
INT_PTR CALLBACK PrintAbortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace printel
