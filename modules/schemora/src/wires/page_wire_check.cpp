// The page wire check (see page_wire_check.h).
#include "wires/page_wire_check.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "wires/plan_wire_table.h"
#include "wires/wire_lines.h"

namespace schemora {
namespace {

// Checks the wire lines of every page in a worker behind the progress dialog, either marking the
// wire types in use or rewriting lines whose type has a changed style. RunPageWireCheck passes the
// display setting to the worker through the shared Ond object, and reads it back and stores it
// once the run is over. The worker puts the user's page aside, goes through the pages while the
// run may go on, then loads that page again and tells the dialog that it has ended.
constexpr char kSection[] = "PageWireCheck";
constexpr char kKey[] = "Grafika";
constexpr char kTemplate[] = "WireCheckGeneralasBox";

void ReadSetting() {
  PageWireCheckState& c = PageWireCheck();
  if (c.settingRead) return;
  // Set before the read, so the file is asked only once even if the read fails and the default of
  // 1 stays.
  c.settingRead = true;
  int32_t value = 1, fallback = 1;
  ReadUserIniInt(kSection, kKey, &value, &fallback, 0, 1);
  c.grafika = c.storedGrafika = value;
}

void ShowPageText(int page) {
  HWND progress = common::PageRun().progress;
  if (!progress || !common::PageRunTextsOn()) return;
  char text[64];
  snprintf(text, sizeof text, "%3i. %s", page + common::Pages().pageOffset, common::PageStates().page);
  SetDlgItemTextA(progress, common::kProgressPageItem, text);
}

bool StyleMatchesSnapshot(int p) {
  const PlanWireTypes& t = WireTypes();
  const WireTypeRecord* r = WireTypeAt(p);
  // A missing snapshot or type counts as unchanged, so such lines are never rewritten.
  if (!t.usage || !r) return true;
  return memcmp(&r->line_style, &t.usage[p].line_style, sizeof(LineStyleData)) == 0;
}

}  // namespace

PageWireCheckState& PageWireCheck() {
  static PageWireCheckState state;
  return state;
}

void RunPageWireCheck() {
  ReadSetting();
  PageWireCheckState& c = PageWireCheck();
  if (c.running || common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  common::PageRun().position = POINT{-16384, -16384};
  Ond* ond = TheOnd();
  if (ond) ond->ProgressShowPages = c.grafika;
  common::RunPagesWithProgress(MainWindow(), kTemplate, PageWireCheckWorker);
  // The flag is read back because it may have been switched during the run.
  if (ond) c.grafika = ond->ProgressShowPages ? 1 : 0;
  WriteUserIniInt(kSection, kKey, c.storedGrafika, c.grafika);
  c.storedGrafika = c.grafika;
}

// Every page is loaded once. Without a rewrite request a page only has its line records' types
// marked (two bar steps a page); with one its changed lines are written again and its graphics
// saved (three steps).
DWORD WINAPI PageWireCheckWorker(LPVOID) {
  PageWireCheckState& c = PageWireCheck();
  PlanWireTypes& t = WireTypes();
  common::PageRunState& run = common::PageRun();
  c.running = 1;
  common::SetPageRunBusy(true);
  const int count = common::Pages().pageCount;
  const bool rewrite = t.rewriteRequest != 0;
  // Ten pages make 20 steps, or 30 with a rewrite; the StepPageProgressBar calls in the loop must
  // add up to this.
  run.total = 2 * count + (rewrite ? count : 0);
  run.counter = 0;
  const int remembered = common::CurrentPlanPage();
  // The user's page is saved first because loading the others replaces it.
  SaveCurrentPlanPage(remembered);
  int examined = 0;
  for (int page = 1; page <= count && common::PageRunMayGoOn(); ++page) {
    ShowPageText(page);
    SetProgressMessageText(common::PageRunLoadText());
    common::LoadPlanPageForRun(page);
    Ond* ond = TheOnd();
    // Copied anew for each page, so switching the display during a run takes effect from the next
    // page on.
    if (ond) __atomic_store_n(&ond->PageDrawingOn, __atomic_load_n(&ond->ProgressShowPages, __ATOMIC_ACQUIRE),
                              __ATOMIC_RELEASE);
    if (common::PageRunLiveRedraw()) {
      set_draw_maszk(1);
      ViewSet();
      FastWindowRedraw();
    }
    StepPageProgressBar(1);
    // A stop during loading leaves before anything is rewritten or saved, and the page is not
    // counted as examined.
    if (!common::PageRunMayGoOn()) break;
    if (rewrite) {
      RewriteChangedWireLines(0);
      StepPageProgressBar(1);
      SetProgressMessageText(common::PageRunSaveText());
      SavePlanPageGraphics(page);
    } else {
      MarkPageWireTypeUsage();
      // A walk cut short by the stop has not seen the whole page.
      if (!common::PageRunMayGoOn()) break;
    }
    StepPageProgressBar(1);
    ++examined;
  }
  // The flag is cleared only if every page was counted; a stopped run leaves it set.
  if (examined == count) t.pendingCheck = 0;
  LoadPlanPage(remembered);
  ViewSet();
  WindowRedraw();
  const ApplDllVezMu* host = Host();
  if (host && host->main_window) InvalidateRect(host->main_window, nullptr, TRUE);
  MessageBeep(MB_ICONEXCLAMATION);
  c.running = 0;
  // The handle is copied before the busy flag drops, since after that another run may use the
  // shared state. The end message comes last, when the page is back and the flags are clear.
  HWND progress = run.progress;
  common::SetPageRunBusy(false);
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void RewriteChangedWireLines(int layerFlag) {
  const bool draw = common::PageRunLiveRedraw();
  bool opened = false;
  ForEachWireLineOnce([&](char* record) {
    const int p = CurrentWireLineType();
    if (StyleMatchesSnapshot(p)) return false;
    int layer = CurrentWireLineLayer();
    if (layerFlag && layer == 3) layer = 22;
    // Called once, before the first rewritten line, so a page without changed lines does not
    // trigger it.
    if (!opened) CommandTypeChange();
    opened = true;
    RetypeWireLineRecord(record, layer, p, draw ? 1 : 0);
    return false;
  });
}

}  // namespace schemora
