/*
 * Prints the selected pages of the graphic lists from a worker thread. StartListPrint refuses a
 * second run and opens the progress window with ListPrintWorker, which copies the options into the
 * shared ListPrintRun record, opens the printer and lets PrintListPages walk kinds and pages. A
 * kind has to be made the page source before its pages are loaded, and a page has to be loaded
 * before its copies are printed. A printing failure travels through PrintAbortFlag and a stop
 * through PageRunMayGoOn. Either way the worker still releases the printer context, shows the
 * former page and clears the busy mark.
 */
#include "printing/list_print_run.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>

#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_source.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "printing/list_print_selection.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listora {

namespace {

constexpr int kPrintKindNames = 301;
constexpr int kPrintPageWord = 101;
constexpr int kPrintCopyText = 110;

void ShowListPrintProgressText(int id, const std::string& text) {
  if (HWND progress = common::PageRun().progress) SetDlgItemTextA(progress, id, text.c_str());
}

void ShowListPrintedCounter() {
  char text[24];
  snprintf(text, sizeof text, "%i.", ListPrintRun().printed.load());
  ShowListPrintProgressText(kPrintProgressCounter, text);
}

int ListPrintCopiesOfSettings() {
  const ApplDllVezMu* host = Host();
  const int copies = host && host->drawing_settings ? host->drawing_settings->printCopies : 1;
  // No host, no drawing settings or a stored count below 1 gives one copy, so the copy loop runs
  // at least once and the progress total is not multiplied by zero.
  return copies < 1 ? 1 : copies;
}

// Makes list kind k the page source with its stamp data and page counts.
void SelectListPrintKind(int kind) {
  if (PlanStateRecord* plan = common::Module().planState) {
    plan->plan_kind = kListPlanKind;
    plan->technical_plan_number = static_cast<int16_t>(kind);
  }
  // Neither load below takes the kind as an argument, so the plan record and the page source have
  // to name it first.
  common::SetPageSource(ListPageSource(kind), 0);
  LoadPlanStampData();
  LoadPlanPageCounts();
}

void LoadListPrintPage(int kind, int page) {
  PlanStateRecord* plan = common::Module().planState;
  if (plan) {
    plan->technical_plan_number = static_cast<int16_t>(kind);
    plan->current_page = static_cast<int16_t>(page);
  }
  LoadEmblemPage(kListPlanKind, page, 1);
  BuildListPageTitle();
  ApplDllVezMu* host = Host();
  const bool quiet = host && !ListPrintRun().showPages;
  // Raised around the page load alone and lowered right after it, so that the redraw and the view
  // set below run without it.
  if (quiet) host->system_flags |= kNoScreenOutputFlag;
  LoadPlanPage(page);
  if (quiet) host->system_flags &= ~kNoScreenOutputFlag;
  SetDrawingSize();
  ViewSet();
}

void EndListPrinterContext() {
  pageoutput::PrinterState& printer = pageoutput::Printer();
  // The deleted context must not stay reachable: its handle is cleared both in the printer state
  // and in the host's print dialog record, which is loaded, changed and stored whole to keep its
  // other fields.
  if (printer.dc) DeleteDC(printer.dc);
  printer.dc = nullptr;
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hDC = nullptr;
  pageoutput::StoreHostPrintDialog(record);
}

}  // namespace

ListPrintRunState& ListPrintRun() {
  static ListPrintRunState run;
  return run;
}

std::string ListPrintCopyText(const char* text, int copy) {
  std::string out = text ? text : "";
  const size_t at = out.find("%i");
  // Plain replacement instead of a printf format, since the text can come from a resource. With
  // copy 3, "%i-ik" becomes "3-ik" and "Copy " becomes "Copy 3"; null gives just "3".
  if (at == std::string::npos) return out + std::to_string(copy);
  return out.replace(at, 2, std::to_string(copy));
}

std::string ListPrintPageLine(int kind, int page) {
  char name[32] = {0};
  // Kind 1 reads string 301 and kind 6 string 306; without resources the name stays empty. Name
  // and word are cut to 31 and 7 characters, so the line fits its 96 bytes for every page number.
  if (Resources()) LoadStringA(Resources(), kPrintKindNames + kind - 1, name, sizeof name);
  char word[8] = {0};
  VrSysString(kPrintPageWord, word, sizeof word);
  char line[96];
  snprintf(line, sizeof line, "%s : %5i.%s", name, page, word);
  return line;
}

void StartListPrint(HWND dialog) {
  if (common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  ListState& state = State();
  common::PageRunState& r = common::PageRun();
  r.position = {state.printWindowX, state.printWindowY};
  r.moved = 0;
  ListPrintRun().owner = dialog;
  common::RunPagesWithProgress(dialog, "NyomtatasBox", ListPrintWorker, false, true);
  // The position is read back after the run call. It is stored whenever it differs, but the list
  // state is marked changed only if the window was also reported as moved.
  if (r.position.x != state.printWindowX || r.position.y != state.printWindowY) {
    state.printWindowX = r.position.x;
    state.printWindowY = r.position.y;
    if (r.moved) state.marker = kStateChanged;
  }
}

DWORD WINAPI ListPrintWorker(void*) {
  common::SetPageRunBusy(true);
  ListPrintRunState& run = ListPrintRun();
  const ListState& state = State();
  PlanStateRecord* plan = common::Module().planState;
  run.ownKind = state.listKind;
  run.rememberedPage = plan && plan->current_page >= 1 ? plan->current_page : 1;
  // The options are copied once here, so the loops below work with the same values for the whole
  // run.
  run.copies = ListPrintCopiesOfSettings();
  run.oneDocument = state.printOption2 != 0;
  run.showPages = state.printOption != 0;
  run.documentOpen = false;
  run.documentsEnded = 0;
  run.printed = 0;
  // Cleared before the printer is opened; a flag left from an aborted run would end the kind loop
  // before its first page.
  pageoutput::Output().PrintAbortFlag = 0;
  if (pageoutput::BeginPrinterOutput() == 0) {
    ShowListPrintProgressText(kPrintProgressPrinter, pageoutput::Printer().name);
    ShowListPrintProgressText(kPrintProgressTotal, std::to_string(state.printSelectedTotal));
    common::PageRunState& r = common::PageRun();
    r.counter = 0;
    // One step per copy, matching StepPageProgressBar(1) in the copy loop: 7 selected pages in 3
    // copies make 21.
    r.total = run.copies * (state.printSelectedTotal > 0 ? state.printSelectedTotal : 0);
    PrintListPages();
  }
  // Reached as well when the printer did not open, so the context is released and the former page
  // shown on every path.
  EndListPrinterContext();
  ShowListPage(run.ownKind, run.rememberedPage);
  // The window handle is taken before the busy mark is cleared, because from then on a new run may
  // start and replace it. The end command is posted, not sent, so the thread does not wait for the
  // window.
  HWND progress = common::PageRun().progress;
  common::SetPageRunBusy(false);
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void PrintListPages() {
  ListPrintRunState& run = ListPrintRun();
  pageoutput::PageOutputState& output = pageoutput::Output();
  // One document spans all kinds and copies. If it does not start, the abort flag keeps the kind
  // loop from being entered.
  if (run.oneDocument) {
    char title[sizeof kListPrintTitle];
    memcpy(title, kListPrintTitle, sizeof title);
    // A document that did not start is not ended: nothing is printed into it.
    run.documentOpen = pageoutput::StartPrintDocument(run.owner, title) == 1;
    if (!run.documentOpen) output.PrintAbortFlag = 1;
  }
  for (int kind = 1; kind <= kListKinds && !output.PrintAbortFlag; ++kind) {
    const ListPrintSelection* record = SelectionOf(kind);
    if (record->head.pageCount <= 0 || record->head.selectedCount <= 0) continue;
    SelectListPrintKind(kind);
    bool leave = false;
    for (int page = 1; page <= record->head.pageCount && !leave; ++page) {
      // Pages count from 1, the selection bits from 0: page 1 is bit 0.
      if (!pageoutput::IsPageSelected(page - 1, *record)) continue;
      if (!common::PageRunMayGoOn()) {
        leave = true;
        break;
      }
      LoadListPrintPage(kind, page);
      const std::string line = ListPrintPageLine(kind, page);
      ShowListPrintProgressText(kPrintProgressPage, line);
      PrintListPageCopies(line.c_str());
      leave = output.PrintAbortFlag != 0;
    }
    if (leave) break;
  }
  // Stops and failures leave the loops by break, not by return, so a started document is still
  // ended here.
  if (run.documentOpen) {
    pageoutput::EndPrintDocument();
    ++run.documentsEnded;
  }
  run.documentOpen = false;
}

bool PrintListPageCopies(const char* pageLine) {
  ListPrintRunState& run = ListPrintRun();
  char copyText[47] = "A(z) %i-ik p\xe9ld\xe1ny nyomtat\xe1sa folyamatban....";
  char loaded[sizeof copyText] = {0};
  if (VrSysString(kPrintCopyText, loaded, sizeof loaded) > 0 && loaded[0]) memcpy(copyText, loaded, sizeof copyText);
  if (run.showPages) FastWindowRedraw();
  for (int copy = 1; copy <= run.copies; ++copy) {
    // Asked before each copy. A stop returns without counting the page; PrintListPages does not
    // use the result but asks PageRunMayGoOn itself before its next selected page.
    if (!common::PageRunMayGoOn()) {
      ShowListPrintedCounter();
      return false;
    }
    ShowListPrintProgressText(kPrintProgressCopy, ListPrintCopyText(copyText, copy));
    // In one document a copy is just a further page; otherwise each copy is a document of its own,
    // so 2 pages in 3 copies make 6 documents. A result of 0 or less raises the abort flag, which
    // ends this loop and the page loop.
    if (run.oneDocument) {
      if (pageoutput::PrintPage() <= 0) pageoutput::Output().PrintAbortFlag = 1;
    } else {
      char title[200];
      snprintf(title, sizeof title, "%s: %s", kListPrintTitle, pageLine ? pageLine : "");
      if (pageoutput::PrintDocumentPages(run.owner, title) <= 0) pageoutput::Output().PrintAbortFlag = 1;
    }
    StepPageProgressBar(1);
    if (pageoutput::Output().PrintAbortFlag) break;
  }
  ++run.printed;
  ShowListPrintedCounter();
  return true;
}

}  // namespace listora
