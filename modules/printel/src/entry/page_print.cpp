// The print job of a page.
#include "entry/page_print.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "core/printel_state.h"
#include "core/resource_library.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace printel {

namespace {

// Runs one page through the spooler while a modeless abort dialog stays open. PrintCurrentPage
// opens the printer, shows the dialog and calls PrintDocumentPages; the dialog procedure and the
// print code share PrintAbortFlag in pageoutput::Output(), where 1 asks the job to stop. Once the
// resource library is loaded, each way out passes through ReleasePrinter, which drops the printer
// context.
constexpr int kPrintMessage = 45;


// The host's main window in front again, neither moved, sized nor hidden, and focused.
void BringMainWindowToFront() {
  HWND main = MainWindow();
  if (!main) return;
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW;
  // Going topmost and straight back lifts the window above the others without leaving it pinned
  // there.
  SetWindowPos(main, HWND_TOPMOST, 0, 0, 0, 0, keep);
  SetWindowPos(main, HWND_NOTOPMOST, 0, 0, 0, 0, keep);
  SetFocus(main);
}

// The printer given back: the cancel flag set, the context deleted and forgotten in the host's
// print dialog data.
void ReleasePrinter() {
  pageoutput::PageOutputState& output = pageoutput::Output();
  output.cancelWindow = nullptr;
  output.PrintAbortFlag = 1;
  pageoutput::PrinterState& printer = pageoutput::Printer();
  if (printer.dc) DeleteDC(printer.dc);
  printer.dc = nullptr;
  // The host's dialog data holds its own copy of the context handle, which would name a deleted
  // context if it were not cleared too.
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hDC = nullptr;
  pageoutput::StoreHostPrintDialog(record);
}

}  // namespace

const char* PrintErrorText(int result) {
  switch (result) {
    case SP_ERROR: return " GENERAL ERROR ";
    case SP_USERABORT: return " USER ABORT ";
    case SP_OUTOFDISK: return " OUT OF DISK ";
    case SP_OUTOFMEMORY: return " OUT OF MEMORY ";
    default: return nullptr;  // SP_APPABORT and every other result
  }
}

void PrintCurrentPage() {
  char title[sizeof kDocumentTitle];
  memcpy(title, kDocumentTitle, sizeof title);
  ResourceLibrary resources;
  if (!resources.handle()) {
    BaseMessageBox(MainWindow(), resources.path(), "LoadLibrary ERROR", MB_ICONSTOP);
    return;
  }
  if (pageoutput::BeginPrinterOutput() == 0) {
    SetAbortProc(pageoutput::Printer().dc, pageoutput::PrintAbortProc);
    HWND dialog = CreateDialogParamA(resources.handle(), "AbortDlg", MainWindow(), PrintAbortDlgProc, 0);
    if (!dialog) {
      pageoutput::ShowPrintMessage(MainWindow(), kPrintMessage, "PrintAbortProc", MB_OK);
    } else {
      pageoutput::PageOutputState& output = pageoutput::Output();
      output.cancelWindow = dialog;
      // ReleasePrinter leaves the flag at 1 after each job, so it must be cleared here before the
      // pages start, or a second print would begin as cancelled.
      output.PrintAbortFlag = 0;
      ShowWindow(dialog, SW_SHOW);
      EnableWindow(MainWindow(), FALSE);
      const int result = pageoutput::PrintDocumentPages(MainWindow(), title);
      // The main window is enabled before the dialog is destroyed; with its owner still disabled,
      // Windows would activate some other window when the dialog goes.
      EnableWindow(MainWindow(), TRUE);
      if (const char* text = PrintErrorText(result))
        pageoutput::ShowPrintMessage(MainWindow(), kPrintMessage, text, MB_OK);
      BringMainWindowToFront();
      DestroyWindow(dialog);
    }
  }
  // Also reached when the printer did not open or the dialog could not be created, so the context
  // may be null here.
  ReleasePrinter();
}

INT_PTR CALLBACK PrintAbortDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      // The focus is set by hand, which is why this message answers FALSE: TRUE would let the
      // dialog manager choose the focus itself.
      SetFocus(GetDlgItem(dialog, kAbortCancelButton));
      char prompt[64] = {0};
      LoadStringA(common::Module().resources, kAbortTextString, prompt, sizeof prompt);
      // Sized for the longest prompt plus the longest device name, so joining the two cuts
      // neither.
      char text[sizeof prompt + pageoutput::kPrinterNameLength + 1] = {0};
      snprintf(text, sizeof text, "%s%s", prompt, pageoutput::Printer().name);
      SetDlgItemTextA(dialog, kAbortTextItem, text);
      DialogBoxKozepre(DrawingWindow(), dialog);
      return FALSE;
    }
    case WM_COMMAND:
      pageoutput::Output().PrintAbortFlag = 1;
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace printel
