// The registry generation run (see generation_run.h).
#include "generation/generation_run.h"

#include <stdio.h>
#include <string.h>

#include <map>
#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/view.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "frame/planora_state.h"
#include "frame/registry_dialog_host.h"
#include "generation/generation_dialog.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_dialog.h"
#include "libs/planregistry/registry_pages.h"
#include "libs/planregistry/registry_walk.h"
#include "pages/registry_source.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace planora {
namespace {

constexpr char kGenerationProgress[] = "TervGeneralas";
constexpr int kGenerationGostFlag = 0x10000;  // the host's system flag of the GOST drawing standard
constexpr int kGenerationShownLayer = 4;
constexpr int kGenerationInformationIcon = 1;

// LoadStringA returns 0 when the string is not found, and the fallback is then used. Texts are cut
// to 255 characters.
std::string GenerationText(int id, const char* fallback) {
  char text[256] = {0};
  if (LoadStringA(Resources(), id, text, sizeof text) <= 0) snprintf(text, sizeof text, "%s", fallback);
  return text;
}

// The fallback goes into the buffer before the call, so it remains the result if VrSysString
// leaves the buffer untouched.
std::string GenerationCentralText(int id, const char* fallback) {
  char text[256] = {0};
  snprintf(text, sizeof text, "%s", fallback);
  VrSysString(id, text, sizeof text);
  return std::string(text, strnlen(text, sizeof text));
}

// Sets the layer in the drawing core and in the host's drawing record together, so that the two do
// not drift apart. Without a host record only the first is set.
void SetGenerationWriteLayer(int layer) {
  SetWriteLayer(layer);
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->currentLayer = static_cast<int16_t>(layer);
}


// The first registry page shown after the run, with its title block.
void ShowFirstRegistryPage() {
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  SetGenerationWriteLayer(kGenerationShownLayer);
  int page = planregistry::PlansLists().StartPage;
  const int count = common::Pages().pageCount;
  // The order of the two limits matters. With first page 5 and no pages at all, the first limit
  // gives 0 and the second lifts it to 1, so the page number never drops below 1.
  if (page > count) page = count;
  if (page < 1) page = 1;
  plan->current_page = static_cast<int16_t>(page);
  plan->page_of_kind_16 = static_cast<int16_t>(page);
  LoadEmblemPage(common::CurrentPlanKind(), page, 1);
  LoadPlanPage(page);
  set_draw_maszk(1);
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  if (MainWindow()) InvalidateRect(MainWindow(), nullptr, TRUE);
  UpdatePageNavigationButtons();
}

// Without a progress window there is nothing to show. Otherwise the step line gets the label, two
// spaces and the count, as in "  3." for three errors, and the cancel button takes the closing
// text because the run is over.
void ShowGenerationTotals(int errors, bool stopped) {
  HWND progress = common::PageRun().progress;
  if (!progress) return;
  char count[300];
  snprintf(count, sizeof count, "%s  %i.", GenerationCentralText(152, "Hib\xe1k sz\xe1ma:").c_str(), errors);
  const std::string head =
      stopped ? GenerationText(kGenerationStoppedText, "A tervjegyz\xe9k nem teljes!") : GenerationCentralText(151, "K\xe9sz");
  SetDlgItemTextA(progress, common::kProgressMessageItem, head.c_str());
  SetDlgItemTextA(progress, common::kProgressStepItem, count);
  SetDlgItemTextA(progress, IDCANCEL, GenerationCentralText(153, "Bez\xe1r").c_str());
}

// Both flags must go down together: StartRegistryGeneration tests both, and one left up would make
// it refuse every later run with a beep.
void EndGenerationRun() {
  GenerationRun().busy = 0;
  common::SetPageRunBusy(false);
}

// The failure path: the report could not be opened; the progress window is told to close.
void FailGenerationRun() {
  common::Pages().pageOffset = 0;
  SetGenerationWriteLayer(kGenerationShownLayer);
  DataBaseSetErrorMapping(nullptr);
  CloseErrorReport();
  EndGenerationRun();
  LoadPlanMarkerText();
  // Posted, not sent, so this thread does not wait for the window to handle the command and can
  // run to its end.
  if (HWND progress = common::PageRun().progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
}

}  // namespace

// Shared by the start of a run, its thread and the code that reads the results; it keeps the
// values of the last run until the next one starts.
GenerationRunState& GenerationRun() {
  static GenerationRunState state;
  return state;
}

// Lays out the registry twice with the same run data, first to count the pages and then to draw
// them. False means no settings, no selected field or a stop after the counting; result is then
// left untouched.
bool GeneratePlanRegistryPages(RegistryPagesResult* result) {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return false;
  // Scope 1 takes the selected fields only, so with none selected there is nothing to lay out.
  if (s->registry_field_scope == 1 && planregistry::CountSelectedRegistryFields() == 0) return false;
  const ApplDllVezMu* host = Host();
  planregistry::PlansListsSettings& live = planregistry::PlansLists();
  if (live.StartPage < 1) live.StartPage = 1;
  SetProgressMessageText(GenerationText(kGenerationCountText, "").c_str());
  planregistry::RegistryLayoutOptions options;
  options.selectionMode = (s->registry_flags & 1) != 0;
  RegistryPageRun run;
  run.firstPage = live.StartPage;
  run.gost = host && (host->system_flags & kGenerationGostFlag);
  run.fieldHeadings = CollectedFieldHeadings();
  run.volumeCount = planregistry::LayOutRegistry(0, nullptr, options);
  const RegistryPagesResult counted = LayOutRegistryPages(run);
  // A stop during the counting ends here, before the drawing pass begins.
  if (!common::PageRunMayGoOn()) return false;
  SetProgressMessageText(GenerationText(kGenerationDrawText, "").c_str());
  common::PageRunState& r = common::PageRun();
  // The counting pass supplies the total of the progress bar. With 12 pages counted the total is
  // 12, and the callback below moves the bar one step for each page saved.
  r.total = counted.pages;
  r.counter = 0;
  run.draw = true;
  run.pageSaved = [](int) { StepPageProgressBar(1); };
  const RegistryPagesResult drawn = LayOutRegistryPages(run);
  if (result) *result = drawn;
  return true;
}

void StartRegistryGeneration(HWND dialog) {
  GenerationRunState& run = GenerationRun();
  if (run.busy || common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  Ond* ond = TheOnd();
  ProjectSettingsRecord* s = Settings();
  if (!ond || !s) return;
  // GeneratePlanRegistryPages makes the same test, but here the user gets a message before a
  // progress window opens.
  if (s->registry_field_scope == 1 && planregistry::CountSelectedRegistryFields() == 0) {
    StrovanBoxQuestion(dialog, Resources(), planregistry::kRegistryNoSelectedField, "", kGenerationInformationIcon, 0);
    return;
  }
  planregistry::PlansListsSettings& live = planregistry::PlansLists();
  // The position goes in by address and is read back after the call, so the next progress window
  // can open where this one was left.
  POINT position = {live.PointX, live.PointY};
  common::RunGenerationProgress(dialog, kGenerationProgress, RegistryGenerationThread, &position);
  live.PointX = position.x;
  live.PointY = position.y;
}

}  // namespace planora

using namespace planora;

DWORD WINAPI RegistryGenerationThread(LPVOID) {
  GenerationRunState& run = GenerationRun();
  // The state is static, so the results of the previous run are cleared before anything can read
  // them.
  run.busy = 1;
  run.stopped = false;
  run.generated = false;
  run.pages = RegistryPagesResult();
  common::SetPageRunBusy(true);
  SetProgressMessageText(GenerationText(kGenerationStartText, "").c_str());
  planregistry::PlansListsSettings& live = planregistry::PlansLists();
  const std::string name = common::ReportFileBaseName(live.ErrFileName, sizeof live.ErrFileName, "HibaNaplo");
  const std::string title = GenerationText(kGenerationReportTitle, "Tervjegyz\xe9k");
  HWND progress = common::PageRun().progress;
  // Any result but 0 means the report is not open. The run then ends through FailGenerationRun,
  // which also takes the busy flags down again.
  if (OpenErrorReport(progress, REPORT_FOLDER_PROJECT, name.c_str(), title.c_str()) != 0) {
    FailGenerationRun();
    return 0;
  }
  WriteErrorReportStartTime();
  // Set only once the report is open, since database errors are written into it from here on. It
  // is removed again before CloseErrorReport for the same reason.
  DataBaseSetErrorMapping(WriteErrorReportLine);
  if (common::PageRunMayGoOn()) {
    // The open page is saved first because ShowFirstRegistryPage later changes current_page and
    // loads another page in its place.
    if (PlanStateRecord* plan = PlanState()) SaveCurrentPlanPage(plan->current_page);
    if (CollectScopeRegistry(progress)) {
      ClearPageTitleTexts();
      run.generated = GeneratePlanRegistryPages(&run.pages);
      // A page that could not be stored ends the registry as a stop does: it is not whole.
      run.stopped = !common::PageRunMayGoOn() || run.pages.saveFailed;
      if (run.generated) {
        // The titles of the pages written are kept also after a stop; only a whole registry cuts
        // the earlier registry's pages after its last one.
        SavePageTitleTexts();
        if (!run.stopped) DeleteSurplusPageFiles();
      }
      if (!run.stopped && live.ContextRefresh) CollectAllPageTitles(nullptr, 0);
    }
  } else {
    run.stopped = true;
  }
  if (run.stopped) WriteErrorReportMessage(kGenerationStoppedText, -1, -1, -1);
  ShowFirstRegistryPage();
  DataBaseSetErrorMapping(nullptr);
  // Closing the report yields the error count, which the totals and the end sound below both need.
  run.errors = CloseErrorReport();
  ShowGenerationTotals(run.errors, run.stopped);
  if (GenerationSettings().sound) common::PlayRunEndSound(run.errors);
  LoadPlanMarkerText();
  EndGenerationRun();
  // The flags are already down when the close command is posted. After a stop the window stays
  // open even with GenDlgClose set, so the user can read that the registry is incomplete.
  if (live.GenDlgClose && !run.stopped && progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}
