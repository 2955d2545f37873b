// The print settings dialog opened from the main dialog.
#include "print/print_dialog_open.h"

#include <stdio.h>
#include <string.h>

#include <commdlg.h>
#include <hubrix/messages.h>

#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/pageoutput/print_dialog.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "core/docuvane_state.h"

namespace docuvane {

namespace {

// Opens the print settings dialog over a prepared page. OpenPrintDialog first makes the printer
// ready, and only then does PreparePage change the plan state and load the page. The texts the
// dialog uses are filled in last, just before it runs.
constexpr int kComparisonDisplay = 4;
constexpr int32_t kPageLoadFlags = 0x10 | 0x2000;
constexpr int32_t kComparisonFlag = 0x80;

// The page the dialog shows: page 1 of the circuit plan when the scope is wider than the current
// page, else the current page of the current field with its title block.
void PreparePage(HWND owner) {
  DocuvaneState& s = State();
  ApplDllVezMu* host = Host();
  PlanStateRecord* plan = PlanState();
  ProjectSettingsRecord* settings = Settings();
  // Reset before the early returns, so that a value from an earlier opening cannot remain.
  s.separateFormat = 0;
  if (!host || !plan || !settings) return;
  if (settings->DocumentPageScope != 0) {
    plan->plan_kind = 2;
    plan->current_page = 1;
    LoadEmblemPage(2, 1, 1);
    return;
  }
  // When the field does not open, no page is loaded, but the dialog still follows. Kind and page
  // are read after the opening, so they are what it left in the plan state.
  if (OpenFieldData(owner, settings->current_field) != 0) return;
  CloseFieldStore();
  const int kind = plan->plan_kind;
  const int16_t page = plan->current_page;
  if (kind == 10 || kind == 12) s.separateFormat = 1;
  LoadEmblemPage(kind, page, 1);
  if (kind == 10 || kind == 12 || (kind == 6 && settings->current_field == 255)) {
    const int32_t kept = host->system_flags;
    host->system_flags |= kPageLoadFlags;
    const bool comparison = IsDiffrent(kComparisonDisplay) != 0;
    if (comparison) host->page_state_flags |= kComparisonFlag;
    LoadPlanPage(page);
    // The flags are raised for this load only. The other bits return to their values from before
    // it, and the two load bits end cleared.
    host->system_flags = kept & ~kPageLoadFlags;
    if (comparison) host->page_state_flags &= ~kComparisonFlag;
  }
}

}  // namespace

INT_PTR OpenPrintDialog(HWND owner) {
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hwndOwner = owner;
  pageoutput::StoreHostPrintDialog(record);
  // Leaving here keeps the plan state and the loaded page untouched.
  if (pageoutput::BeginPrinterOutput() != 0) return 0;
  PreparePage(owner);
  // Loaded into a buffer of its own, so the existing template stays when the resource has no such
  // string.
  char text[sizeof pageoutput::Printer().paperSizeTemplate] = {0};
  if (Resources() && LoadStringA(Resources(), 3005, text, sizeof text) > 0)
    snprintf(pageoutput::Printer().paperSizeTemplate, sizeof pageoutput::Printer().paperSizeTemplate, "%s", text);
  snprintf(pageoutput::PrintDialog().helpPath, sizeof pageoutput::PrintDialog().helpPath, "%s",
           dialogmodule::Shell().helpPath);
  return pageoutput::RunPrintDialog(owner, Resources());
}

}  // namespace docuvane
