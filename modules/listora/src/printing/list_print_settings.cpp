// Button 16102 of the list printing dialog: the page output's print settings dialog for the
// chosen printer, its values read from the User.ini section named after the printer.
#include <stdio.h>

#include <commdlg.h>

#include "base/listora_module.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/pageoutput/print_dialog.h"
#include "libs/pageoutput/printer_settings.h"
#include "printing/list_print_dialog.h"
#include "records/plan_state_record.h"
#include "common/base/module_state.h"

namespace listora {

void ShowListPrintSettings(HWND owner) {
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hwndOwner = owner;
  pageoutput::StoreHostPrintDialog(record);
  if (pageoutput::BeginPrinterOutput() != 0) return;
  const PlanStateRecord* plan = common::Module().planState;
  LoadEmblemPage(plan ? plan->plan_kind : 14, 1, 1);
  char text[sizeof pageoutput::Printer().paperSizeTemplate] = {0};
  if (Resources() && LoadStringA(Resources(), 3005, text, sizeof text) > 0)
    snprintf(pageoutput::Printer().paperSizeTemplate, sizeof pageoutput::Printer().paperSizeTemplate, "%s", text);
  pageoutput::RunPrintDialog(owner, Resources());
}

}  // namespace listora
