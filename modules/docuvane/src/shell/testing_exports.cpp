// The module's control calls for the tests and the stand-in host (docuvane/testing.h).
#include "docuvane/testing.h"

#include <stdio.h>

#include <hubrix/messages.h>

#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "batch/dxf_page_content.h"
#include "common/titleblock/emblem_pages.h"
#include "core/docuvane_state.h"
#include "print/sheet_output.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace {

constexpr int32_t kPageLoadFlags = 0x10 | 0x2000;

// The current page of the current field with its title block, loaded for printing.
bool LoadCurrentPage() {
  ApplDllVezMu* host = docuvane::Host();
  PlanStateRecord* plan = docuvane::PlanState();
  ProjectSettingsRecord* settings = docuvane::Settings();
  if (!host || !plan || !settings) return false;
  if (OpenFieldData(docuvane::MainWindow(), settings->current_field) != 0) return false;
  // No page current yet (the facility was just opened): page 1 of the circuit plan, as the print
  // settings dialog shows it.
  if (plan->plan_kind <= 0 || plan->plan_kind > 20 || plan->current_page <= 0) {
    plan->plan_kind = 2;
    plan->current_page = 1;
  }
  const int kind = plan->plan_kind;
  const int16_t page = plan->current_page;
  // A circuit page prints its logical grid too (a page without one prints with empty planes), with
  // the stores its elements are read from.
  if (kind == 2) {
    sheet::LoadLogicalPage(page);
    docuvane::OpenSheetSymbolStore();
  } else {
    docuvane::CloseFieldStore();
  }
  const int separate = kind == 10 || kind == 12 ? 1 : 0;
  docuvane::State().separateFormat = separate;
  LoadEmblemPage(kind, page, 1);
  const int32_t kept = host->system_flags;
  host->system_flags |= kPageLoadFlags;
  LoadPlanPage(page);
  host->system_flags = kept & ~kPageLoadFlags;
  pageoutput::PageBlocks& blocks = pageoutput::Blocks();
  blocks.separateFormat = separate;
  blocks.emblem = separate ? common::Emblem().textStyle : nullptr;
  blocks.page = separate ? host->drawing_size : nullptr;
  return true;
}

}  // namespace

int DocuvanePrintCurrentPage(void) {
  if (pageoutput::BeginPrinterOutput() != 0) return 0;
  if (!LoadCurrentPage()) {
    docuvane::CloseSheetStores();
    return 0;
  }
  const PlanStateRecord* plan = docuvane::PlanState();
  const ProjectSettingsRecord* settings = docuvane::Settings();
  char title[96];
  snprintf(title, sizeof title, "Plan %d.%d.%d", settings->current_field, plan->plan_kind, plan->current_page);
  const int printed = pageoutput::PrintDocumentPages(docuvane::MainWindow(), title);
  docuvane::CloseSheetStores();
  return printed > 0 ? 1 : 0;
}

int DocuvaneWriteCurrentPageDxf(int release) {
  if (release != 12 && release != 14) return 0;
  if (!LoadCurrentPage()) {
    docuvane::CloseSheetStores();
    return 0;
  }
  char name[64], path[MAX_PATH];
  snprintf(name, sizeof name, "\\ZarvoWin32\\Tmp\\Page-%d.Dxf", docuvane::PlanState()->current_page);
  InsertDriveName(name, path, sizeof path);
  pageoutput::Dxf().DxfR14 = release == 14 ? 1 : 0;
  const int written = pageoutput::WriteSheetDxfFile(path, docuvane::DxfPageContent);
  docuvane::CloseSheetStores();
  return written;
}
