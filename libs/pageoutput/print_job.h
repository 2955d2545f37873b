// The print job: the printer document started (a PDF printer recognised by its name), ended or
// aborted, and its abort procedure; with the page output's module-wide switches.
#pragma once

#include <atomic>

#include <windows.h>

namespace pageoutput {

// The page output's switches, one per library that carries it.
struct PageOutputState {
  // Set to stop the running job: the walks and the abort procedure read it between records.
  std::atomic<int> PrintAbortFlag{0};
  // Fills before lines in each layer pass (printers that draw a later fill over earlier lines).
  int fillsFirst = 0;
  HWND cancelWindow = nullptr;  // the progress window of a run, or none
};
PageOutputState& Output();

// True when the printer name holds "PDF", "pdf" or "Pdf".
bool IsPdfPrinter(const char* printerName);
// Replaces every "." of the title by "-" (in place).
void MakeDocumentName(char* title);

// Starts the document on the module's printer context: 1 started, 0 failed (message 9 shown and
// the abort flag set). The title's "." become "-".
int StartPrintDocument(HWND owner, char* title);
// EndDoc on the printer context.
void EndPrintDocument();
// The abort procedure of a job with a cancel window: 1 go on, 0 stop.
BOOL CALLBACK PrintAbortProc(HDC dc, int error);

}  // namespace pageoutput
