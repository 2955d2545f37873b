// Printing: a document on a printer DC is a list of pages, each page the display list of what
// was drawn between StartPage and EndPage. The abort procedure is asked after every page.

#include "gdi_internal.h"
#include "standin/fault.h"

namespace standin::gdi {

std::vector<std::shared_ptr<PrintJob>>& PrintJobs() {
  static std::vector<std::shared_ptr<PrintJob>> jobs;
  return jobs;
}

void AbortOpenJob(Dc& dc) {
  if (!dc.job) return;
  dc.job->doc.state = PrintedDocument::Aborted;
  dc.job->page.reset();
  dc.job.reset();
  dc.surface.reset();
}

}  // namespace standin::gdi

using namespace standin::gdi;

namespace {

int NextJobId() {
  static int next = 1;
  return next++;
}

std::shared_ptr<Dc> PrinterDc(HDC hdc) {
  auto dc = FindDc(hdc);
  return dc && dc->kind == DcKind::Printer ? dc : nullptr;
}

// The print fault hook: per call, the calls counted and the one that fails with its code.
constexpr int kPrintCalls = 3;
struct PrintFault {
  unsigned calls = 0;
  unsigned failAt = 0;
  int code = 0;
};
PrintFault g_printFaults[kPrintCalls];

// Counts the call; its spooler code when this is the call to fail, else 0.
int PrintCallFails(standin::PrintCall call) {
  PrintFault& f = g_printFaults[static_cast<int>(call)];
  const unsigned n = ++f.calls;
  if (f.failAt == 0 || n != f.failAt) return 0;
  f.failAt = 0;
  return f.code;
}

}  // namespace

namespace standin {

void FailPrintJob(PrintCall call, unsigned n, int code) {
  std::lock_guard<std::recursive_mutex> lock(gdi::Mutex());
  PrintFault& f = g_printFaults[static_cast<int>(call)];
  f.failAt = n == 0 ? 0 : f.calls + n;
  f.code = code < 0 ? code : SP_ERROR;
}

void ResetPrintFaults() {
  std::lock_guard<std::recursive_mutex> lock(gdi::Mutex());
  for (PrintFault& f : g_printFaults) f = PrintFault();
}

}  // namespace standin

int StartDocA(HDC hdc, const DOCINFOA* info) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = PrinterDc(hdc);
  if (!dc || !info || dc->job) return SP_ERROR;
  if (const int code = PrintCallFails(standin::PrintCall::StartDoc)) return code;
  auto job = std::make_shared<PrintJob>();
  job->doc.device = dc->deviceName;
  job->doc.name = info->lpszDocName ? info->lpszDocName : "";
  job->doc.output = info->lpszOutput ? info->lpszOutput : "";
  job->doc.job = NextJobId();
  job->doc.pageSize = SIZE{dc->device.width, dc->device.height};
  PrintJobs().push_back(job);
  dc->job = job;
  return job->doc.job;
}

int StartPage(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = PrinterDc(hdc);
  if (!dc || !dc->job || dc->job->page) return SP_ERROR;
  if (const int code = PrintCallFails(standin::PrintCall::StartPage)) return code;
  auto page = std::make_shared<Surface>();
  page->width = dc->device.width;
  page->height = dc->device.height;
  page->background = RGB(255, 255, 255);  // paper
  dc->job->page = page;
  dc->surface = page;
  return 1;
}

int EndPage(HDC hdc) {
  ABORTPROC abortProc;
  std::shared_ptr<PrintJob> job;
  {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    auto dc = PrinterDc(hdc);
    if (!dc || !dc->job || !dc->job->page) return SP_ERROR;
    if (const int code = PrintCallFails(standin::PrintCall::EndPage)) {
      dc->job->page.reset();
      dc->surface.reset();
      return code;
    }
    job = dc->job;
    job->doc.pages.push_back(ListOf(*job->page));
    job->page.reset();
    dc->surface.reset();
    abortProc = dc->abortProc;
  }
  if (!abortProc) return 1;
  // Between pages the job asks its abort procedure whether to go on.
  {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    ++job->doc.abortCalls;
  }
  if (abortProc(hdc, 0)) return 1;
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  if (auto dc = PrinterDc(hdc)) AbortOpenJob(*dc);
  return SP_APPABORT;
}

int EndDoc(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = PrinterDc(hdc);
  if (!dc || !dc->job) return SP_ERROR;
  PrintJob& job = *dc->job;
  if (job.page) job.doc.pages.push_back(ListOf(*job.page));  // a page left open still prints
  job.page.reset();
  job.doc.state = PrintedDocument::Ended;
  dc->job.reset();
  dc->surface.reset();
  return 1;
}

int AbortDoc(HDC hdc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = PrinterDc(hdc);
  if (!dc || !dc->job) return SP_ERROR;
  AbortOpenJob(*dc);
  return 1;
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
  std::lock_guard<std::recursive_mutex> lock(Mutex());
  auto dc = PrinterDc(hdc);
  if (!dc) return SP_ERROR;
  dc->abortProc = proc;
  return 1;
}
