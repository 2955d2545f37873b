/*
 * Runs the analysis of the loaded project on a worker thread behind a progress window. The
 * launcher puts the step code into the shared run state and opens the window; the worker opens the
 * report, takes the page and place counts, calls the step driver and leaves through the normal or
 * the stopped end, which put back the settings it zeroed. The driver calls the selected steps
 * through the function table, pass by pass, so that numbers worked out after one pass are in the
 * pages before later steps read them. A stop is polled between the pieces of work.
 */
#include "run/analysis_run.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "cables/cable_references.h"
#include "cables/cable_steps.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "host/page_host.h"
#include "junctions/junction_points.h"
#include "libs/dialogmodule/dialog_module.h"
#include "potentials/connection_walk.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_merge.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "run/analysis_report.h"
#include "run/analysis_steps.h"
#include "shell/analysis_module.h"

namespace analyra {

// One state shared by the launcher, the worker thread and the step functions. The launcher sets
// the step code; the worker sets the other members anew at its start.
AnalysisRunState& AnalysisRun() {
  static AnalysisRunState state;
  return state;
}

// Built at the first call and handed out by reference, so an entry changed later stays changed for
// the following runs.
AnalysisStepTable& AnalysisSteps() {
  static AnalysisStepTable table = BuiltAnalysisSteps();
  return table;
}

namespace {

constexpr int32_t kFullLoadFlag = 0x10;
constexpr int kStoppedMessage = 642;
const char kProgressTemplate[] = "Elemzes";
const char kBanner[] = "Brinvexo STROVAN 'Windows10 V10.1";

ProjectSettingsRecord* Settings() { return common::Module().settings; }
Ond* App() { return common::Module().ond; }
// Asked anew at each call, so the answer can change from one line to the next; that is why the
// driver repeats the test after each piece of work.
bool Stopped() { return !common::PageRunMayGoOn(); }

std::string ModuleText(int id) {
  char text[256] = {0};
  if (common::Module().resources) LoadStringA(common::Module().resources, static_cast<UINT>(id), text, sizeof text);
  return text;
}

// The built-in text goes in first and VrSysString gets the same buffer, so the default stands when
// that call leaves the buffer as it was.
std::string CentralText(int id, const char* builtIn) {
  char text[256] = {0};
  snprintf(text, sizeof text, "%s", builtIn);
  VrSysString(id, text, sizeof text);
  return text;
}

// These are the numbers StepSelected has a case for. A step missing here stays false in Select and
// is not driven, even if its option is set.
const int kSteps[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22};

// The selection of the run in hand, S[k] for step k.
struct Selection {
  // Indexed by the step number itself, so slots 0 and 14 to 21 exist but stay false.
  bool S[kLastStep + 1] = {};
};

Selection Select(const ProjectSettingsRecord& s, int stepCode) {
  Selection sel;
  for (int k : kSteps) sel.S[k] = StepSelected(s, stepCode, k);
  return sel;
}

const AnalysisStepFunctions& Step(int k) { return AnalysisSteps().steps[k]; }
// These helpers test the table entry before calling through it, so the driver can name a step
// without knowing whether it has such a function.
void Reset(int k) {
  if (Step(k).reset) Step(k).reset();
}
void PageWork(int k, int page, int pass) {
  if (Step(k).page) Step(k).page(page, pass);
}
void End(int k, int pass) {
  if (Step(k).end) Step(k).end(pass);
}
void Shared(void (*action)(int), int page) {
  if (action) action(page);
}

bool PotentialNumberingActive() { return TestProjectModeFlags(0) != 0; }

}  // namespace

bool StepSelected(const ProjectSettingsRecord& s, int stepCode, int step) {
  int32_t option = 0;
  switch (step) {
    case 1: option = s.full_run_cables; break;
    case 2: option = s.full_run_connections; break;
    case 3: option = s.full_run_bus_wire_references; break;
    case 4: option = s.full_run_screw_points; break;
    case 5: option = s.full_run_mounting_places; break;
    case 6: option = s.full_run_bus_wires; break;
    case 7: option = s.full_run_junction_points; break;
    case 8: option = s.full_run_terminal_strips; break;
    case 9: option = s.full_run_device_references; break;
    case 10: option = s.full_run_cable_references; break;
    case 11: option = s.full_run_cable_signs; break;
    case 12: option = s.full_run_devices_per_place; break;
    case 13: option = s.full_run_optical; break;
    case 22: option = s.full_run_glands; break;
    default: return false;
  }
  // In a full run the option decides; a single step needs no option. Code 7 with all options at 0
  // selects step 7 alone, and codes 201 to 203 select nothing.
  const bool chosen = (option != 0 && stepCode == -1) || stepCode == step;
  if (!chosen) return false;
  // One of the bits 0, 2, 4 and 11 has to be set, also when step 11 is started by itself: mode 4
  // passes, mode 2 does not.
  if (step == 11) return (s.cable_sign_mode & 0x815) != 0;
  if (step == 22) {
    // Step 22 writes into the field store: a field that may not be written runs none of it.
    const Ond* ond = common::Module().ond;
    return ond && ond->field_store_writable;
  }
  return true;
}

// The pass conditions repeat those in RunAnalysisSteps and have to change together with them. Step
// 3 alone on 10 pages gives 20 + 10 + 10 + 20 = 60: 40 ticks are the loads and saves of pass 3 and
// of the backward pass, 20 the step's own share.
int AnalysisProgressTotal(const ProjectSettingsRecord& s, int stepCode, int P, int N) {
  const Selection sel = Select(s, stepCode);
  const bool* S = sel.S;
  const bool pass1 = S[1] || S[5] || S[2];
  const bool pass2 = S[1] || S[7] || S[6] || S[2];
  const bool pass3 = S[7] || S[8] || S[3];
  const bool again = S[2] && (S[8] || S[1]);
  const bool pass4 = S[8] || S[9] || S[4] || S[10] || S[13] || S[11] || again;
  int total = 0;
  if (S[1]) total += 7 * P;
  if (S[2]) total += P;
  if (S[3]) total += 2 * P;
  if (S[6]) total += P;
  if (S[5]) total += P;
  if (S[4]) total += P;
  if (S[7]) total += 3 * P + P * N;
  // The extra N is added once when either switch is set, not once for each: 10 pages and 4 places
  // give 30 + 8 + 4 = 42.
  if (S[8]) total += 3 * P + 2 * N + (s.terminal_analysis_switch_2 || s.terminal_analysis_switch_3 ? N : 0);
  if (S[9]) total += 10 * P;
  if (S[10]) total += 5 * P + 10;
  if (S[12]) total += P;
  if (S[11]) total += 2 * P;
  if (S[22]) total += N;
  if (S[13]) total += 5 * P + 20;
  if (pass1) total += P;
  if (pass2) total += P;
  if (S[1] || S[2]) total += 2 * P;
  if (pass3) total += P;
  if (S[7] || S[3]) total += P;
  if (S[7]) total += P;
  if (pass4) total += P;
  if (S[8]) total += 2 * P;
  if (S[11]) total += P;
  if (again) total += P;
  if (S[3]) total += 2 * P;
  return total;
}

// Loads the page in one of three ways: with the display on, as a plan page that is also drawn,
// whatever full says; otherwise as a plan page under the full-load flag, or as a logical page
// only.
int LoadAnalysisPage(int page, int full, int tick) {
  AnalysisRunState& run = AnalysisRun();
  Ond* ond = App();
  ApplDllVezMu* host = common::Module().host;
  char text[32];
  snprintf(text, sizeof text, "%i./%i.", page, run.pageCount);
  if (common::PageRun().progress) SetDlgItemTextA(common::PageRun().progress, common::kProgressPageItem, text);
  SetProgressItemText(common::PageRunLoadText());
  // The option is looked at on each load, so it can take effect in the middle of a run. This
  // function only switches the display on; the worker's start switches it off.
  if (ond && ond->ProgressShowPages && !run.displayActive) {
    run.displayActive = true;
    if (HWND dialog = Module().mainDialog) CheckDlgButton(dialog, common::kShowPagesBox, BST_CHECKED);
  }
  DrawingDataAdress(1);
  int loaded = 0;
  if (run.displayActive) {
    set_draw_maszk(1);
    loaded = Pages().loadPlanPage(page);
    ViewSet();
    SetDrawLight();
    FastWindowRedraw();
    SetHighLight();
  } else {
    if (PlanStateRecord* plan = common::Module().planState) plan->current_page = static_cast<int16_t>(page);
    if (full) {
      // The flag is up only while this page loads and is cleared afterwards, whatever it was
      // before.
      if (host) host->system_flags |= kFullLoadFlag;
      loaded = Pages().loadPlanPage(page);
      if (host) host->system_flags &= ~kFullLoadFlag;
    } else {
      loaded = Pages().loadLogicalPage(page);
    }
  }
  if (tick) StepPageProgressBar(1);
  return loaded;
}

void SaveAnalysisPage(int page, int full) {
  ApplDllVezMu* host = common::Module().host;
  SetProgressItemText(common::PageRunSaveText());
  if (full) {
    // With the display on, the page was loaded without the flag and is saved without it too.
    if (host && !AnalysisRun().displayActive) host->system_flags |= kFullLoadFlag;
    Pages().saveCurrentPlanPage(page);
    if (host) host->system_flags &= ~kFullLoadFlag;
  } else {
    Pages().saveLogicalPage(page);
  }
  // Every save is a tick, while a load ticks only when asked to.
  StepPageProgressBar(1);
}

// Passes and end functions alternate: a pass collects, the end function numbers, and the next pass
// writes the numbers into the pages. Returns 1 also without a settings record, which the worker
// handles like a stop.
int RunAnalysisSteps(int) {
  const ProjectSettingsRecord* record = Settings();
  if (!record) return 1;
  AnalysisRunState& run = AnalysisRun();
  const Selection sel = Select(*record, run.stepCode);
  const bool* S = sel.S;
  const int P = run.pageCount;
  const int N = run.placeCount;
  AnalysisStepTable& t = AnalysisSteps();
  // Read once before the first page, so that pass 1 treats all pages alike.
  const bool potentials = S[2] && PotentialNumberingActive();
  // The passes only read the devices (step 12 writes back through the device writers, which
  // forget what was read): each is read from the store once in the run.
  const common::DeviceSegmentMemo devices(DeviceReadsNarrowed());

  // Set before the first tick, from the same step code and counts the loops below use.
  common::PageRun().total = AnalysisProgressTotal(*record, run.stepCode, P, N);
  common::PageRun().counter = 0;
  if (S[1]) Reset(1);
  if (Stopped()) return 1;
  if (S[2]) Reset(2);
  if (Stopped()) return 1;
  if (S[5]) Reset(5);
  if (Stopped()) return 1;

  if (S[1] || S[5] || S[2]) {
    for (int page = 1; page <= P; ++page) {
      if (Stopped()) return 1;
      // One load serves all steps of the pass, so it is a full one as soon as step 2, which asks
      // for it, takes part.
      LoadAnalysisPage(page, S[2], 1);
      // This state belongs to the page just loaded, so in the four forward passes the call follows
      // each load and precedes the page work.
      Shared(t.enableWireEndLookup, page);
      if (S[1]) PageWork(1, page, kPass1);
      if (Stopped()) return 1;
      // The order on the page is fixed: wire check, potential numbering, then step 2's own
      // collection.
      if (S[2]) Shared(t.checkWireConnections, page);
      if (Stopped()) return 1;
      if (potentials) Shared(t.potentialPagePass, page);
      if (Stopped()) return 1;
      if (S[2]) PageWork(2, page, kPass1);
      if (Stopped()) return 1;
      if (S[5]) PageWork(5, page, kPass1);
      if (Stopped()) return 1;
    }
  }

  // The work files are made anew once pass 1 has collected and before the end functions of steps 1
  // and 2 run; pass 2 writes numbers back from these files, so the reset has to stay ahead of
  // both.
  if ((S[1] || S[2]) && t.resetPageWorkFiles) t.resetPageWorkFiles();
  if (Stopped()) return 1;
  if (S[1]) End(1, kPass1);
  if (Stopped()) return 1;
  if (S[2]) End(2, kPass1);
  if (Stopped()) return 1;
  if (S[7]) Reset(7);
  if (Stopped()) return 1;
  if (S[6]) Reset(6);
  if (Stopped()) return 1;

  if (S[1] || S[7] || S[6] || S[2]) {
    for (int page = 1; page <= P; ++page) {
      if (Stopped()) return 1;
      LoadAnalysisPage(page, S[7] || S[6], 1);
      Shared(t.enableWireEndLookup, page);
      if (S[1] || S[2]) Shared(t.writeBackPageNumbers, page);
      if (Stopped()) return 1;
      // Saved before steps 7 and 6 work on the page, so the stored page carries the numbers of
      // steps 1 and 2 by then.
      if (S[1] || S[2]) SaveAnalysisPage(page, 0);
      if (Stopped()) return 1;
      // The check runs at most once per page in a run: in pass 1 with step 2, otherwise in the
      // first later pass whose step needs it.
      if (S[7] && !S[2]) Shared(t.checkWireConnections, page);
      if (Stopped()) return 1;
      if (S[7]) PageWork(7, page, kPass2);
      if (Stopped()) return 1;
      if (S[6]) PageWork(6, page, kPass2);
    }
  }

  if (S[7]) End(7, kPass2);
  if (Stopped()) return 1;
  if (S[8]) Reset(8);
  if (Stopped()) return 1;
  if (S[3]) Reset(3);
  if (Stopped()) return 1;

  if (S[7] || S[8] || S[3]) {
    for (int page = 1; page <= P; ++page) {
      if (Stopped()) return 1;
      LoadAnalysisPage(page, S[8], 1);
      Shared(t.enableWireEndLookup, page);
      // Junction numbers exist only since End(7) above, so they go into the page here, before
      // steps 3 and 8 look at it. The single save below covers them and step 3's work.
      if (S[7]) Shared(t.writeBackPageNumbers, page);
      if (Stopped()) return 1;
      if (S[3]) PageWork(3, page, kPass3);
      if (Stopped()) return 1;
      if (S[7] || S[3]) SaveAnalysisPage(page, 0);
      if (Stopped()) return 1;
      // With steps 8 and 9 but neither 2 nor 7, the check happens here, and pass 4 skips it
      // because step 8 is selected.
      if (S[8] && !S[7] && !S[2]) Shared(t.checkWireConnections, page);
      if (Stopped()) return 1;
      if (S[8]) PageWork(8, page, kPass3);
      if (Stopped()) return 1;
    }
  }

  // Has to come before pass 4, which writes the strip numbers made here back into the pages.
  if (S[8]) End(8, kPass3);
  if (Stopped()) return 1;

  // From here on a stop still runs the closing block, so that the lists of the end steps are
  // written and closed.
  const bool again = S[2] && (S[8] || S[1]);
  bool stopped = false;
  // Keeps a stop once it has been seen: after the first true answer no further reset or page of
  // pass 4 is started.
  auto stop = [&]() { return stopped = stopped || Stopped(); };
  if (S[9]) Reset(9);
  if (!stop() && S[10]) Reset(10);
  if (!stop() && S[13]) Reset(13);
  // Step 2 starts its collection over, because steps 1 and 8 have changed numbers in the pages
  // since pass 1 or do so in this pass.
  if (!stop() && again) Reset(2);
  if (!stop() && S[4]) Reset(4);
  // Catches a stop that came during the last reset, before the page loop is entered.
  stop();

  if (!stopped && (S[8] || S[9] || S[4] || S[10] || S[13] || S[11] || again)) {
    for (int page = 1; page <= P && !stop(); ++page) {
      // Full when step 9, step 11 or the second collection of step 2 takes part; steps 4, 8, 10
      // and 13 by themselves get the logical page.
      LoadAnalysisPage(page, S[9] || S[11] || again, 1);
      Shared(t.enableWireEndLookup, page);
      if (S[8]) Shared(t.writeBackPageNumbers, page);
      if (stop()) break;
      if (S[8]) SaveAnalysisPage(page, 0);
      if (stop()) break;
      if (S[9] && !S[7] && !S[2] && !S[8]) Shared(t.checkWireConnections, page);
      if (stop()) break;
      if (S[9]) PageWork(9, page, kPass4);
      if (stop()) break;
      // Step 11 places the reference texts along with step 10's work; without it, step 10 runs
      // alone.
      if (S[11] && Step(11).Built()) PageWork(11, page, kPass4);
      else if (S[10]) PageWork(10, page, kPass4);
      if (stop()) break;
      if (S[13]) PageWork(13, page, kPass4);
      if (stop()) break;
      if (S[4]) PageWork(4, page, kPass4);
      if (stop()) break;
      // The only full save of the driver. It fits the load above, which is a full one whenever
      // step 11 is selected.
      if (S[11]) SaveAnalysisPage(page, 1);
      // Last on the page, so that step 2 collects after the terminal numbers have been written
      // back.
      if (again) PageWork(2, page, kPass4);
    }
  }

  // The closing block.
  if (S[9]) End(9, kPass4);
  if (Stopped()) return 1;
  if (S[10]) End(10, kPass4);
  if (Stopped()) return 1;
  if (S[13]) End(13, kPass4);
  if (Stopped()) return 1;
  // The pass number makes step 2's end function write the wire file only; matching and numbering
  // were done after pass 1.
  if (again) End(2, kPass4);
  if (Stopped()) return 1;
  // Second reset of step 3 in the run: the backward pass starts from a new work file, not from
  // that of pass 3.
  if (S[3]) Reset(3);
  if (Stopped()) return 1;

  if (S[3] && P >= 1) {
    // Runs from the last page to the first, for three pages 3, 2, 1, and saves each page before
    // the one before it is loaded.
    for (int page = P; page >= 1; --page) {
      if (Stopped()) return 1;
      LoadAnalysisPage(page, 0, 1);
      PageWork(3, page, kBackwardPass);
      if (Stopped()) return 1;
      SaveAnalysisPage(page, 0);
    }
  }

  // Steps 12 and 22 have only an end function. They come after the last page save, so they work on
  // the finished pages.
  if (S[12]) End(12, kPass4);
  if (Stopped()) return 1;
  if (S[22]) End(22, kPass4);
  // A stop during the last end function still makes the whole run count as stopped.
  return Stopped() ? 1 : 0;
}

// Leaves without a message when no field is open, its recorded versions cannot be loaded or there
// is no database table; the run goes on in each case.
void CheckQualifiedSymbolVersions(int forceOptical) {
  if (!common::Stores().fieldOpen) return;
  QualifiedVersions plan;
  memset(&plan, 0, sizeof plan);
  if (LoadPlanQualifiedVersions(common::Stores().fieldUnit, &plan) != 0) return;
  const Ond* ond = App();
  QualifiedDataBaseTable* table = ond ? ond->qualified_databases : nullptr;
  if (!table) return;
  const ProjectSettingsRecord* s = Settings();
  const bool optical = forceOptical || (s && StepSelected(*s, AnalysisRun().stepCode, 13));
  // Indexed by kind, with the version in use as the first number and the recorded one as the
  // second.
  static const char* const kTexts[3] = {
      "'Min\xf5s\xedtett \xe1ramutas szimb\xf3lum' adatb\xe1zis verzi\xf3: %i <--> Mez\xf5 tervez\xe9sben a verzi\xf3: %i.",
      "'Min\xf5s\xedtett egyvonalas szimb\xf3lum' adatb\xe1zis verzi\xf3: %i <--> Mez\xf5 tervez\xe9sben a verzi\xf3: %i.",
      "'Min\xf5s\xedtett optikai' adatb\xe1zis verzi\xf3: %i <--> Mez\xf5 tervez\xe9sben a verzi\xf3: %i."};
  for (int kind = 0; kind < 3; ++kind) {
    if (kind == 2 && !optical) continue;
    const int wanted = plan.numbers[kind];
    // Zero or less means there is no version to compare with, so the database is not even opened.
    if (wanted <= 0) continue;
    const QualifiedDataBaseSlot& slot = table->slots[kind];
    // The slot is a reference into the table, so the second test sees what the opening did. A
    // database still not in use is passed over.
    if (!slot.used) OpenQualifiedDataBase_Symbol(nullptr, kind);
    if (!slot.used) continue;
    const int inUse = slot.version;
    // Only an older database is reported: version 10 against a recorded 12 gives message 826 and
    // the line with both numbers, 12 or 13 gives nothing.
    if (inUse >= wanted) continue;
    WriteErrorReportMessage(826, -1, 0, 0);
    char line[200];
    snprintf(line, sizeof line, kTexts[kind], inUse, wanted);
    WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
  }
}

namespace {

// Passed to DataBaseSetErrorMapping, so that database errors land in the report. It needs the
// report open; both run ends take it out again.
void ReportErrorLine(int code, const char* text) { WriteErrorReportLine(code, text); }

// The three settings the worker sets to 0 for the time of the run, with the values to put back.
struct SavedOptions {
  int32_t a = 0, b = 0, c = 0;
};

void Restore(const SavedOptions& saved) {
  if (ProjectSettingsRecord* s = Settings()) {
    s->reserved_3834 = saved.a;
    s->reserved_3838 = saved.b;
    s->gost_mode = saved.c;
  }
}

void NormalEnd(const SavedOptions& saved) {
  Restore(saved);
  EndRunNormally(165);
}

// Without an open report the stop message is left out, but the settings are restored and the
// window is told all the same.
void StoppedEnd(const SavedOptions& saved, bool reportOpen) {
  Restore(saved);
  EndRunStopped(reportOpen);
}

}  // namespace

void EndRunNormally(int doneText) {
  // Closing the report yields the error count that the window text and the end sound need, so it
  // comes first.
  const int errors = CloseErrorReport();
  DataBaseSetErrorMapping(nullptr);
  HWND progress = common::PageRun().progress;
  const std::string done = ModuleText(doneText);
  char count[300];
  snprintf(count, sizeof count, "%s  %i.", ModuleText(166).c_str(), errors);
  if (progress) {
    SetDlgItemTextA(progress, common::kProgressMessageItem, done.c_str());
    SetDlgItemTextA(progress, common::kProgressStepItem, count);
  }
  // The Cancel button gets this caption, since there is nothing left to cancel.
  const std::string caption = CentralText(153, "Bez\xe1r");
  if (Module().sound) common::PlayRunEndSound(errors);
  SetDrawLight();
  // Until this call RunAnalysisStep answers a new start with a beep, so it comes after the report
  // is closed.
  common::SetPageRunBusy(false);
  if (progress) SetDlgItemTextA(progress, IDCANCEL, caption.c_str());
}

void EndRunStopped(bool reportOpen) {
  // Has to be written before CloseErrorReport below.
  if (reportOpen) WriteErrorReportMessage(kStoppedMessage, -1, 0, 0);
  DataBaseSetErrorMapping(nullptr);
  CloseErrorReport();
  SetDrawLight();
  HWND progress = common::PageRun().progress;
  common::SetPageRunBusy(false);
  // Posted, not sent, so the worker thread does not wait for the window to handle it.
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
}

DWORD WINAPI AnalysisWorkerThread(LPVOID) {
  ProjectSettingsRecord* s = Settings();
  AnalysisRunState& run = AnalysisRun();
  SavedOptions saved;
  run.checkMask = 0;
  if (s) {
    // Saved before they are zeroed. From here on each return has to go through NormalEnd or
    // StoppedEnd, or the project keeps the zeros.
    saved = {s->reserved_3834, s->reserved_3838, s->gost_mode};
    s->reserved_3834 = s->reserved_3838 = s->gost_mode = 0;
  }
  common::PageRun().total = common::PageRun().counter = 0;
  // Taken once, so that the progress total and all page loops work with the same counts.
  run.pageCount = common::Pages().pageCount;
  run.placeCount = common::PlanData().placeCount;
  run.displayActive = false;

  const std::string title = ModuleText(160);
  const std::string name = s ? ReportFileBaseName(s->report_name, sizeof s->report_name) : std::string();
  // The test for a missing settings record comes first, because the call beside it reads the
  // record.
  if (!s || OpenErrorReportWithBanner(Module().mainDialog, s->current_field, name.c_str(), title.c_str(), kBanner) != 0) {
    StoppedEnd(saved, false);
    return 0;
  }
  WriteAnalysisSummary();
  WriteErrorReportStartTime();
  // Set only now, because the mapping writes into the report that has just been opened.
  DataBaseSetErrorMapping(ReportErrorLine);

  // A project without mounting places is no stop: the reason goes into the report and the run ends
  // normally, with the error count shown.
  if (run.placeCount <= 0) {
    WriteErrorReportLine(601, ModuleText(601).c_str());
    NormalEnd(saved);
    return 0;
  }
  StartPotentialLists();
  const std::string continuation = ModuleText(553);
  // The two order checks only report; the run goes on after either message.
  if (IsTerminalStripOrderInconsistent()) {
    WriteErrorReportMessage(812, -1, 0, 0);
    WriteErrorReportLine(REPORT_CONTINUATION, continuation.c_str());
  }
  if (IsBusWireOrderInconsistent()) {
    WriteErrorReportMessage(813, -1, 0, 0);
    WriteErrorReportLine(REPORT_CONTINUATION, continuation.c_str());
  }
  CheckQualifiedSymbolVersions(0);
  UseAnalysisCableRewrite();
  if (RunAnalysisSteps(1) != 0) {
    DropCollectedCables();  // a stopped step 1 leaves the cable files as they were
    DropCableReferenceWrites();  // and so does a stopped step 10
    CloseJunctionListAfterStop();
    StoppedEnd(saved, true);
    return 0;
  }
  // Reached only when the driver has completed, so a stopped run merges nothing. A stop during the
  // merge still ends the run as stopped.
  if (PotentialNumberingActive() && AnalysisSteps().mergePotentials) {
    AnalysisSteps().mergePotentials();
    if (Stopped()) {
      StoppedEnd(saved, true);
      return 0;
    }
  }
  NormalEnd(saved);
  return 0;
}

}  // namespace analyra

namespace analyra {

// The worker reads the step code from the shared state, so it has to be there before the window
// starts the thread.
void RunAnalysisStep(int step) {
  AnalysisRunState& run = AnalysisRun();
  run.stepCode = step;
  if (Ond* ond = App()) ond->OperationRunFlag = 0;
  if (common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  if (!Settings() || !App()) return;
  OpenRunProgressWindow(AnalysisWorkerThread);
  ApplPageToolSet(-1, 0, 0);
}

void OpenRunProgressWindow(LPTHREAD_START_ROUTINE worker) {
  ProjectSettingsRecord* s = Settings();
  if (!s || !App()) return;
  AnalysisModule& m = Module();
  // Goes in as the stored window position and is compared after the call. Only a changed position
  // is copied back and marks the state block as changed.
  POINT position = {m.stateBlock.progress_x, m.stateBlock.progress_y};
  common::RunGenerationProgress(m.mainDialog, kProgressTemplate, worker, &position, s->run_hide_dialog != 0);
  if (position.x != m.stateBlock.progress_x || position.y != m.stateBlock.progress_y) {
    m.stateBlock.progress_x = position.x;
    m.stateBlock.progress_y = position.y;
    m.stateBlock.change_marker = common::kStateBlockChanged;
  }
}

}  // namespace analyra
