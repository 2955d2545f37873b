// The renumbering edits of one strip: empty positions inserted and removed, rows moved, the bound
// marks of a selection. Every change moves the records together with their order entries (the
// old position each new position's terminal came from) and their bound marks.
#include <algorithm>

#include <windows.h>

#include "common/base/small_routines.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

using termrec::Jumper;
using termrec::Placed;

int Count(const StripNumberEntry& e) { return std::clamp<int>(e.buffer->header.count, 0, kStripPositions); }
TerminalConnectRecord& Rec(StripNumberEntry& e, int p) { return e.buffer->terminals[p]; }
const TerminalConnectRecord& Rec(const StripNumberEntry& e, int p) { return e.buffer->terminals[p]; }

// Moves row `from` to row `to` (0-based) with its order entry and bound mark.
void MoveRow(StripNumberEntry& e, int from, int to) {
  if (from == to) return;
  static TerminalConnectRecord scratch;
  MoveRecordInArray(e.buffer->terminals, sizeof(TerminalConnectRecord), from + 1, to + 1, &scratch);
  int16_t order;
  MoveRecordInArray(e.order, sizeof(int16_t), from + 1, to + 1, &order);
  uint8_t bound;
  MoveRecordInArray(e.bound, 1, from + 1, to + 1, &bound);
}

void Remember(const std::vector<int>& rows) {
  StripEditState& s = StripEdit();
  s.rowCount = 0;
  for (int r : rows)
    if (s.rowCount < kStripPositions) s.rows[s.rowCount++] = static_cast<int16_t>(r);
}

}  // namespace

bool JumperedToPrevious(const StripNumberEntry& e, int i) {
  if (i <= 0 || i >= Count(e)) return false;
  return termrec::Jumpered(Rec(e, i), Rec(e, i - 1), 0) || termrec::Jumpered(Rec(e, i), Rec(e, i - 1), 1);
}

bool InsertEmptyBefore(StripNumberEntry& e, int i) {
  const int count = Count(e);
  if (count >= kStripPositions || i < 0 || i > count) return false;
  TerminalConnectRecord& added = Rec(e, count);
  memset(&added, 0, sizeof added);
  e.order[count] = -1;
  e.bound[count] = 0;
  // The empty position continues a range that the terminal before it is inside of.
  if (i > 0) {
    const TerminalConnectRecord& before = Rec(e, i - 1);
    for (int side = 0; side < 2; ++side) {
      const int code = termrec::LinkCode(before, side);
      if (code == 1 || code == 3 || code == 4 || code == 5 || code == 10 || code == 30) termrec::SetLinkCode(added, side, 4);
    }
    const int third = termrec::ThirdCode(before);
    if (third == 1 || third == 2 || third == 4) termrec::SetThirdCode(added, 4);
  }
  MoveRow(e, count, i);
  e.buffer->header.count = static_cast<int16_t>(count + 1);
  return true;
}

bool RemoveEmptyAt(StripNumberEntry& e, int i) {
  const int count = Count(e);
  if (i < 0 || i >= count || Placed(Rec(e, i))) return false;
  MoveRow(e, i, count - 1);
  e.order[count - 1] = 0;
  e.bound[count - 1] = 0;
  memset(&Rec(e, count - 1), 0, sizeof(TerminalConnectRecord));
  e.buffer->header.count = static_cast<int16_t>(count - 1);
  return true;
}

// Each selected terminal gets one empty position before it: the rows given are those of the
// selection before the first insertion, and every insertion shifts the terminals after it down by
// one, so the row of a selected terminal is its selected row plus the insertions made before it.
bool InsertEmptyBeforeRows(StripNumberEntry& e, const std::vector<int>& rows) {
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<int> inserted;
  int shift = 0;
  for (int selected : sorted) {
    const int j = selected + shift;
    if (j < 0 || j >= Count(e)) continue;
    if (Count(e) >= kStripPositions || JumperedToPrevious(e, j) || !InsertEmptyBefore(e, j)) {
      MessageBeep(0);
      continue;
    }
    inserted.push_back(j);
    ++shift;
  }
  if (!inserted.empty()) Remember(inserted);
  return !inserted.empty();
}

bool InsertOrRemoveAtFirst(StripNumberEntry& e, const std::vector<int>& rows) {
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  for (int r : sorted) {
    if (r < 0 || r >= Count(e)) continue;
    if (!Placed(Rec(e, r))) return RemoveEmptyAt(e, r);
    if (JumperedToPrevious(e, r)) {
      MessageBeep(0);
      continue;
    }
    if (InsertEmptyBefore(e, r)) return true;
    MessageBeep(0);
    return false;
  }
  return false;
}

bool InsertEmptyRun(StripNumberEntry& e, const std::vector<int>& rows, int count) {
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  for (int r : sorted) {
    if (r < 0 || r >= Count(e) || count < 1 || Count(e) + count > kStripPositions || JumperedToPrevious(e, r)) continue;
    std::vector<int> inserted;
    for (int k = 0; k < count; ++k) {
      InsertEmptyBefore(e, r);
      inserted.push_back(r + k);
    }
    Remember(inserted);
    return true;
  }
  MessageBeep(0);
  return false;
}

bool RemoveEmptyRows(StripNumberEntry& e, const std::vector<int>& rows) {
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  bool removed = false;
  // From the last row up, so that the rows still to remove keep their places.
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    const int r = *it;
    if (r < 0 || r >= Count(e)) continue;
    if (Placed(Rec(e, r))) {
      MessageBeep(0);
      continue;
    }
    removed = RemoveEmptyAt(e, r) || removed;
  }
  if (removed) StripEdit().rowCount = 0;
  return removed;
}

int MoveNumberRows(StripNumberEntry& e, int dropRow, int firstDragged) {
  const int count = Count(e);
  if (firstDragged < 0 || dropRow < 0 || dropRow >= count) return 1;
  StripEditState& s = StripEdit();
  // A drop onto a terminal jumpered to the neighbour it would be separated from is refused.
  const bool upwards = dropRow < firstDragged;
  const int neighbour = upwards ? dropRow - 1 : dropRow + 1;
  if (Placed(Rec(e, dropRow)) && neighbour >= 0 && neighbour < count &&
      (termrec::Jumpered(Rec(e, dropRow), Rec(e, neighbour), 0) || termrec::Jumpered(Rec(e, dropRow), Rec(e, neighbour), 1))) {
    MessageBeep(0);
    return 1;
  }
  std::vector<int> moved, staying;
  for (int r = 0; r < count; ++r) (s.selected[r] ? moved : staying).push_back(r);
  if (moved.empty()) return 1;
  // The block goes before the first staying row after the drop row (downwards: after the drop
  // row itself; upwards: before it).
  size_t at = 0;
  while (at < staying.size() && (upwards ? staying[at] < dropRow : staying[at] <= dropRow)) ++at;
  std::vector<int> sequence(staying.begin(), staying.begin() + static_cast<long>(at));
  const int blockStart = static_cast<int>(sequence.size());
  sequence.insert(sequence.end(), moved.begin(), moved.end());
  sequence.insert(sequence.end(), staying.begin() + static_cast<long>(at), staying.end());
  // The records in their new order, through a copy of the rows that change.
  std::vector<TerminalConnectRecord> records(e.buffer->terminals, e.buffer->terminals + count);
  std::vector<int16_t> order(e.order, e.order + count);
  std::vector<uint8_t> bound(e.bound, e.bound + count);
  for (int r = 0; r < count; ++r) {
    const int from = sequence[static_cast<size_t>(r)];
    if (from == r) continue;
    e.buffer->terminals[r] = records[static_cast<size_t>(from)];
    e.order[r] = order[static_cast<size_t>(from)];
    e.bound[r] = bound[static_cast<size_t>(from)];
  }
  std::vector<int> rows;
  for (size_t k = 0; k < moved.size(); ++k) rows.push_back(blockStart + static_cast<int>(k));
  memset(s.selected, 0, sizeof s.selected);
  for (int r : rows) s.selected[r] = 1;
  Remember(rows);
  return 0;
}

void RefreshNumberChanges(StripNumberWork& w, int strip) {
  if (strip >= 0 && strip < kPlaceStrips && w.strips[strip].buffer) {
    StripNumberEntry& e = w.strips[strip];
    e.orderChanged = 0;
    for (int p = 0; p < Count(e); ++p)
      if (e.order[p] < 0 || (e.order[p] > 0 && e.order[p] != p + 1)) e.orderChanged = 1;
  }
  w.pending = 0;
  for (int s = 0; s < kPlaceStrips; ++s)
    if (w.strips[s].orderChanged) w.pending = 1;
}

RenumberSelection MarkBoundRows(StripNumberEntry& e, const std::vector<int>& rows) {
  RenumberSelection out;
  memset(e.bound, 0, sizeof e.bound);
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  const int count = Count(e);
  for (int i : sorted) {
    if (i < 0 || i >= count) continue;
    for (int side = 0; side < 2; ++side) {
      const int n = Jumper(Rec(e, i), side);
      if (n <= 0) {
        if (side == 1) out.sort = out.insert = true;
        continue;
      }
      if (i > 0 && e.bound[i - 1] && Jumper(Rec(e, i - 1), side) == n) {
        e.bound[i - 1] = 0;
        out.sort = out.insert = true;
      } else {
        e.bound[i] = 1;
        if (i + 1 < count && Jumper(Rec(e, i + 1), side) == n) out.insert = true;
      }
    }
    if (!Placed(Rec(e, i))) out.remove = true;
  }
  if (count >= kStripPositions) out.insert = false;
  return out;
}

int CollectDragRows(StripNumberEntry& e, const std::vector<int>& rows) {
  StripEditState& s = StripEdit();
  memset(s.selected, 0, sizeof s.selected);
  std::vector<int> listed;
  std::vector<int> sorted(rows);
  std::sort(sorted.begin(), sorted.end());
  for (int r : sorted) {
    if (r < 0 || r >= Count(e)) continue;
    if (e.bound[r]) {
      MessageBeep(0);
      continue;
    }
    s.selected[r] = 1;
    listed.push_back(r);
  }
  Remember(listed);
  return listed.empty() ? -1 : listed.front();
}

}  // namespace schemora
