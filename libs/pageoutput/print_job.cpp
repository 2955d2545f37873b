// The print job.
#include "libs/pageoutput/print_job.h"

#include <string.h>

#include "libs/pageoutput/printer_settings.h"

namespace pageoutput {

PageOutputState& Output() {
  static PageOutputState state;
  return state;
}

bool IsPdfPrinter(const char* name) {
  return name && (strstr(name, "PDF") || strstr(name, "pdf") || strstr(name, "Pdf"));
}

void MakeDocumentName(char* title) {
  for (char* c = title; c && *c; ++c)
    if (*c == '.') *c = '-';
}

int StartPrintDocument(HWND owner, char* title) {
  MakeDocumentName(title);
  PageOutputState& o = Output();
  o.PrintAbortFlag = 0;
  DOCINFOA doc;
  memset(&doc, 0, sizeof doc);
  doc.cbSize = sizeof doc;
  doc.lpszDocName = title ? title : "";
  if (StartDocA(Printer().dc, &doc) <= 0) {
    if (owner) SetFocus(owner);
    ShowPrintMessage(owner, 9, "", MB_OK);
    o.PrintAbortFlag = 1;
    return 0;
  }
  o.fillsFirst = IsPdfPrinter(Printer().name) ? 1 : 0;
  return 1;
}

void EndPrintDocument() { EndDoc(Printer().dc); }

BOOL CALLBACK PrintAbortProc(HDC, int) {
  PageOutputState& o = Output();
  if (!o.cancelWindow) return TRUE;
  MSG message;
  while (!o.PrintAbortFlag && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(o.cancelWindow, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return o.PrintAbortFlag ? FALSE : TRUE;
}

}  // namespace pageoutput
