// The core renumbering of the edited cables over the pages (see cable_core_renumber.h).
#include "cables/cable_core_renumber.h"

#include <stdio.h>
#include <string.h>

#include <atomic>

#include "cables/cable_edit_table.h"
#include "cables/cable_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

constexpr uint32_t kCoreOrderChanged = 1u << 11;
constexpr int kPages = 512;

struct RenumberState {
  std::atomic<int> running{0};
  bool stopped = false;
  int renumbered = 0;
  bool pages[kPages];
  int32_t oldToNew[kCableCores];  // scratch: the new order as read from the table
};
RenumberState& State() {
  static RenumberState s;
  return s;
}

bool RunFlag() {
  const Ond* ond = TheOnd();
  return ond && ond->OperationRunFlag;
}

// The save of the edited cables, which ends at a cleared run flag, with the flag held up: what
// it writes must be written whole (before the walk, or after a walk that renumbered marks).
void SaveEditedCablesWhole() {
  Ond* ond = TheOnd();
  const int flag = ond ? ond->OperationRunFlag : 0;
  if (ond) ond->OperationRunFlag = 1;
  SaveEditedCables(nullptr);
  if (ond) ond->OperationRunFlag = flag;
}

bool Reordered(const CableEditEntry& e) { return e.RowKind == kRowCable && (e.ModFlags & kCoreOrderChanged); }

// Writes every changed row without a new core order; those rows count as saved afterwards.
void SaveRowsWithoutNewOrder() {
  CableEditTable& t = EditTable();
  std::vector<uint32_t> kept(static_cast<size_t>(t.count), 0);
  for (int i = 0; i < t.count; ++i)
    if (Reordered(t.Row(i))) {
      kept[static_cast<size_t>(i)] = t.Row(i).ModFlags;
      t.Row(i).ModFlags = 0;
    }
  SaveEditedCablesWhole();
  for (int i = 0; i < t.count; ++i) t.Row(i).ModFlags = kept[static_cast<size_t>(i)];
}

// Flags the pages of the moved cores and turns each reordered row's CoreMap into a map from old
// core to new position.
void PrepareReorderedRows() {
  RenumberState& s = State();
  memset(s.pages, 0, sizeof s.pages);
  CableEditTable& t = EditTable();
  for (int i = 0; i < t.count; ++i) {
    CableEditEntry& e = t.Row(i);
    if (!Reordered(e)) continue;
    const int count = e.WorkImage.record.core_count < kCableCores ? e.WorkImage.record.core_count : kCableCores;
    for (int j = 0; j < count; ++j) {
      if (e.CoreMap[j] == j) continue;
      // The working core stays as the dialog ordered it (a core in use without a mark on a page
      // keeps its data); a core with a mark is taken again from its stored record at its mark.
      const CableCoreRecord& core = e.WorkImage.cores[j];
      if (static_cast<int8_t>(core.used) > 0 && core.mark_page >= 1 && core.mark_page < kPages) s.pages[core.mark_page] = true;
    }
    memcpy(s.oldToNew, e.CoreMap, sizeof s.oldToNew);
    for (int j = 0; j < kCableCores; ++j) e.CoreMap[j] = j;
    for (int c = 0; c < count; ++c) {
      if (s.oldToNew[c] == c || static_cast<int8_t>(e.StoredImage.cores[c].used) <= 0) continue;
      for (int a = 0; a < count; ++a)
        if (a != c && s.oldToNew[a] == c) {
          e.CoreMap[c] = a;
          break;
        }
    }
  }
}

// A stop counts only until the first mark was renumbered.
bool Stop() { return !RunFlag() && State().renumbered == 0; }

}  // namespace

int EditedCoreRenumberRunning() { return State().running.load(); }
bool EditedCoreRenumberStopped() { return State().stopped; }

int RenumberPageCoreMarks(int* renumbered) {
  LogicalGridPlanes& p = sheet::Planes();
  if (!p.usable()) return 0;
  CableEditTable& t = EditTable();
  int done = 0;
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      if (Stop()) return done;
      const int cell = sheet::CellIndex(column, row);
      const bool mark = (p.halo[cell] & 1u) && (p.halo[cell] & (1u << 17)) && (p.leir[cell] & 0x1FEu) == 504u;
      if (!mark) continue;
      const int field = sheet::GetCellCableField(column, row);
      const int n = sheet::GetCableNumberBits(p.wire[cell]);
      for (int i = 0; i < t.count; ++i) {
        CableEditEntry& e = t.Row(i);
        if (!Reordered(e) || e.FieldIndex + 1 != field || e.CableIndex + 1 != n) continue;
        const int c = sheet::GetCellCableCore(column, row);
        if (c < 1 || c > e.WorkImage.record.core_count || e.CoreMap[c - 1] == c - 1) continue;
        const int to = e.CoreMap[c - 1];
        p.wire[cell] &= ~(0x3Fu << 9);
        sheet::SetCellCableCore(column, row, to + 1);
        p.wire[cell] |= 4u;
        sheet::MarkLogicalPageChanged();
        e.WorkImage.cores[to] = e.StoredImage.cores[c - 1];
        e.WorkImage.cores[to].placed = 2;
        ++done;
        if (renumbered) ++*renumbered;
        break;  // the mark now shows its new core
      }
    }
  }
  return done;
}

int RenumberEditedCoreMarks() {
  RenumberState& s = State();
  s.running = 1;
  s.stopped = false;
  s.renumbered = 0;
  int visited = 0;
  if (EditTable().count > 0) {
    SaveRowsWithoutNewOrder();
    PlanStateRecord* plan = PlanState();
    const int start = plan ? plan->current_page : 1;
    SaveCurrentPlanPage(start);
    PrepareReorderedRows();
    const int count = common::Pages().pageCount;
    common::PageRunState& run = common::PageRun();
    run.counter = 0;
    run.total = 0;
    for (int page = 1; page <= count && page < kPages; ++page) run.total += s.pages[page] ? 3 : 0;
    for (int page = 1; page <= count && page < kPages; ++page) {
      if (!s.pages[page]) continue;
      if (Stop()) break;
      if (sheet::LoadLogicalPage(page) == sheet::kStoreFailed) continue;
      StepPageProgressBar(1);
      RenumberPageCoreMarks(&s.renumbered);
      StepPageProgressBar(1);
      sheet::SaveLogicalPage(page);
      StepPageProgressBar(1);
      ++visited;
    }
    if (Stop()) {
      s.stopped = true;
    } else {
      // Marks were renumbered: their cables are written even after a stop.
      SaveEditedCablesWhole();
    }
    LoadPlanPage(start);
  }
  MessageBeep(MB_ICONEXCLAMATION);
  s.running = 0;
  return visited;
}

namespace {

DWORD WINAPI EditedCoreRenumberWorker(LPVOID) {
  common::SetPageRunBusy(true);
  RenumberEditedCoreMarks();
  common::SetPageRunBusy(false);
  if (HWND progress = common::PageRun().progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

}  // namespace

void StartEditedCoreRenumbering() {
  if (common::PageRunBusy() || EditedCoreRenumberRunning()) {
    MessageBeep(0);
    return;
  }
  if (MainWindow()) {
    common::RunPagesWithProgress(MainWindow(), "KabelErGeneralasBox", EditedCoreRenumberWorker);
  } else {
    RenumberEditedCoreMarks();
  }
  if (EditedCoreRenumberStopped()) ReportStoppedCoreRenumbering();
}

void ReportStoppedCoreRenumbering() {
  char text[256] = {0};
  if (LoadStringA(Resources(), 418, text, sizeof text) <= 0)
    snprintf(text, sizeof text, "%s", "A k\xe1" "belerek \xe1tsz\xe1moz\xe1sa le\xe1llt.");
  MessageBoxA(MainWindow(), text, "K\xe1" "bel erek", MB_OK | MB_ICONWARNING);
}

}  // namespace schemora
