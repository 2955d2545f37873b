// The automatic redirection of a loaded block (see auto_redirect.h).
#include "auto_redirect.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "blocks/block_data.h"
#include "blocks/redirect_catalog.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"

namespace schemora {
namespace {

constexpr int kOwnSymbols = 2048;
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

bool SameName(const char* a, const char* b) { return strncmp(a, b, 36) == 0; }

// The automatic target of block symbol i (own number i + 1) and its flags.
void ChooseAutomaticSymbol(int i, BlockSymbolEntry& e) {
  const RedirectCatalog& c = Catalog();
  const int list = static_cast<int>(c.symbols.size());
  e.automaticTarget = 0;
  e.automaticFlags = 0;
  auto take = [&e](int position, int flags) {
    e.automaticTarget = static_cast<int16_t>(position + 1);
    e.automaticFlags = static_cast<uint8_t>(flags);
  };
  // The level of a list symbol: its used frame compared with the block symbol; -1 without one.
  auto level = [&](int k) {
    const int f = UsedFrame(c.symbols[k].frame);
    return f < 0 ? -1 : CompareSymbolWithFrame(i, f);
  };
  // a. The symbol of the same number and name.
  if (i < list && c.symbols[i].valid && SameName(c.symbols[i].name, e.name) && level(i) == kFitFull)
    return take(i, kFitFull | kFoundByName | kFoundByNumber);
  // b. The first symbol of the same name (only that one).
  for (int k = 0; k < list; ++k)
    if (c.symbols[k].valid && SameName(c.symbols[k].name, e.name)) {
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
    if (named < 0 && SameName(c.frames[f].name, e.frameName)) named = static_cast<int>(f);
  }
  const int namedLevel = named >= 0 ? levels[named] : -1;
  // d. The frame of the same name, fitting fully.
  if (namedLevel == kFitFull) {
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
      if (levels[f] < 0 || (levels[f] & bits) != bits) continue;
      const int taken = namedLevel >= 0 && (namedLevel & bits) == bits ? named : static_cast<int>(f);
      const int k = FirstSymbolWithFrame(taken);
      if (k >= 0) return take(k, levels[f]);
    }
}

}  // namespace

int CompareSymbolWithFrame(int symbol, int frame) {
  const BlockSymbolEntry* e = BlockSymbol(symbol);
  const RedirectCatalog& c = Catalog();
  if (!e || e->frameNumber < 1 || frame < 0 || frame >= static_cast<int>(c.frames.size())) return kFitNone;
  const SymbolFrameRecord& r = c.frames[frame].frame;
  for (int turn = 0; turn < 4; ++turn) {
    if (!e->rotationUsed[turn]) continue;
    const float box[4] = {r.frame.left[turn], r.frame.lower[turn], r.frame.right[turn], r.frame.upper[turn]};
    for (int k = 0; k < 4; ++k)
      if (!SameTruncated(e->frame[turn][k], box[k])) return kFitNone;
  }
  if (e->pointCount != r.connectPointCount) return kFitBoxes;
  const int points = std::clamp<int>(e->pointCount, 0, kBlockSymbolPoints);
  for (int turn = 0; turn < 4; ++turn) {
    if (!e->rotationUsed[turn]) continue;
    for (int p = 0; p < points; ++p) {
      bool found = false;
      for (int q = 0; q < points && !found; ++q)
        found = SameTruncated(e->points[turn][p][0], r.connectPoints[q].position[turn][0]) &&
                SameTruncated(e->points[turn][p][1], r.connectPoints[q].position[turn][1]);
      if (!found) return kFitCount;
    }
  }
  return kFitFull;
}

void ResolveSymbolRedirections() {
  const BlockDataRecords& d = BlockData();
  if (!d.symbols || !d.symbols->used) return;
  const RedirectCatalog& c = Catalog();
  for (int i = 0; i < kBlockSymbols; ++i) {
    BlockSymbolEntry& e = d.symbols->entries[i];
    if (!e.inUse) continue;
    if (i >= kOwnSymbols) {
      // A certified symbol keeps itself.
      e.automaticFlags = kCertifiedKept;
      e.automaticTarget = static_cast<int16_t>(i + 1);
      continue;
    }
    e.manualFlags = 0;
    if (i < static_cast<int>(c.symbols.size())) {
      const int r = c.symbols[i].target;
      if (r >= 1 && r <= static_cast<int>(c.symbols.size())) {
        e.manualTarget = static_cast<int16_t>(r);
        const int f = UsedFrame(c.symbols[r - 1].frame);
        if (f >= 0) e.manualFlags = static_cast<uint8_t>(CompareSymbolWithFrame(i, f));
      }
    }
    ChooseAutomaticSymbol(i, e);
  }
}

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
    if (va[k][0] == '?') va[k][0] = 0;
    if (vb[k][0] == '?') vb[k][0] = 0;
    if (strcmp(va[k], vb[k]) != 0) return false;
  }
  return true;
}

int CheckDataOfDeviceType(int type, int* data) {
  const RedirectCatalog& c = Catalog();
  if (!data) return 0;
  const int n = *data;
  if (n < 1 || n > static_cast<int>(c.datas.size()) || (c.datas[n - 1].valid && c.datas[n - 1].owner != type)) *data = -1;
  return 0;
}

int MatchBoxConnectPoints(int* type, int* count) {
  LoadBoxConnectPointsOfType(*type);
  const BoxConnectPointList& list = common::BoxConnectPoints();
  const int used = std::clamp<int>(common::CurrentDevice().terminalPointCount, 0, DEVICE_TERMINAL_POINTS);
  if (list.count < used) {
    *type = -1;
    return 0;
  }
  *count = list.count;
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  for (int n = 0; n < list.count && n < DEVICE_TERMINAL_POINTS; ++n) {
    const BoxConnectPoint& item = list.items[n];
    DeviceTerminalPoint& p = points[n];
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
  if (r.manualState & 2) effective = r.manualFlags;
  else if (r.kind & 2) effective = r.automaticFlags;
  else return false;
  if (flags) *flags = effective;
  return true;
}

}  // namespace schemora
