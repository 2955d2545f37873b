// The type consistency check of the type change: terminals joined by a jumper, the members of a
// rail range and those of a range of the third kind must end up with one type; the others are
// marked in conflict (check state bits 0, 1 and 2).
#include <algorithm>

#include <windows.h>

#include "terminals/strip_work.h"

namespace schemora {

namespace {

using termrec::Jumper;
using termrec::LinkCode;
using termrec::RailStart;
using termrec::ThirdCode;

// "Conflict" as the common type of a range: outside the type codes 2..31, so that a range whose
// members all get the last strip-list entry (code 31) still passes.
constexpr int kConflictType = 255;

struct Strip {
  StripTypeEntry& e;
  int count;
  const TerminalConnectRecord& Rec(int p) const { return e.buffer->terminals[p]; }
};

struct CheckRun {
  bool beeped = false;
  const uint8_t* before = nullptr;  // the conflict state before the run, per position
  void Set(Strip& s, int p, uint8_t bit) {
    s.e.check[p] |= bit;
    if (!before[p] && !beeped) {
      MessageBeep(MB_OK);
      beeped = true;
    }
  }
};

// A range: its first and last position and which positions are members.
struct Range {
  int first, last;
};

// The rail range of the side starting at p: up to the first later position whose link code on
// the side is 2 or 20, or the end; members have a non-zero link code on the side.
Range RailRange(const Strip& s, int p, int side) {
  int last = s.count - 1;
  for (int q = p + 1; q < s.count; ++q)
    if (LinkCode(s.Rec(q), side) == 2 || LinkCode(s.Rec(q), side) == 20) {
      last = q;
      break;
    }
  return {p, last};
}
bool RailMember(const Strip& s, int q, int side) { return LinkCode(s.Rec(q), side) != 0; }

// The third-kind range starting at p: up to the first position with code 3.
Range ThirdRange(const Strip& s, int p) {
  int last = s.count - 1;
  for (int q = p; q < s.count; ++q)
    if (ThirdCode(s.Rec(q)) == 3) {
      last = q;
      break;
    }
  return {p, last};
}
bool ThirdMember(const Strip& s, int q) { return ThirdCode(s.Rec(q)) != 0; }

// The members of a range share the type of the first one; a differing member, or a member with a
// new type that is already in conflict (forcing bits), breaks it.
template <class Member>
void CheckRange(Strip& s, Range r, Member member, uint8_t forcing, uint8_t mark, CheckRun& run) {
  bool first = true;
  int common = 0;
  for (int q = r.first; q <= r.last; ++q) {
    if (!member(q)) continue;
    const int type = s.e.newType[q];
    if (first) common = type;
    else if (type != common && common != kConflictType) common = 0;
    if (type && (s.e.check[q] & forcing)) common = kConflictType;
    first = false;
  }
  for (int q = r.first; q <= r.last; ++q)
    if (member(q) && s.e.newType[q] && s.e.newType[q] != common) run.Set(s, q, mark);
}

// Every range of the kind: when any member has one of the spreading bits, all members get mark.
template <class Start, class Extent, class Member>
void SpreadRanges(Strip& s, Start start, Extent extent, Member member, uint8_t spreading, uint8_t mark, CheckRun& run) {
  for (int p = 0; p < s.count; ++p) {
    if (!start(p)) continue;
    const Range r = extent(p);
    bool any = false;
    for (int q = r.first; q <= r.last; ++q) any = any || (member(q) && (s.e.check[q] & spreading));
    if (any)
      for (int q = r.first; q <= r.last; ++q)
        if (member(q) && !(s.e.check[q] & mark)) run.Set(s, q, mark);
    p = r.last;
  }
}

bool JumperedNeighbourHas(const Strip& s, int p, int side, uint8_t bits) {
  const int n = Jumper(s.Rec(p), side);
  if (n <= 0) return false;
  if (p + 1 < s.count && Jumper(s.Rec(p + 1), side) == n && (s.e.check[p + 1] & bits)) return true;
  return p > 0 && Jumper(s.Rec(p - 1), side) == n && (s.e.check[p - 1] & bits);
}

void SpreadSweep(Strip& s, CheckRun& run) {
  for (int p = 0; p < s.count; ++p)
    if (s.e.newType[p] >= 2 && !(s.e.check[p] & kCheckJumper))
      for (int side = 0; side < 2; ++side)
        if (JumperedNeighbourHas(s, p, side, kCheckRail | kCheckThird)) {
          run.Set(s, p, kCheckJumper);
          break;
        }
  for (int side = 0; side < 2; ++side)
    SpreadRanges(
        s, [&](int p) { return RailStart(s.Rec(p), side) > 0; }, [&](int p) { return RailRange(s, p, side); },
        [&](int q) { return RailMember(s, q, side); }, kCheckJumper | kCheckThird, kCheckRail, run);
  SpreadRanges(
      s, [&](int p) { return ThirdCode(s.Rec(p)) != 0; }, [&](int p) { return ThirdRange(s, p); },
      [&](int q) { return ThirdMember(s, q); }, kCheckJumper | kCheckRail, kCheckThird, run);
}

}  // namespace

void CheckStripTypes(int strip) {
  StripTypeWork* w = StripEdit().type;
  if (!w || strip < 0 || strip >= kPlaceStrips || !w->strips[strip].buffer) return;
  StripTypeEntry& e = w->strips[strip];
  Strip s{e, std::clamp<int>(e.buffer->header.count, 0, kStripPositions)};
  uint8_t before[kStripPositions];
  CheckRun run;
  run.before = before;
  // 1. The state before: bit 3 for a position that was in conflict, bit 4 kept.
  e.typeMapPending = e.typesPending = 0;
  for (int p = 0; p < kStripPositions; ++p) {
    before[p] = e.check[p] & kCheckConflicts;
    e.check[p] = p >= s.count ? 0 : static_cast<uint8_t>((before[p] ? kCheckWas : 0) | (e.check[p] & kCheckRedraw));
  }
  // 2. Jumpered neighbours with different new types.
  for (int side = 0; side < 2; ++side)
    for (int p = 0; p < s.count; ++p) {
      if (e.newType[p] < 2) continue;
      const int n = Jumper(s.Rec(p), side);
      if (n <= 0) continue;
      const bool next = p + 1 < s.count && Jumper(s.Rec(p + 1), side) == n && e.newType[p + 1] != e.newType[p];
      const bool previous = p > 0 && Jumper(s.Rec(p - 1), side) == n && e.newType[p - 1] != e.newType[p];
      if (next || previous) run.Set(s, p, kCheckJumper);
    }
  // 3. Rail ranges, each start with the link codes of its own side.
  for (int side = 0; side < 2; ++side)
    for (int p = 0; p < s.count; ++p) {
      if (RailStart(s.Rec(p), side) <= 0) continue;
      const Range r = RailRange(s, p, side);
      CheckRange(s, r, [&](int q) { return RailMember(s, q, side); }, kCheckJumper, kCheckRail, run);
      p = r.last;
    }
  // 4. Ranges of the third kind.
  for (int p = 0; p < s.count; ++p) {
    if (ThirdCode(s.Rec(p)) == 0) continue;
    const Range r = ThirdRange(s, p);
    CheckRange(s, r, [&](int q) { return ThirdMember(s, q); }, kCheckJumper | kCheckRail, kCheckThird, run);
    p = r.last;
  }
  // 5. and 6. Two sweeps of spreading.
  SpreadSweep(s, run);
  SpreadSweep(s, run);
  // 7. Rows whose conflict state changed are marked for redrawing.
  for (int p = 0; p < s.count; ++p) {
    const bool was = (e.check[p] & kCheckWas) != 0, now = (e.check[p] & kCheckConflicts) != 0;
    e.check[p] &= static_cast<uint8_t>(~kCheckWas);
    if (was != now) e.check[p] |= kCheckWas | kCheckRedraw;
  }
  // 8. What is pending.
  for (int p = 0; p < s.count; ++p)
    if (e.newType[p] >= 2) e.typesPending = 1;
  if (s.count > 0)
    for (int entry = 0; entry < kStripTypeEntries; ++entry)
      if (e.present[entry] && e.typeMap[entry] >= 2 && e.typeMap[entry] != entry + 2) e.typeMapPending = 1;
  RefreshTypeChanges(*w);
}

void SetNewTypeOfRows(int strip, const std::vector<int>& rows, int code) {
  StripTypeWork* w = StripEdit().type;
  if (!w || strip < 0 || strip >= kPlaceStrips || !w->strips[strip].buffer) return;
  StripTypeEntry& e = w->strips[strip];
  const int count = std::clamp<int>(e.buffer->header.count, 0, kStripPositions);
  for (int p : rows) {
    if (p < 0 || p >= count || !termrec::Placed(e.buffer->terminals[p])) continue;
    const bool own = code == termrec::TypeCode(e.buffer->terminals[p]);
    e.newType[p] = static_cast<uint8_t>(own || code < 2 ? 0 : code);
    e.check[p] |= kCheckRedraw;
  }
}

void SetTypeMap(int strip, int entry, int code) {
  StripTypeWork* w = StripEdit().type;
  if (!w || strip < 0 || strip >= kPlaceStrips || entry < 0 || entry >= kStripTypeEntries) return;
  w->strips[strip].typeMap[entry] = static_cast<uint8_t>(code == entry + 2 || code < 2 ? 0 : code);
}

void RefreshTypeChanges(StripTypeWork& w) {
  w.pending = 0;
  for (const StripTypeEntry& e : w.strips)
    if (e.typeMapPending || e.typesPending) w.pending = 1;
}

}  // namespace schemora
