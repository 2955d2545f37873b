// The page workers of the strip change, the renumbering and the type change (see
// strip_page_workers.h).
#include "terminals/strip_page_workers.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/fieldfiles/list_files.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_records.h"
#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/plan_state_record.h"
#include "terminals/connect_points.h"
#include "terminals/junction_search.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

using sheet::Plane;

// Fields of a cell's Leir word: bits 3..7 type, 8..17 the 1-based terminal number, 18..23 the
// 0-based strip. Number 5 in strip index 2 is 5 << 8 | 2 << 18 = 0x80500. A field has to be masked
// out before a new value is or-ed in, or old bits stay mixed with the new ones.
constexpr uint32_t kLeirPriority = 1u << 0, kLeirFixed = 1u << 1;
constexpr uint32_t kLeirType = 0x1Fu << 3, kLeirNumber = 0x3FFu << 8, kLeirStrip = 0x3Fu << 18;

// What the running walk works on.
struct WorkerRun {
  int place = 1;
  bool pageMarks[kStripPageMarks + 1] = {};
  // Renumbering: for each strip and old position (1-based) the 0-based row that takes it, -1 none.
  int16_t renumbered[kPlaceStrips][kStripPositions + 1];
};
// The cell callbacks get only coordinates, so the place and the renumbering table reach them
// through this one shared object. Each Apply function sets the place and clears the marks before
// its walk; two runs must not overlap.
WorkerRun& Run() {
  static WorkerRun run;
  return run;
}

void Progress(HWND dialog, WorkerProgressSink sink, const char* text) {
  if (dialog) SetDlgItemTextA(dialog, kWorkerProgress, text);
  if (sink) sink(text);
}

// Adds the pages on which the record's connections end, up to four per connection; page numbers
// outside 1..kStripPageMarks are skipped. Marks only accumulate here, so the caller clears them
// before the first record.
void MarkPagesOf(const TerminalConnectRecord& r) {
  for (int level = 0; level < kTerminalConnections; ++level)
    for (int k = 0; k < 4; ++k) {
      const int page = termrec::EndPage(r, level, k);
      if (page >= 1 && page <= kStripPageMarks) Run().pageMarks[page] = true;
    }
}

bool LockedPlace(int place) {
  const MountingPlaceRecord* record = sheet::PlaceRecordOfNumber(place);
  return record && (record->panel_kind == 2 || record->panel_kind == 4);
}

int WalkMarkedPages(HWND dialog, WorkerProgressSink sink, TerminalCellVisitor callback) {
  return WalkPageMarks(Run().pageMarks, dialog, sink, callback, nullptr, nullptr);
}

// The walk replaced the loaded logical page with the marked ones, so the page that was current is
// loaded again before the redraw.
void FinishWalk(HWND dialog, WorkerProgressSink sink, int changed) {
  const PlanStateRecord* plan = PlanState();
  const int current = plan ? plan->current_page : 0;
  if (current >= 1) LoadPlanPage(current);
  char text[96];
  snprintf(text, sizeof text, "%s %i", SearchText(629, false, "Megv\xe1ltoztatott sorkapcsok:").c_str(), changed);
  Progress(dialog, sink, text);
  WindowRedraw();
}

// The cell's strip index (0..61) and terminal number, when it is a terminal of the current place.
bool CellTerminal(int column, int row, int rowTimes80, int* strip, int* number) {
  // Cells of other places and cells with a type below 2 are no terminals of this run. The panel
  // number is 1-based, so 0 becomes strip -1 and is refused by the range test. The terminal number
  // is not checked here; each callback tests it against its own strip's count before using it as
  // an index.
  if (sheet::GetCellPlaceNumber(rowTimes80, column, nullptr, nullptr) != Run().place) return false;
  if (sheet::GetCellConnectPointType(column, row) < 2) return false;
  *strip = sheet::GetCellPanelNumber(column, row) - 1;
  *number = static_cast<int>((sheet::CellWord(Plane::Leir, column, row) >> 8) & 0x3FFu);
  return *strip >= 0 && *strip < kPlaceStrips;
}

void StoreStrip(int place, int strip, const TerminalStripBuffer& records) {
  StoreStripRecords(place, strip, records.header, records.terminals, records.header.count);
}

// Stores every strip of the table that the walk marked to be saved and has positions, and sets
// its state flag (0..3) unless the unit is read-only.
template <class Work>
void StoreMarkedStrips(Work& w, int flag) {
  // In the renumbering and the type change toSave is set by the cell callback, so a strip in which
  // no cell was rewritten is not stored. flag picks which one of the four state flags is set.
  const StripEditState& state = StripEdit();
  for (int s = 0; s < kPlaceStrips; ++s) {
    const auto& e = w.strips[s];
    if (!e.toSave || !e.buffer || e.buffer->header.count < 1) continue;
    StoreStrip(state.place, s, *e.buffer);
    if (!state.readOnly) WriteTerminalStripFlags(state.place, s, flag == 0, flag == 1, flag == 2, flag == 3);
  }
}

// ---- Strip change ----

bool Moves(const StripMoveEntry& e, int s, int p) {
  // The one test for a move that is really carried out. The record passes and the cell callback
  // both use it, so records and cells change for the same terminals. A terminal re-placed in its
  // own strip at its own position is no move: strip index 2, target 3, p 4 and new position 5 give
  // false.
  if (!e.target[p] || e.conflict[p] || e.noRoom[p] || !termrec::Placed(e.buffer->terminals[p])) return false;
  return e.newPosition[p] >= 1 && e.newPosition[p] <= kStripPositions && (e.target[p] != s + 1 || e.newPosition[p] != p + 1);
}

}  // namespace

int WalkPageMarks(const bool* marks, HWND dialog, WorkerProgressSink sink, TerminalCellVisitor callback,
                  WalkStopPoll stop, int* stoppedAt) {
  const PlanStateRecord* plan = PlanState();
  const int current = plan ? plan->current_page : 0;
  // The current page is saved first, because loading the marked pages takes its place and unsaved
  // edits would be lost.
  if (current >= 1) SaveCurrentPlanPage(current);
  const std::string searching = SearchText(1203, false, "lapon keres.....").substr(0, 16);
  const int pages = std::min(common::Pages().pageCount, kStripPageMarks);
  int changed = 0;
  for (int page = 1; page <= pages; ++page) {
    if (!marks[page]) continue;
    // Polled before the page is loaded, so *stoppedAt is the first marked page not walked; the
    // pages before it are already changed and saved. After a full walk *stoppedAt is left
    // untouched, so the caller has to preset it.
    if (stop && stop(dialog)) {
      if (stoppedAt) *stoppedAt = page;
      return changed;
    }
    char text[64];
    // The shown number includes the page offset, while the marks are indexed without it: page 3
    // with offset 10 is shown as 13.
    snprintf(text, sizeof text, "%i. %s", page + common::Pages().pageOffset, searching.c_str());
    Progress(dialog, sink, text);
    sheet::LoadLogicalPage(page);
    changed += ForEachTerminalCell(callback);
    sheet::SaveLogicalPage(page);
  }
  return changed;
}

void StoreStripRecords(int place, int strip, const TerminalStripHeader& header, const TerminalConnectRecord* records,
                       int count) {
  // SaveTerminalStrip is handed no records, so the strip is first built in the shared strip
  // buffer, whose former content is lost.
  TerminalStripBuffer& buffer = common::StripBuffer();
  count = std::clamp(count, 0, kStripPositions);
  memcpy(&buffer.header, &header, sizeof buffer.header);
  memcpy(buffer.terminals, records, static_cast<size_t>(count) * sizeof(TerminalConnectRecord));
  // The rest of the buffer is zeroed so that no records of a longer strip handled before remain
  // behind this one's end.
  memset(buffer.terminals + count, 0, static_cast<size_t>(kStripTerminals - count) * sizeof(TerminalConnectRecord));
  // The count argument, clamped, wins over the count in the given header.
  buffer.header.count = static_cast<int16_t>(count);
  SaveTerminalStrip(place, strip + 1, 1);
}


int StripChangeCellCallback(int column, int row, int rowTimes80) {
  StripMoveWork* w = StripEdit().move;
  int s = 0, number = 0;
  if (!w || !CellTerminal(column, row, rowTimes80, &s, &number)) return 0;
  const int f = number - 1;
  if (f < 0 || f >= kStripPositions) return 0;
  StripMoveEntry& e = w->strips[s];
  // e.count is the loaded length. The planner may have raised the buffer's own count for appended
  // positions, which no cell refers to yet.
  if (!e.buffer || f >= e.count || !Moves(e, s, f)) return 0;
  const int t = e.target[f] - 1, h = e.newPosition[f];
  uint32_t leir = sheet::CellWord(Plane::Leir, column, row);
  // Target 4 with new position 9 writes strip 3 and number 9. A terminal that leaves its strip
  // without its wires also loses the priority and fixed bits; one re-placed within its strip keeps
  // them.
  if (t != s) {
    leir = (leir & ~kLeirStrip) | (static_cast<uint32_t>(t) << 18);
    if (!e.withWires[f]) leir &= ~(kLeirPriority | kLeirFixed);
  }
  leir = (leir & ~kLeirNumber) | (static_cast<uint32_t>(h) << 8);
  sheet::SetCellWord(Plane::Leir, column, row, leir);
  sheet::MarkLogicalPageChanged();
  return 1;
}

// The records move before the walk, all at once: every leaving position is cleared in the scratch
// copies first, then every mover's record is copied to its new position (1..1022) from the loaded
// buffers, which stay as loaded. The cells are only rewritten during the walk, so the result is
// the same whatever the order of the pages and cells and however often a terminal's cells come.
void ApplyStripChangeToPages(HWND dialog, WorkerProgressSink sink) {
  StripEditState& state = StripEdit();
  StripMoveWork* w = state.move;
  if (!w || !w->pending || LockedPlace(state.place)) return;
  WorkerRun& run = Run();
  run.place = state.place;
  memset(run.pageMarks, 0, sizeof run.pageMarks);
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w->strips[s];
    TerminalStripBuffer* scratch = MoveScratch(s);
    if (!e.buffer || !scratch) continue;
    e.toSave = 0;
    const int count = std::clamp(e.count, 0, kStripPositions);
    memcpy(&scratch->header, &e.buffer->header, sizeof scratch->header);
    // The copied header may carry the count the planner raised for appended positions, so the
    // loaded count is put back; the copy pass below raises it again only for moves carried out.
    scratch->header.count = static_cast<int16_t>(count);
    memcpy(scratch->terminals, e.buffer->terminals, static_cast<size_t>(count) * sizeof(TerminalConnectRecord));
    memset(scratch->terminals + count, 0, static_cast<size_t>(kStripTerminals - count) * sizeof(TerminalConnectRecord));
  }
  // Clearing is a pass of its own, before any copying. If the terminals at 3 and 5 swap, clearing
  // and copying in one pass would put 3's record at 5 and then wipe it when 5's turn to leave
  // came.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w->strips[s];
    if (!e.buffer || !MoveScratch(s)) continue;
    for (int p = 0; p < std::min(e.count, kStripPositions); ++p)
      if (Moves(e, s, p)) {
        memset(&MoveScratch(s)->terminals[p], 0, sizeof(TerminalConnectRecord));
        e.toSave = 1;
        // The pages come from the loaded record, as the scratch one has just been cleared.
        MarkPagesOf(e.buffer->terminals[p]);
      }
  }
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w->strips[s];
    if (!e.buffer) continue;
    for (int p = 0; p < std::min(e.count, kStripPositions); ++p) {
      if (!Moves(e, s, p)) continue;
      const int t = e.target[p] - 1, h = e.newPosition[p];
      TerminalStripBuffer* to = MoveScratch(t);
      if (!to) continue;
      to->terminals[h - 1] = e.buffer->terminals[p];
      // An arrival behind the end lengthens the strip: count 4 and new position 7 give count 7,
      // with 5 and 6 left empty unless other terminals arrive there.
      if (to->header.count < h) to->header.count = static_cast<int16_t>(h);
      w->strips[t].toSave = 1;
    }
  }
  const int changed = WalkMarkedPages(dialog, sink, StripChangeCellCallback);
  // Storing: empty positions dropped from the end; a strip left empty is an empty segment.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w->strips[s];
    TerminalStripBuffer* scratch = MoveScratch(s);
    if (!e.toSave || !scratch) continue;
    // Only the end is trimmed. If 2 and 4 leave a strip of four, the count becomes 3 and position
    // 2 stays as a gap, since closing it would shift terminals whose cells keep their number.
    int count = std::clamp<int>(scratch->header.count, 0, kStripPositions);
    while (count > 0 && !termrec::Placed(scratch->terminals[count - 1])) --count;
    scratch->header.count = static_cast<int16_t>(count);
    // ClearTerminalStripSegment takes the 1-based strip number, StoreStrip the 0-based index.
    if (count == 0) ClearTerminalStripSegment(state.place, s + 1);
    else StoreStrip(state.place, s, *scratch);
    if (!state.readOnly) WriteTerminalStripFlags(state.place, s, 0, 0, 1, 0);
  }
  FinishWalk(dialog, sink, changed);
}

// ---- Renumbering ----

int RenumberCellCallback(int column, int row, int rowTimes80) {
  StripNumberWork* w = StripEdit().number;
  int s = 0, number = 0;
  if (!w || !CellTerminal(column, row, rowTimes80, &s, &number)) return 0;
  StripNumberEntry& e = w->strips[s];
  if (!e.buffer || number < 1 || number > e.count || number > kStripPositions) return 0;
  // The table is looked up by the cell's old number, which is why it is indexed by old position
  // and not by row.
  const int i = Run().renumbered[s][number];
  if (i < 0) return 0;
  uint32_t leir = sheet::CellWord(Plane::Leir, column, row);
  // The row is 0-based and the cell's number 1-based, hence i + 1; the priority bit is set along
  // with the new number.
  leir = (leir & ~kLeirNumber) | (static_cast<uint32_t>(i + 1) << 8) | kLeirPriority;
  sheet::SetCellWord(Plane::Leir, column, row, leir);
  sheet::MarkLogicalPageChanged();
  termrec::SetWireByte(e.buffer->terminals[i], 2);  // the position is given
  e.toSave = 1;
  return 1;
}

void ApplyRenumberToPages(HWND dialog, WorkerProgressSink sink) {
  StripEditState& state = StripEdit();
  StripNumberWork* w = state.number;
  if (!w || !w->pending) return;
  WorkerRun& run = Run();
  run.place = state.place;
  memset(run.pageMarks, 0, sizeof run.pageMarks);
  // Bytes of 0xFF make every int16_t entry -1. Zero would not do as "none", because row 0 is a
  // valid row.
  memset(run.renumbered, 0xFF, sizeof run.renumbered);
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripNumberEntry& e = w->strips[s];
    if (!e.buffer) continue;
    e.toSave = 0;
    const int count = std::clamp<int>(e.buffer->header.count, 0, kStripPositions);
    for (int p = 0; p < count; ++p) {
      // The buffer already holds the rows in their new order, and order[p] is the old position of
      // row p. With order[0] = 4, renumbered[s][4] becomes 0 and a cell numbered 4 is rewritten to
      // 1. Rows without an old position or at their old place need no rewriting.
      const int old = e.order[p];
      if (!termrec::Placed(e.buffer->terminals[p]) || old <= 0 || old == p + 1 || old > kStripPositions) continue;
      run.renumbered[s][old] = static_cast<int16_t>(p);
      MarkPagesOf(e.buffer->terminals[p]);
    }
  }
  const int changed = WalkMarkedPages(dialog, sink, RenumberCellCallback);
  StoreMarkedStrips(*w, 3);
  FinishWalk(dialog, sink, changed);
}

// ---- Type change ----

int TypeChangeCellCallback(int column, int row, int rowTimes80) {
  StripTypeWork* w = StripEdit().type;
  int s = 0, f = 0;
  if (!w || !CellTerminal(column, row, rowTimes80, &s, &f)) return 0;
  StripTypeEntry& e = w->strips[s];
  if (!e.buffer) return 0;
  // The replacement is looked up by the cell's own type, not the record's, because an earlier cell
  // of the same terminal may already have changed the record. Type codes start at 2, so type 5
  // uses typeMap[3].
  const int type = sheet::GetCellConnectPointType(column, row);
  const int entry = type - 2;
  const int mapped = entry >= 0 && entry < kStripTypeEntries ? e.typeMap[entry] : 0;
  const int count = std::clamp<int>(e.buffer->header.count, 0, kStripPositions);
  int code = 0;
  if (f < 1 || f > count) {
    // A number outside the strip's records has no per-position choice, so only the replacement of
    // its type applies, and no record is updated below.
    code = mapped;
  } else {
    // A position in conflict keeps its type, also against its entry's replacement.
    if (e.check[f - 1] & kCheckConflicts) return 0;
    // A type chosen for the position goes before the replacement of its type: with newType 9 and a
    // mapped 7 the cell gets 9, with newType 0 it gets 7. A result below 2 leaves the cell alone.
    code = e.newType[f - 1] >= 2 ? e.newType[f - 1] : mapped;
  }
  if (code < 2 || code >= 2 + kStripTypeEntries) return 0;
  const uint32_t leir = sheet::CellWord(Plane::Leir, column, row);
  sheet::SetCellWord(Plane::Leir, column, row, (leir & ~kLeirType) | (static_cast<uint32_t>(code) << 3));
  sheet::MarkLogicalPageChanged();
  if (f >= 1 && f <= count) {
    termrec::SetTypeCode(e.buffer->terminals[f - 1], code);
    e.toSave = 1;
  }
  return 1;
}

void ApplyTypeChangeToPages(HWND dialog, WorkerProgressSink sink) {
  StripEditState& state = StripEdit();
  StripTypeWork* w = state.type;
  if (!w || !w->pending) return;
  WorkerRun& run = Run();
  run.place = state.place;
  memset(run.pageMarks, 0, sizeof run.pageMarks);
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripTypeEntry& e = w->strips[s];
    if (!e.buffer) continue;
    e.toSave = 0;
    const int count = std::clamp<int>(e.buffer->header.count, 0, kStripPositions);
    for (int p = 0; p < count; ++p) {
      const TerminalConnectRecord& r = e.buffer->terminals[p];
      const int entry = termrec::TypeCode(r) - 2;
      const bool mapped = entry >= 0 && entry < kStripTypeEntries && e.typeMap[entry] > 1;
      // Positions in conflict are not left out here, so their pages may be walked as well; the
      // callback then refuses their cells.
      if (termrec::Placed(r) && (e.newType[p] >= 2 || mapped)) MarkPagesOf(r);
    }
  }
  const int changed = WalkMarkedPages(dialog, sink, TypeChangeCellCallback);
  StoreMarkedStrips(*w, 1);
  FinishWalk(dialog, sink, changed);
}

}  // namespace schemora
