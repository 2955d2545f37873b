// The part matching of a type change: for each marked device in scope, which placed part of the
// source type goes to which part of the target type, by symbol, by frame number, by frame layout
// and by layout after a reference shift. It works on the two images and the list in memory only,
// so that it can run after every click in the list: the frame comparisons of a source and target
// part pair are the same for every device of the type and are worked out once per run, on demand.
#include <string.h>

#include <vector>

#include "common/masterdata/symbol_graphics.h"
#include "devices/part_picture.h"
#include "devices/type_change_matching.h"
#include "typechange/type_change_data.h"

namespace schemora {
namespace {

// Lowest score from CompareDeviceSymbolLayouts at which two frames count as the same layout; the
// plain and the shifted test share it.
constexpr int kLayoutThreshold = 0x20000;

int Clamp(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

// What a source part and a target part have in common, answered once per pair.
class PairTests {
 public:
  // One byte per test and pair, -1 meaning not worked out yet: 3 source and 4 target parts take 6
  // * 3 * 4 = 72 slots. The images are held by reference and must not change while this object
  // lives, or cached answers go stale.
  PairTests(const DeviceTypeImage& source, const DeviceTypeImage& target, int sources, int targets)
      : source_(source), target_(target), sources_(sources), targets_(targets),
        cache_(static_cast<size_t>(kTests) * sources * targets, -1) {}

  // A number of 0 or less never matches, so two parts without a symbol are not taken for equal.
  bool SameSymbol(int l, int t) const { return source_.symbols[l] > 0 && source_.symbols[l] == target_.symbols[t]; }
  bool SameFrame(int l, int t) const {
    return source_.frameNumbers[l] > 0 && source_.frameNumbers[l] == target_.frameNumbers[t];
  }
  bool NamesEqual(int l, int t) { return Cached(kNames, l, t); }
  bool SameLayout(int l, int t) { return Cached(kLayout, l, t); }
  // Level: one of kReferenceLevels.
  bool ShiftedLayout(int level, int l, int t) { return Cached(kLayout + 1 + LevelIndex(level), l, t); }

 private:
  // Tests 2 to 5 are the four reference levels, hence 6 in all.
  enum { kNames = 0, kLayout = 1, kTests = 6 };
  static int LevelIndex(int level) {
    for (int i = 0; i < 4; ++i)
      if (kReferenceLevels[i] == level) return i;
    return 0;
  }
  bool Cached(int test, int l, int t) {
    // With 3 sources and 4 targets, test 1 for source 2 and target 3 is slot (1 * 3 + 2) * 4 + 3 =
    // 23.
    int8_t& slot = cache_[(static_cast<size_t>(test) * sources_ + l) * targets_ + t];
    if (slot < 0) slot = Work(test, l, t) ? 1 : 0;
    return slot == 1;
  }
  bool Work(int test, int l, int t) const {
    if (test == kNames) {
      // Only as many names as the target frame has connection points are compared: further names
      // of the source part do not matter, and a target frame without points agrees with any source
      // part.
      const int points = Clamp(target_.frames[t].connectPointCount, kTypeChangeConnections);
      for (int k = 0; k < points; ++k)
        if (strncmp(target_.connectionNames[t][k], source_.connectionNames[l][k], 9) != 0) return false;
      return true;
    }
    // A part without a symbol has only the default frame record, and two of those must not pass
    // for the same layout.
    if (source_.symbols[l] <= 0 || target_.symbols[t] <= 0) return false;
    if (test == kLayout) return CompareDeviceSymbolLayouts(target_.frames[t], source_.frames[l]) >= kLayoutThreshold;
    // The shift works on a copy; the image stays as it is.
    SymbolFrameRecord shifted = source_.frames[l];
    ShiftSymbolFrameSides(&shifted, kReferenceLevels[test - kLayout - 1]);
    return CompareDeviceSymbolLayouts(target_.frames[t], shifted) >= kLayoutThreshold;
  }

  const DeviceTypeImage& source_;
  const DeviceTypeImage& target_;
  int sources_, targets_;
  std::vector<int8_t> cache_;
};

// The passes over one entry.
class EntryMatcher {
 public:
  // The entry must have gone through ResetEntry first, because Free reads sourceOfTarget and takes
  // -1 as not yet given.
  EntryMatcher(TypeChangeListEntry& e, PairTests& tests, int sources, int targets)
      : e_(e), tests_(tests), sources_(sources), targets_(targets) {
    memset(taken_, 0, sizeof taken_);
  }

  // Greedy: sources are served in order, each takes the first free target that passes, and no
  // pairing is taken back later. For sources A, A and targets B, A, A, source 0 gets target 1 and
  // source 1 gets target 2.
  template <class Test>
  void AnyPosition(Test test, bool names, uint8_t kind) {
    for (int l = 0; l < sources_; ++l) {
      if (!Open(l)) continue;
      for (int t = 0; t < targets_; ++t)
        if (Free(t) && test(l, t) && (!names || tests_.NamesEqual(l, t))) {
          Give(l, t, kind);
          break;
        }
    }
  }
  template <class Test>
  void SamePosition(Test test, uint8_t kind) {
    for (int l = 0; l < sources_ && l < targets_; ++l)
      if (Open(l) && Free(l) && test(l, l)) Give(l, l, kind);
  }
  // The three stages of a frame pass: with names at any position (when Connects), at the same
  // position, at any position.
  template <class Test>
  void FramePass(Test test, bool connects, uint8_t kind) {
    if (connects) AnyPosition(test, true, kind);
    SamePosition(test, kind);
    AnyPosition(test, false, kind);
  }
  // The reference-shift passes; false when a source part found no target at any level.
  bool ReferencePasses(bool connects) {
    if (connects)
      for (uint8_t level : kReferenceLevels)
        AnyPosition([&](int l, int t) { return tests_.ShiftedLayout(level, l, t); }, true, level);
    for (uint8_t level : kReferenceLevels)
      SamePosition([&](int l, int t) { return tests_.ShiftedLayout(level, l, t); }, level);
    // Here each remaining source tries the levels in turn before the next source is served, while
    // the passes above finish one level for all sources first. The first source without a target
    // ends the work and leaves later ones open.
    for (int l = 0; l < sources_; ++l) {
      if (!Open(l)) continue;
      bool found = false;
      for (int i = 0; i < 4 && !found; ++i)
        for (int t = 0; t < targets_ && !found; ++t)
          if (Free(t) && tests_.ShiftedLayout(kReferenceLevels[i], l, t)) {
            Give(l, t, kReferenceLevels[i]);
            found = true;
          }
      if (!found) return false;
    }
    return true;
  }

  bool AllPlacedTaken() const {
    for (int l = 0; l < sources_; ++l)
      if (e_.placedParts[l] && !taken_[l]) return false;
    return true;
  }
  bool AnyFrameMatch() const {
    for (int l = 0; l < sources_; ++l)
      if (taken_[l] && e_.matchKind[l] != kMatchBySymbol) return true;
    return false;
  }

 private:
  bool Open(int l) const { return e_.placedParts[l] && !taken_[l]; }
  bool Free(int t) const { return e_.sourceOfTarget[t] == -1; }
  // The sole place that pairs parts. It writes both directions together with taken_, so a source
  // and a target are each used once at most.
  void Give(int l, int t, uint8_t kind) {
    e_.sourceOfTarget[t] = static_cast<int16_t>(l);
    taken_[l] = 1;
    e_.partState[l] = kPartMatched;
    e_.symbolOfTarget[t] = e_.sourceSymbol[l];
    e_.targetOfSource[l] = static_cast<int16_t>(t);
    e_.matchKind[l] = kind;
  }

  TypeChangeListEntry& e_;
  PairTests& tests_;
  int sources_, targets_;
  uint8_t taken_[kTypeChangeParts];
};

void ResetEntry(TypeChangeListEntry& e, int sources) {
  e.state = 0;
  for (int l = 0; l < kTypeChangeParts; ++l) {
    // Positions beyond the source type's parts count as matched, so they never look like parts
    // still waiting for a target.
    e.partState[l] = l < sources ? (e.placedParts[l] ? kPartOpen : kPartUnused) : kPartMatched;
    e.targetOfSource[l] = -1;
    e.matchKind[l] = kMatchBySymbol;
    e.sourceOfTarget[l] = -1;
    e.symbolOfTarget[l] = -1;
  }
}

}  // namespace

CountRefusal MatchTypeChangeEntries(TypeChangeSession& s, bool reporting) {
  s.outcome = kOutcomeNone;
  const int sources = Clamp(s.source.symbolPartCount, kTypeChangeParts);
  const int targets = Clamp(s.target.symbolPartCount, kTypeChangeParts);
  // Every entry is reset before the early returns below, so no pairing of an earlier run survives
  // a refusal or a missing target type.
  for (TypeChangeListEntry& e : s.list) ResetEntry(e, sources);
  s.structureDifference = s.someChangeable = s.approximate = false;
  if (s.target.typeNumber < 1) return CountRefusal::kNone;

  // Part number 0 asks for equal counts, 1 lets the target have more. A source with 3 parts and a
  // target with 4 is refused under 0 and accepted under 1; a target with 2 is refused under both.
  if (s.source.symbolPartCount > 0 && ((s.partNumber == 0 && s.target.symbolPartCount != s.source.symbolPartCount) ||
                                       (s.partNumber == 1 && s.target.symbolPartCount < s.source.symbolPartCount)))
    return CountRefusal::kSymbolParts;
  if (s.source.boxElementCount > 0 && ((s.partNumber == 0 && s.target.boxElementCount != s.source.boxElementCount) ||
                                       (s.partNumber == 1 && s.target.boxElementCount < s.source.boxElementCount)))
    return CountRefusal::kBoxElements;

  const bool connects = s.mode & kMatchConnects;
  // The frame modes build on one another: the bit for layouts has no effect without the frame
  // number bit, nor the reference bit without both.
  const bool frameId = s.mode & kMatchFrameId;
  const bool frameSame = frameId && (s.mode & kMatchFrameSame);
  const bool frameReference = frameSame && (s.mode & kMatchFrameReference);
  PairTests tests(s.source, s.target, sources > 0 ? sources : 1, targets > 0 ? targets : 1);
  const auto sameSymbol = [&](int l, int t) { return tests.SameSymbol(l, t); };
  const auto sameFrame = [&](int l, int t) { return tests.SameFrame(l, t); };
  const auto sameLayout = [&](int l, int t) { return tests.SameLayout(l, t); };

  bool recorded = false, anyChangeable = false, anyDifference = false;
  for (TypeChangeListEntry& e : s.list) {
    if (!e.marked || !InScope(s, e)) continue;
    bool changeable = true, frameMatch = false;
    if (sources > 0) {
      EntryMatcher m(e, tests, sources, targets);
      if (s.symbolSequence) {
        if (connects) m.AnyPosition(sameSymbol, true, kMatchBySymbol);
        // Same positions go before any position, so that a part which fits where it stands is not
        // displaced by an earlier one searching the whole target.
        m.SamePosition(sameSymbol, kMatchBySymbol);
        m.AnyPosition(sameSymbol, false, kMatchBySymbol);
        if (frameId) m.FramePass(sameFrame, connects, kMatchByFrame);
        if (frameSame) m.FramePass(sameLayout, connects, kMatchByLayout);
        if (frameReference) changeable = m.ReferencePasses(connects);
      } else {
        // Without the symbol sequence, parts never change position, and all the tests run whatever
        // the mode bits say.
        m.SamePosition(sameSymbol, kMatchBySymbol);
        m.SamePosition(sameFrame, kMatchByFrame);
        m.SamePosition(sameLayout, kMatchByLayout);
        for (uint8_t level : kReferenceLevels)
          m.SamePosition([&](int l, int t) { return tests.ShiftedLayout(level, l, t); }, level);
      }
      changeable = changeable && m.AllPlacedTaken();
      frameMatch = m.AnyFrameMatch();
      // An entry that can be changed but needed a frame match is recorded too, which keeps the
      // outcome from being exact.
      if (!changeable || frameMatch) {
        recorded = true;
        anyDifference = true;
      }
    }
    // Too few box elements rule the entry out without setting anyDifference, so
    // structureDifference speaks of symbol parts alone.
    if (changeable && s.source.boxElementCount > 0 && s.target.boxElementCount < e.usedBoxElements) {
      changeable = false;
      recorded = true;
    }
    if (changeable) {
      e.state |= kEntryChangeable;
      anyChangeable = true;
    }
  }

  // Nothing recorded gives the exact outcome, also when no marked entry is in scope; a recorded
  // difference counts as kOutcomeDifferences only if at least one entry can still be changed.
  s.outcome = !recorded ? kOutcomeExact : anyChangeable ? kOutcomeDifferences : kOutcomeNone;
  if (s.outcome != kOutcomeExact) {
    for (TypeChangeListEntry& e : s.list) {
      if (!e.marked || !InScope(s, e) || !(e.state & kEntryChangeable)) continue;
      for (int l = 0; l < sources; ++l)
        if (e.placedParts[l] && e.matchKind[l] != kMatchBySymbol) {
          e.state |= kEntryApproximate;
          s.approximate = true;
          break;
        }
    }
    // These two flags stay false in a run without reporting, whereas the approximate flag is set
    // either way.
    if (reporting) {
      s.structureDifference = anyDifference;
      s.someChangeable = anyChangeable;
    }
  }
  return CountRefusal::kNone;
}

}  // namespace schemora
