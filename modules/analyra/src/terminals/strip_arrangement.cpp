/*
 * Puts the terminals of one strip into their final order in the caller's buffer, then writes the
 * chain marks, labels and links that depend on that order. SaveFixedFlags must come first: the
 * passes use the position flag as a temporary lock, and the saved copy tells them later which
 * slots were really given. StripArranger::Run places bridged terminals, then bus wire groups, then
 * the rest, restores the flags and sorts by place in the drawing. The junction list's state
 * outlives a single strip and is dropped by the two Forget functions.
 */
#include "terminals/strip_arrangement.h"

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tabulon.h>

#include "builds/analysis_builds.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/junction_list.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"
#include "terminals/strip_marks.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_labels.h"

namespace analyra {

namespace {

constexpr int kJunctionUnit = 12;
constexpr uint8_t kSideBlockJunction = 4;

// Kept between strips so that the list file is opened once and a place's list is loaded once for
// its strips in a row. After a failed opening, tried stops further attempts until
// ForgetArrangementJunctions resets the state.
struct ArrangementJunctions {
  bool tried = false;     // the run tried to open the list
  bool opened = false;    // and it opened
  int loadedPlace = -1;   // the place whose list is loaded
};
ArrangementJunctions& Junctions() {
  static ArrangementJunctions state;
  return state;
}

// Indexed by slot, not by terminal: the entries do not follow a record that is swapped to another
// slot.
std::vector<uint8_t>& FixedFlags() {
  static std::vector<uint8_t> flags(kMaxStripSlots, kSlotEmpty);
  return flags;
}

const ProjectSettingsRecord* Settings() { return common::Module().settings; }

// The passes over one loaded strip; slot numbers are 0-based indexes into the buffer.
class StripArranger {
 public:
  // The buffer is held by reference, so each pass changes the caller's strip at once; the strip's
  // identity is copied.
  StripArranger(TerminalStripBuffer& strip, const CurrentStrip& at) : strip_(strip), at_(at) {}

  void Run();

  // Read anew in the loops because Append raises the count while they run.
  int Count() const { return StripSlotCount(strip_); }
  // A view of the slot, not of the terminal in it: after a swap the same index shows the other
  // terminal.
  TerminalSlot S(int i) { return TerminalSlot(strip_.terminals[i]); }
  // Locked slots are not to be moved. The passes lock what they have arranged, so until
  // RestoreFixed runs a lock means either a given position or a finished one.
  bool Locked(int i) { return S(i).PositionFlag() == kPositionGiven; }
  void Lock(int i) { S(i).SetPositionFlag(kPositionGiven); }
  // A separate mark from the lock: it says that a pass has dealt with the slot, and ClearPlaced
  // wipes it between the stages.
  bool Placed(int i) { return S(i).PassMark() == kSlotPlaced; }
  void Place(int i) { S(i).SetPassMark(kSlotPlaced); }
  bool Single(int i) { return S(i).LevelCount() < 2; }
  // The bridge number on level 0; a negative number means no bridge on that side.
  int Side(int i, int side) { return S(i).Bridge(0, side); }
  bool HasBridge12(int i) { return Side(i, 1) >= 0 || Side(i, 2) >= 0; }
  bool SameBridge(int i, int j, int side) {
    // Bridge numbers count within a page: number 4 on page 2 and number 4 on page 3 are two
    // different bridges.
    return Side(i, side) >= 0 && Side(i, side) == Side(j, side) && S(i).BridgePage(0, side) == S(j).BridgePage(0, side);
  }
  int Key(int i) { return TerminalPositionKey(S(i)); }
  int Swap(int a, int b) { return SwapTerminals(strip_, a, b); }
  bool Linked(int a, int b) {
    // A wire may be recorded at either end, so both directions are tried for each of the four
    // blocks.
    for (int k = 0; k < 4; ++k)
      if (IsTerminalLinked(strip_, at_, a, b, k) == 2 || IsTerminalLinked(strip_, at_, b, a, k) == 2) return true;
    return false;
  }
  // The blocks by which a and b link each other cleared, junction connections kept.
  void ClearLinks(int a, int b) {
    for (int k = 0; k < 4; ++k) {
      // IsTerminalLinked(a, b, k) reads block k of b, so it is b's block that is freed here and
      // a's in the mirrored test. Junction blocks stay because FinishBridgeMarks still compares
      // them.
      if (IsTerminalLinked(strip_, at_, a, b, k) == 2 && S(b).SideBlock(0, k)[0] != kSideBlockJunction)
        S(b).SideBlock(0, k)[0] = kSideBlockFree;
      if (IsTerminalLinked(strip_, at_, b, a, k) == 2 && S(a).SideBlock(0, k)[0] != kSideBlockJunction)
        S(a).SideBlock(0, k)[0] = kSideBlockFree;
    }
  }
  // A new empty slot after the last; -1 when the strip is full.
  int Append() {
    const int n = Count();
    if (n >= kMaxStripSlots) return -1;
    // The record may hold data left from earlier use, so it is wiped before the count makes it
    // part of the strip.
    memset(&strip_.terminals[n], 0, sizeof(TerminalConnectRecord));
    S(n).SetState(kSlotEmpty);
    strip_.header.count = static_cast<int16_t>(n + 1);
    return n;
  }
  void AtBridge(int message, int i, int side) {
    TerminalSlot slot = S(i);
    // Points the message at the appearance where this bridge is drawn, which need not be the
    // terminal's first one.
    const int s = slot.BridgeAppearance(0, side);
    WriteErrorReportMessage(message, slot.BridgePage(0, side), slot.Column(0, s), slot.Row(0, s));
  }
  void AtFirst(int message, int i) { WriteErrorReportMessage(message, S(i).Page(0, 0), S(i).Column(0, 0), S(i).Row(0, 0)); }

  // Bridge partners: another present, unplaced slot of the kind (any for -1) with the same
  // number of the side on the same page; the first in list order.
  int FindBridgePartner(int side, int kind, int i) {
    // Skipping placed slots keeps a chain walk out of terminals that are already arranged.
    for (int j = 0; j < Count(); ++j) {
      if (j == i || !S(j).Present() || Placed(j) || (kind != -1 && S(j).Kind() != kind)) continue;
      if (SameBridge(i, j, side)) return j;
    }
    return -1;
  }

  // The same, placed slots included.
  int FindAnyBridgePartner(int side, int kind, int i) {
    // Placed slots count here, so a third terminal of a bridge still finds the pair made earlier
    // and can join it.
    for (int j = 0; j < Count(); ++j) {
      if (j == i || !S(j).Present() || (kind != -1 && S(j).Kind() != kind)) continue;
      if (SameBridge(i, j, side)) return j;
    }
    return -1;
  }

  // Passes.
  void TakeJunctionBusWires();
  void MarkLocked() {
    // Gives locked slots the placed mark too, so that passes which test only that mark leave them
    // alone.
    for (int i = 0; i < Count(); ++i)
      if (Locked(i)) Place(i);
  }
  void ClearPlaced() {
    for (int i = 0; i < Count(); ++i) S(i).SetPassMark(kSlotUnplaced);
  }
  void RestoreFixed() {
    // Undoes the temporary locks slot by slot; only the positions given before the run stay
    // locked.
    const std::vector<uint8_t>& saved = FixedFlags();
    for (int i = 0; i < Count(); ++i) S(i).SetPositionFlag(saved[static_cast<size_t>(i)]);
  }
  void ArrangeBridgedTerminal(int kind, int mode, int slot);
  int ArrangeBridgeChain(int kind, int mode, int c);
  void ArrangeSideBridge(int side, int kind, int mode, int i, int depth);
  int PlaceNextToLocked(int index, int a, int side);
  // A further terminal of a bridge whose other terminals are already arranged side by side
  // joins their run at its end (or its start); 1 + the slot it took, -1 after 631.
  int JoinArrangedRun(int i, int j, int side);
  // Moves slot d into the first free place (c == -1) and puts slot e next to it; *pairOut is the
  // slot where d ended, -1 when no pair was made.
  void MoveTerminalNextTo(int mode, int kind, int c, int d, int e, int* pairOut = nullptr);
  void ShiftTerminalBlock(int d, int direction, int kind);
  void CloseTerminalGaps(int kind);
  void ArrangeSideBridges(int side, int kind);
  void GroupBusWireTerminals(int kind);
  void RepairBusChainMarks();
  void SortTerminalRange(int from, int to);
  void SortBridgedNeighbours();
  void SortBridgedPairs(int kind);
  void SortFreeTerminals(int kind);
  void ResolveStripLinks();
  void BridgeDirectlyLinkedTerminals();
  void FinishBridgeMarks();

 private:
  TerminalStripBuffer& strip_;
  CurrentStrip at_;
};

// The lowest slot that is not locked, whether or not it holds a terminal. With slots 0 and 2
// locked out of five, a single place is slot 1, but two in a row start at slot 3.
int FirstFreeFlag(StripArranger& a, bool twoInARow) {
  for (int i = 0; i < a.Count(); ++i) {
    if (a.Locked(i)) continue;
    if (!twoInARow || (i + 1 < a.Count() && !a.Locked(i + 1))) return i;
  }
  return -1;
}

// Gives a level without a bus wire the one its junction point carries. Blocks of another place are
// passed over, since only this place's list is loaded.
void StripArranger::TakeJunctionBusWires() {
  ArrangementJunctions& state = Junctions();
  for (int i = 0; i < Count(); ++i) {
    TerminalSlot slot = S(i);
    if (!slot.Present()) continue;
    for (int e = 0; e < kSlotLevels; ++e) {
      if (slot.BusWire(e) >= 0) continue;
      for (int k = 0; k < 4 && slot.BusWire(e) < 0; ++k) {
        const uint8_t* block = slot.SideBlock(e, k);
        if (block[0] != kSideBlockJunction || block[1] != at_.place) continue;
        // The file is opened only when the first terminal really needs it; if that fails, the
        // whole pass ends and the levels stay without a bus wire.
        if (!state.tried) {
          state.tried = true;
          state.opened = OpenJunctionListFile(0, 1) == -1;
        }
        if (!state.opened) return;
        if (state.loadedPlace != at_.place) {
          LoadPlaceJunctionList(at_.place);
          state.loadedPlace = at_.place;
        }
        const JunctionList* list = common::JunctionLists().junctions;
        if (!list) return;
        int16_t number;
        memcpy(&number, block + 6, 2);
        // The stored count is held between 0 and the capacity, so the loop cannot run past the
        // records.
        const int count = std::min<int>(std::max<int>(list->header.count, 0), kJunctionRecords);
        for (int j = 0; j < count; ++j) {
          if (list->records[j].group != number) continue;
          // A record of the right group but without a bus wire does not end the search; a later
          // one of the group may have it.
          if (list->records[j].bus_wire >= 0) {
            slot.SetBusWire(e, list->records[j].bus_wire);
            break;
          }
        }
      }
    }
  }
}

void StripArranger::ArrangeBridgedTerminal(int kind, int mode, int slot) {
  if (kind != -1 && S(slot).Kind() != kind) return;
  // A chain of three or more is arranged from one of its ends. A lone pair, a ring or an already
  // locked slot gives 0 and is handled side by side below.
  if (ArrangeBridgeChain(kind, mode, slot)) return;
  ArrangeSideBridge(1, kind, mode, slot, 0);
  ArrangeSideBridge(2, kind, mode, slot, 0);
}

// A chain: neighbours share side-1 and side-2 numbers alternately. Walked from c to its start
// and back to its end; the end drawn first is arranged from.
int StripArranger::ArrangeBridgeChain(int kind, int mode, int c) {
  if (Placed(c) || Locked(c) || !HasBridge12(c)) return 0;
  int start = c, open = 0;  // open: the side with no partner at the start
  // With a bridge on only one of the two sides, c is itself an end of the chain.
  if (Side(c, 1) >= 0 && Side(c, 2) < 0) {
    open = 2;
  } else if (Side(c, 2) >= 0 && Side(c, 1) < 0) {
    open = 1;
  } else {
    // With both sides bridged, walk away over side 1 first and change sides at each step. For A
    // joined to B on side 1 and B to C on side 2, starting at B leads to A, where side 2 finds no
    // partner: open is 2.
    int side = 1;
    for (int steps = 0; steps <= Count(); ++steps) {
      const int next = FindBridgePartner(side, kind, start);
      if (next < 0) break;
      if (next == c) return 0;  // a ring
      start = next;
      side = 3 - side;
    }
    open = side;
  }
  // From the start the other way to the end.
  int end = start, links = 0, side = 3 - open, endSide = side;
  // Goes over the whole chain to count its links and find the other end. The bound on the steps
  // ends a walk that would circle without meeting its start.
  for (int steps = 0; steps <= Count(); ++steps) {
    const int next = FindBridgePartner(side, kind, end);
    if (next == start) return 0;  // a ring
    if (next < 0) break;
    endSide = side;
    end = next;
    ++links;
    side = 3 - side;
  }
  // One link is just a pair, which the caller arranges itself.
  if (links < 2) return 0;
  const bool fromStart = Key(start) <= Key(end);
  const int from = fromStart ? start : end;
  // The side by which the chosen end hangs on the chain. In the example above it is side 1 from A,
  // and side 2, the last side walked, from C.
  const int continuing = fromStart ? 3 - open : endSide;
  ArrangeSideBridge(continuing, kind, mode, from, 0);
  return 1;
}

// Brings the bridge partner of i beside it, then follows the other side of both terminals, so one
// call can lay out everything that hangs together. The depth limit and the test for pairs already
// placed and locked end the recursion.
void StripArranger::ArrangeSideBridge(int side, int kind, int mode, int i, int depth) {
  if (depth > kMaxStripSlots || !S(i).Present() || Side(i, side) < 0) return;
  int partner = -1;
  // The partner already lies beside a locked slot, so nothing moves and the pair is only marked.
  // When both are already placed and locked, this branch was done before and the recursion stops.
  if (i > 0 && SameBridge(i, i - 1, side) && Locked(i)) {
    if (Placed(i) && Placed(i - 1) && Locked(i - 1)) return;
    partner = i - 1;
  } else if (i + 1 < Count() && SameBridge(i, i + 1, side) && Locked(i)) {
    if (Placed(i) && Placed(i + 1) && Locked(i + 1)) return;
    partner = i + 1;
  }
  if (partner >= 0) {
    Place(i);
    Place(partner);
    Lock(i);
    Lock(partner);
  } else {
    const int j = FindAnyBridgePartner(side, kind, i);
    if (j < 0) {
      AtBridge(kMessageNoBridgePartner, i, side);
      return;
    }
    // The partner belongs to a finished run and must stay; i goes to the run's edge instead, and
    // the walk continues from its new slot.
    if (Placed(j) && Locked(j) && !Locked(i)) {
      const int joined = JoinArrangedRun(i, j, side);
      if (joined > 0) ArrangeSideBridge(3 - side, kind, mode, joined - 1, depth + 1);
      return;
    }
    // 0 leaves both free to move; a positive value is the partner's slot plus one; a negative one
    // leaves i without a partner here, though its other side is still followed.
    const int before = PlaceNextToLocked(i, j, side);
    if (before == 0) {
      // Slot i may have moved: it is where the pair was made, its partner beside it.
      MoveTerminalNextTo(2, kind, mode, i, j, &i);
      if (i < 0) return;
      if (i > 0 && SameBridge(i, i - 1, side)) partner = i - 1;
      else if (i + 1 < Count() && SameBridge(i, i + 1, side)) partner = i + 1;
    } else if (before > 0) {
      partner = before - 1;
    }
  }
  ArrangeSideBridge(3 - side, kind, mode, i, depth + 1);
  if (partner >= 0) ArrangeSideBridge(3 - side, kind, mode, partner, depth + 1);
}

int StripArranger::JoinArrangedRun(int i, int j, int side) {
  int first = j, last = j;
  while (first > 0 && SameBridge(j, first - 1, side) && Locked(first - 1)) --first;
  while (last + 1 < Count() && SameBridge(j, last + 1, side) && Locked(last + 1)) ++last;
  int it = -1;
  // The slot after the run is preferred, then the one before it, and a new slot only when the run
  // ends the strip. A run in slots 4 to 6 takes 7 if that is unlocked, otherwise 3.
  if (last + 1 < Count() && !Locked(last + 1)) it = last + 1;
  else if (first > 0 && !Locked(first - 1)) it = first - 1;
  else if (last + 1 == Count()) it = Append();
  if (it < 0) {
    AtBridge(kMessageNoFreeNeighbour, i, side);
    return -1;
  }
  // Swap gives 2 when it succeeded; the lock then keeps later moves from pulling the terminal out
  // of the run.
  if (Swap(i, it) == 2) Lock(it);
  Place(it);
  return it + 1;
}

// 0 when neither slot is locked; otherwise 1 + the slot the partner now holds, or -1 after a
// message (or a locked partner).
int StripArranger::PlaceNextToLocked(int index, int a, int side) {
  if (!Locked(a)) {
    if (!Locked(index)) return 0;
    int it = -1;
    // index stays where it is, and a is swapped into the unlocked slot before it or, failing that,
    // after it.
    if (index > 0 && !Locked(index - 1)) it = index - 1;
    else if (index + 1 < Count() && !Locked(index + 1)) it = index + 1;
    if (it < 0) {
      AtBridge(kMessageNoFreeNeighbour, index, side);
      return -1;
    }
    if (Swap(a, it) == 2) Lock(it);
    Place(index);
    Place(it);
    return it + 1;
  }
  // Both are locked, so neither can move. The conflict is written only when seen from the lower
  // slot, and the line shows positions counted from 1: slots 2 and 6 appear as 3 and 7.
  if (a >= index) {
    AtBridge(kMessagePriorityConflict, index, side);
    TerminalSlot other = S(a);
    const int s = S(index).BridgeAppearance(0, side);
    char line[240];
    snprintf(line, sizeof line, "%s: %s, %s= %5i - %5i", AnalysisText('M', 408),
             LinkPosition(at_.field, other.Page(0, s), other.Column(0, s), other.Row(0, s)).c_str(),
             AnalysisText('M', 406), index + 1, a + 1);
    WriteErrorReportCellRef(line, 1, at_.field, other.Page(0, s), other.Column(0, s), other.Row(0, s));
  }
  return -1;
}

// mode -1 places d alone and lets its wired neighbours follow, without using e; any other mode
// makes a pair of d and e. With c other than -1, d keeps its slot and only e is brought beside it.
void StripArranger::MoveTerminalNextTo(int mode, int kind, int c, int d, int e, int* pairOut) {
  if (pairOut) *pairOut = -1;
  if (c == -1) {
    // A pair needs two unlocked slots in a row. When there are none, d gets a new slot at the end
    // of the strip.
    int it = FirstFreeFlag(*this, mode != -1);
    if (it < 0) {
      if (Count() > kMaxStripSlots - 1) {
        AtFirst(kMessageArrangedStripFull, d);
        return;
      }
      it = Append();
    }
    if (Swap(d, it) == 2) Lock(it);
    Place(it);
    d = it;
    if (mode == -1) {
      ShiftTerminalBlock(d, 1, kind);
      return;
    }
  }
  int it = -1;
  // Looks before d first, then after it, and adds a slot only when d is the last one.
  if (d > 0 && !Locked(d - 1)) it = d - 1;
  else if (d + 1 < Count() && !Locked(d + 1)) it = d + 1;
  else if (d + 1 == Count() && Count() < kMaxStripSlots) it = Append();
  if (it < 0) {
    AtFirst(kMessageNoFreeNeighbour, d);
    return;
  }
  if (Swap(e, it) == 2) Lock(it);
  Place(d);
  Place(it);
  if (pairOut) *pairOut = d;
}

// Pulls terminals wired to the growing end of the block into the next slot, one at a time, until
// no candidate is left or the slot cannot be used. Going down from slot 5 with two pulled gives
// marks 1, 2, 3 on slots 5, 6, 7; going up gives 1, 2, 3 on slots 3, 4, 5.
void StripArranger::ShiftTerminalBlock(int d, int direction, int kind) {
  int last = d, next = d + direction, first = d;
  bool pulled = false;
  while (next >= 0 && next < kMaxStripSlots) {
    int candidate = -1;
    for (int j = 0; j < Count() && candidate < 0; ++j) {
      if (j == last || !S(j).Present() || S(j).Kind() != kind || Placed(j) || Locked(j)) continue;
      // Two terminals that each have a bus wire are not joined here, even when they are wired
      // together.
      if (S(last).BusWire(0) >= 0 && S(j).BusWire(0) >= 0) continue;
      if (Linked(last, j)) candidate = j;
    }
    if (candidate < 0) break;
    if (next >= Count() && Append() < 0) break;
    if (Locked(next) || Swap(next, candidate) != 2) break;
    // The neighbours are now joined by chain marks, so the wire blocks between them are freed;
    // otherwise the same connection would stay recorded twice.
    ClearLinks(last, next);
    if (!pulled) S(d).SetChainMark(0, direction < 0 ? 3 : 1);
    pulled = true;
    S(next).SetChainMark(0, 2);
    Lock(next);
    Place(next);
    last = first = next;
    next += direction;
  }
  if (!pulled) return;
  // The last one pulled was marked 2 like an inner slot; as the outer end it gets the closing
  // mark, 3 below or 1 above.
  if (direction > 0) S(last).SetChainMark(0, 3);
  else S(first).SetChainMark(0, 1);
}

void StripArranger::CloseTerminalGaps(int kind) {
  for (int i = 0; i < Count(); ++i) {
    if (!Placed(i) || !S(i).Present() || S(i).Kind() != kind) continue;
    // Tries the unplaced slot before the terminal first and the one after it only if there is none
    // before.
    if (i > 0 && !Placed(i - 1)) ShiftTerminalBlock(i, -1, kind);
    else if (i + 1 < Count() && !Placed(i + 1)) ShiftTerminalBlock(i, 1, kind);
  }
}

// Side 3 (or 4): the terminals of one such bridge gathered, with their side-1 and side-2 partners.
void StripArranger::ArrangeSideBridges(int side, int kind) {
  for (int i = 0; i < Count(); ++i) {
    if (S(i).Kind() != kind || Placed(i) || Side(i, side) < 0) continue;
    for (int pairSide = 1; pairSide <= 2; ++pairSide) {
      for (int j = 0; j < Count(); ++j) {
        if (Placed(j) || Side(j, pairSide) < 0 || !SameBridge(i, j, side)) continue;
        for (int l = 0; l < Count(); ++l) {
          // l may be j itself, since a slot shares its own bridge; one arranged terminal is
          // enough, because its partners are brought along.
          if (Placed(l) || !SameBridge(j, l, pairSide)) continue;
          ArrangeBridgedTerminal(kind, -1, l);
          TrimTerminalStrip(strip_);
          break;
        }
      }
    }
    for (int l = 0; l < Count(); ++l) {
      // Terminals with a side 1 or side 2 bridge belong to the loop above; the others need no
      // partner beside them and take the first free slot one by one.
      if (HasBridge12(l) || Placed(l) || !SameBridge(i, l, side)) continue;
      MoveTerminalNextTo(-1, kind, -1, l, 0);
      TrimTerminalStrip(strip_);
    }
  }
}

// Gathers the single-level terminals of each bus wire, in the project's wire order, into
// neighbouring slots and marks them as chains. Then terminals wired to the group are drawn in
// behind it.
void StripArranger::GroupBusWireTerminals(int kind) {
  BuildBusWireOrderTables_Analyra();
  const int* order = common::PlanData().wireIndex;
  for (int position = 1; position <= kBusWires; ++position) {
    const int bus = order[position];
    if (bus < 0) continue;
    auto member = [&](int i) {
      return S(i).Present() && Single(i) && S(i).Kind() == kind && S(i).BusWire(0) == bus && !Locked(i);
    };
    int found = -1;
    for (int i = 0; i < Count() && found < 0; ++i)
      if (member(i)) found = i;
    if (found < 0) continue;
    // The found terminal is itself unlocked, so this slot is never later than its own.
    int slot = FirstFreeFlag(*this, false);
    if (slot < 0) {
      AtFirst(kMessageNoFreeSideBlock, found);
      return;
    }
    Swap(found, slot);
    Lock(slot);
    S(slot).SetChainMark(0, 0);
    std::vector<int> members{slot};
    int last = slot;
    for (int i = 0; i < Count(); ++i) {
      if (!member(i)) continue;
      int to = last + 1;
      bool newChain = false;
      if (to >= Count() || Locked(to)) {
        if (to < Count() && Locked(to)) {
          // A locked slot stands in the way, so the group goes on in a new chain. With members in
          // slots 0 and 1 and slot 2 locked, the third goes to slot 3; slots 0 and 1 close as 1
          // and 3, and slot 3 starts again with 0.
          to = FirstFreeFlag(*this, false);
          newChain = true;
        } else if (Append() < 0) {
          to = -1;
        }
      }
      if (to < 0) {
        AtFirst(kMessageNoFreeSideBlock, i);
        return;
      }
      if (Swap(i, to) != 2) continue;
      Lock(to);
      if (newChain) {
        if (S(last).ChainMark(0) == 2) S(last).SetChainMark(0, 3);
        else if (S(last).ChainMark(0) == 1) S(last).SetChainMark(0, 0);
        S(to).SetChainMark(0, 0);
      } else {
        if (S(last).ChainMark(0) == 0) S(last).SetChainMark(0, 1);
        S(to).SetChainMark(0, 2);
      }
      last = to;
      members.push_back(to);
      // The restart ends because each terminal moved is locked and so no longer counts as a
      // member.
      i = -1;  // the slots moved: look again from the start
    }
    if (S(last).ChainMark(0) == 2) S(last).SetChainMark(0, 3);
    else if (S(last).ChainMark(0) == 1) S(last).SetChainMark(0, 0);
    // The terminals wired to a member without a bus wire (or with the group's) follow the group.
    int end = last;
    for (size_t m = 0; m < members.size(); ++m) {
      if (!Single(members[m])) continue;
      for (int j = 0; j < Count(); ++j) {
        if (!S(j).Present() || S(j).Kind() != kind || Locked(j) || !Single(j)) continue;
        // A terminal on another bus wire is kept out even if it is wired to a member.
        if (S(j).BusWire(0) >= 0 && S(j).BusWire(0) != bus) continue;
        if (!Linked(members[m], j)) continue;
        const int to = end + 1;
        if (to >= Count() && Append() < 0) break;
        if (Locked(to) || Swap(j, to) != 2) continue;
        ClearLinks(members[m], to);
        // It takes over the group's bus wire, so the later tests for neighbours on the same wire
        // count it in.
        S(to).SetBusWire(0, bus);
        Lock(to);
        S(to).SetChainMark(0, 2);
        end = to;
      }
    }
    const int first = members.front();
    const int mark = S(first).ChainMark(0);
    if (first + 1 < Count() && first < end) {
      const int nextMark = S(first + 1).ChainMark(0);
      if ((mark == 0 && nextMark == 2) || nextMark == 3) S(first).SetChainMark(0, 1);
    }
    if (S(end).ChainMark(0) == 2) S(end).SetChainMark(0, 3);
    else if (S(end).ChainMark(0) == 1) S(end).SetChainMark(0, 0);
  }
}

// A selection sort that steps over slots with a given position. With keys 30200, 10100 and 20500
// and the middle slot given, the result is 20500, 10100, 30200.
void StripArranger::SortTerminalRange(int from, int to) {
  const std::vector<uint8_t>& saved = FixedFlags();
  for (int i = from; i <= to; ++i) {
    if (saved[static_cast<size_t>(i)] == kPositionGiven) continue;
    int best = i;
    for (int j = i + 1; j <= to; ++j)
      if (saved[static_cast<size_t>(j)] != kPositionGiven && Key(j) < Key(best)) best = j;
    if (best != i) std::swap(strip_.terminals[i], strip_.terminals[best]);
  }
}

void StripArranger::RepairBusChainMarks() {
  for (int i = 0; i < Count(); ++i) {
    if (S(i).ChainMark(0) != 1 || Side(i, 1) >= 0) continue;
    int end = i + 1;
    while (end < Count() && S(end).ChainMark(0) != 3 && Side(end, 1) < 0) ++end;
    if (end >= Count()) end = Count() - 1;
    if (end <= i) continue;
    SortTerminalRange(i, end);
    // The marks moved with the records in the sort, so they are written again by position: 1 at
    // the start, 2 inside, 3 at the end.
    S(i).SetChainMark(0, 1);
    for (int j = i + 1; j < end; ++j) S(j).SetChainMark(0, 2);
    S(end).SetChainMark(0, 3);
    i = end;
  }
}

void StripArranger::SortBridgedNeighbours() {
  // Pairs bridged on one of sides 1 and 2 only: the one drawn first goes first.
  for (int side = 1; side <= 2; ++side) {
    for (int i = 0; i + 1 < Count(); ++i) {
      if (!SameBridge(i, i + 1, side) || Side(i, 3 - side) >= 0 || Side(i + 1, 3 - side) >= 0) continue;
      // Swap refuses fixed slots, so a pair with a given position keeps its order.
      if (Key(i + 1) < Key(i)) Swap(i, i + 1);
    }
  }
  // Side-1 pairs that carry one side-3 bridge: the pairs in drawing order.
  for (int k = 0; k + 1 < Count(); ++k) {
    const int a = Side(k, 3);
    if (a < 0 || Side(k, 1) < 0) continue;
    // k may be either half of its pair; with slot 4 on the same side 1 bridge, k = 5 gives the
    // pair starting at 4.
    int at = (k > 0 && SameBridge(k, k - 1, 1)) ? k - 1 : k;
    if (at + 1 >= Count() || !SameBridge(at, at + 1, 1)) continue;
    for (int m = at + 2; m + 1 < Count(); ++m) {
      if (!SameBridge(m, m + 1, 1)) continue;
      const bool carries = (Side(m, 3) == a && S(m).BridgePage(0, 3) == S(k).BridgePage(0, 3)) ||
                           (Side(m + 1, 3) == a && S(m + 1).BridgePage(0, 3) == S(k).BridgePage(0, 3));
      if (!carries || Locked(m) || Locked(m + 1) || Locked(at) || Locked(at + 1)) continue;
      if (Key(m) < Key(at)) {
        // Both halves move together, or the side 1 partners would no longer be neighbours.
        Swap(at, m);
        Swap(at + 1, m + 1);
      }
    }
  }
  // Bridged on side 3 (then side 4) only: the first of one number is the one drawn first.
  for (int side = 3; side <= 4; ++side) {
    auto only = [&](int i) {
      for (int s = 1; s <= 4; ++s)
        if (s != side && Side(i, s) >= 0) return false;
      return S(i).Present() && Side(i, side) >= 0;
    };
    for (int i = 0; i < Count(); ++i) {
      if (!only(i)) continue;
      bool first = true;
      // Only the first slot of a bridge looks for an earlier drawn one, so the slots after it are
      // not sorted among themselves.
      for (int p = 0; p < i && first; ++p) first = !(only(p) && SameBridge(p, i, side));
      if (!first) continue;
      for (int j = i + 1; j < Count(); ++j)
        if (only(j) && SameBridge(i, j, side) && Key(j) < Key(i) && !Locked(i) && !Locked(j)) Swap(i, j);
    }
  }
}

void StripArranger::SortBridgedPairs(int kind) {
  for (int side = 1; side <= 2; ++side) {
    auto pairAt = [&](int i) {
      // Only pairs with no other bridge on either half may move freely; another bridge would tie
      // them to terminals elsewhere.
      if (i + 1 >= Count() || S(i).Kind() != kind || S(i + 1).Kind() != kind || !SameBridge(i, i + 1, side)) return false;
      for (int s = 1; s <= 4; ++s)
        if (s != side && (Side(i, s) >= 0 || Side(i + 1, s) >= 0)) return false;
      return true;
    };
    for (int i = 0; i < Count(); ++i) {
      if (!pairAt(i)) continue;
      // Lowered after each exchange, so slot i ends with the earliest drawn pair that may move
      // there.
      int reference = Key(i);
      for (int j = i + 2; j < Count(); ++j) {
        if (!pairAt(j) || Locked(j) || Locked(j + 1) || Locked(i) || Locked(i + 1) || Key(j) >= reference) continue;
        std::swap(strip_.terminals[i], strip_.terminals[j]);
        std::swap(strip_.terminals[i + 1], strip_.terminals[j + 1]);
        reference = Key(i);
      }
      ++i;
    }
  }
}

void StripArranger::SortFreeTerminals(int kind) {
  auto free = [&](int i) {
    // Free means tied to nothing: no chain, bus wire, bridge or lock. Exchanging such slots breaks
    // no neighbourhood made earlier.
    TerminalSlot s = S(i);
    return s.Present() && s.Kind() == kind && s.ChainMark(0) == 0 && s.BusWire(0) < 0 && !HasBridge12(i) &&
           Side(i, 3) < 0 && Side(i, 4) < 0 && !Locked(i);
  };
  for (int i = 0; i < Count(); ++i) {
    if (!free(i)) continue;
    int best = i;
    for (int j = i + 1; j < Count(); ++j)
      if (free(j) && Key(j) < Key(best)) best = j;
    if (best != i) Swap(i, best);
  }
  // Chains (marks 1 .. 3) and single free slots move as blocks in front of an earlier slot of the
  // kind drawn later, while no locked slot lies between.
  for (int s = 0; s < Count(); ++s) {
    if (!S(s).Present() || S(s).Kind() != kind || Locked(s)) continue;
    int t = s;
    if (S(s).ChainMark(0) == 1) {
      while (t + 1 < Count() && S(t).ChainMark(0) != 3) ++t;
      // A chain that never reaches its closing mark has no known end and stays where it is.
      if (S(t).ChainMark(0) != 3) continue;
    } else if (!free(s)) {
      continue;
    }
    bool lockedInside = false;
    for (int x = s; x <= t; ++x) lockedInside = lockedInside || Locked(x);
    if (lockedInside) continue;
    int target = -1;
    // Runs back to the nearest locked slot and keeps the lowest fitting slot found, so the block
    // moves as far forward as it may.
    for (int p = s - 1; p >= 0; --p) {
      if (Locked(p)) break;
      TerminalSlot candidate = S(p);
      const bool blockStart = candidate.ChainMark(0) == 0 || candidate.ChainMark(0) == 1;
      // p is the second half of a bridged pair; a block put in front of it would split the pair.
      const bool pairInside = p > 0 && (SameBridge(p - 1, p, 1) || SameBridge(p - 1, p, 2));
      if (candidate.Present() && candidate.Kind() == kind && blockStart && !pairInside && Key(p) > Key(s)) target = p;
    }
    if (target < 0) continue;
    // Moves the block to the target and shifts what lay between behind it, each part keeping its
    // inner order. With target 2 and block 5 to 6, the old slots come out as 5, 6, 2, 3, 4.
    std::rotate(&strip_.terminals[target], &strip_.terminals[s], &strip_.terminals[t + 1]);
    s = t;
  }
}

// Writes into each wire block the slot and label of the terminal it leads to. It must run after
// the sorting and after the labels are filled, since both values would otherwise be out of date.
void StripArranger::ResolveStripLinks() {
  for (int i = 0; i < Count(); ++i) {
    if (!S(i).Present()) continue;
    for (int k = 0; k < 4; ++k) {
      uint8_t* block = S(i).SideBlock(0, k);
      if (block[0] != kSideBlockTerminal) continue;
      for (int l = 0; l < Count(); ++l) {
        if (!S(l).Present() || IsTerminalLinked(strip_, at_, l, i, k) != 2) continue;
        // Slot numbers in the blocks count from 1.
        TerminalLinkBlock(block).SetSlot(l + 1);
        block[12] = static_cast<uint8_t>(at_.strip);
        block[13] = static_cast<uint8_t>(at_.start & 0xff);
        block[14] = static_cast<uint8_t>(S(l).LabelMode());
        block[15] = S(l).LevelCount() > 1 ? 1 : 0;
        // Five bytes are cleared and at most four copied, so the label always ends with a zero.
        memset(block + 27, 0, 5);
        memcpy(block + 27, S(l).Label(0), strnlen(S(l).Label(0), 4));
      }
    }
  }
  for (int i = 0; i < Count(); ++i) {
    if (S(i).Present()) continue;
    TerminalSlot slot = S(i);
    // Zeroing alone is not enough: 0 is a valid bridge and bus wire number, so the lines below set
    // these to -1 for an empty slot.
    memset(slot.Bytes(), 0, sizeof(TerminalConnectRecord));
    for (int k = 0; k < 4; ++k) {
      uint8_t* block = slot.SideBlock(0, k);
      block[0] = kSideBlockFree;
      block[8] = block[9] = 0xff;
    }
    slot.SetState(kSlotEmpty);
    slot.SetKind(255);
    slot.SetPositionFlag(kSlotEmpty);
    slot.SetPassMark(kSlotUnplaced);
    for (int side = 1; side <= 4; ++side) slot.SetBridge(0, side, -1);
    slot.SetBusWire(0, -1);
    for (int s = 0; s < kSlotAppearances; ++s) slot.SetAppearance(0, s, -1, 255, 255);
  }
}

// Finds groups of one kind joined by direct links, however many steps apart, and turns each
// stretch of neighbours from one group into a chain.
void StripArranger::BridgeDirectlyLinkedTerminals() {
  const int n = Count();
  std::vector<int> group(static_cast<size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    if (!S(i).Present() || group[static_cast<size_t>(i)] >= 0) continue;
    // The group reachable through direct links.
    std::vector<int> todo{i};
    group[static_cast<size_t>(i)] = i;
    while (!todo.empty()) {
      const int x = todo.back();
      todo.pop_back();
      for (int j = 0; j < n; ++j) {
        if (group[static_cast<size_t>(j)] >= 0 || !S(j).Present() || S(j).Kind() != S(i).Kind() || !Linked(x, j)) continue;
        group[static_cast<size_t>(j)] = i;
        todo.push_back(j);
      }
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    // Group members with something else between them are not joined; each separate stretch is
    // treated for itself.
    if (group[static_cast<size_t>(i)] < 0 || group[static_cast<size_t>(i)] != group[static_cast<size_t>(i + 1)]) continue;
    int end = i + 1;
    while (end + 1 < n && group[static_cast<size_t>(end + 1)] == group[static_cast<size_t>(i)]) ++end;
    for (int j = i; j <= end; ++j) {
      TerminalSlot slot = S(j);
      const int mark = slot.ChainMark(0);
      if (j == i) {
        if (mark == 0) slot.SetChainMark(0, 1);
      } else if (j == end) {
        // An end that already opens a chain below (mark 1) becomes an inner slot, so the two
        // chains run on as one.
        slot.SetChainMark(0, mark == 0 ? 3 : (mark == 1 ? 2 : mark));
      } else {
        slot.SetChainMark(0, 2);
      }
      // Only links between neighbours go. In a chain of slots 4, 5 and 6 a wire straight from 4 to
      // 6 stays recorded.
      if (j < end) ClearLinks(j, j + 1);
    }
    i = end;
  }
}

void StripArranger::FinishBridgeMarks() {
  const int n = Count();
  auto sameBus = [&](int a, int b) {
    return S(a).Present() && S(b).Present() && Single(a) && Single(b) && S(a).Kind() == S(b).Kind() &&
           S(a).BusWire(0) >= 0 && S(a).BusWire(0) == S(b).BusWire(0);
  };
  for (int i = 0; i < n; ++i) {
    TerminalSlot slot = S(i);
    if (!slot.Present() || !Single(i) || slot.BusWire(0) < 0 || slot.ChainMark(0) != 0) continue;
    const bool before = i > 0 && sameBus(i, i - 1), after = i + 1 < n && sameBus(i, i + 1);
    // An unmarked terminal between two chains of its bus wire joins them: marks 1, 3, 0, 1, 3
    // become 1, 2, 2, 2, 3.
    if (before && after) {
      slot.SetChainMark(0, 2);
      if (S(i + 1).ChainMark(0) == 1) S(i + 1).SetChainMark(0, 2);
      if (S(i - 1).ChainMark(0) == 3) S(i - 1).SetChainMark(0, 2);
    } else if (after) {
      slot.SetChainMark(0, 1);
      if (S(i + 1).ChainMark(0) == 1) S(i + 1).SetChainMark(0, 2);
    } else if (before) {
      slot.SetChainMark(0, 3);
      if (S(i - 1).ChainMark(0) == 3) S(i - 1).SetChainMark(0, 2);
    }
  }
  // Joins two neighbours without breaking the chains they may already belong to: 1, 3, 1, 3 joined
  // in the middle becomes 1, 2, 2, 3.
  auto joinPair = [&](int a) {
    TerminalSlot first = S(a), second = S(a + 1);
    if (first.ChainMark(0) == 0) first.SetChainMark(0, 1);
    else if (first.ChainMark(0) == 3) first.SetChainMark(0, 2);
    if (second.ChainMark(0) == 0) second.SetChainMark(0, 3);
    else if (second.ChainMark(0) == 1) second.SetChainMark(0, 2);
  };
  for (int i = 0; i + 1 < n; ++i) {
    if (!S(i).Present() || !S(i + 1).Present() || !Single(i) || !Single(i + 1) || S(i).Kind() != S(i + 1).Kind()) continue;
    bool ab = false, ba = false;
    for (int k = 0; k < 4; ++k) {
      ab = ab || (S(i + 1).SideBlock(0, k)[0] == kSideBlockTerminal && IsTerminalLinked(strip_, at_, i, i + 1, k) == 2);
      ba = ba || (S(i).SideBlock(0, k)[0] == kSideBlockTerminal && IsTerminalLinked(strip_, at_, i + 1, i, k) == 2);
    }
    // The wire has to be recorded at both ends before it is replaced by a bridge; a link from one
    // end only stays as it is.
    if (ab && ba) {
      for (int k = 0; k < 4; ++k) {
        if (S(i + 1).SideBlock(0, k)[0] == kSideBlockTerminal && IsTerminalLinked(strip_, at_, i, i + 1, k) == 2)
          S(i + 1).SideBlock(0, k)[0] = kSideBlockFree;
        if (S(i).SideBlock(0, k)[0] == kSideBlockTerminal && IsTerminalLinked(strip_, at_, i + 1, i, k) == 2)
          S(i).SideBlock(0, k)[0] = kSideBlockFree;
      }
      joinPair(i);
      continue;
    }
    // Both on one junction point of this place.
    bool shared = false;
    for (int k = 0; k < 4 && !shared; ++k) {
      const uint8_t* a = S(i).SideBlock(0, k);
      if (a[0] != kSideBlockJunction || a[1] != at_.place) continue;
      for (int m = 0; m < 4 && !shared; ++m) {
        const uint8_t* b = S(i + 1).SideBlock(0, m);
        // Bytes 6 and 7 hold the junction's group number, the same value that TakeJunctionBusWires
        // looks up in the list.
        shared = b[0] == kSideBlockJunction && b[1] == a[1] && memcmp(a + 6, b + 6, 2) == 0;
      }
    }
    if (shared) joinPair(i);
  }
  // Junction blocks were kept until here for the link tests and the comparison above; they are
  // freed only now that no step of this pass needs them.
  for (int i = 0; i < n; ++i) {
    if (!S(i).Present()) continue;
    for (int k = 0; k < 4; ++k)
      if (S(i).SideBlock(0, k)[0] == kSideBlockJunction) S(i).SideBlock(0, k)[0] = kSideBlockFree;
  }
  // The last slot has no neighbour after it, so it cannot open a chain.
  if (n > 0 && S(n - 1).ChainMark(0) == 1) S(n - 1).SetChainMark(0, 0);
}

void StripArranger::Run() {
  TakeJunctionBusWires();
  // The kinds with an order number, in that order.
  const TerminalStripList& list = common::PlanData().strips;
  std::vector<std::pair<int, int>> ordered;
  // Entry 0 of the list stands for kind 2. With order 3 at entry 0 and order 1 at entry 4, the
  // kinds are handled as 6, then 2.
  for (int entry = 0; entry < kTerminalStrips; ++entry)
    if (list.order[entry] >= 1 && list.order[entry] <= kTerminalStrips) ordered.push_back({list.order[entry], entry + 2});
  std::stable_sort(ordered.begin(), ordered.end());
  std::vector<int> kinds;
  for (const auto& o : ordered) kinds.push_back(o.second);

  // Without any ordered kind the placing passes are left out; only chains and bridged neighbours
  // are put in drawing order.
  if (kinds.empty()) {
    MarkLocked();
    ClearPlaced();
    RestoreFixed();
    RepairBusChainMarks();
    SortBridgedNeighbours();
  } else {
    // Locked terminals of all kinds come first, so that their partners get the slots beside them
    // before free terminals fill those.
    for (int kind : kinds)
      for (int i = 0; i < Count(); ++i)
        if (S(i).Kind() == kind && HasBridge12(i) && Locked(i)) ArrangeBridgedTerminal(kind, 2, i);
    for (int kind : kinds) {
      ArrangeSideBridges(3, kind);
      ArrangeSideBridges(4, kind);
      for (int i = 0; i < Count(); ++i)
        if (S(i).Kind() == kind && HasBridge12(i) && !Locked(i)) ArrangeBridgedTerminal(kind, -1, i);
    }
    MarkLocked();
    for (int kind : kinds) CloseTerminalGaps(kind);
    ClearPlaced();
    // Each kind is placed completely, bus wire groups before the rest, and locked before the next
    // begins; this is what puts the kinds in their order along the strip.
    for (int kind : kinds) {
      GroupBusWireTerminals(kind);
      for (int i = 0; i < Count(); ++i)
        if (S(i).Present() && S(i).Kind() == kind && !Locked(i)) MoveTerminalNextTo(-1, kind, -1, i, 0);
    }
    // The sorts below leave locked slots alone. If the temporary locks were still set, they would
    // move hardly anything.
    RestoreFixed();
    RepairBusChainMarks();
    SortBridgedNeighbours();
    for (int kind : kinds) SortBridgedPairs(kind);
    for (int kind : kinds) SortFreeTerminals(kind);
  }
  MarkSideBridges(strip_, 3);
  MarkSideBridges(strip_, 4);
  const ProjectSettingsRecord* s = Settings();
  const int options = s ? s->terminal_numbering_options : 0;
  // Bit 0 is passed as a truth value and bit 1 as 0 or 1: options 2 gives false and 1.
  CheckTerminalLabels(strip_, at_, (options & 1) != 0, (options >> 1) & 1);
  FillLevelLabels(strip_, at_.start);
  ResolveStripLinks();
  if (s && s->terminal_analysis_switch_1) BridgeDirectlyLinkedTerminals();
  LinkSplitBusWireRuns(strip_, at_);
  FinishBridgeMarks();
  ReportMixedBridgeKinds(strip_);
  TrimTerminalStrip(strip_);
  CheckBridgedGroupDirections(strip_, at_, kMessageMixedDirections, 0);
  ClearPlaced();
}

}  // namespace

// Orders by page, then row, then column, as long as row and column stay below 100: page 3, row 12,
// column 45 gives 31245.
int TerminalPositionKey(TerminalSlot slot) { return slot.Page(0, 0) * 10000 + slot.Row(0, 0) * 100 + slot.Column(0, 0); }

int SwapTerminals(TerminalStripBuffer& strip, int a, int b) {
  // A slot swapped with itself counts as success even when it is fixed, so callers can go on to
  // lock a terminal that is already in place.
  if (a == b) return 2;
  TerminalSlot x(strip.terminals[a]), y(strip.terminals[b]);
  if (x.Fixed() || y.Fixed()) return -1;
  std::swap(strip.terminals[a], strip.terminals[b]);
  return 2;
}

// Asks whether the given side block of b leads to a: 2 for yes, -1 for no. Terminals with more
// than one level are never linked in this sense.
int IsTerminalLinked(TerminalStripBuffer& strip, const CurrentStrip& at, int a, int b, int block) {
  TerminalSlot x(strip.terminals[a]), y(strip.terminals[b]);
  if (x.LevelCount() > 1 || y.LevelCount() > 1) return -1;
  const uint8_t* link = y.SideBlock(0, block);
  if (link[0] == kSideBlockTerminal) {
    TerminalLinkBlock l(const_cast<uint8_t*>(link));
    if (l.Place() != at.place) return -1;
    for (int s = 0; s < kSlotAppearances; ++s)
      if (x.Page(0, s) > 0 && x.Page(0, s) == l.Page() && x.Column(0, s) == l.Column() && x.Row(0, s) == l.Row())
        return 2;
    return -1;
  }
  // Two terminals on one junction point count as linked whichever of a's blocks holds it.
  if (link[0] == kSideBlockJunction) {
    for (int k = 0; k < 4; ++k) {
      const uint8_t* own = x.SideBlock(0, k);
      if (own[0] == kSideBlockJunction && memcmp(own + 6, link + 6, 2) == 0) return 2;
    }
  }
  return -1;
}

// Has to run before ArrangeTerminalStrip on the same strip; otherwise RestoreFixed would write
// back the flags of an earlier one. Entries past the strip's end are set to empty, which covers
// slots added during the run.
void SaveFixedFlags(const TerminalStripBuffer& strip) {
  std::vector<uint8_t>& flags = FixedFlags();
  const int count = StripSlotCount(strip);
  for (int i = 0; i < kMaxStripSlots; ++i)
    flags[static_cast<size_t>(i)] = i < count ? reinterpret_cast<const uint8_t*>(&strip.terminals[i])[3] : kSlotEmpty;
}

void ArrangeTerminalStrip(TerminalStripBuffer& strip, const CurrentStrip& at) {
  StripArranger arranger(strip, at);
  arranger.Run();
}

void ForgetArrangementJunctions() {
  ArrangementJunctions& state = Junctions();
  // The unit is closed only if it was opened here; the reset state then lets a later run try
  // again.
  if (state.opened) DataBaseUnitClose(kJunctionUnit);
  state = ArrangementJunctions();
}

// Makes the next lookup load the place's list anew, while the file stays open.
void ForgetPlaceJunctions() { Junctions().loadedPlace = -1; }

}  // namespace analyra
