// The cable move table and its operations (see cable_move_table.h). Every operation is a scan
// over the fixed arrays of the 1022 cable indices; nothing is allocated.
#include "cables/cable_move_table.h"

#include <string.h>

#include <hubrix/messages.h>

#include "cables/cable_move_dialog.h"
#include "cables/cable_state.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

constexpr int kAskMessage = 410;

bool ValidCable(int k) { return k >= 1 && k <= kMoveCables; }

// While the conflict passes run, which cables exist and stay (the passes change positions and
// letters only), so that their inner scans read one flag per cable.
const bool* g_staying = nullptr;

bool ExistsAndStays(int i) { return g_staying ? g_staying[i] : MoveCableExists(i) && MoveCableStays(i); }

// A staying cable other than `except` holds position p: its index, else 0.
int StayingCableAt(int p, int except) {
  const CableMoveTable& t = MoveTable();
  for (int i = 1; i <= kMoveCables; ++i)
    if (i != except && t.MovePosition[i] == p && ExistsAndStays(i)) return i;
  return 0;
}

// Cable k goes to its own index when no other staying cable holds it, else to the lowest free
// position (one scan marks the positions taken).
void GiveFreePosition(int k) {
  CableMoveTable& t = MoveTable();
  bool taken[kMoveCables + 1] = {};
  for (int i = 1; i <= kMoveCables; ++i)
    if (i != k && ExistsAndStays(i) && t.MovePosition[i] >= 1 && t.MovePosition[i] <= kMoveCables)
      taken[t.MovePosition[i]] = true;
  if (!taken[k]) {
    t.MovePosition[k] = static_cast<int16_t>(k);
    return;
  }
  for (int p = 1; p <= kMoveCables; ++p)
    if (!taken[p]) {
      t.MovePosition[k] = static_cast<int16_t>(p);
      return;
    }
}

}  // namespace

CableMoveTable& MoveTable() {
  static CableMoveTable table;
  return table;
}

// Cable indices start at 1 and table entries at 0, hence k - 1; an entry with record_offset 0
// holds no cable.
bool MoveCableExists(int k) { return ValidCable(k) && CableEntry(k - 1).record_offset != 0; }

// Tests the field only. InitCableMoveTable gives unused indices the loaded field too, so they also
// count as staying; callers that need a real cable ask MoveCableExists as well.
bool MoveCableStays(int k) { return ValidCable(k) && MoveTable().MoveField[k] == CableWork().CableField; }

bool SameCableEnds(const CableTableEntry& a, const CableTableEntry& b) {
  const bool straight = a.start_place == b.start_place && a.start_position == b.start_position &&
                        a.end_place == b.end_place && a.end_position == b.end_position;
  const bool crossed = a.start_place == b.end_place && a.start_position == b.end_position &&
                       a.end_place == b.start_place && a.end_position == b.start_position;
  return straight || crossed;
}

bool CablesParallel(int a, int b) {
  if (!ValidCable(a) || !ValidCable(b)) return false;
  return SameCableEnds(CableEntry(a - 1), CableEntry(b - 1));
}

// CableField and the cable table must be loaded before. An index without a cable keeps position 0,
// which no list row and no valid position matches.
int InitCableMoveTable() {
  CableMoveTable& t = MoveTable();
  const int field = CableWork().CableField;
  for (int k = 1; k <= kMoveCables; ++k) {
    t.MoveField[k] = static_cast<uint8_t>(field);
    t.MoveSequence[k] = t.LoadedSequence[k] = 0;
    t.MovePosition[k] = 0;
    if (MoveCableExists(k)) {
      t.MoveSequence[k] = t.LoadedSequence[k] = static_cast<uint8_t>(CableEntry(k - 1).sequence & 0xFF);
      t.MovePosition[k] = static_cast<int16_t>(k);
    }
  }
  return kMoveCables;
}

// Row r stands for index r + 1 up to the last existing cable. With cables 1 and 4 only, RowCount
// is 4, RowCable begins 1, 0, 0, 4 and the result is 0. The current cable is dropped; the wishes
// in MovePosition are not touched.
int FillCableMoveRows() {
  CableMoveTable& t = MoveTable();
  memset(t.RowCable, 0, sizeof t.RowCable);
  CableWork().CurrentCable = 0;
  t.SelectedRow = 0;
  t.LastCableIndex = 0;
  for (int k = 1; k <= kMoveCables; ++k)
    if (MoveCableExists(k)) t.LastCableIndex = k;
  t.HighestPosition = t.LastCableIndex;
  t.RowCount = t.LastCableIndex;
  int first = -1;
  for (int r = 0; r < t.LastCableIndex; ++r) {
    if (!MoveCableExists(r + 1)) continue;
    t.RowCable[r] = static_cast<int16_t>(r + 1);
    if (first < 0) first = r;
  }
  return first;
}

void SetCableMovePosition(int k, int p) {
  if (!ValidCable(k) || p < 1 || p > kMoveCables) return;
  CableMoveTable& t = MoveTable();
  const int other = StayingCableAt(p, k);
  // The swap must come before k's position is overwritten: when cable 3 at position 3 gets
  // position 7, the cable at 7 goes to 3, and no two share a position through this step.
  if (other) t.MovePosition[other] = t.MovePosition[k];
  t.MovePosition[k] = static_cast<int16_t>(p);
}

// Cables that leave the field are found as well, since the list still shows them at their
// position. If two cables share a position, the one with the lower index is shown and the other is
// hidden until the conflict is resolved.
int CableAtRow(int r) {
  const CableMoveTable& t = MoveTable();
  if (r < 0 || r >= kMoveCables) return 0;
  const int limit = t.RowCount < kMoveCables ? t.RowCount : kMoveCables;
  for (int k = 1; k <= limit; ++k)
    if (t.MovePosition[k] == r + 1 && t.RowCable[k - 1] != 0) return k;
  return 0;
}

// The result is the one-based position, so 0 is free to mean that nothing moved: bad arguments, a
// position outside the list, or a target equal to the old row.
int MoveCableToPosition(int k, int r) {
  CableMoveTable& t = MoveTable();
  if (!ValidCable(k) || r < 0 || r >= kMoveCables) return 0;
  const int old = t.MovePosition[k] - 1;
  if (old < 0 || old >= t.RowCount || old == r) return 0;
  if (old < r) {
    if (r >= t.RowCount) AppendCableMoveRows(r - t.RowCount + 1);  // empty rows up to the target
    // The range includes k's old row, so k may be shifted too; the assignment after the loops sets
    // it right. Moving the cable at position 2 to row 3 brings positions 3 and 4 down to 2 and 3,
    // and k gets 4.
    for (int i = kMoveCables; i >= 1; --i)
      if (MoveCableExists(i) && MoveCableStays(i) && t.MovePosition[i] - 1 >= old && t.MovePosition[i] - 1 <= r)
        --t.MovePosition[i];
  } else {
    for (int i = 1; i <= kMoveCables; ++i)
      if (MoveCableExists(i) && MoveCableStays(i) && t.MovePosition[i] - 1 >= r && t.MovePosition[i] - 1 <= old)
        ++t.MovePosition[i];
  }
  t.MovePosition[k] = static_cast<int16_t>(r + 1);
  return r + 1;
}

// A cable at its own index returns at once and is never the one that moves on its own account. If
// cable 3 wishes position 8 and cable 8 stands there, cable 3 gives way and returns to 3 when that
// is free.
void ResolveCablePositionConflict(int k) {
  CableMoveTable& t = MoveTable();
  if (!ValidCable(k) || t.MovePosition[k] == k || !ExistsAndStays(k)) return;
  const int i = StayingCableAt(t.MovePosition[k], k);
  if (!i) return;
  // The cable that stands at its own index keeps it; otherwise the other one gives way.
  if (t.MovePosition[i] == i) GiveFreePosition(k);
  else GiveFreePosition(i);
}

// Two parallel cables must not carry the same letter. If k was loaded with 1 and now has 2, a
// parallel cable with 2 receives 1, which makes a swap. An unchanged k alters nothing; the other
// cable's own turn does it. Only the first match is handled.
void ResolveCableSequenceConflict(int k) {
  CableMoveTable& t = MoveTable();
  if (!ValidCable(k) || !ExistsAndStays(k)) return;
  for (int i = 1; i <= kMoveCables; ++i) {
    if (i == k || t.MoveSequence[i] != t.MoveSequence[k] || !ExistsAndStays(i) || !CablesParallel(i, k)) continue;
    if (t.MoveSequence[k] != t.LoadedSequence[k]) t.MoveSequence[i] = t.LoadedSequence[k];
    return;
  }
}

// Solving one conflict can create another, so each kind gets four runs, alternately up and down
// the indices; the fixed number also guarantees an end. g_staying points to an array on this stack
// frame and must be null again before the return.
void RunCableMoveConflictPasses() {
  bool staying[kMoveCables + 1] = {};
  for (int k = 1; k <= kMoveCables; ++k) staying[k] = MoveCableExists(k) && MoveCableStays(k);
  g_staying = staying;
  for (int run = 0; run < 4; ++run)
    for (int n = 1; n <= kMoveCables; ++n) {
      const int k = run % 2 ? kMoveCables + 1 - n : n;
      if (staying[k]) ResolveCablePositionConflict(k);
    }
  for (int run = 0; run < 4; ++run)
    for (int n = 1; n <= kMoveCables; ++n) {
      const int k = run % 2 ? kMoveCables + 1 - n : n;
      if (staying[k]) ResolveCableSequenceConflict(k);
    }
  g_staying = nullptr;
}

void ResolveCableMoveConflicts() {
  const int current = CableWork().CurrentCable;
  if (current < 1 || !MoveCableStays(current)) return;
  RunCableMoveConflictPasses();
}

// Cables that leave the field count here too, as they still occupy a row of the list.
void UpdateHighestCablePosition() {
  CableMoveTable& t = MoveTable();
  t.HighestPosition = 0;
  for (int k = 1; k <= kMoveCables; ++k)
    if (MoveCableExists(k) && t.MovePosition[k] > t.HighestPosition) t.HighestPosition = t.MovePosition[k];
}

// Besides the state it stores the matching message id, so a call has an effect even if nothing is
// painted. 0 is unchanged or not shown, 1 changed without a clash, 2 changed to a value another
// staying cable holds, 3 leaves the field.
int CableMoveCheckState(int control, int show) {
  CableMoveTable& t = MoveTable();
  const CableEditState& w = CableWork();
  const int k = w.CurrentCable;
  if (!ValidCable(k)) show = 0;
  if (control == 23005) {
    t.PositionCheckMessage = -1;
    if (!show) return 0;
    if (!MoveCableStays(k)) {
      t.PositionCheckMessage = 411;
      return 3;
    }
    if (t.MovePosition[k] == k) return 0;
    t.PositionCheckMessage = 413;
    if (!StayingCableAt(t.MovePosition[k], k)) return 1;
    t.PositionCheckMessage = 414;
    return 2;
  }
  if (control == 23006) {
    t.SequenceCheckMessage = -1;
    if (!show) return 0;
    if (!MoveCableStays(k)) {
      t.SequenceCheckMessage = 412;
      return 3;
    }
    if (t.MoveSequence[k] == t.LoadedSequence[k]) return 0;
    t.SequenceCheckMessage = 415;
    // The current cable's ends come from the work state and not from its table entry, so they must
    // be filled before; ShowCableMoveState does this before it paints the two controls.
    CableTableEntry ends{};
    ends.start_place = static_cast<int16_t>(w.StartPlace);
    ends.start_position = static_cast<int16_t>(w.StartPanel);
    ends.end_place = static_cast<int16_t>(w.EndPlace);
    ends.end_position = static_cast<int16_t>(w.EndPanel);
    for (int i = 1; i <= kMoveCables; ++i) {
      if (i == k || !MoveCableExists(i) || !MoveCableStays(i) || t.MoveSequence[i] != t.MoveSequence[k]) continue;
      if (!SameCableEnds(CableEntry(i - 1), ends)) continue;
      t.SequenceCheckMessage = 416;
      return 2;
    }
    return 1;
  }
  return -1;
}

bool CableMovesPending() {
  const CableMoveTable& t = MoveTable();
  for (int k = 1; k <= kMoveCables; ++k)
    if (MoveCableExists(k) &&
        (t.MovePosition[k] != k || !MoveCableStays(k) || t.MoveSequence[k] != t.LoadedSequence[k]))
      return true;
  return false;
}

int AskCableMoveChanges(HWND dialog) {
  CableMoveTable& t = MoveTable();
  // Cleared before anything else, so that an earlier yes cannot count for this call.
  t.MoveConfirmed = 0;
  if (!CableMovesPending()) return 7;
  const int answer = StrovanBoxQuestion(dialog, Resources(), kAskMessage, "", 32, 3);
  if (answer == 6) t.MoveConfirmed = 1;
  return answer;
}

// Position p should be empty, otherwise the cable from p + 1 lands on it. With p = 4 the positions
// 5 and 7 become 4 and 6. Position 1022 has nothing above it and is refused.
void ClosePositionGap(int p) {
  if (p < 1 || p > kMoveCables - 1) return;
  CableMoveTable& t = MoveTable();
  for (int k = 1; k <= kMoveCables; ++k)
    if (MoveCableExists(k) && t.MovePosition[k] > p) --t.MovePosition[k];
}

void RestoreCableMoveEntry(int k) {
  if (!ValidCable(k)) return;
  CableMoveTable& t = MoveTable();
  // A cable that was to leave comes back without a swap. A staying cable that took position k
  // meanwhile is moved by the conflict passes, because k now stands at its own index.
  if (!MoveCableStays(k)) {
    t.MoveField[k] = static_cast<uint8_t>(CableWork().CableField);
    t.MovePosition[k] = static_cast<int16_t>(k);
    t.MoveSequence[k] = t.LoadedSequence[k];
    return;
  }
  const int holder = StayingCableAt(k, k);
  if (holder) t.MovePosition[holder] = t.MovePosition[k];
  t.MovePosition[k] = static_cast<int16_t>(k);
  // The letter goes back by a swap as well: the parallel cable with k's loaded letter takes k's
  // present one. This must happen before k's own letter is reset below.
  for (int i = 1; i <= kMoveCables; ++i) {
    if (i == k || !MoveCableExists(i) || !MoveCableStays(i) || !CablesParallel(i, k) ||
        t.MoveSequence[i] != t.LoadedSequence[k])
      continue;
    t.MoveSequence[i] = t.MoveSequence[k];
    break;
  }
  t.MoveSequence[k] = t.LoadedSequence[k];
}

}  // namespace schemora
