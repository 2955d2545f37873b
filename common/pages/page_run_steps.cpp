// The load and save steps of the generating modules' page runs: a page is loaded with its title
// block, its generated layer 3 cleared and made the write layer; after the module has written the
// page, its generated title goes into the title slot of the title block and the page is saved.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace common {
namespace {

constexpr int kPageRunFlag = 0x10;
constexpr int kGeneratedLayer = 3;
constexpr int kCheckBox = 1810;
constexpr int kDifferenceLoad = 0x80;

// The write layer before the load step made layer 3 the write layer.
int16_t& KeptLayer() {
  static int16_t layer = 0;
  return layer;
}

void SetRunFlag(bool on) {
  ApplDllVezMu* host = Module().host;
  if (!host) return;
  if (on)
    host->system_flags |= kPageRunFlag;
  else
    host->system_flags &= ~kPageRunFlag;
}

}  // namespace
}  // namespace common

int LoadPlanPageWithProgress(int page) {
  ApplDllVezMu* host = common::Module().host;
  Ond* ond = common::Module().ond;
  common::PageRunState& r = common::PageRun();
  if (r.progress && common::PageRunTextsOn()) {
    char number[32];
    snprintf(number, sizeof number, "%3i.", page);
    SetDlgItemTextA(r.progress, common::kProgressPageItem, number);
  }
  SetProgressItemText(common::PageRunLoadText());
  // The pages are drawn from now on when the user switched the page display on meanwhile.
  if (ond && ond->ProgressShowPages && !common::PageRunLiveRedraw()) {
    __atomic_store_n(&ond->PageDrawingOn, ond->ProgressShowPages, __ATOMIC_RELEASE);
    if (r.owner) CheckDlgButton(r.owner, common::kCheckBox, BST_CHECKED);
  }
  const bool live = common::PageRunLiveRedraw();
  if (PlanStateRecord* plan = common::Module().planState) plan->current_page = static_cast<int16_t>(page);
  common::SetRunFlag(true);
  LoadEmblemPage(common::CurrentPlanKind(), page, 1);
  if (live) common::SetRunFlag(false);
  // Page-state flag 0x80: the page is loaded for a difference check while differences are shown.
  const bool difference = IsDiffrent(4) != 0;
  if (difference && host) host->page_state_flags |= common::kDifferenceLoad;
  const int result = LoadPlanPage(page);
  if (difference && host) host->page_state_flags &= ~common::kDifferenceLoad;
  common::SetRunFlag(false);
  FindPageTitleSlot();
  common::PendingPageTitle& title = common::PendingTitle();
  memset(title.first, 0, sizeof title.first);
  memset(title.continuation, 0, sizeof title.continuation);
  title.overflow = false;
  grafik_layer_clear(common::kGeneratedLayer, 0);
  if (live) {
    set_draw_maszk(1);
    ViewSet();
    SetSrollButtom();
    FastWindowRedraw();
  }
  // What the module generates goes to layer 3.
  if (host && host->drawing_size) common::KeptLayer() = host->drawing_size->currentLayer;
  SetWriteGrafikType(0);
  SetWriteLayer(common::kGeneratedLayer);
  if (host && host->drawing_size) host->drawing_size->currentLayer = common::kGeneratedLayer;
  return result;
}

int SavePlanPageWithProgress(int page, int writeTitle) {
  ApplDllVezMu* host = common::Module().host;
  SetProgressItemText(common::PageRunSaveText());
  const bool live = common::PageRunLiveRedraw();
  const common::PendingPageTitle& title = common::PendingTitle();
  if (writeTitle && title.found && title.first[0]) {
    SetWriteGrafikType(common::kContextTextType);
    SetWriteLayer(common::kGeneratedLayer);
    if (WriteTextRecord(title.style, title.x, title.y, 0, 0, title.first) && live) TextDraw(1);
    // A title too long for one text goes on right after the first part.
    if (title.overflow && title.continuation[0]) {
      const double x = title.x + TxtBefHosszUserKiszamol(title.first, &title.style) + 0.25;
      if (WriteTextRecord(title.style, x, title.y, 0, 0, title.continuation) && live) TextDraw(1);
    }
    SetWriteGrafikType(0);
  }
  FlushPendingPageTitle();
  if (host && host->drawing_size) {
    host->drawing_size->currentLayer = common::KeptLayer();
    SetWriteLayer(common::KeptLayer());
  }
  if (!live) common::SetRunFlag(true);
  const int result = SaveCurrentPlanPage(page);
  common::SetRunFlag(false);
  return result;
}
