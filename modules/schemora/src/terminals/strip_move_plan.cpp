// The strip change planner: from the targets set per terminal it works out, for all 62 strips at
// once, the position each moving terminal takes, the positions freed and taken, and the moves
// refused because they would split a jumper or a rail range or find no room.
#include <algorithm>

#include <windows.h>

#include "terminals/strip_work.h"

namespace schemora {

namespace {

using termrec::Jumper;
using termrec::LinkCode;
using termrec::Placed;
using termrec::RailStart;

struct PlanRun {
  bool beeped = false;
  void Mark(uint8_t& mark) {
    mark = 1;
    if (!beeped) MessageBeep(MB_OK);
    beeped = true;
  }
};

int Count(const StripMoveEntry& e) { return std::clamp<int>(e.buffer->header.count, 0, kStripPositions); }
const TerminalConnectRecord& Rec(const StripMoveEntry& e, int p) { return e.buffer->terminals[p]; }

// A terminal joined to its next or previous position on the side whose target passes the test.
template <class Test>
bool JumperedNeighbour(const StripMoveEntry& e, int p, int count, int side, Test test) {
  const int n = Jumper(Rec(e, p), side);
  if (n <= 0) return false;
  if (p + 1 < count && Jumper(Rec(e, p + 1), side) == n && test(p + 1)) return true;
  return p > 0 && Jumper(Rec(e, p - 1), side) == n && test(p - 1);
}

// The rail range of the side that starts at p: its last position (the first later one whose link
// code on the side is 2 or 20, or the strip's end). The counted positions (link code not 4) share
// one target; the others moving elsewhere are in conflict.
int CheckRailRange(StripMoveEntry& e, int start, int count, int side, PlanRun& run) {
  int last = count - 1;
  for (int q = start + 1; q < count; ++q) {
    const int code = LinkCode(Rec(e, q), side);
    if (code == 2 || code == 20) {
      last = q;
      break;
    }
  }
  bool first = true;
  int common = 0;
  for (int q = start; q <= last; ++q) {
    if (LinkCode(Rec(e, q), side) == 4) continue;
    if (first) common = e.target[q];
    else if (e.target[q] != common) common = 0;
    if (e.target[q] && e.conflict[q]) common = 0;
    first = false;
  }
  for (int q = start; q <= last; ++q) {
    if (LinkCode(Rec(e, q), side) == 4) continue;
    if (e.target[q] && e.target[q] != common && !e.conflict[q]) run.Mark(e.conflict[q]);
  }
  return last;
}

// Position p (0-based) of strip t taken for the terminal at position q (0-based) of strip s.
void Take(StripMoveWork& w, int t, int p, int s, int q) {
  StripMoveEntry& target = w.strips[t];
  target.arrivingStrip[p] = static_cast<uint8_t>(s + 1);
  target.arrivingPosition[p] = static_cast<int16_t>(q + 1);
  w.strips[s].newPosition[q] = static_cast<int16_t>(p + 1);
}

}  // namespace

int SetMoveTargets(int strip, const std::vector<int>& positions, int target, bool withWires) {
  StripMoveWork* w = StripEdit().move;
  if (!w || strip < 0 || strip >= kPlaceStrips) return 0;
  StripMoveEntry& e = w->strips[strip];
  if (target == strip + 1) target = 0;
  int set = 0;
  for (int p : positions) {
    if (p < 0 || p >= Count(e) || !Placed(Rec(e, p))) continue;
    e.target[p] = static_cast<uint8_t>(target);
    e.withWires[p] = withWires && termrec::WireByte(Rec(e, p)) > 0 ? 1 : 0;
    ++set;
  }
  return set;
}

bool ClearMoveTargets(int strip, const std::vector<int>& positions) {
  StripMoveWork* w = StripEdit().move;
  if (!w || strip < 0 || strip >= kPlaceStrips) return false;
  StripMoveEntry& e = w->strips[strip];
  bool any = false;
  for (int p : positions) {
    if (p < 0 || p >= kStripPositions) continue;
    any = any || e.target[p] != 0;
    e.target[p] = 0;
    e.withWires[p] = 0;
  }
  return any;
}

void PlanStripMoves() {
  StripMoveWork* table = StripEdit().move;
  if (!table) return;
  StripMoveWork& w = *table;
  PlanRun run;
  // 1. Back to the loaded strips: appended positions vanish, every mark is cleared.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    if (!e.buffer) continue;
    e.receives = 0;
    e.buffer->header.count = static_cast<int16_t>(std::clamp<int>(e.count, 0, kStripPositions));
    memset(e.newPosition, 0, sizeof e.newPosition);
    memset(e.conflict, 0, sizeof e.conflict);
    memset(e.noRoom, 0, sizeof e.noRoom);
    memset(e.arrivingStrip, 0, sizeof e.arrivingStrip);
    memset(e.arrivingPosition, 0, sizeof e.arrivingPosition);
    for (int p = 0; p < kStripPositions; ++p)
      if (e.target[p] == s + 1) e.target[p] = 0;
    for (int p = std::max(0, e.count); p < kStripPositions; ++p) termrec::Bytes(e.buffer->terminals[p])[0] = 0;
  }
  // 2. A jumpered pair must go together.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = Count(e);
    for (int p = 0; p < count; ++p) {
      if (!e.target[p]) continue;
      for (int side = 0; side < 2; ++side) {
        const bool split = JumperedNeighbour(e, p, count, side, [&](int q) { return e.target[q] != e.target[p]; });
        if (split && !e.conflict[p]) run.Mark(e.conflict[p]);
      }
    }
  }
  // 3. A rail range must go together: side 1's range from a position, then side 2's from where
  // that ended.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = Count(e);
    for (int p = 0; p < count; ++p) {
      if (RailStart(Rec(e, p), 0) > 0) p = CheckRailRange(e, p, count, 0, run);
      if (p < count && RailStart(Rec(e, p), 1) > 0) p = CheckRailRange(e, p, count, 1, run);
    }
  }
  // 4. A jumpered neighbour going the same way in conflict puts the terminal in conflict too.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = Count(e);
    for (int p = 0; p < count; ++p) {
      if (!e.target[p] || e.conflict[p]) continue;
      for (int side = 0; side < 2 && !e.conflict[p]; ++side)
        if (JumperedNeighbour(e, p, count, side, [&](int q) { return e.target[q] == e.target[p] && e.conflict[q]; }))
          run.Mark(e.conflict[p]);
    }
  }
  // 5. A terminal moved with its wires keeps its position number in the target strip.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = Count(e);
    for (int q = 0; q < count; ++q) {
      const int t = e.target[q] - 1;
      if (t < 0 || t == s || t >= kPlaceStrips || !w.strips[t].buffer) continue;
      if (termrec::WireByte(Rec(e, q)) <= 0 || !e.withWires[q]) continue;
      StripMoveEntry& to = w.strips[t];
      to.receives = 1;
      const int p = q;  // the same position in the target strip
      bool taken = false;
      if (Count(to) <= p) {
        to.buffer->header.count = static_cast<int16_t>(p + 1);
        taken = true;
      } else if (to.arrivingStrip[p]) {
        taken = false;
      } else if (!Placed(Rec(to, p)) || to.target[p]) {
        taken = true;
      } else if (termrec::WireByte(Rec(to, p)) < 0) {
        to.target[p] = static_cast<uint8_t>(t + 1);  // the staying terminal is re-placed in its strip
        taken = true;
      }
      if (taken) Take(w, t, p, s, q);
      else run.Mark(e.noRoom[q]);
    }
  }
  // 6. Every other mover takes the first free position of its target strip, or one appended.
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    if (!e.buffer) continue;
    const int count = Count(e);
    for (int q = 0; q < count; ++q) {
      const int t = e.target[q] - 1;
      if (t < 0 || t >= kPlaceStrips || e.newPosition[q] || !w.strips[t].buffer) continue;
      StripMoveEntry& to = w.strips[t];
      to.receives = 1;
      int free = -1;
      for (int p = 0; p < Count(to) && free < 0; ++p)
        if (!to.arrivingStrip[p] && (!Placed(Rec(to, p)) || to.target[p])) free = p;
      if (free < 0) {
        if (Count(to) >= kStripPositions) {
          if (!e.conflict[q]) run.Mark(e.conflict[q]);
          e.newPosition[q] = kNoRoomPosition;
          continue;
        }
        free = Count(to);
        to.buffer->header.count = static_cast<int16_t>(free + 1);
      }
      Take(w, t, free, s, q);
    }
  }
  // 7. The move states and the changes-pending word.
  w.pending = 0;
  for (int s = 0; s < kPlaceStrips; ++s) {
    StripMoveEntry& e = w.strips[s];
    e.moveState = 0;
    for (int p = 0; p < kStripPositions; ++p) {
      if (!e.target[p]) continue;
      e.moveState |= e.target[p] == s + 1 ? 2 : 1;
    }
    if (e.moveState) w.pending = 1;
  }
}

}  // namespace schemora
