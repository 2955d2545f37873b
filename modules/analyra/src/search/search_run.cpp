/*
 * Runs the searches chosen in the selection dialog and keeps the dialog itself. A button leads to
 * StartSearchRun, which stores the kind and opens the progress window with SearchRunThread. The
 * thread opens the report through BeginRunReport, lets RunSearches mark and then remove, and ends
 * the run as stopped or normal. The dialog's check boxes write to the project settings, and these
 * decide what a run of kind kSearchAll includes.
 */
#include "search/search_run.h"

#include <string>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/ond.h"
#include "run/analysis_report.h"
#include "run/analysis_run.h"
#include "search/place_maintenance.h"
#include "search/search_work.h"
#include "shell/analysis_module.h"

namespace analyra {

namespace {

constexpr int kSearchBusWiresButton = 1712;
constexpr int kSearchBusWiresBox = 1713;
constexpr int kSearchPlacesButton = 1714;
constexpr int kSearchPlacesBox = 1715;
constexpr int kSearchTerminalsButton = 1720;
constexpr int kSearchTerminalsBox = 1721;
constexpr int kSearchAllButton = 1818;
constexpr int kSearchHelpButton = 2082;
constexpr int kSearchHelpTopic = 102;
// The end text of the run in the progress window (the module's string 412 is a report message).
constexpr int kSearchDoneText = 4412;
const char kSearchBanner[] = "Brinvexo STROVAN 'Windows10 V10.1";

// The set is static because the dialog procedure needs the same one from WM_INITDIALOG until
// WM_DESTROY.
ToolTipSet& SearchDialogTips() {
  static ToolTipSet tips = {};
  return tips;
}

bool SearchRunStopped() { return !common::PageRunMayGoOn(); }

// Handed to DataBaseSetErrorMapping as a callback, so that database errors during the run land in
// the report.
void SearchReportErrorLine(int code, const char* text) { WriteErrorReportLine(code, text); }

// Returns a pointer into the settings so that the caller can read and change the switch in place;
// an id that is not one of the three boxes gives null.
int32_t* SearchSwitch(ProjectSettingsRecord& s, int box) {
  switch (box) {
    case kSearchBusWiresBox: return &s.search_bus_wires;
    case kSearchPlacesBox: return &s.search_mounting_places;
    case kSearchTerminalsBox: return &s.search_terminals;
    default: return nullptr;
  }
}

// The buttons end the dialog first; the run starts after it has gone.
INT_PTR SearchDialogCommand(HWND dialog, int id) {
  ProjectSettingsRecord* s = common::Module().settings;
  switch (id) {
    case IDOK:
    // Both ids just close the dialog. The switches are already in the settings by then, so
    // cancelling does not bring back their old values.
    case IDCANCEL:
      EndDialog(dialog, 1);
      return 1;
    case kSearchBusWiresButton:
      EndDialog(dialog, 1);
      StartSearchRun(kSearchBusWires);
      return 0;
    case kSearchPlacesButton:
      EndDialog(dialog, 1);
      StartSearchRun(kSearchPlacesKind);
      return 0;
    case kSearchTerminalsButton:
      EndDialog(dialog, 1);
      StartSearchRun(kSearchTerminals);
      return 0;
    case kSearchAllButton:
      EndDialog(dialog, 1);
      StartSearchRun(kSearchAll);
      return 1;
    case kSearchBusWiresBox:
    case kSearchPlacesBox:
    case kSearchTerminalsBox:
      // Without settings the pointer is null and the click changes nothing. Otherwise the switch
      // flips between 0 and 1, the box is redrawn from it, and the settings are marked as changed.
      if (int32_t* option = s ? SearchSwitch(*s, id) : nullptr) {
        *option = *option ? 0 : 1;
        CheckDlgButton(dialog, id, *option ? BST_CHECKED : BST_UNCHECKED);
        s->change_marker = 1;
      }
      return 0;
    case kSearchHelpButton:
      dialogmodule::OpenModuleHelpTopic(kSearchHelpTopic);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// The thread gets no argument for the kind, so it is passed through this variable, which
// StartSearchRun sets before the thread can start.
int& SearchRunKind() {
  static int kind = kSearchAll;
  return kind;
}

// A search started by its own button runs whatever its switch says; the switches count only for
// kSearchAll. With the bus wire switch off, kSearchBusWires still searches bus wires, while
// kSearchAll leaves them out.
bool SearchChosen(const ProjectSettingsRecord& s, int kind, int own) {
  int32_t option = 0;
  switch (own) {
    case kSearchBusWires: option = s.search_bus_wires; break;
    case kSearchPlacesKind: option = s.search_mounting_places; break;
    case kSearchTerminals: option = s.search_terminals; break;
    default: return false;
  }
  return (option != 0 && kind == kSearchAll) || kind == own;
}

// Counts the pages once, and for each chosen search the pages again plus one closing step. Ten
// pages give 10 + 3 * 11 = 43 with all three searches and 10 + 11 = 21 with a single one.
int SearchProgressTotal(const ProjectSettingsRecord& s, int kind, int pages) {
  int total = pages;
  for (int own : {kSearchPlacesKind, kSearchBusWires, kSearchTerminals})
    if (SearchChosen(s, kind, own)) total += pages + 1;
  return total;
}

// Returns 0 when the searches ran to the end and 1 when they were stopped or there are no
// settings. Ending the run is left to the caller.
int RunSearches(int kind) {
  const ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return 1;
  const bool places = SearchChosen(*s, kind, kSearchPlacesKind);
  const bool busWires = SearchChosen(*s, kind, kSearchBusWires);
  const bool terminals = SearchChosen(*s, kind, kSearchTerminals);
  const int P = AnalysisRun().pageCount;
  // BeginRunReport has set the total to 0, so it is filled in here, once the chosen searches are
  // known.
  common::PageRun().total = SearchProgressTotal(*s, kind, P);
  // Marks left from an earlier run would keep entries that are no longer used.
  ResetSearchTables();
  for (int page = 1; page <= P; ++page) {
    if (SearchRunStopped()) return 1;
    // The page passes read the cells of the loaded page, so loading comes before them.
    LoadAnalysisPage(page, 0, 1);
    if (places) SearchPagePlaces();
    if (SearchRunStopped()) return 1;
    if (busWires) SearchPageBusWires();
    if (SearchRunStopped()) return 1;
    if (terminals) SearchPageTerminals();
    if (SearchRunStopped()) return 1;
  }
  // Nothing is removed before every page was searched.
  if (places) MarkDeviceOccupiedPlaces();
  if (SearchRunStopped()) return 1;
  // These marks must be set before RemoveUnusedTerminalStrips, or types needed only for spare
  // terminals would be deleted.
  if (terminals) SearchSpareTerminals();
  // The last test for a stop: from here on the lists are changed, and this function does not break
  // off between the three steps.
  if (SearchRunStopped()) return 1;
  if (places) MaintainPlaceList();
  if (busWires) RemoveUnusedBusWires();
  if (terminals) RemoveUnusedTerminalStrips();
  return 0;
}

// Returns 0 when the run may go on. On 1 the run has already been ended here, so the caller must
// return without ending it again.
int BeginRunReport(int caption, const char* captionDefault, int title, const char* titleDefault, int doneText) {
  ProjectSettingsRecord* s = common::Module().settings;
  AnalysisRunState& run = AnalysisRun();
  common::PageRun().total = common::PageRun().counter = 0;
  // Page and place counts are copied at the start, and RunSearches takes its page limit from this
  // copy.
  run.pageCount = common::Pages().pageCount;
  run.placeCount = common::PlanData().placeCount;
  run.displayActive = false;
  if (HWND progress = common::PageRun().progress) SetWindowTextA(progress, SearchModuleText(caption, captionDefault).c_str());
  const std::string name = s ? ReportFileBaseName(s->report_name, sizeof s->report_name) : std::string();
  const std::string heading = SearchModuleText(title, titleDefault);
  // The test for missing settings comes first, so current_field is not read through a null
  // pointer. If the report can't be opened, the run ends as stopped.
  if (!s || OpenErrorReportWithBanner(Module().mainDialog, s->current_field, name.c_str(), heading.c_str(), kSearchBanner) != 0) {
    EndRunStopped(false);
    return 1;
  }
  WriteAnalysisSummary();
  WriteErrorReportStartTime();
  DataBaseSetErrorMapping(SearchReportErrorLine);
  // A project without places is not treated as a stop: message 601 goes to the report and the run
  // ends normally, but nothing is searched.
  if (run.placeCount <= 0) {
    WriteErrorReportLine(601, SearchModuleText(601, "").c_str());
    EndRunNormally(doneText);
    return 1;
  }
  return 0;
}

DWORD WINAPI SearchRunThread(LPVOID) {
  if (BeginRunReport(411, "Keres\xe9s", 162, "Keres\xe9s jelent\xe9se", kSearchDoneText) != 0) return 0;
  if (RunSearches(SearchRunKind()) != 0) {
    EndRunStopped(true);
    return 0;
  }
  EndRunNormally(kSearchDoneText);
  return 0;
}

// Checks and sets what a run needs before its progress window opens. A run already in progress
// gives a beep and false; a missing Ond or missing settings give false silently. The run flag and
// step code are touched only after these tests, so a refused start leaves them as they were.
bool PrepareSideRun(int stepCode) {
  if (common::PageRunBusy()) {
    MessageBeep(0);
    return false;
  }
  Ond* ond = common::Module().ond;
  if (!ond || !common::Module().settings) return false;
  ond->OperationRunFlag = 0;
  AnalysisRun().stepCode = stepCode;
  return true;
}

void StartSearchRun(int kind) {
  if (!PrepareSideRun(kSearchRunStepCode)) return;
  // Set only after PrepareSideRun has agreed, so a refused start can't change the kind under a run
  // in progress.
  SearchRunKind() = kind;
  OpenRunProgressWindow(SearchRunThread);
  ApplPageToolSet(-1, 0, 0);
}

void OpenSearchSelectionDialog() {
  DialogBoxParamA(common::Module().resources, "ListaDialogBox", Module().mainDialog, ListaDlgProc, 0);
}

}  // namespace analyra

INT_PTR CALLBACK ListaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace analyra;
  switch (message) {
    case WM_INITDIALOG: {
      // Without settings the boxes stay unchecked and the dialog still opens.
      if (const ProjectSettingsRecord* s = common::Module().settings) {
        CheckDlgButton(dialog, kSearchPlacesBox, s->search_mounting_places ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, kSearchBusWiresBox, s->search_bus_wires ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, kSearchTerminalsBox, s->search_terminals ? BST_CHECKED : BST_UNCHECKED);
      }
      SetModulRc(common::Module().resources);
      SetToolTipWindow(&SearchDialogTips(), dialog, kSearchBusWiresButton, 4513, 0);
      SetToolTipWindow(&SearchDialogTips(), dialog, kSearchPlacesButton, 4514, 0);
      SetToolTipWindow(&SearchDialogTips(), dialog, kSearchTerminalsButton, 4515, 0);
      // Returning 1 lets Windows give the focus to the first control.
      return 1;
    }
    case WM_COMMAND:
      return SearchDialogCommand(dialog, LOWORD(wParam));
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kSearchHelpTopic);
      return 1;
    case WM_SETCURSOR:
      CallToolTipWindow(&SearchDialogTips(), dialog, wParam, lParam);
      return 0;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&SearchDialogTips(), dialog);
      return 0;
    case WM_TIMER:
      // Other timers of the dialog are left alone.
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&SearchDialogTips(), dialog);
      return 0;
    case WM_DESTROY:
      DestroyToolTipWindow(&SearchDialogTips(), dialog);
      return 0;
    default:
      return 0;
  }
}
