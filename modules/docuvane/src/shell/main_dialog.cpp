// The main dialog "ApplDialogBoxLog": the page scope, the print options of "Print.Sta" and the
// buttons of the documentation functions.
#include <initializer_list>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/page_tree.h>
#include <hubrix/tooltips.h>

#include "libs/dialogmodule/dialog_module.h"
#include "libs/pageoutput/printer_settings.h"
#include "libs/planregistry/module_version.h"
#include "libs/planregistry/plan_type_sort_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "batch/batch_dialogs.h"
#include "cleanup/clear_dialog.h"
#include "batch/print_list.h"
#include "core/docuvane_state.h"
#include "external/external_list.h"
#include "libs/pageselection/field_dialogs.h"
#include "lists/project_list_dialog.h"
#include "libs/planregistry/registry_dialog.h"
#include "registry/registry_binding.h"
#include "print/print_dialog_open.h"
#include "functionlist/function_list_dialog.h"
#include "shell/main_dialog_rules.h"
#include "shell/module_shell.h"
#include "textsearch/page_text_search.h"

namespace docuvane {

using namespace pageselection;

namespace {

constexpr int kComparisonDisplay = 4;

void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }
void Enable(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }

void ShowJobPerField(HWND dialog) {
  const PrintStateRecord& p = State().print;
  Check(dialog, kJobPerField, JobPerFieldTicked(p));
  Enable(dialog, kJobPerField, p.OneJobForAll != 0);
}

void ShowScope(HWND dialog, int scope) {
  CheckRadioButton(dialog, kScopeCurrentPage, kScopeAllFields, ScopeButton(scope));
}

void SetUpControls(HWND dialog) {
  DocuvaneState& s = State();
  const ApplDllVezMu* host = Host();
  for (int control : {29001, 29003, 29004, kShowPages, 1010, 32101, 32102, 32103, 32104, 32108})
    Enable(dialog, control, true);
  Enable(dialog, 32105, IsDiffrent(kComparisonDisplay) != 0);
  Enable(dialog, 32106, TranslationOn(host));
  if (s.ShownFieldNumber > 0) {
    Enable(dialog, kScopeCurrentField, true);
    Enable(dialog, kScopeCurrentPage, HasCurrentPage(PlanState()));
  }
  ShowScope(dialog, Settings() ? Settings()->DocumentPageScope : 0);
  Check(dialog, kShowPages, s.print.ShowPagesWhilePrinting != 0);
  Check(dialog, kOneJob, s.print.OneJobForAll != 0);
  ShowJobPerField(dialog);
  dialogmodule::LockMainToolBarButtons(1);
  // The module's tooltip texts (the print dialog's) come from its resource library.
  SetModulRc(Resources());
  if (s.versionCode != 39) {
    Enable(dialog, 32104, false);
    Enable(dialog, 32106, false);
  }
}

// The host's printer set-up over the main dialog; the printer chosen is remembered in the host
// settings INI.
void OpenPrinterSetup(HWND dialog) {
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hwndOwner = dialog;
  pageoutput::StoreHostPrintDialog(record);
  pageoutput::PrinterSetup();
}

INT_PTR Command(HWND dialog, int id) {
  DocuvaneState& s = State();
  if (s.ModuleWorkerBusy) {
    StrovanBoxQuestion(dialog, Resources(), 902, "", kStopIcon, 0);
    return 0;
  }
  PrintStateRecord& p = s.print;
  switch (id) {
    case IDOK:
    case IDCANCEL:
      EndMainDialog(dialog, 1);
      SetPlansWiewCommand(dialogmodule::kNothingCommand);
      return 1;
    case dialogmodule::kCloseModuleCommand:
      EndMainDialog(dialog, 0);
      return 0;
    case 21005:
      dialogmodule::OpenModuleHelp();
      return 0;
    case 21006:
      BoxAbout(dialog, Resources(), 1, planregistry::kModuleVersionText);
      return 0;
    case kScopeCurrentPage:
    case kScopeCurrentField:
    case kScopeAllFields:
      if (ProjectSettingsRecord* settings = Settings()) {
        settings->DocumentPageScope = id - kScopeCurrentPage;
        settings->change_marker = 1;
      }
      ShowScope(dialog, id - kScopeCurrentPage);
      return 0;
    case kShowPages:
      p.ShowPagesWhilePrinting = p.ShowPagesWhilePrinting ? 0 : 1;
      Check(dialog, kShowPages, p.ShowPagesWhilePrinting != 0);
      p.ChangeMark = kRecordChanged;
      return 0;
    case kOneJob:
      p.OneJobForAll = p.OneJobForAll ? 0 : 1;
      Check(dialog, kOneJob, p.OneJobForAll != 0);
      p.ChangeMark = kRecordChanged;
      ShowJobPerField(dialog);
      return 0;
    case kPrintSettings:
      OpenPrintDialog(dialog);
      return 0;
    case kPrinterSetup:
      OpenPrinterSetup(dialog);
      return 0;
    case kJobPerField:
      if (!p.OneJobForAll) return 0;
      p.JobPerField = p.JobPerField ? 0 : 1;
      Check(dialog, kJobPerField, JobPerFieldTicked(p));
      p.ChangeMark = kRecordChanged;
      return 0;
    case 1010:
      StartBatchPrint(dialog);
      return 0;
    case 32101:
      StartBatchDxf(dialog);
      return 0;
    case 29004:
      ShowPrintList(dialog);
      return 0;
    case 29003:
      PlanPageDifferencesCommand(dialog);
      return 0;
    case 32103:
      planregistry::ShowPlanTypeSortDialog(dialog, Resources());
      return 0;
    case kProjectListsButton:
      ShowProjectLists(dialog);
      return 0;
    case kPlanRegistryButton:
      planregistry::PlanRegistryCommand(dialog);
      return 0;
    case kProjectCleanupButton:
      OpenProjectClear(dialog);
      return 0;
    case kExternalListButton:
      ExternalListCommand(dialog);
      return 0;
    case 32106:
      StartPageTextSearch(dialog);
      return 0;
    case 32108:
      ShowFunctionListExportDlg(dialog);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

}  // namespace docuvane

INT_PTR CALLBACK ApplDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  using namespace docuvane;
  switch (message) {
    case WM_INITDIALOG:
      if (OpenDocumentationModule(dialog) != 0) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return 1;
      }
      SetUpControls(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam));
    case WM_HELP:
      dialogmodule::OpenModuleHelp();
      return 1;
    default:
      return 0;
  }
}
