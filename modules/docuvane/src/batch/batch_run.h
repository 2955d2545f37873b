// A batch run over the page scope (the current page, the current field, every planned field): the
// fields opened one after the other with their page selections, the print jobs of the scope's rules
// (one page its own job; one job for all, per field, or per page), and each selected page loaded and
// printed with its copies or written as a DXF file. The worker's steps, without a window of their
// own: the progress window, when there is one, only shows what they report.
#pragma once

#include <windows.h>

#include "batch/batch_walk.h"

namespace docuvane {

// The controls of the progress window the run reports into.
constexpr int kProgressPageStatus = 29071;
constexpr int kProgressCopyStatus = 29030;
constexpr int kProgressTarget = 2100;   // the printer name or the DXF file's path
constexpr int kProgressPageTotal = 29070;
constexpr int kProgressCounter = 1651;
constexpr int kProgressBar = 2080;

// The window the run reports into (none: nothing is shown).
void SetBatchProgressWindow(HWND window);
HWND BatchProgressWindow();

// The sink of the output pass: every page loaded and output (OutputBatchPage).
BatchPageSink& BatchOutputSink();

// Walks the pages of the scope (DocumentPageScope 0, 1, 2) into the sink. With `output` the sink
// prints or writes and the scope's print jobs are opened and ended; without it (the print list) no
// job is touched. Leaves the current field opened again at the end.
void RunBatchPages(int output, BatchPageSink& sink);

// The selected page of the current list: its status text, then (unless counting) its title block
// and page loaded and output as a DXF file or its copies printed.
void OutputBatchPage(const BatchPage& page);

// The worker's body (steps 1..5): the printer made ready in print mode, the plan type order, the
// counting pass, the symbol database's check, the output pass, and the end (the printer context
// given back, the page tool reset). The number of pages output.
int RunBatchOutput(HWND owner);

// The copies of a printed page (the drawing settings' count, at least 1).
int BatchCopies();

}  // namespace docuvane
