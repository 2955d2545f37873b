// The pairing of old and new symbol parts of a type change (see type_change_matching.h).
#include "type_change_matching.h"

#include <stddef.h>
#include <string.h>

#include <algorithm>
#include <functional>

#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_type_change.h"
#include "part_picture.h"

namespace schemora {

// Pairs a device's old symbol parts with the parts of a new type and carries the old placement and
// data across. The functions share the tables of TypeChangeWork() and the index maps of
// PartMatches(), so order matters: tables held and filled, then equivalents and frames loaded,
// then the passes, then BuildNewTypePartTable. A pass pairs only parts that are still open and
// free, so an earlier pass wins over a later one. The passes also leave compatibility bits behind,
// and these later decide which pairings RedirectTypeChangePart accepts.
const char kNoFrameName[] = "Nincs...  ";

namespace {

constexpr char kSection[] = "DeviceTypeChange";
constexpr int kLastPlainFrame = 2047;
constexpr int kLayoutThreshold = 0x20000;
constexpr int kSymbolLevel = 1, kFrameLevel = 2;

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// The two stored flags last until they are forgotten, while skip is the working copy for whichever
// mode was loaded last.
struct Settings {
  bool flagsRead = false;
  int32_t alwaysLook = 0;   // bit 0
  int32_t alwaysCheck = 0;  // bit 0
  int skip = 0;
};
Settings& S() {
  static Settings settings;
  return settings;
}

// Indexed directly by frame number, so slot 0 stays unused and 2047 is the last valid index. An
// equivalent of 0 means none, and loaded tells that apart from not yet read.
struct FrameCache {
  int16_t equivalent[kCertifiedOffset] = {};
  uint8_t loaded[kCertifiedOffset] = {};
};
FrameCache& Frames() {
  static FrameCache cache;
  return cache;
}

// The frame's equivalent read into the cache on its first visit.
void LoadFrameEquivalent(int frame) {
  if (frame < 1 || frame > kLastPlainFrame || Frames().loaded[frame]) return;
  int32_t linked = 0;
  int16_t value = 0;
  // A failed read leaves the loaded mark unset, so the next call tries this frame again.
  if (ReadSymbolValuePair(common::kCircuitSymbolUnit, kFrameLevel, frame, &linked, &value) != 0) return;
  Frames().loaded[frame] = 1;
  if (linked > 0) Frames().equivalent[frame] = static_cast<int16_t>(linked);
}

}  // namespace

int TypeChangeFrameEquivalent(int frame) {
  return frame >= 1 && frame <= kLastPlainFrame && Frames().loaded[frame] ? Frames().equivalent[frame] : 0;
}

namespace {

void LoadSymbolEquivalent(int symbol) {
  PartMatchMaps& m = PartMatches();
  // Symbols are stored at symbol - 1, so 2048 is still a plain symbol here, while the frame cache
  // ends at 2047.
  if (symbol < 1 || symbol > kCertifiedOffset || m.symbolEquivalenceRead[symbol - 1]) return;
  int32_t linked = 0;
  int16_t value = 0;
  if (ReadSymbolValuePair(common::kCircuitSymbolUnit, kSymbolLevel, symbol, &linked, &value) != 0) return;
  m.symbolEquivalenceRead[symbol - 1] = 1;
  if (linked > 0) m.symbolEquivalence[symbol - 1] = static_cast<int16_t>(linked);
}

// A frame number made a key: a plain frame with an equivalent stands for the certified one.
int FrameKey(int frame, bool useEquivalent) {
  // Certified frames are recorded with the offset added, so both forms meet in one number: plain
  // frame 12 with equivalent 5 gives 5 + 2048 = 2053, the same key as certified frame 5. A frame
  // whose equivalent was not loaded keeps its own number.
  if (useEquivalent && frame >= 1 && frame <= kLastPlainFrame && Frames().equivalent[frame] > 0)
    return Frames().equivalent[frame] + kCertifiedOffset;
  return frame;
}

// The symbol counterpart of FrameKey. It needs LoadTypeChangeSymbolPairs to have run, because an
// unread symbol is returned unchanged and then matches only its own number.
int SymbolKey(int symbol) {
  const PartMatchMaps& m = PartMatches();
  if (symbol >= 1 && symbol <= kCertifiedOffset && m.symbolEquivalenceRead[symbol - 1] &&
      m.symbolEquivalence[symbol - 1] > 0)
    return m.symbolEquivalence[symbol - 1] + kCertifiedOffset;
  return symbol;
}

// The old part's key and the new part's key of the pass by frame: the new part's equivalent
// counts only while the old key is a certified one.
bool FramesAgree(int i, int j) {
  const TypeChangeTables& t = TypeChangeWork();
  const int oldKey = FrameKey(t.oldFrames[i].frameNumber, true);
  // Without this, two parts that both lack a frame would count as having the same one.
  if (oldKey <= 0) return false;
  return oldKey == FrameKey(t.newFrames[j].frameNumber, oldKey > kCertifiedOffset);
}

bool NamesAgree(int i, int j) {
  const TypeChangeTables& t = TypeChangeWork();
  const DevicePartRecord& o = t.oldParts[i];
  const DevicePartRecord& n = t.newParts[j];
  // The old part's terminal count sets the range, so extra terminals on the new part do not matter
  // and an old part without terminals agrees with any new part.
  for (int k = 0; k < Clamp(o.terminalCount, DEVICE_PART_TERMINALS); ++k)
    if (strncmp(o.terminals[k].name, n.terminals[k].name, 9) != 0) return false;
  return true;
}

bool IsOpen(int i) { return PartMatches().open[i] > 0; }
// Both maps must be at -1. Pair and RedirectTypeChangePart therefore set and clear them together.
bool IsFree(int j) { return PartMatches().taken[j] == -1 && PartMatches().newToOld[j] == -1; }

// Writes all the maps of one pairing in one go. Setting open to -1 is also what ends the inner
// loops of the passes, which test IsOpen(i) on each step.
void Pair(int i, int j, int kind) {
  PartMatchMaps& m = PartMatches();
  TypeChangeTables& t = TypeChangeWork();
  m.taken[j] = m.symbolKey[i] >= 0 ? m.symbolKey[i] : t.oldParts[i].symbolNumber;
  m.newToOld[j] = static_cast<int16_t>(i);
  m.oldToNew[i] = static_cast<int16_t>(j);
  m.matchKind[i] = static_cast<int16_t>(kind);
  t.newFrames[j].matchKind = static_cast<uint8_t>(kind);
  m.open[i] = -1;
}

// The three stages of a pass with the partner test; kind gives the match kind of a pairing.
void RunPass(const std::function<bool(int, int)>& test, int kind) {
  const TypeChangeTables& t = TypeChangeWork();
  if (LoadDeviceTypeChangeMode() & kMatchConnects)
    for (int i = 0; i < t.oldCount; ++i)
      for (int j = 0; IsOpen(i) && j < t.newCount; ++j)
        if (IsFree(j) && test(i, j) && NamesAgree(i, j)) Pair(i, j, kind);
  for (int i = 0; i < std::min(t.oldCount, t.newCount); ++i)
    if (IsOpen(i) && IsFree(i) && test(i, i)) Pair(i, i, kind);
  for (int i = 0; i < t.oldCount; ++i)
    for (int j = 0; IsOpen(i) && j < t.newCount; ++j)
      if (IsFree(j) && test(i, j)) Pair(i, j, kind);
}

// Sets the bit on both sides, so a pairing can be looked up from the old or from the new part.
void Mark(int i, int j, uint8_t bit) {
  TypeChangeTables& t = TypeChangeWork();
  t.oldFrames[i].compatibility[j] |= bit;
  t.newFrames[j].compatibility[i] |= bit;
}

bool Both(int i, int j, uint8_t bit) {
  const TypeChangeTables& t = TypeChangeWork();
  return (t.oldFrames[i].compatibility[j] & bit) && (t.newFrames[j].compatibility[i] & bit);
}

// Each old part's frame turned (or not) compared with every new part's frame.
void MarkLayouts(uint8_t bit, int turn) {
  TypeChangeTables& t = TypeChangeWork();
  SymbolFrameRecord turned;
  for (int i = 0; i < t.oldCount; ++i) {
    if (t.oldParts[i].symbolNumber <= 0) continue;
    // A fresh copy for each old part, so that turning it leaves the frame in the table as it was
    // for the next turn.
    turned = t.oldFrames[i].frame;
    if (turn) ShiftSymbolFrameSides(&turned, turn);
    for (int j = 0; j < t.newCount; ++j)
      if (t.newParts[j].symbolNumber > 0 && CompareDeviceSymbolLayouts(turned, t.newFrames[j].frame) >= kLayoutThreshold)
        Mark(i, j, bit);
  }
}

template <class T>
T* Hold(T** variable, size_t count) {
  return common::MemLock(variable, static_cast<DWORD>(sizeof(T) * count));
}

}  // namespace

TypeChangeTables& TypeChangeWork() {
  static TypeChangeTables tables;
  return tables;
}

int AllocateTypeChangeTables() {
  TypeChangeTables& t = TypeChangeWork();
  // The chain stops at the first table that cannot be held, and the four are then released
  // together, so a caller never continues with only some of them.
  if (Hold(&t.oldParts, DEVICE_SYMBOL_PARTS) && Hold(&t.newParts, DEVICE_SYMBOL_PARTS) &&
      Hold(&t.oldFrames, DEVICE_SYMBOL_PARTS) && Hold(&t.newFrames, DEVICE_SYMBOL_PARTS))
    return 1;
  FreeTypeChangeTables();
  return 0;
}

void FreeTypeChangeTables() {
  TypeChangeTables& t = TypeChangeWork();
  common::MemFree(&t.oldParts);
  common::MemFree(&t.newParts);
  common::MemFree(&t.oldFrames);
  common::MemFree(&t.newFrames);
}

void LoadDeviceTypeChangeSettings(int mode) {
  Settings& s = S();
  if (!s.flagsRead) {
    ExchangeUserIniFlag(kSection, "AlwaysLook", '-', &s.alwaysLook, 0, 1);
    ExchangeUserIniFlag(kSection, "AlwaysCheck", '-', &s.alwaysCheck, 0, 1);
    s.flagsRead = true;
  }
  // Recomputed on each call, even when the flags are already in memory, because the two modes
  // share the one skip value.
  s.skip = (mode == 1 ? s.alwaysLook : s.alwaysCheck) & 1;
}

// Expects LoadDeviceTypeChangeSettings to have been called last with the same mode; otherwise the
// other mode's skip value would be stored under this key.
void SaveDeviceTypeChangeSettings(int mode) {
  Settings& s = S();
  int32_t& stored = mode == 1 ? s.alwaysLook : s.alwaysCheck;
  const int32_t wanted = s.skip ? 1 : 0;
  if ((stored & 1) == wanted) return;
  stored = wanted;
  ExchangeUserIniFlag(kSection, mode == 1 ? "AlwaysLook" : "AlwaysCheck", '-', &stored, 1, 1);
}

int& TypeChangeSkipFlag() { return S().skip; }

void ForgetDeviceTypeChangeSettings() {
  // Assigns into the static object, so a reference obtained from TypeChangeSkipFlag() stays valid
  // and now reads 0.
  S() = Settings();
  ForgetDeviceTypeChangeMode();
}

void LoadTypeChangeSymbolPairs() {
  const TypeChangeTables& t = TypeChangeWork();
  for (int i = 0; i < t.oldCount; ++i) LoadSymbolEquivalent(t.oldParts[i].symbolNumber);
  for (int j = 0; j < t.newCount; ++j) LoadSymbolEquivalent(t.newParts[j].symbolNumber);
}

// Also fills the frame cache for plain frames, which FrameKey depends on, so it has to run before
// the pass by frame. A failure is remembered but does not stop the loop, so the remaining parts
// still get their frames.
int LoadTypeChangePartFrames() {
  TypeChangeTables& t = TypeChangeWork();
  int failed = 0;
  auto load = [&](const DevicePartRecord& part, PartFrameRecord& f) {
    const int symbol = part.symbolNumber;
    // A part without a symbol keeps its frame record untouched.
    if (symbol <= 0) return;
    const bool certified = symbol > kCertifiedOffset;
    const int unit = certified ? common::CertifiedSymbolUnit() : common::kCircuitSymbolUnit;
    int frame = -1;
    if (GetSymbolFrameNumber(common::kCircuitSymbolUnit, symbol, &frame) != 0) failed = 1;
    // The defaults go in first, so a part without a frame still has a filled record for the layout
    // comparison.
    common::FillDefaultSymbolFrame(&f.frame);
    memset(f.frameName, 0, sizeof f.frameName);
    f.frameNumber = frame;
    if (frame > 0 && unit > 0) {
      ReadSymbolFrameRecord(unit, frame, &f.frame);
      char name[37] = {};
      if (DataBaseNameRead(unit, kFrameLevel, frame, name, sizeof name) >= 0 && name[0])
        memcpy(f.frameName, name, sizeof f.frameName);
      else
        memcpy(f.frameName, kNoFrameName, sizeof kNoFrameName);
      // Only plain frames have an equivalent to look up; a certified one gets the offset that
      // keeps it apart from a plain frame of the same number.
      if (certified) f.frameNumber = frame + kCertifiedOffset;
      else LoadFrameEquivalent(frame);
    } else {
      memcpy(f.frameName, kNoFrameName, sizeof kNoFrameName);
    }
  };
  for (int i = 0; i < t.oldCount; ++i) load(t.oldParts[i], t.oldFrames[i]);
  for (int j = 0; j < t.newCount; ++j) load(t.newParts[j], t.newFrames[j]);
  return failed;
}

int FrameEquivalent(int frame) {
  return frame >= 1 && frame <= kLastPlainFrame ? Frames().equivalent[frame] : 0;
}

// Marks the frame as loaded, so LoadFrameEquivalent will not read it again; zero or a negative
// equivalent is entered as none.
void NoteFrameEquivalent(int frame, int equivalent) {
  if (frame < 1 || frame > kLastPlainFrame) return;
  Frames().loaded[frame] = 1;
  Frames().equivalent[frame] = static_cast<int16_t>(equivalent > 0 ? equivalent : 0);
}

void MatchPartsBySymbol() {
  RunPass(
      [](int i, int j) {
        if (!FramesAgree(i, j)) return false;
        // The mark is made inside the test, so a pair whose terminal names then disagree keeps its
        // bit although it is not paired in that stage.
        Mark(i, j, kSameFrame);
        return true;
      },
      1);
}

void MatchPartsByLayout() {
  MarkLayouts(kSameLayout, 0);
  RunPass([](int i, int j) { return Both(i, j, kSameLayout); }, 2);
}

void MatchPartsByRotatedLayout() {
  // All four turns are marked before any pairing starts, as the stages below go through the turns
  // again and again.
  for (uint8_t bit : kTurnBits) MarkLayouts(bit, bit);
  const TypeChangeTables& t = TypeChangeWork();
  // Each stage tries the turns in order, each over all open parts.
  const bool connects = (LoadDeviceTypeChangeMode() & kMatchConnects) != 0;
  // RunPass is not called once per turn, because the first turn's last stage would then come
  // before the second turn's index stage. If old 0 fits new 1 by 0x10 and old 1 fits new 1 by
  // 0x40, the index stage here pairs 1-1 before old 0 can take new 1. The turn bit itself is
  // stored as the match kind.
  for (uint8_t bit : kTurnBits)
    if (connects)
      for (int i = 0; i < t.oldCount; ++i)
        for (int j = 0; IsOpen(i) && j < t.newCount; ++j)
          if (IsFree(j) && Both(i, j, bit) && NamesAgree(i, j)) Pair(i, j, bit);
  for (uint8_t bit : kTurnBits)
    for (int i = 0; i < std::min(t.oldCount, t.newCount); ++i)
      if (IsOpen(i) && IsFree(i) && Both(i, i, bit)) Pair(i, i, bit);
  for (uint8_t bit : kTurnBits)
    for (int i = 0; i < t.oldCount; ++i)
      for (int j = 0; IsOpen(i) && j < t.newCount; ++j)
        if (IsFree(j) && Both(i, j, bit)) Pair(i, j, bit);
}

// Clears the new part's carried fields first and then copies, so nothing of an earlier partner
// survives a redirect. It reads only from oldParts and never changes them, so pairings can be
// swapped in any order without a temporary copy.
void CarryOverOldPartData(int n, int o) {
  if (n < 0 || n >= DEVICE_SYMBOL_PARTS) return;
  TypeChangeTables& t = TypeChangeWork();
  DevicePartRecord& to = t.newParts[n];
  // The fields from value_641 up to descriptions are cleared and copied as one block, so a field
  // inserted between them in DevicePartRecord is carried over as well.
  constexpr size_t kBlockStart = offsetof(DevicePartRecord, value_641);
  constexpr size_t kBlockBytes = offsetof(DevicePartRecord, descriptions) - kBlockStart;
  to.state = 0, to.pageNumber = 0, to.column = 0, to.row = 0, to.placeNumber = 0, to.panelNumber = 0;
  to.rotation = 0, to.optionA = 0, to.optionB = 0, to.optionE = 0;
  memset(reinterpret_cast<uint8_t*>(&to) + kBlockStart, 0, kBlockBytes);
  memset(&to.textBlock, 0, sizeof to.textBlock);
  for (int k = 0; k < Clamp(to.terminalCount, DEVICE_PART_TERMINALS); ++k)
    memset(&to.descriptions[k], 0, sizeof to.descriptions[k]);
  if (o < 0 || o >= DEVICE_SYMBOL_PARTS) return;
  const DevicePartRecord& from = t.oldParts[o];
  // Page, column and row go across only together with state 2; for any other state the new part
  // stays at the zeros set above.
  if (from.state == 2) to.state = from.state, to.pageNumber = from.pageNumber, to.column = from.column, to.row = from.row;
  to.placeNumber = from.placeNumber, to.panelNumber = from.panelNumber, to.rotation = from.rotation;
  to.optionA = from.optionA, to.optionB = from.optionB, to.optionE = from.optionE;
  memcpy(reinterpret_cast<uint8_t*>(&to) + kBlockStart, reinterpret_cast<const uint8_t*>(&from) + kBlockStart,
         kBlockBytes);
  to.textBlock = from.textBlock;
  // New terminals beyond the old count keep empty descriptions: with 4 old and 6 new terminals,
  // entries 4 and 5 stay cleared.
  for (int k = 0; k < Clamp(from.terminalCount, DEVICE_PART_TERMINALS); ++k) to.descriptions[k] = from.descriptions[k];
}

void BuildNewTypePartTable() {
  TypeChangeTables& t = TypeChangeWork();
  const PartMatchMaps& m = PartMatches();
  for (int j = 0; j < t.newCount; ++j)
    if (m.newToOld[j] >= 0) CarryOverOldPartData(j, m.newToOld[j]);
  const bool frames = (LoadDeviceTypeChangeMode() & kMatchFrameId) != 0;
  for (int i = 0; i < t.oldCount; ++i) {
    // Both sides are reduced to keys, so old symbol 30 with equivalent 7 matches new symbol 7 +
    // 2048 = 2055.
    const int symbol = SymbolKey(t.oldParts[i].symbolNumber);
    if (t.oldParts[i].symbolNumber <= 0) continue;
    for (int j = 0; j < t.newCount; ++j) {
      if (t.newParts[j].symbolNumber <= 0) continue;
      if (symbol == SymbolKey(t.newParts[j].symbolNumber)) Mark(i, j, kSameSymbol);
      if (frames && FramesAgree(i, j)) Mark(i, j, kSameFrame);
    }
  }
  // The order matters for the sums below: entries 0 to 2 are the unturned matches, 3 to 6 the
  // turned ones. 0x08 is left out because it is a result, not a kind of match.
  const uint8_t bits[] = {0x01, 0x02, 0x04, 0x10, 0x20, 0x40, 0x80};
  for (int i = 0; i < t.oldCount; ++i) {
    int counts[8] = {};
    for (int j = 0; j < t.newCount; ++j)
      for (int b = 0; b < 7; ++b)
        if (t.oldFrames[i].compatibility[j] & bits[b]) ++counts[b];
    uint8_t flags = 0;
    for (int b = 0; b < 7; ++b)
      if (counts[b] > 1) flags |= bits[b];
    // Catches a choice spread over different kinds. If one new part fits by symbol and another by
    // layout, each count is 1 and no single bit is set, but the sum of 2 sets kAmbiguousChoice.
    if (counts[0] + counts[1] + counts[2] > 1 || counts[3] + counts[4] + counts[5] + counts[6] > 1)
      flags |= kAmbiguousChoice;
    // For an old part this field holds conflict flags, not a match kind; the kind of its pairing
    // is in the matchKind map.
    t.oldFrames[i].matchKind = flags;
  }
}

// The strongest mark wins: 0x44 gives 2, and 0x60 gives 0x40 because kTurnBits tries that turn
// before 0x20. A byte without marks also gives 0, so 0 alone does not prove an equal symbol.
int MatchKindOf(uint8_t compatibility) {
  if (compatibility & kSameSymbol) return 0;
  if (compatibility & kSameFrame) return 1;
  if (compatibility & kSameLayout) return 2;
  for (uint8_t bit : kTurnBits)
    if (compatibility & bit) return bit;
  return 0;
}

// Here w is the old part that now holds a, and w2 the new part that now holds x. If both exist
// they are exchanged: with a = 3, x = 1, w = 2 and w2 = 5, old 1 goes to new 3, old 2 goes to new
// 5, and rows becomes 5, 1, 3, 2. If x had no partner, w becomes open again; if a was free, w2 is
// left empty.
int RedirectTypeChangePart(int a, int x, int rows[4]) {
  for (int k = 0; k < 4; ++k) rows[k] = -1;
  if (a < 0 || a >= DEVICE_SYMBOL_PARTS || x < 0 || x >= DEVICE_SYMBOL_PARTS) return 0;
  PartMatchMaps& m = PartMatches();
  TypeChangeTables& t = TypeChangeWork();
  const int w = m.newToOld[a];
  // Refuses before any map is touched, so on a return of 0 the pairings are unchanged and rows
  // holds only -1.
  if (x == w || t.newFrames[a].compatibility[x] == 0) return 0;
  const int w2 = m.oldToNew[x];
  if (w2 >= 0 && m.newToOld[w2] >= 0) {
    // Releases x's former partner completely, including the data it carried, since w may not exist
    // to take its place.
    m.oldToNew[x] = -1;
    m.newToOld[w2] = -1;
    m.taken[w2] = -1;
    CarryOverOldPartData(w2, -1);
  }
  // Derives the kinds again from the compatibility bits, because the exchanged parts may fit their
  // new partners in a different way than before.
  auto kinds = [&](int old, int part) {
    if (part < 0 || part >= DEVICE_SYMBOL_PARTS) {
      m.matchKind[old] = 0;
      return;
    }
    m.matchKind[old] = static_cast<int16_t>(MatchKindOf(t.oldFrames[old].compatibility[part]));
    t.newFrames[part].matchKind = static_cast<uint8_t>(MatchKindOf(t.newFrames[part].compatibility[old]));
  };
  if (w >= 0) {
    if (w2 >= 0) {
      m.oldToNew[w] = static_cast<int16_t>(w2);
      m.newToOld[w2] = static_cast<int16_t>(w);
      m.taken[w2] = t.oldParts[w].symbolNumber;
      CarryOverOldPartData(w2, w);
    } else {
      m.oldToNew[w] = -1;
      m.open[w] = 1;
    }
    kinds(w, m.oldToNew[w]);
  }
  // Comes after w has been dealt with; from here on newToOld[a] no longer names the old holder,
  // which only w still remembers.
  m.oldToNew[x] = static_cast<int16_t>(a);
  m.newToOld[a] = static_cast<int16_t>(x);
  m.taken[a] = t.oldParts[x].symbolNumber;
  m.open[x] = -1;
  kinds(x, a);
  CarryOverOldPartData(a, x);
  rows[0] = w2, rows[1] = x, rows[2] = a, rows[3] = w;
  return 1;
}

}  // namespace schemora
