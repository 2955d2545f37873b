// The module's control calls for the tests and the stand-in host (docuvane/testing.h).
#include "docuvane/testing.h"

#include <stdio.h>

#include <hubrix/messages.h>

#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "core/docuvane_state.h"
#include "print/sheet_output.h"
#include "libs/pageoutput/print_page.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace {

constexpr int32_t kPageLoadFlags = 0x10 | 0x2000;

// A page of the current field with its title block, loaded for printing: page `page` of plan kind
// `kind` (of mounting place `place` for kinds 8 and 10).
bool LoadPage(int chosenKind, int chosenPage, int place) {
  ApplDllVezMu* host = docuvane::Host();
  PlanStateRecord* plan = docuvane::PlanState();
  ProjectSettingsRecord* settings = docuvane::Settings();
  if (!host || !plan || !settings) return false;
  if (OpenFieldData(docuvane::MainWindow(), settings->current_field) != 0) return false;
  // Opening the field reads its plan state: the page chosen is set over it.
  if (chosenKind > 0) {
    plan->plan_kind = static_cast<uint8_t>(chosenKind);
    plan->current_page = static_cast<int16_t>(chosenPage);
    if (chosenKind == 8 || chosenKind == 10) plan->place_number = static_cast<int16_t>(place);
  }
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
  // The title-block texts of the page, as the print run prepares them.
  PrepareStampTexts();
  return true;
}

// Prints the page LoadPage loads as a document of one page.
int PrintPage(int kind, int page, int place) {
  if (pageoutput::BeginPrinterOutput() != 0) return 0;
  if (!LoadPage(kind, page, place)) {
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

}  // namespace

int DocuvanePrintPlanPage(int kind, int page, int place) {
  if (kind < 1 || kind > 20 || page < 1 || page > 255) return 0;
  return PrintPage(kind, page, place);
}
