// The list run of the database lists and its worker.
#include "run/list_run.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "base/listora_module.h"
#include "cabinets/cabinet_views.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/titleblock/emblem_pages.h"
#include "common/report/error_report.h"
#include "costlists/cost_lists.h"
#include "dbase/dbase_element_lists.h"
#include "devicesheets/device_sheets.h"
#include "graphiclists/graphic_lists.h"
#include "libs/dbase/code_page_conversion.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "store/data_list_kinds.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "symbolsheets/symbol_sheets.h"
#include "textlists/text_list_pages.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listora {
namespace {

constexpr int kStoppedMessage = 142;
constexpr int kFirstReportLine = 153;
constexpr int kReportTitle = 154;
constexpr int kNotWrittenText = 203;
constexpr int kTerminalCostKind = 14;
const char kProgressTemplate[] = "Elemzes";

DrawingSettingsBlock* Drawing() {
  const ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

void ReportErrorLine(int code, const char* text) { WriteErrorReportLine(code, text); }

bool Stopped() { return !ListRunGoesOn(); }

// Tests a kind against the code StartListRun stored for this run, which may be a single kind or
// the code for all.
bool Requested(int kind) { return ListKindRequested(ListRun().kind, kind); }

// The counting pass: each step when one of its kinds is requested, the database's count added once
// for every requested list that uses it.
struct CountStep {
  int (*count)(void);
  // Unused places are 0 and are skipped by the counting pass.
  int kinds[4];
};
const CountStep kCountSteps[] = {
    {CountFrameRecords, {2}},           {CountCircuitSymbolRecords, {3}},
    {CountSingleLineSymbolRecords, {4}}, {CountArrangementSymbolRecords, {5}},
    {CountCabinetRecords, {6, 20, 21}}, {CountDeviceRecords, {7, 8, 12, 16}},
    {CountCableRecords, {9, 13, 17}},   {CountTerminalRecords, {10, 14, 18}},
    {CountMaterialRecords, {11, 15, 19}},
};

// False when the run was stopped.
bool CountingPass() {
  // The progress total is built up here before anything is written: 50 devices with kinds 8 and 12
  // requested add 100, as each list goes through the records once more. A step with no requested
  // kind does not count its database at all.
  common::PageRunState& r = common::PageRun();
  r.total = r.counter = 0;
  for (const CountStep& step : kCountSteps) {
    int lists = 0;
    for (int kind : step.kinds)
      if (kind && Requested(kind)) ++lists;
    if (!lists) continue;
    const int count = step.count();
    r.total += count * lists;
    if (Stopped()) return false;
  }
  return true;
}

// The builders of the run in their fixed order.
enum class Output { Graphic, Text, Cost, Dbase };
// Graphic lists carry a builder and no database; text and cost lists carry a database; dBase lists
// also carry their writer, which takes a unit and a converter. BuildList relies on the output kind
// to tell which pointers are set.
struct RunList {
  int kind;
  Output output;
  const ListDatabase* database;
  bool (*dbase)(int unit, dbase::TextConverter converter);
  void (*graphic)(void) = nullptr;  // the builder of a graphic list
};
const RunList kBuildOrder[] = {
    {2, Output::Graphic, nullptr, nullptr, MakeFrameList},
    {3, Output::Graphic, nullptr, nullptr, MakeSymbolList},
    {4, Output::Graphic, nullptr, nullptr, MakeSingleLineSymbolList},
    {5, Output::Graphic, nullptr, nullptr, MakeArrangementSymbolList},
    {6, Output::Graphic, nullptr, nullptr, MakeCabinetList},
    {7, Output::Graphic, nullptr, nullptr, MakeDeviceSheetList},
    {8, Output::Text, &kDeviceDatabase, nullptr},    {9, Output::Text, &kCableDatabase, nullptr},
    {10, Output::Text, &kTerminalDatabase, nullptr}, {11, Output::Text, &kMaterialDatabase, nullptr},
    {12, Output::Cost, &kDeviceDatabase, nullptr},   {13, Output::Cost, &kCableDatabase, nullptr},
    {14, Output::Cost, &kTerminalDatabase, nullptr}, {15, Output::Cost, &kMaterialDatabase, nullptr},
    {20, Output::Cost, &kCabinetDatabase, nullptr},
};
// Kept apart from the other lists because these need the text converter, which is bound only when
// one of them is requested.
const RunList kDbaseOrder[] = {
    {16, Output::Dbase, &kDeviceDatabase, WriteDeviceDbfList},
    {17, Output::Dbase, &kCableDatabase, WriteCableDbfList},
    {18, Output::Dbase, &kTerminalDatabase, WriteTerminalDbfList},
    {19, Output::Dbase, &kMaterialDatabase, WriteMaterialDbfList},
    {21, Output::Dbase, &kCabinetDatabase, WriteCabinetDbfList},
};

// A list that was not put in place is named in the report; the earlier file stays.
void ReportNotWritten(const ListDatabase& db, int kind) {
  char text[320];
  snprintf(text, sizeof text, "%s %s (%i)", ModuleText(kNotWrittenText, "Hiba a lista f\xe1jl \xedr\xe1s" "akor:").c_str(),
           db.baseName, kind);
  WriteErrorReportLine(REPORT_CONTINUATION, text);
}

void BuildList(const RunList& list, dbase::TextConverter converter) {
  // Graphic lists have to leave here: their database pointer is null and is dereferenced below.
  if (list.output == Output::Graphic) {
    list.graphic();
    return;
  }
  const ListDatabase& db = *list.database;
  const int unit = OpenListDatabase(db);
  // A negative unit means that no database was opened, so there is nothing to write or close.
  if (unit < 0) return;
  // Starts as false, so a list counts as not written until its writer says otherwise. The database
  // is closed before the report line in either case.
  bool kept = false;
  switch (list.output) {
    case Output::Text: kept = WriteMasterDataTextList(unit, db.baseName); break;
    case Output::Cost: kept = WriteMasterDataCostList(unit, db.baseName); break;
    case Output::Dbase: kept = list.dbase(unit, converter); break;
    default: break;
  }
  CloseListDatabase(unit);
  if (!kept) ReportNotWritten(db, list.kind);
}

// False when the run was stopped.
bool BuildingPass() {
  for (const RunList& list : kBuildOrder) {
    if (!Requested(list.kind)) continue;
    BuildList(list, nullptr);
    // Asked after each list, so a stop takes effect between lists here and the remaining ones are
    // not started.
    if (Stopped()) return false;
  }
  bool dbaseRequested = false;
  for (const RunList& list : kDbaseOrder) dbaseRequested = dbaseRequested || Requested(list.kind);
  // Without a dBase list the pass ends before the conversion settings are loaded or the converter
  // is bound.
  if (!dbaseRequested) return true;
  // The conversion settings as they stand now; converted through Confix when they say so.
  dbase::LoadDbaseTxtKonvert();
  // A local of the whole pass: the binding has to outlive every BuildList call that uses its
  // converter, and it goes out of scope on a stop as well.
  dbase::ConfixBinding binding;
  binding.Bind(true);
  for (const RunList& list : kDbaseOrder) {
    if (!Requested(list.kind)) continue;
    BuildList(list, binding.converter());
    if (Stopped()) return false;
  }
  return true;
}

void SaveScales() {
  if (DrawingSettingsBlock* d = Drawing()) {
    // The scales are saved and set to 1.0 for the run. A second call before RestoreScales would
    // save 1.0 over the real values, so the two have to stay paired; DataListThread saves once and
    // each of its ends restores once.
    ListRun().savedScales[0] = d->scaleX;
    ListRun().savedScales[1] = d->scaleY;
    d->scaleX = d->scaleY = 1.0;
  }
}
void RestoreScales() {
  if (DrawingSettingsBlock* d = Drawing()) {
    d->scaleX = ListRun().savedScales[0];
    d->scaleY = ListRun().savedScales[1];
  }
}

void EndRunBusy() {
  // StartListRun refuses a run while either mark is set, so both have to be cleared at every end.
  ListRun().busy = false;
  common::SetPageRunBusy(false);
}

void StoppedEnd(bool reportOpen) {
  // The message has to be written before the report is closed, and the error mapping is taken off
  // because ReportErrorLine writes into that report.
  if (reportOpen) WriteErrorReportMessage(kStoppedMessage, -1, -1, -1);
  DataBaseSetErrorMapping(nullptr);
  CloseErrorReport();
  RestoreScales();
  // Page state and titles of the page set are loaded again, since a stopped graphic list may have
  // left others in place.
  LoadGraphicListPageState(ListRun().set);
  LoadGraphicListPageTitles(State().listKind);
  // Taken before the busy marks are cleared, after which another run could put its own window
  // there. The posted command tells the window that the run is over; NormalEnd instead leaves the
  // window up with its result.
  HWND progress = common::PageRun().progress;
  EndRunBusy();
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
}

// After a run with a graphic list the drawing shows the page set's page that was current before.
void ShowListPageAgain() {
  bool graphic = false;
  // Kinds 2 to 7 are the graphic lists of kBuildOrder. Text, cost and dBase lists alone leave the
  // drawing as it is.
  for (int kind = 2; kind <= 7; ++kind) graphic = graphic || Requested(kind);
  if (!graphic) return;
  ShowListPage(ListRun().set, ListRun().page);
}

void NormalEnd() {
  // Closing the report gives the number of errors, which both the progress window and the end
  // sound use, so it comes first.
  const int errors = CloseErrorReport();
  DataBaseSetErrorMapping(nullptr);
  ShowListPageAgain();
  HWND progress = common::PageRun().progress;
  if (progress) {
    char count[300];
    snprintf(count, sizeof count, "%s  %i.", CentralText(152, "Hib\xe1k sz\xe1ma:").c_str(), errors);
    SetDlgItemTextA(progress, common::kProgressMessageItem, CentralText(151, "K\xe9sz").c_str());
    SetDlgItemTextA(progress, common::kProgressStepItem, count);
    // The cancel button gets the closing text, as there is nothing left to stop.
    SetDlgItemTextA(progress, IDCANCEL, CentralText(153, "Bez\xe1r").c_str());
  }
  if (ListRun().sounds) common::PlayRunEndSound(errors);
  RestoreScales();
  EndRunBusy();
}

}  // namespace

ListRunState& ListRun() {
  static ListRunState state;
  return state;
}

bool ListKindRequested(int code, int kind) {
  const DataListKind* k = FindDataListKind(kind);
  // An unknown number or one below the first data list kind is never requested.
  if (!k || kind < kFirstDataListKind) return false;
  int values[kDataListGroups];
  ScopeAvailability(values);
  const bool usable = DataListGroupAvailable(CurrentScope(), k->group, values);
  // Kind 14 is refused when its group is unavailable, even if asked for by its own number. Any
  // other kind asked for by number passes without that test: code 8 gives true for kind 8 in
  // either case.
  if (kind == kTerminalCostKind && !usable) return false;
  if (code == kind) return true;
  // In a run of all lists a kind needs both its switch in the list state and an available group.
  return code == kRunAllKind && DataListKindSwitch(State(), kind) && usable;
}

}  // namespace listora

using namespace listora;

DWORD WINAPI DataListThread(LPVOID) {
  ListRunState& run = ListRun();
  PlanStateRecord* plan = common::Module().planState;
  // Page and set are remembered before any builder runs, for ShowListPageAgain and StoppedEnd;
  // without a plan or with a page below 1 it is page 1.
  run.page = plan && plan->current_page >= 1 ? plan->current_page : 1;
  run.set = State().listKind;
  SavePlanPageWithProgress(run.page, 1);
  ListRun().busy = true;
  SaveScales();
  // At most 20 characters are taken, so a name filling its field without a closing zero is not
  // read past them.
  const std::string report = ListSubfolder() + std::string(State().reportName, strnlen(State().reportName, 20)) + ".txt";
  // The folder has to be there before the report is opened in it. The result is not tested,
  // because the call also fails when the folder already exists.
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  if (OpenErrorReport(common::PageRun().progress, REPORT_FOLDER_FULL_PATH, report.c_str(),
                      ModuleText(kReportTitle, "Adatb\xe1zis list\xe1k").c_str()) != 0) {
    // Busy marks and scales are already set at this point, so a report that does not open goes
    // through the same end as a stop.
    StoppedEnd(true);
    return 0;
  }
  WriteErrorReportStartTime();
  // Set only once the report is open, since database errors are written into it from here on; both
  // ends take it off again.
  DataBaseSetErrorMapping(ReportErrorLine);
  WriteErrorReportLine(REPORT_CONTINUATION, ModuleText(kFirstReportLine, "Adatb\xe1zis list\xe1k k\xe9sz\xedt\xe9se").c_str());
  LoadListLabels();
  // A stop while counting skips the building pass, so no list is begun.
  if (!CountingPass() || !BuildingPass()) {
    StoppedEnd(true);
    return 0;
  }
  NormalEnd();
  return 0;
}

void StartListRun(HWND owner, int kind) {
  ListRunState& run = ListRun();
  // A run going on is left alone: only a beep.
  if (ListRun().busy || common::PageRunBusy()) {
    MessageBeep(MB_OK);
    return;
  }
  // Stored before the thread starts, because every Requested test in it reads this code.
  run.kind = kind;
  Ond* ond = Application();
  ProjectSettingsRecord* s = common::Module().settings;
  if (!ond || !s) return;
  ond->OperationRunFlag = 0;
  ListState& state = State();
  // A local copy is handed over by address and compared after the call, so the list state is
  // marked changed only if the window ended up elsewhere.
  POINT position = {state.runWindowX, state.runWindowY};
  common::RunGenerationProgress(owner, kProgressTemplate, DataListThread, &position, s->run_hide_dialog != 0);
  if (position.x != state.runWindowX || position.y != state.runWindowY) {
    state.runWindowX = position.x;
    state.runWindowY = position.y;
    state.marker = kStateChanged;
  }
}
