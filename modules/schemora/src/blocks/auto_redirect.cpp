// The automatic redirection of a loaded block (see auto_redirect.h).
#include "auto_redirect.h"

#include <math.h>
#include <string.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/block_data.h"
#include "blocks/redirect_catalog.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/part_symbol_frames.h"

namespace schemora {
namespace {

// Finds counterparts in the redirection catalogue for the symbols and devices of a loaded block,
// comparing frames, connection points and names, and stores each result as a target number with
// flag bits. ResolveSymbolRedirections fills the symbol entries that GetEffectiveSymbolTarget and
// RedirectPartSymbol read later. ResolveDeviceRedirection tries types directly on the shared
// current device and its parts, so these must hold the device before the call, and it leaves its
// findings in the row that GetDeviceRowRedirectState reads. List positions count from 0, but
// stored symbol, frame, type and data numbers count from 1.
constexpr int kOwnSymbols = 2048;
// MatchBoxConnectPoints copies raw bytes over these two structures, so a change of their size has
// to stop the build.
static_assert(sizeof(TerminalOpticalFibre) == 16 && sizeof(TerminalOpticalJack) == 16, "the two 16-byte blocks");

bool SameTruncated(float a, float b) { return trunc(static_cast<double>(a)) == trunc(static_cast<double>(b)); }

const BlockSymbolEntry* BlockSymbol(int symbol) {
  const BlockDataRecords& d = BlockData();
  return d.symbols && symbol >= 0 && symbol < kBlockSymbols ? &d.symbols->entries[symbol] : nullptr;
}

// The frame list position of a frame number when that frame is used, else -1.
int UsedFrame(int frameNumber) {
  const RedirectCatalog& c = Catalog();
  return frameNumber >= 1 && frameNumber <= static_cast<int>(c.frames.size()) && c.frames[frameNumber - 1].used
             ? frameNumber - 1
             : -1;
}

// The first valid symbol of the list whose frame is the one at `frame`: its list position, or -1.
int FirstSymbolWithFrame(int frame) {
  const RedirectCatalog& c = Catalog();
  for (size_t k = 0; k < c.symbols.size(); ++k)
    if (c.symbols[k].valid && c.symbols[k].frame == frame + 1) return static_cast<int>(k);
  return -1;
}

// Looks at 36 characters at most, so a name that fills its field without a closing zero can be
// compared too. Two empty names are equal.
bool SameName(const char* a, const char* b) { return strncmp(a, b, 36) == 0; }

// The automatic target of block symbol i (own number i + 1) and its flags.
void ChooseAutomaticSymbol(int i, BlockSymbolEntry& e) {
  const RedirectCatalog& c = Catalog();
  const int list = static_cast<int>(c.symbols.size());
  // Cleared first, so that a symbol for which no step below finds a target ends with target 0 and
  // no flags.
  e.automaticTarget = 0;
  e.automaticFlags = 0;
  auto take = [&e](int position, int flags) {
    e.automaticTarget = static_cast<int16_t>(position + 1);
    e.automaticFlags = static_cast<uint8_t>(flags);
  };
  // The level of a list symbol: its used frame compared with the block symbol; -1 without one.
  auto level = [&](int k) {
    const int f = UsedFrame(c.symbols[k].frame);
    // -1 stands for "no used frame" and must stay apart from the levels, which are read as bits
    // further down.
    return f < 0 ? -1 : CompareSymbolWithFrame(i, f);
  };
  // a. The symbol of the same number and name.
  if (i < list && c.symbols[i].valid && SameName(c.symbols[i].name, e.name) && level(i) == kFitFull)
    return take(i, kFitFull | kFoundByName | kFoundByNumber);
  // b. The first symbol of the same name (only that one).
  for (int k = 0; k < list; ++k)
    if (c.symbols[k].valid && SameName(c.symbols[k].name, e.name)) {
      // When the first symbol of that name does not fit fully, later ones of the same name are not
      // tried here; they can still be found through their frames in steps d to g.
      if (level(k) == kFitFull) return take(k, kFitFull | kFoundByName);
      break;
    }
  // c. The symbol of the same number.
  if (i < list && c.symbols[i].valid && level(i) == kFitFull) return take(i, kFitFull | kFoundByNumber);
  if (list == 0) return;
  // The levels of the used frames, and the frame of the block symbol's frame name.
  std::vector<int> levels(c.frames.size(), -1);
  int named = -1;
  for (size_t f = 0; f < c.frames.size(); ++f) {
    if (!c.frames[f].used) continue;
    levels[f] = CompareSymbolWithFrame(i, static_cast<int>(f));
    // Only used frames get here, and the first one of the name wins.
    if (named < 0 && SameName(c.frames[f].name, e.frameName)) named = static_cast<int>(f);
  }
  const int namedLevel = named >= 0 ? levels[named] : -1;
  // d. The frame of the same name, fitting fully.
  if (namedLevel == kFitFull) {
    // A fitting frame is of use only when a valid symbol has it; otherwise the search goes on with
    // the other frames.
    const int k = FirstSymbolWithFrame(named);
    if (k >= 0) return take(k, kFitFull);
  }
  // e. The first fully fitting frame a symbol has.
  for (size_t f = 0; f < levels.size(); ++f)
    if (levels[f] == kFitFull) {
      const int k = FirstSymbolWithFrame(static_cast<int>(f));
      if (k >= 0) return take(k, kFitFull);
    }
  // f and g. The frames of equal boxes and count, then of equal boxes (the named one first when it
  // has them too).
  for (const int bits : {kFitCount, kFitBoxes})
    for (size_t f = 0; f < levels.size(); ++f) {
      // The test for -1 has to come first: -1 has all its bits set and would pass the mask as a
      // perfect fit.
      if (levels[f] < 0 || (levels[f] & bits) != bits) continue;
      // Any frame with the wanted bits lets the step succeed, but the frame with the block's own
      // frame name is taken in its place when it has those bits too.
      const int taken = namedLevel >= 0 && (namedLevel & bits) == bits ? named : static_cast<int>(f);
      const int k = FirstSymbolWithFrame(taken);
      if (k >= 0) return take(k, levels[f]);
    }
}

}  // namespace

// Grades the fit in steps: kFitNone when a box differs, kFitBoxes when the boxes agree but the
// number of points does not, kFitCount when the number agrees but a point is missing, kFitFull
// when every point is found. With equal boxes, 3 points against 4 give kFitBoxes, and 4 against 4
// with one elsewhere give kFitCount.
int CompareSymbolWithFrame(int symbol, int frame) {
  const BlockSymbolEntry* e = BlockSymbol(symbol);
  const RedirectCatalog& c = Catalog();
  if (!e || e->frameNumber < 1 || frame < 0 || frame >= static_cast<int>(c.frames.size())) return kFitNone;
  const SymbolFrameRecord& r = c.frames[frame].frame;
  for (int turn = 0; turn < 4; ++turn) {
    // Only rotations the block uses are compared; the frame may differ in the others without
    // losing its grade.
    if (!e->rotationUsed[turn]) continue;
    const float box[4] = {r.frame.left[turn], r.frame.lower[turn], r.frame.right[turn], r.frame.upper[turn]};
    for (int k = 0; k < 4; ++k)
      if (!SameTruncated(e->frame[turn][k], box[k])) return kFitNone;
  }
  if (e->pointCount != r.connectPointCount) return kFitBoxes;
  // The stored count is limited to the array size before it serves as a loop bound.
  const int points = std::clamp<int>(e->pointCount, 0, kBlockSymbolPoints);
  for (int turn = 0; turn < 4; ++turn) {
    if (!e->rotationUsed[turn]) continue;
    for (int p = 0; p < points; ++p) {
      bool found = false;
      // The order of the points does not matter: the block's point 0 may be the frame's point 3.
      for (int q = 0; q < points && !found; ++q)
        found = SameTruncated(e->points[turn][p][0], r.connectPoints[q].position[turn][0]) &&
                SameTruncated(e->points[turn][p][1], r.connectPoints[q].position[turn][1]);
      if (!found) return kFitCount;
    }
  }
  return kFitFull;
}

// Needs the block's symbol table and the catalogue to be loaded; without a used table it does
// nothing. Entries not in use keep what they hold.
void ResolveSymbolRedirections() {
  const BlockDataRecords& d = BlockData();
  if (!d.symbols || !d.symbols->used) return;
  const RedirectCatalog& c = Catalog();
  for (int i = 0; i < kBlockSymbols; ++i) {
    BlockSymbolEntry& e = d.symbols->entries[i];
    if (!e.inUse) continue;
    // Positions from 2048 up are not looked up in the catalogue: position 2048 gets its own number
    // 2049 as target.
    if (i >= kOwnSymbols) {
      // A certified symbol keeps itself.
      e.automaticFlags = kCertifiedKept;
      e.automaticTarget = static_cast<int16_t>(i + 1);
      continue;
    }
    // With the flags at 0, a manual target left in the entry from before does not count unless the
    // catalogue names a valid one again below.
    e.manualFlags = 0;
    if (i < static_cast<int>(c.symbols.size())) {
      const int r = c.symbols[i].target;
      if (r >= 1 && r <= static_cast<int>(c.symbols.size())) {
        e.manualTarget = static_cast<int16_t>(r);
        const int f = UsedFrame(c.symbols[r - 1].frame);
        // A manual target whose symbol has no used frame keeps flags 0, as there is nothing to
        // compare it with.
        if (f >= 0) e.manualFlags = static_cast<uint8_t>(CompareSymbolWithFrame(i, f));
      }
    }
    ChooseAutomaticSymbol(i, e);
  }
}

// Takes a position from 0 and gives a number from 1. A manual target that fits at least by its
// boxes goes before the automatic one; without either, the target is the symbol's own number and
// the result false. A position out of range gives target 0. Each output pointer may be null.
bool GetEffectiveSymbolTarget(int symbol, int* target, int* flags, int* automaticState, int* manualState) {
  int t = 0, f = 0, a = 0, m = 0;
  const BlockSymbolEntry* e = BlockSymbol(symbol);
  bool redirected = false;
  if (e) {
    const int M = e->manualTarget, Fm = e->manualFlags, A = e->automaticTarget, Fa = e->automaticFlags;
    if (M >= 1 && Fm >= kFitBoxes) {
      m = 5;
      a = A >= 1 && Fa >= kFitBoxes ? 1 : 0;
    }
    // Bit 1 of the manual flags switches the manual target off. Adding 2 marks the target in
    // effect: a manual one gives state 7 and leaves a usable automatic one at 1, while a
    // switched-off manual one gives 5 and the automatic one 3. Without a manual target the
    // automatic state is 2.
    if (M >= 1 && Fm >= kFitBoxes && !(Fm & 1)) {
      t = M, f = Fm, m += 2, redirected = true;
    } else if (A >= 1 && Fa >= kFitBoxes) {
      t = A, f = Fa, a += 2, redirected = true;
    } else {
      t = symbol + 1;
    }
  }
  if (target) *target = t;
  if (flags) *flags = f;
  if (automaticState) *automaticState = a;
  if (manualState) *manualState = m;
  return redirected;
}

// Changes the number in place and returns 1 only for a real redirection; a number out of range or
// without a target stays as it is.
int RedirectPartSymbol(int* symbol) {
  if (!symbol || *symbol < 1 || *symbol > kBlockSymbols) return 0;
  int target = 0;
  if (!GetEffectiveSymbolTarget(*symbol - 1, &target, nullptr, nullptr, nullptr)) return 0;
  *symbol = target;
  return 1;
}

// ---- Devices ----

bool NominalValuesEqual(const char* a, const char* b) {
  char va[3][21] = {}, vb[3][21] = {};
  SplitNominalValues(a ? a : "", va[0], va[1], va[2]);
  SplitNominalValues(b ? b : "", vb[0], vb[1], vb[2]);
  for (int k = 0; k < 3; ++k) {
    // A value that starts with '?' counts as empty. It is no wildcard: "?" equals "" but not "10".
    if (va[k][0] == '?') va[k][0] = 0;
    if (vb[k][0] == '?') vb[k][0] = 0;
    if (strcmp(va[k], vb[k]) != 0) return false;
  }
  return true;
}

// The answer is in *data and the return value is 0 in all cases: a number outside the list, or a
// valid datum owned by another type, becomes -1.
int CheckDataOfDeviceType(int type, int* data) {
  const RedirectCatalog& c = Catalog();
  if (!data) return 0;
  const int n = *data;
  if (n < 1 || n > static_cast<int>(c.datas.size()) || (c.datas[n - 1].valid && c.datas[n - 1].owner != type)) *data = -1;
  return 0;
}

// The return value is 0 either way; failure shows as *type -1, with *count and the device's points
// left untouched. On success the points are overwritten with those of the type.
int MatchBoxConnectPoints(int* type, int* count) {
  LoadBoxConnectPointsOfType(*type);
  const BoxConnectPointList& list = common::BoxConnectPoints();
  const int used = std::clamp<int>(common::CurrentDevice().terminalPointCount, 0, DEVICE_TERMINAL_POINTS);
  // The type may have more points than the device uses: 4 used points accept a type with 5, and
  // *count becomes 5.
  if (list.count < used) {
    *type = -1;
    return 0;
  }
  *count = list.count;
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  for (int n = 0; n < list.count && n < DEVICE_TERMINAL_POINTS; ++n) {
    const BoxConnectPoint& item = list.items[n];
    DeviceTerminalPoint& p = points[n];
    // Clearing the whole field first removes the rest of a longer name left by the point's earlier
    // content.
    memset(p.name, 0, sizeof p.name);
    memcpy(p.name, item.name, 8);
    memset(p.description, 0, sizeof p.description);
    memcpy(p.description, item.text, 72);
    memcpy(&p.fibre, item.bytes85, sizeof item.bytes85);
    memcpy(&p.jack, item.bytes101, sizeof item.bytes101);
    p.value_123 = item.value117;
    p.value_127 = item.value121;
  }
  return 0;
}

// Brings the device's parts into the order of the type's connection points and takes over their
// data. Returns 1 when a part finds no item of its symbol or memory runs out, in both cases before
// any part is changed; TypeFits relies on that.
int AssignTypePartsToDevice(int usedParts) {
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  DevicePartTable& table = common::CurrentParts();
  DevicePartRecord* parts = table.parts;
  const int items = std::clamp<int>(list.count, 0, DEVICE_CONNECT_POINTS_MAX);
  const int used = std::clamp(usedParts, 0, DEVICE_SYMBOL_PARTS);
  // The pairing of parts and items (-1 free).
  std::vector<int> itemOfPart(DEVICE_SYMBOL_PARTS, -1), partOfItem(static_cast<size_t>(items), -1);
  auto symbolOf = [&list](int i) { return static_cast<int>(list.items[i].symbol_number); };
  // Parts already at the right place are paired first, so that the second pass cannot give their
  // item away. Parts with symbols 5, 7, 5 against items 7, 5, 5: part 2 keeps item 2, then part 0
  // gets item 1 and part 1 gets item 0.
  for (int j = 0; j < used; ++j)
    if (parts[j].symbolNumber > 0 && j < items && symbolOf(j) == parts[j].symbolNumber && partOfItem[j] < 0)
      itemOfPart[j] = j, partOfItem[j] = j;
  for (int j = 0; j < used; ++j) {
    if (parts[j].symbolNumber <= 0 || itemOfPart[j] >= 0) continue;
    for (int i = 0; i < items; ++i)
      if (partOfItem[i] < 0 && symbolOf(i) == parts[j].symbolNumber) {
        itemOfPart[j] = i, partOfItem[i] = j;
        break;
      }
    if (itemOfPart[j] < 0) return 1;
  }
  // Only the paired parts (all below `used`) are read back from the copy.
  std::vector<DevicePartRecord> copy;
  try {
    // The moves below can overwrite a part that is still needed. In the example above, place 0
    // receives part 1 before place 1 receives part 0, which then exists only in the copy.
    copy.assign(parts, parts + used);
  } catch (...) {
    return 1;
  }
  for (int i = 0; i < items && i < DEVICE_SYMBOL_PARTS; ++i) {
    const int f = partOfItem[i];
    // An item without a part moves nothing; its place only gets the fields set below.
    if (f >= 0 && f != i) parts[i] = copy[f];
    const DeviceConnectPoint& item = list.items[i];
    DevicePartRecord& p = parts[i];
    p.symbolNumber = item.symbol_number;
    p.terminalCount = item.pointCount;
    memcpy(p.connectionList, item.name, sizeof p.connectionList);
    // The copy fills the whole field, so the closing zero has to be set by hand.
    p.connectionList[sizeof p.connectionList - 1] = 0;
    memcpy(p.freeText, item.text, sizeof p.freeText);
    p.freeText[sizeof p.freeText - 1] = 0;
    for (int k = 0; k < DEVICE_PART_TERMINALS; ++k) {
      memset(p.terminals[k].name, 0, sizeof p.terminals[k].name);
      memcpy(p.terminals[k].name, item.points[k].name, sizeof p.terminals[k].name - 1);
    }
    memcpy(p.block_642, item.reserved_248, sizeof p.block_642);
    memcpy(&p.value_738, item.reserved_248 + sizeof p.block_642, sizeof p.value_738);
  }
  return 0;
}

int MatchSymbolConnectPoints(int* type, int* count) {
  LoadSymbolConnectPointsOfType(*type);
  const DevicePartRecord* parts = common::CurrentParts().parts;
  int highest = 0;
  // Gives the last used place and not the number of used parts, since there may be gaps: parts at
  // places 0 and 3 give 4.
  for (int j = 0; j < DEVICE_SYMBOL_PARTS; ++j)
    if (parts[j].symbolNumber > 0) highest = j + 1;
  if (AssignTypePartsToDevice(highest) != 0) {
    *type = -1;
    return 0;
  }
  *count = common::DeviceConnectPoints().count;
  return 0;
}

namespace {

// Whether type t fits the current device: its symbol parts and terminal points find the type's
// connection points (the parts are put back from `stored` when not); the counts the tests gave.
bool TypeFits(int t, const std::vector<DevicePartRecord>& stored, int* partCount, int* pointCount) {
  const DeviceWorkRecord& device = common::CurrentDevice();
  DevicePartRecord* parts = common::CurrentParts().parts;
  *partCount = device.symbolPartCount;
  *pointCount = device.terminalPointCount;
  // The tests report failure by setting their type argument to -1, so they work on a copy. A test
  // that is not needed leaves the device's own count standing, and a device without parts and
  // points fits any type.
  int tested = t;
  if (device.symbolPartCount > 0) MatchSymbolConnectPoints(&tested, partCount);
  // A failed symbol test leaves the parts as they were; a failed box test after it does not.
  const bool partsChanged = tested > 0 && device.symbolPartCount > 0;
  if (tested > 0 && device.terminalPointCount > 0) MatchBoxConnectPoints(&tested, pointCount);
  if (tested > 0) return true;
  // Only the parts need putting back: a failing box test returns before it writes any point.
  if (partsChanged) std::copy(stored.begin(), stored.end(), parts);
  return false;
}

// Either name may contain the other, with upper and lower case kept apart. Empty names are ruled
// out because strstr finds an empty string in every name.
bool Contains(const char* a, const char* b) { return a[0] && b[0] && (strstr(a, b) || strstr(b, a)); }

BlockDeviceRow* RowOf(int device, int contained) {
  for (BlockDeviceRow& r : Catalog().rows)
    if (r.device == device && r.contained == contained) return &r;
  return nullptr;
}

}  // namespace

// *type and *data come in with the block's numbers and go out with the chosen ones, -1 for none. A
// return value of 1 means that the first copy of the parts failed, with nothing changed yet; "no
// type fits" returns 0 as well and shows in *type and the row.
int ResolveDeviceRedirection(int device, int contained, int* type, int* data, const char* storedTypeName,
                             const char* storedDataName) {
  const RedirectCatalog& c = Catalog();
  const char* storedName = storedTypeName ? storedTypeName : "";
  const char* storedValues = *data >= 1 && storedDataName ? storedDataName : "";
  std::vector<DevicePartRecord> own;
  try {
    // The parts as the block brought them: a successful trial rewrites the current parts, and the
    // next trial has to start from these again.
    own.assign(common::CurrentParts().parts, common::CurrentParts().parts + DEVICE_SYMBOL_PARTS);
  } catch (...) {
    return 1;
  }
  DeviceWorkRecord& work = common::CurrentDevice();
  const int t0 = *type, d0 = *data;
  const int types = static_cast<int>(c.types.size());
  int chosen = -1, flags = 0, parts = 0, points = 0;
  // Once a type is chosen, later calls do nothing. In the automatic flags 0x08 means that the type
  // fits, 0x10 that one name contains the other, 0x20 the same name and 0x40 the same number, so
  // 0x68 is the best match.
  auto tryType = [&](int t, int f) {
    if (chosen > 0 || !TypeFits(t, own, &parts, &points)) return;
    chosen = t;
    flags = f;
  };
  const bool typed = t0 >= 1;
  if (typed && t0 <= types && c.types[t0 - 1].valid && strncmp(c.types[t0 - 1].name, storedName, 37) == 0)
    tryType(t0, 0x68);
  for (int t = 1; typed && chosen < 0 && t <= types; ++t)
    if (t != t0 && c.types[t - 1].valid && strncmp(c.types[t - 1].name, storedName, 37) == 0) tryType(t, 0x28);
  for (int t = 1; typed && chosen < 0 && t <= types; ++t)
    if (t != t0 && c.types[t - 1].valid && Contains(c.types[t - 1].name, storedName)) tryType(t, 0x18);
  // A device without a type comes straight here and takes the first valid type that fits. For one
  // with a type, its own number is left out, as it is tried in the first step only.
  for (int t = 1; chosen < 0 && t <= types; ++t)
    if (t != t0 && c.types[t - 1].valid) tryType(t, 0x08);
  int kind = 0, chosenData = -1;
  if (chosen > 0) {
    kind = 3;
    // The counts are written only after the search, because TypeFits reads them anew for each type
    // it tries.
    work.symbolPartCount = static_cast<int16_t>(parts);
    work.terminalPointCount = static_cast<int16_t>(points);
    const int datas = static_cast<int>(c.datas.size());
    if (d0 >= 1) {
      int d = d0;
      CheckDataOfDeviceType(chosen, &d);
      if (d >= 1 && NominalValuesEqual(c.datas[d - 1].name, storedValues)) {
        chosenData = d;
        // 4 stands for the same data number and 2 for equal values; a datum found under another
        // number gets only the 2.
        flags += 6;
      } else {
        for (int j = 1; j <= datas && chosenData < 0; ++j)
          if (j != d0 && c.datas[j - 1].valid && c.datas[j - 1].owner == chosen &&
              NominalValuesEqual(c.datas[j - 1].name, storedValues)) {
            chosenData = j;
            flags += 2;
          }
      }
    } else if (!typed) {
      // A device that came without type and data takes the first datum of the chosen type, with no
      // flag for it. One with a type but no data stays at -1.
      for (int j = 1; j <= datas && chosenData < 0; ++j)
        if (c.datas[j - 1].valid && c.datas[j - 1].owner == chosen) chosenData = j;
    }
  }
  *type = chosen;
  *data = chosenData;
  // Without a row only *type, *data and the device are changed, and no manual target is looked at.
  BlockDeviceRow* row = RowOf(device, contained);
  if (!row) return 0;
  row->automaticFlags = static_cast<uint8_t>(flags);
  row->kind = static_cast<uint8_t>(kind);
  row->automaticType = static_cast<int16_t>(chosen);
  row->automaticData = static_cast<int16_t>(chosenData);
  row->manualState = 0;

  // The manual target, tested on the stored parts.
  const int m = row->manualType;
  if (m < 1) {
    row->manualFlags &= 1;
    return 0;
  }
  // Bit 1 switches the manual target off: the other bits are dropped and the automatic result
  // stands.
  if (row->manualFlags & 1) {
    row->manualFlags = 1;
    row->manualState = 1;
    return 0;
  }
  std::vector<DevicePartRecord> adapted;
  const int adaptedParts = work.symbolPartCount, adaptedPoints = work.terminalPointCount;
  if (chosen > 0) {
    // Keeps the parts as the automatic type arranged them, for the case that the manual type does
    // not fit, and puts the block's own parts back for its test.
    adapted.assign(common::CurrentParts().parts, common::CurrentParts().parts + DEVICE_SYMBOL_PARTS);
    std::copy(own.begin(), own.end(), common::CurrentParts().parts);
  }
  int manualParts = 0, manualPoints = 0;
  const bool fits = m <= types && c.types[m - 1].valid && TypeFits(m, own, &manualParts, &manualPoints);
  if (!fits) {
    // TypeFits has left the block's own parts behind; the device has to go back to the automatic
    // type's parts, which *type still names. Without an automatic type the own parts are right.
    std::copy((adapted.empty() ? own : adapted).begin(), (adapted.empty() ? own : adapted).end(),
              common::CurrentParts().parts);
    work.symbolPartCount = static_cast<int16_t>(adaptedParts);
    work.terminalPointCount = static_cast<int16_t>(adaptedPoints);
    row->manualFlags = 0;
    row->manualState = 5;
    return 0;
  }
  work.symbolPartCount = static_cast<int16_t>(manualParts);
  work.terminalPointCount = static_cast<int16_t>(manualPoints);
  int manualFlags = 8;
  // Here 0x40 means that the manual type is the automatic one; otherwise *type still has to be
  // changed.
  if (m == chosen) manualFlags |= 0x40;
  else *type = m;
  if (strncmp(c.types[m - 1].name, storedName, 37) == 0) manualFlags |= 0x20;
  else if (Contains(c.types[m - 1].name, storedName)) manualFlags |= 0x10;
  // 3 contains the 2 that marks the manual target as in effect; the states 1 and 5 do not.
  row->manualState = 3;
  int manualData = row->manualData;
  if (manualData >= 1) CheckDataOfDeviceType(m, &manualData);
  if (manualData >= 1) {
    manualFlags |= 4;
    if (NominalValuesEqual(c.datas[manualData - 1].name, storedValues)) manualFlags |= 2;
    *data = manualData;
    // Takes the automatic result out of effect: kind 3 becomes 1.
    row->kind &= static_cast<uint8_t>(~2);
  }
  row->manualFlags = static_cast<uint8_t>(manualFlags);
  return 0;
}

namespace {

// The frame of a symbol of the list when its frame is used, else the default frame.
SymbolFrameRecord FrameOfListSymbol(int symbol, char* name, size_t nameSize) {
  // InitDefaultSymbolFrame leaves its frame in the shared work record, so it is copied at once. It
  // is the result for a number outside the list, an invalid symbol or an unused frame.
  InitDefaultSymbolFrame();
  SymbolFrameRecord frame = common::FrameWorkRecord();
  const RedirectCatalog& c = Catalog();
  if (name) snprintf(name, nameSize, "?");
  if (symbol >= 1 && symbol <= static_cast<int>(c.symbols.size())) {
    const RedirectSymbolEntry& e = c.symbols[symbol - 1];
    // The precision limits the read to the field, in case the name has no closing zero.
    if (name) snprintf(name, nameSize, "%.*s", static_cast<int>(sizeof e.name), e.name);
    const int f = e.valid ? UsedFrame(e.frame) : -1;
    if (f >= 0) frame = c.frames[f].frame;
  }
  return frame;
}

BlockDeviceEntry* DeviceAt(int device) {
  const BlockDataRecords& d = BlockData();
  return d.devices && device >= 0 && device < d.devices->count ? d.devices->entries[device] : nullptr;
}

}  // namespace

// Writes into the device's second part table. With a symbol list the symbol number comes from that
// same table; without one it comes from the first table and the frame is loaded from the symbol
// unit.
void ApplyFrameToPart(int device, int part, int rotation) {
  BlockDeviceEntry* e = DeviceAt(device);
  if (!e || part < 0 || part >= DEVICE_SYMBOL_PARTS) return;
  DevicePartRecord& p = e->parts[1].parts[part];
  SymbolFrameRecord frame;
  if (!Catalog().symbols.empty()) {
    frame = FrameOfListSymbol(p.symbolNumber, nullptr, 0);
  } else {
    LoadSymbolFrame(common::kCircuitSymbolUnit, e->parts[0].parts[part].symbolNumber);
    frame = common::FrameWorkRecord();
  }
  PlaceFrameIntoPart(frame, rotation, p);
}

// Works on the first part table. A symbol outside the list gets the name "?" and the default
// frame. The connection text uses the terminal count the part has after the frame is placed.
void SetPartSymbol(int device, int part, int symbol, int rotation) {
  BlockDeviceEntry* e = DeviceAt(device);
  if (!e || part < 0 || part >= DEVICE_SYMBOL_PARTS) return;
  char name[40];
  const SymbolFrameRecord frame = FrameOfListSymbol(symbol, name, sizeof name);
  DevicePartRecord& p = e->parts[0].parts[part];
  p.symbolNumber = static_cast<int16_t>(symbol);
  // Keeps the stored rotation within 0 to 3: 5 becomes 1.
  p.rotation = static_cast<int16_t>(rotation & 3);
  PlaceFrameIntoPart(frame, rotation, p);
  // The part's text: the name (8 characters), then its connections numbered from (part + 1) x 10.
  std::string text(name, strnlen(name, 8));
  // Part 2 with the name "K1" and three terminals gives "K1,30,31,32".
  for (int k = 0; k < p.terminalCount; ++k) text += "," + std::to_string((part + 1) * 10 + k);
  memset(p.connectionList, 0, sizeof p.connectionList);
  // A text too long for the field is cut one byte short, so the cleared last byte ends it.
  memcpy(p.connectionList, text.data(), std::min(text.size(), sizeof p.connectionList - 1));
}

// The single values are given out for every existing row, even when the result is false; *flags is
// written only with true.
bool GetDeviceRowRedirectState(int row, int* flags, int* automaticFlags, int* manualFlags, int* kind, int* manualState) {
  const RedirectCatalog& c = Catalog();
  if (row < 0 || row >= static_cast<int>(c.rows.size())) return false;
  const BlockDeviceRow& r = c.rows[row];
  if (automaticFlags) *automaticFlags = r.automaticFlags;
  if (manualFlags) *manualFlags = r.manualFlags;
  if (kind) *kind = r.kind;
  if (manualState) *manualState = r.manualState;
  if (r.kind == 0 && r.manualState == 0) return false;
  int effective = 0;
  // The manual target goes first when its state contains 2, which is so for 3 but not for 1 or 5.
  // After that a kind of 3 gives the automatic flags.
  if (r.manualState & 2) effective = r.manualFlags;
  else if (r.kind & 2) effective = r.automaticFlags;
  else return false;
  if (flags) *flags = effective;
  return true;
}

}  // namespace schemora
