// The core renumbering and sign refresh over the pages (see cable_core_walk.h).
#include "cables/cable_core_walk.h"

#include <stdio.h>
#include <string.h>

#include <atomic>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "cables/cable_core_renumber.h"
#include "cables/cable_sign_settings.h"
#include "libs/sheet/cable_sign_texts.h"
#include "cables/cable_state.h"
#include "cables/core_order.h"
#include "common/fieldfiles/cable_file.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"

namespace schemora {

namespace {

// Bit 2 of a cell's wire word; each mark that gets a new core number on the walk is also flagged
// with it.
constexpr uint32_t kCoreFixed = 1u << 2;
constexpr uint32_t kSignHiddenBit = 1u << 20;
constexpr int32_t kQuietLoadFlag = 0x10;
// Bits 0-7, 16 and 29-31 of the word lie outside this mask and survive the clearing in
// RefreshCableSignsOnPage.
constexpr uint32_t kSignLayoutBits = 0xFF00u | 0x1FFE0000u;  // LOG_Kieg bits 8-15 and 17-28
constexpr char kTemplate[] = "KabelErGeneralasBox";

// The plan and the progress of one walk, kept in a single static object. InvertCoreOrder fills
// inverse, moves and filled, PreparePages then sets visit and renumber, and the page steps read
// them. The saved cores hold the record as it was read, because the moved cores of the work record
// are cleared and refilled in place during the walk.
struct WalkState {
  std::atomic<int> running{0};
  // Indexed by the page number itself, 1 to 512, so element 0 stands for no page.
  bool visit[kCoreWalkPages + 1];
  bool renumber[kCoreWalkPages + 1];
  int inverse[kCableCores];        // old core -> its new position
  bool moves[kCableCores];         // the old core goes to another position
  bool filled[kCableCores];        // the new position took its core from a renumbered mark
  CableCoreRecord saved[kCableCores];
  CoreWalkReport report;
  char cableLabel[32];
  void (*pageHook)(int page) = nullptr;
};
WalkState& W() {
  static WalkState s;
  return s;
}

bool RunFlag() {
  const Ond* ond = TheOnd();
  return ond && ond->OperationRunFlag;
}
bool Drawing() {
  const Ond* ond = TheOnd();
  return ond && __atomic_load_n(&ond->PageDrawingOn, __ATOMIC_ACQUIRE);
}
// A stop takes effect only until the first mark was renumbered.
bool StopNow() { return !RunFlag() && W().report.renumbered == 0; }

// The record's count is cut to the size of the core array, so loops over it stay inside cores,
// inverse and moves.
int CoreCount() {
  const int n = WorkCable().record.core_count;
  return n < kCableCores ? n : kCableCores;
}

// A cell holds a cable mark when bits 0 and 17 of its halo word are set and bits 1-8 of its leir
// word equal 252 (504 is 252 shifted left by one).
bool IsCableMark(const LogicalGridPlanes& p, int cell) {
  return (p.halo[cell] & 1u) && (p.halo[cell] & (1u << 17)) && (p.leir[cell] & 0x1FEu) == 504u;
}

bool IsMarkOf(int column, int row, int field, int cable) {
  const LogicalGridPlanes& p = sheet::Planes();
  const int cell = sheet::CellIndex(column, row);
  return IsCableMark(p, cell) && sheet::GetCellCableField(column, row) == field &&
         sheet::GetCableNumberBits(p.wire[cell]) == cable;
}

// Does nothing without a progress dialog or while its texts are switched off, so the walk can also
// run without one.
void ProgressText(int item, const char* text) {
  HWND progress = common::PageRun().progress;
  if (progress && common::PageRunTextsOn()) SetDlgItemTextA(progress, item, text);
}

void ShowPage(int page) {
  char text[64];
  snprintf(text, sizeof text, "%3i. %s", page + common::Pages().pageOffset, common::PageStates().page);
  ProgressText(common::kProgressPageItem, text);
}

// The new positions of the old cores from the map (position -> old core): a core that no
// position takes keeps its own number.
void InvertCoreOrder() {
  WalkState& s = W();
  CoreOrderState& o = CoreOrder();
  const CableRecordBuffer& cable = WorkCable();
  const int count = CoreCount();
  // CoreOrderMap is overwritten with its inverse below, so the map from position to old core is
  // kept in CoreOrderMap2. A second call without a fresh order would invert the inverse.
  memcpy(o.CoreOrderMap2, o.CoreOrderMap, sizeof o.CoreOrderMap2);
  for (int k = 0; k < kCableCores; ++k) {
    s.inverse[k] = k;
    s.moves[k] = false;
    s.filled[k] = false;
  }
  // With three used cores and the map {1, 2, 0}, old core 1 goes to position 0, core 2 to position
  // 1 and core 0 to position 2, so inverse becomes {2, 0, 1}. Entries out of range, unmoved cores
  // and unused cores are passed over. If two positions name the same core, the later one wins.
  for (int l = 0; l < count; ++l) {
    const int k = o.CoreOrderMap2[l];
    if (k < 0 || k >= count || k == l || static_cast<int8_t>(cable.cores[k].used) <= 0) continue;
    s.inverse[k] = l;
    s.moves[k] = true;
  }
  for (int k = 0; k < kCoreOrderSize; ++k) o.CoreOrderMap[k] = s.inverse[k];
}

// The page sets and the progress total; the moved cores' old positions cleared in the work
// record (each is filled again from the saved copy).
void PreparePages() {
  WalkState& s = W();
  const CableEditState& w = CableWork();
  CableRecordBuffer& cable = WorkCable();
  memset(s.visit, 0, sizeof s.visit);
  memset(s.renumber, 0, sizeof s.renumber);
  common::PageRunState& run = common::PageRun();
  for (int k = 0; k < CoreCount(); ++k) {
    const CableCoreRecord& core = cable.cores[k];
    // The used byte is read as signed, so 0 and values from 128 up count as not in use.
    if (static_cast<int8_t>(core.used) < 1) continue;
    // InvertCoreOrder sets moves even when no renumbering was asked for; RenumberCores decides
    // whether it counts.
    const bool moves = w.RenumberCores && s.moves[k];
    if (!moves && !w.RedrawSignsAllPages) continue;
    const int page = core.mark_page;
    // A moved core without a mark page in 1 to 512 adds no page here; FillUnmetCores brings it to
    // its new position.
    if (page < 1 || page > kCoreWalkPages) continue;
    // A page is counted once, however many cores it holds. A page with a sign refresh alone takes
    // 3 steps (load, refresh, save), and renumbering on it adds a fourth.
    if (!s.visit[page]) run.total += 3;
    s.visit[page] = true;
    if (moves) {
      if (!s.renumber[page]) run.total += 1;
      s.renumber[page] = true;
    }
  }
  // Done after the loop above, which still needs each core's mark_page.
  if (w.RenumberCores)
    for (int k = 0; k < CoreCount(); ++k)
      if (s.moves[k]) memset(&cable.cores[k], 0, sizeof cable.cores[k]);
}

// The moved cores whose marks were not met on a page (none on a sheet, or not found where their
// record said) come to their new positions as they were.
void FillUnmetCores() {
  WalkState& s = W();
  CableRecordBuffer& cable = WorkCable();
  for (int k = 0; k < CoreCount(); ++k)
    if (s.moves[k] && !s.filled[s.inverse[k]]) {
      // Runs after the last page, so a record taken from a renumbered mark, with its placed value
      // of 2, is not replaced by the older copy.
      cable.cores[s.inverse[k]] = s.saved[k];
      s.filled[s.inverse[k]] = true;
    }
}

const char* CableLabel() {
  WalkState& s = W();
  // The label is read from the string table once and kept for later calls. The fallback literal is
  // split after \xe1 because the following b and e would otherwise be read as hex digits of the
  // escape.
  if (!s.cableLabel[0]) {
    char text[32] = {0};
    if (VrSysString(347, text, sizeof text) > 0 && text[0]) snprintf(s.cableLabel, sizeof s.cableLabel, "%s", text);
    else snprintf(s.cableLabel, sizeof s.cableLabel, "%s", "K\xe1" "bel");
  }
  return s.cableLabel;
}

}  // namespace

const CoreWalkReport& LastCoreWalk() { return W().report; }
int CoreRenumberRunning() { return W().running.load(); }
void SetCoreWalkPageHook(void (*hook)(int page)) { W().pageHook = hook; }

// Relies on the inverse map left by InvertCoreOrder. savedCores must be a copy made before the
// moves: in a swap of cores 1 and 2, the first mark met overwrites a record that the other one
// still needs.
int RenumberCoresOnPage(int* changed, const CableCoreRecord* savedCores) {
  WalkState& s = W();
  const CableEditState& w = CableWork();
  LogicalGridPlanes& p = sheet::Planes();
  if (!p.usable() || !savedCores) return 0;
  const bool drawing = Drawing();
  CableRecordBuffer& cable = WorkCable();
  char designation[20] = {0};
  CopyText(designation, sizeof designation, cable.record.field_id, sizeof cable.record.field_id);
  if (drawing) SetHighLight();
  int done = 0;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      // The stop can take effect here while no mark has been renumbered, so the page is still
      // unchanged on this way out.
      if (StopNow()) {
        if (drawing) SetDrawLight();
        return done;
      }
      const int cell = sheet::CellIndex(column, row);
      if (!IsCableMark(p, cell) || sheet::GetCellCableField(column, row) != w.CableField ||
          sheet::GetCableNumberBits(p.wire[cell]) != w.CurrentCable)
        continue;
      const int k = sheet::GetCellCableCore(column, row);
      // Core numbers in cells count from 1, positions from 0. With inverse[0] = 2, a mark of core
      // 1 becomes core 3. Each cell is visited once, so a swapped mark is not turned back.
      if (k < 1 || k > CoreCount() || s.inverse[k - 1] + 1 == k) continue;
      const int to = s.inverse[k - 1];
      // The old mark is taken off the screen while the cell still holds its old number; the new
      // one is drawn after the change.
      if (drawing) {
        set_draw_maszk(0);
        DrawCellCableMark(1, row * kGridColumns, column, row, 0);
        set_draw_maszk(1);
      }
      char text[96];
      snprintf(text, sizeof text, "%s: %i. [%s]  %i. ---> %i.", CableLabel(), w.CurrentCable + w.CableNumberBase,
               designation, k, to + 1);
      ProgressText(common::kProgressMessageItem, text);
      sheet::SetCellCableCore(column, row, to + 1);
      p.wire[cell] |= kCoreFixed;
      sheet::MarkLogicalPageChanged();
      if (drawing) DrawCellCableMark(1, row * kGridColumns, column, row, 0);
      // Several marks of one core copy the same saved record, so the result does not depend on how
      // many there are.
      cable.cores[to] = savedCores[k - 1];
      cable.cores[to].placed = 2;
      s.filled[to] = true;
      ++s.report.renumbered;
      ++done;
      if (changed) *changed = 1;
    }
  }
  if (drawing) SetDrawLight();
  return done;
}

void RefreshCableSignsOnPage(int field, int cable) {
  if (!(CableDrawOptions() & kSignsDrawn)) return;
  LogicalGridPlanes& p = sheet::Planes();
  if (!p.usable()) return;
  const bool drawing = Drawing();
  const int hidden = CableWork().SignHidden;
  auto eraseMark = [drawing](int column, int row) {
    if (!drawing) return;
    set_draw_maszk(0);
    DrawCellCableMark(1, row * kGridColumns, column, row, 0);
    set_draw_maszk(1);
  };
  // This first pass sets the visibility bit on all marks of the cable before any sign is laid out.
  // Each mark is erased before its bit changes.
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!IsMarkOf(column, row, field, cable)) continue;
      eraseMark(column, row);
      const int cell = sheet::CellIndex(column, row);
      p.halo[cell] = hidden ? (p.halo[cell] | kSignHiddenBit) : (p.halo[cell] & ~kSignHiddenBit);
      sheet::MarkLogicalPageChanged();
    }
  // Every sign text of the cable goes (from the screen too while the pages are shown), then each
  // of its marks lays its signs out again.
  EraseCableSignTexts(field, cable, 0, drawing ? 1 : 0);
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      if (!IsMarkOf(column, row, field, cable)) continue;
      eraseMark(column, row);
      // The old layout is dropped first, so DrawCableMarkTexts starts without it.
      p.kieg[sheet::CellIndex(column, row)] &= ~kSignLayoutBits;
      DrawCableMarkTexts(column, row, field, cable, sheet::GetCellCableCore(column, row), 0);
      sheet::MarkLogicalPageChanged();
    }
}

int CableCoreRenumberWalk() {
  WalkState& s = W();
  CableEditState& w = CableWork();
  s.running = 1;
  s.report = CoreWalkReport();
  common::PageRunState& run = common::PageRun();
  DesignationWindowClear(0);
  const int start = common::CurrentPlanPage() >= 1 ? common::CurrentPlanPage() : 1;
  run.counter = 0;
  run.total = 0;
  // The page in work is saved before other pages are loaded in its place; it is loaded again at
  // the end.
  SaveCurrentPlanPage(start);
  const bool cableRead = w.CurrentCable >= 1 && ReadCableRecord(w.CurrentCable - 1, 2) == 2;
  if (cableRead) {
    // The order matters: the copy comes before PreparePages clears the moved cores, and the
    // inverse map before PreparePages reads it.
    memcpy(s.saved, WorkCable().cores, sizeof s.saved);
    InvertCoreOrder();
    PreparePages();
  } else {
    // The page sets are static and may still hold an earlier run's pages; emptied, they make the
    // loop below visit nothing.
    memset(s.visit, 0, sizeof s.visit);
    memset(s.renumber, 0, sizeof s.renumber);
  }
  s.report.total = run.total;
  const bool refresh = w.RedrawSignsAllPages != 0;
  const int count = common::Pages().pageCount < kCoreWalkPages ? common::Pages().pageCount : kCoreWalkPages;
  for (int page = 1; page <= count; ++page) {
    if (!s.visit[page]) continue;
    if (StopNow()) {
      s.report.stopped = true;
      break;
    }
    // After the first renumbered mark a stop skips only the pages that need no renumbering.
    if (!RunFlag() && !s.renumber[page]) continue;
    ShowPage(page);
    ProgressText(common::kProgressMessageItem, common::PageRunLoadText());
    // A load while the pages were not drawn tells the host not to show it (system flag 0x10).
    ApplDllVezMu* host = Host();
    const bool quietLoad = !Drawing() && host;
    if (quietLoad) host->system_flags |= kQuietLoadFlag;
    // Taken anew for each page, so a change of the show-pages option during the run applies from
    // the next page on.
    Ond* ond = TheOnd();
    if (ond) __atomic_store_n(&ond->PageDrawingOn, __atomic_load_n(&ond->ProgressShowPages, __ATOMIC_ACQUIRE),
                              __ATOMIC_RELEASE);
    // The signs are texts of the page's drawing: a sign refresh needs the whole page.
    const bool whole = Drawing() || refresh;
    s.report.wholePages |= whole;
    if (whole) {
      common::LoadPlanPageForRun(page);
      if (Drawing()) {
        set_draw_maszk(1);
        ViewSet();
        FastWindowRedraw();
      }
    } else if (sheet::LoadLogicalPage(page) == sheet::kStoreFailed) {
      // The flag must come off on this way out too, or it would stay set in the host's state.
      if (quietLoad) host->system_flags &= ~kQuietLoadFlag;
      continue;
    }
    if (quietLoad) host->system_flags &= ~kQuietLoadFlag;
    ++s.report.visited;
    StepPageProgressBar(1);
    if (s.renumber[page]) {
      int changed = 0;
      RenumberCoresOnPage(&changed, s.saved);
      StepPageProgressBar(1);
      // True here means that the page had no mark to renumber and the run was stopped; the page is
      // left unsaved.
      if (StopNow()) {
        s.report.stopped = true;
        break;
      }
    }
    if (refresh && (RunFlag() || s.renumber[page])) {
      RefreshCableSignsOnPage(w.CableField, w.CurrentCable);
      StepPageProgressBar(1);
    }
    ProgressText(common::kProgressMessageItem, common::PageRunSaveText());
    // The save matches the load: a page loaded whole is saved whole, otherwise its grids alone.
    if (whole) SaveCurrentPlanPage(page);
    else sheet::SaveLogicalPage(page);
    StepPageProgressBar(1);
    if (s.pageHook) s.pageHook(page);
  }
  if (cableRead && w.RenumberCores) {
    if (s.report.stopped) {
      // Nothing was renumbered: the cable stays as it is in the file.
      memcpy(WorkCable().cores, s.saved, sizeof s.saved);
    } else {
      // The unmet cores must be in place before the write, or their cleared positions would go
      // into the file.
      FillUnmetCores();
      s.report.written = WriteCableRecord(w.CurrentCable - 1, 2) == 2;
    }
  }
  common::LoadPlanPageForRun(start);
  ViewSet();
  WindowRedraw();
  MessageBeep(MB_ICONEXCLAMATION);
  s.running = 0;
  return s.report.visited;
}

DWORD WINAPI CableCoreRenumberWorker(LPVOID) {
  common::SetPageRunBusy(true);
  CableCoreRenumberWalk();
  // The window handle is taken before the busy state is dropped, since another run may use the
  // shared state after that. The message is posted, so the worker does not wait for the dialog's
  // thread.
  HWND progress = common::PageRun().progress;
  common::SetPageRunBusy(false);
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void StartCoreRenumbering() {
  if (common::PageRunBusy() || CoreRenumberRunning()) {
    MessageBeep(0);
    return;
  }
  LoadCableWireSortSettings();
  CableWireSortSettings& settings = CableWireSort();
  Ond* ond = TheOnd();
  if (ond) ond->ProgressShowPages = settings.Graphics;
  common::PageRunState& run = common::PageRun();
  run.position = POINT{settings.PointX, settings.PointY};
  if (MainWindow()) {
    common::RunPagesWithProgress(MainWindow(), kTemplate, CableCoreRenumberWorker);
  } else {
    // No dialog raises the run flag on this path; with the flag down StopNow would end the walk
    // before its first page.
    if (ond) ond->OperationRunFlag = 1;
    CableCoreRenumberWalk();
  }
  // The position and the show-pages option may have changed during the run, so they are copied
  // back before the settings are saved.
  settings.PointX = run.position.x;
  settings.PointY = run.position.y;
  if (ond) settings.Graphics = ond->ProgressShowPages ? 1 : 0;
  SaveCableWireSortSettings();
  // The user learns that the new order did not take effect.
  if (W().report.stopped && CableWork().RenumberCores) ReportStoppedCoreRenumbering();
}

}  // namespace schemora
