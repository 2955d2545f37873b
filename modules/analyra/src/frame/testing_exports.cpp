// The module's control calls for the tests and the stand-in host (include/analyra/testing.h).
#include <analyra/testing.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/testing.h>
#include <drawcore/names.h>
#include <tabulon.h>

#include "builds/analysis_builds.h"
#include "common/base/atomic_file.h"
#include "common/base/module_state.h"
#include "common/base/shared_records_check.h"
#include "common/entry/module_open.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "common/report/error_report.h"
#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"
#include "libs/potentials/potential_sign_record.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "potentials/connection_walk.h"
#include "potentials/merge_stages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace analyra {
namespace {

LogicalGridPlanes SheetPlanes() { return sheet::Planes(); }

// A call from outside a module run takes the records the central library hands to its modules.
bool TakeRecords() {
  common::ModuleState& m = common::Module();
  // Records already present are kept, so a call during a module run works on that run's state.
  if (m.ond && m.host) return true;
  ApplDllVezMu* host = HubrixHostRecord();
  Ond* ond = HubrixApplicationRecord();
  // Both records are checked before anything is stored, so a refusal leaves the module state
  // untouched. The settings and plan state are read from the Ond and therefore have to follow its
  // check.
  if (!host || !ond || common::HostRecordFault(host) || common::OndRecordFault(ond)) return false;
  m.host = host;
  m.ond = ond;
  m.settings = ond->project_settings;
  m.planState = ond->plan_state;
  return true;
}

// Writes the run's four lists as text with CRLF line ends. The counts of points and connections
// come first, then their lines, then the same for nets and signs; each line starts with the index
// of its entry.
std::string Dump() {
  const PotentialRunLists& l = RunLists();
  std::string out = "PotentialPointList " + std::to_string(l.points.Count()) + "\r\n" + "PotentialConnectionList " +
                    std::to_string(l.connections.Count()) + "\r\n";
  char line[160];
  for (int i = 0; i < l.points.Count(); ++i) {
    const PotentialPoint& p = l.points[i];
    double x, y;
    // Copying the bytes reads the coordinates correctly even if they are not aligned in the
    // record.
    memcpy(&x, &p.x, sizeof x);
    memcpy(&y, &p.y, sizeof y);
    char name[12] = {0};
    memcpy(name, p.busWireName, sizeof p.busWireName);
    // %g keeps six significant digits, so 123456.7 is written as 123457. The blank before the name
    // is written only when there is a name.
    snprintf(line, sizeof line, "%i %i %i %g %g%s%s\r\n", i, p.field, p.page, x, y, name[0] ? " " : "", name);
    out += line;
  }
  for (int i = 0; i < l.connections.Count(); ++i) {
    const PotentialConnection& c = l.connections[i];
    char kind[13] = {0};
    memcpy(kind, c.kind, sizeof c.kind);
    snprintf(line, sizeof line, "%i %s %i %i\r\n", i, kind, c.first, c.end);
    out += line;
  }
  out += "EqualNetList " + std::to_string(l.nets.Count()) + "\r\n" + "PotentialSignList " +
         std::to_string(l.signs.Count()) + "\r\n";
  for (int i = 0; i < l.nets.Count(); ++i) {
    const EqualNetRecord& n = l.nets[i];
    char name[sizeof n.name + 1] = {0};
    memcpy(name, n.name, sizeof n.name);
    snprintf(line, sizeof line, "%i %s %i %i\r\n", i, name, n.signCount, n.nameState);
    out += line;
  }
  for (int i = 0; i < l.signs.Count(); ++i) {
    const potentials::PotencialSignRecord& s = l.signs[i];
    char text[72] = {0};
    potentials::BuildPotencialSignText(s, text);
    snprintf(line, sizeof line, "%i %i %i %s %i\r\n", i, s.id, s.equalId, text, s.state);
    out += line;
  }
  return out;
}

// The analysis report of the current field, under the report name of the settings, a new file.
void OpenRunReport() {
  // Overwrites two report switches of the project, so it belongs inside an open TestingRunFrame,
  // whose Close puts them back.
  ProjectSettingsRecord* settings = common::Module().settings;
  settings->run_write_report = 1;
  settings->report_new_file = 1;
  if (!settings->report_name[0]) snprintf(settings->report_name, sizeof settings->report_name, "PotentialAnalysis");
  OpenErrorReport(nullptr, settings->current_field, settings->report_name, "Plan analysis");
}

// What a testing run opens around its pages and puts back after them: the plan data and field of
// the current field, the page hooks of the sheet, the run flag set, the page number offsets and,
// outside a module run, the module's resource library for the report's texts.
class TestingRunFrame {
 public:
  // Each failure before the hooks are touched closes what was opened up to then, so after false
  // the caller need not call Close.
  bool Open() {
    if (!TakeRecords()) return false;
    UseAnalysisPlaceholderTexts();
    const ApplDllVezMu* host = common::Module().host;
    const std::string folder =
        std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) + "ZarvoWin32\\";
    if (DataBaseStart(host->main_window, host->language_code, folder.c_str()) < 0) return false;
    if (OpenModuleFieldData() != 0) return false;
    if (OpenAnalysisPlanData() != 0) {
      CloseModuleFieldData();
      return false;
    }
    common::ModulePageHooks& hooks = common::PageHooks();
    // The hooks are saved whole and then emptied, so during the run only the two set here are in
    // place.
    saved_ = hooks;
    hooks = common::ModulePageHooks();
    hooks.loadLogicalPage = sheet::LoadLogicalPage;
    hooks.sheetPlanes = SheetPlanes;
    Ond* ond = common::Module().ond;
    runFlag_ = ond->OperationRunFlag;
    ond->OperationRunFlag = 1;
    ReadFieldPageNumberOffsets(common::Stores().projectUnit);
    // The library is loaded only when the module has no resources yet. ownResources_ stays null
    // otherwise, which tells Close that there is nothing to free.
    if (!common::Module().resources) {
      char name[MAX_PATH] = {0};
      SetSystemRcName("\\ZarvoWin32\\Strovan\\Analyra", name, sizeof name);
      ownResources_ = LoadLibraryA(name);
      common::Module().resources = ownResources_;
    }
    ProjectSettingsRecord* settings = common::Module().settings;
    // Saved here, before the run turns both switches on for its own report.
    reportSwitch_ = settings->run_write_report;
    newFile_ = settings->report_new_file;
    // Set last, so Close does nothing for a frame that did not open completely.
    open_ = true;
    return true;
  }
  // Puts everything back and closes the plan data before the field data, the reverse of Open. A
  // second call returns at once.
  void Close() {
    if (!open_) return;
    ProjectSettingsRecord* settings = common::Module().settings;
    settings->run_write_report = reportSwitch_;
    settings->report_new_file = newFile_;
    if (ownResources_) {
      // The module's handle is cleared before the library is freed, so it never names an unloaded
      // library.
      common::Module().resources = nullptr;
      FreeLibrary(ownResources_);
    }
    common::Module().ond->OperationRunFlag = runFlag_;
    common::PageHooks() = saved_;
    CloseAnalysisPlanData();
    CloseModuleFieldData();
    open_ = false;
  }

 private:
  bool open_ = false;
  common::ModulePageHooks saved_;
  int32_t runFlag_ = 0, reportSwitch_ = 0, newFile_ = 0;
  HMODULE ownResources_ = nullptr;
};

// Analyses the pages firstPage to lastPage and writes the lists to path. 0 means that every page
// and the net stages went through and the file was committed; a bad range, an empty path, a
// stopped walk or a failed write all give 1.
int Run(int firstPage, int lastPage, const char* path) {
  if (!path || !path[0] || firstPage < 1 || lastPage < firstPage || lastPage > common::kMaxPlanPages) return 1;
  TestingRunFrame frame;
  if (!frame.Open()) return 1;
  // Without the database the pages and net stages are skipped, but the clearing and closing at the
  // end still run.
  const bool database = OpenProjectSqliteDatabase() == 0;
  if (database) OpenRunReport();
  ClearListsAtRunStart();
  LoadPlanPageCounts();
  // The walk is asked before each page, so a stop on page 3 of 1 to 5 leaves pages 4 and 5
  // unloaded.
  for (int page = firstPage; page <= lastPage && WalkGoesOn() && database; ++page) {
    // The page has to be loaded first, since the analysis takes no page number and works on the
    // loaded one.
    LoadPlanPage(page);
    AnalyzePagePotentials();
  }
  if (WalkGoesOn() && database) RunNetStages();
  // Asked again after the net stages, because they can stop the walk as well.
  const bool complete = WalkGoesOn() && database;
  CloseErrorReport();
  if (database) CloseSqliteDatabase();
  bool written = false;
  if (complete) {
    const std::string text = Dump();
    common::AtomicFile file(path);
    // Commit is reached only after a full write, so a failed write is never committed.
    written = file.Create() && file.Write(text.data(), text.size()) && file.Commit();
  }
  // The lists may be cleared only now, as Dump reads them.
  ClearListsAtRunEnd();
  frame.Close();
  return written ? 0 : 1;
}

// Step 13 over the pages first to last of the current field with the switches of the text ("trace",
// "display"), its report "OpticalAnalysis" (the settings' report name put back after it).
int OpticalRun(int firstPage, int lastPage, const char* switches) {
  if (firstPage < 1 || lastPage < firstPage || lastPage > common::kMaxPlanPages) return 1;
  TestingRunFrame frame;
  if (!frame.Open()) return 1;
  ProjectSettingsRecord* settings = common::Module().settings;
  // The name is saved and restored as raw bytes of the full field, so it returns exactly as it
  // was, terminated or not.
  char reportName[sizeof settings->report_name];
  memcpy(reportName, settings->report_name, sizeof reportName);
  snprintf(settings->report_name, sizeof settings->report_name, "OpticalAnalysis");
  settings->run_write_report = 1;
  settings->report_new_file = 1;
  OpenErrorReport(nullptr, settings->current_field, settings->report_name, "Plan analysis");
  OpticalLists& o = Optical();
  // The switches are searched for as substrings, so "trace,display" turns on both and null
  // neither.
  o.trace = switches && strstr(switches, "trace");
  // The display switch outlives this run, so its former value is kept and put back at the end.
  const bool display = AnalysisDisplaySwitch();
  AnalysisDisplaySwitch() = switches && strstr(switches, "display");
  BeginOpticalAnalysis();
  LoadPlanPageCounts();
  for (int page = firstPage; page <= lastPage && common::PageRunMayGoOn() && !o.failed; ++page) {
    LoadPlanPage(page);
    AnalyzeOpticalPage(page);
  }
  // Links the connections once the page loop has ended, so both ends may lie on different pages.
  LinkOpticalConnections();
  // Read after the linking, which can still fail, and before EndOpticalAnalysis ends the run's
  // state.
  const bool complete = !o.failed;
  EndOpticalAnalysis();
  o.trace = false;
  AnalysisDisplaySwitch() = display;
  CloseErrorReport();
  // The report is closed by now, so changing the name back no longer concerns it.
  memcpy(settings->report_name, reportName, sizeof reportName);
  frame.Close();
  return complete ? 0 : 1;
}

}  // namespace
}  // namespace analyra

int AnalyraPotentialRun(int firstPage, int lastPage, const char* path) {
  // A standard exception, such as std::bad_alloc while the text is built, does not reach the
  // caller but becomes the same 1 as any other failure.
  try {
    return analyra::Run(firstPage, lastPage, path);
  } catch (const std::exception&) {
    return 1;
  }
}

int AnalyraOpticalRun(int firstPage, int lastPage, const char* switches) {
  try {
    return analyra::OpticalRun(firstPage, lastPage, switches);
  } catch (const std::exception&) {
    return 1;
  }
}
