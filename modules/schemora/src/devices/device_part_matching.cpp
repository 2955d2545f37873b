// The placed parts of a device matched to the symbol parts of a new type (see
// type_change_questions.h).
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "type_change_check.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {

namespace {

constexpr int kTooFewPoints = 125;
constexpr int kRefused = 124;
constexpr int kLastPlain = 2048;
constexpr int kSymbolLevel = 1;
constexpr int kCheckMode = 1, kReviewMode = 0;

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// The plain symbol's certified equivalent (value + 2048), 0 when it has none; -1 when its value
// pair cannot be read. Each symbol is read once.
int Equivalent(int symbol) {
  if (symbol < 1 || symbol > kLastPlain) return 0;
  PartMatchMaps& m = PartMatches();
  if (!m.symbolEquivalenceRead[symbol - 1]) {
    int32_t linked = 0;
    int16_t value = 0;
    if (ReadSymbolValuePair(common::kCircuitSymbolUnit, kSymbolLevel, symbol, &linked, &value) != 0) return -1;
    m.symbolEquivalenceRead[symbol - 1] = 1;
    m.symbolEquivalence[symbol - 1] = static_cast<int16_t>(linked > 0 ? linked : 0);
  }
  const int v = m.symbolEquivalence[symbol - 1];
  return v > 0 ? v + kLastPlain : 0;
}

// 1 when the symbols match, 0 when not, -1 on a read failure. Plain symbols are 1..2048 on both
// sides and in every pass (2048 is the plan's own last symbol, never a certified one).
int SymbolsMatch(int oldSymbol, int newSymbol) {
  if (oldSymbol == newSymbol) return 1;
  const bool oldPlain = oldSymbol >= 1 && oldSymbol <= kLastPlain, newPlain = newSymbol >= 1 && newSymbol <= kLastPlain;
  if (oldPlain == newPlain || oldSymbol < 1 || newSymbol < 1) return 0;
  const int e = Equivalent(oldPlain ? oldSymbol : newSymbol);
  if (e < 0) return -1;
  return e == (oldPlain ? newSymbol : oldSymbol) ? 1 : 0;
}

bool NamesAgree(const DevicePartRecord& old, const DeviceConnectPoint& item) {
  const int n = Clamp(old.terminalCount, DEVICE_PART_TERMINALS);
  for (int k = 0; k < n; ++k)
    if (strncmp(old.terminals[k].name, item.points[k].name, 9) != 0) return false;
  return true;
}

void Take(int i, int j) {
  PartMatchMaps& m = PartMatches();
  m.open[i] = -1;
  m.oldToNew[i] = static_cast<int16_t>(j);
  m.newToOld[j] = static_cast<int16_t>(i);
  m.taken[j] = m.symbolKey[i];
  m.matchKind[i] = 0;
}

}  // namespace

namespace {

// One run of the matching; *again set when the check dialog asks for the matching to start again
// (its type-change options were changed).
int MatchOnce(HWND dialog, bool* again) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DevicePartRecord* parts = common::CurrentParts().parts;
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  const int items = Clamp(list.count, DEVICE_CONNECT_POINTS_MAX);
  const int count = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  int32_t mode = 0;
  ExchangeUserIniFlag("DeviceTypeChange", "Connects", '+', &mode, 0, 0x2);
  const bool connects = (mode & 0x2) != 0;
  // A terminal point assigned past the new type's box connection points cannot be kept.
  int lastAssigned = -1;
  for (int j = 0; j < Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS); ++j)
    if (common::CurrentBoxes().points[j].ownerBox > 0) lastAssigned = j;
  if (lastAssigned >= 0 && lastAssigned >= Clamp(common::BoxConnectPoints().count, BOX_CONNECT_POINTS_MAX)) {
    if (dialog) StrovanBoxQuestion(dialog, Resources(), kTooFewPoints, "", 16, 0);
    return kTooFewPoints;
  }
  PartMatchMaps& m = PartMatches();
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
    m.open[i] = m.symbolKey[i] = m.oldToNew[i] = m.newToOld[i] = m.taken[i] = -1, m.matchKind[i] = 0;
  for (int i = 0; i < count; ++i) {
    m.open[i] = static_cast<int16_t>(static_cast<int8_t>(parts[i].state & 0xff));
    if (parts[i].state == 2) m.symbolKey[i] = parts[i].symbolNumber;
  }
  auto placedOpen = [&](int i) { return parts[i].state == 2 && m.open[i] != -1; };
  // Passes: by symbol and connection names, by position, by first fit.
  for (int pass = connects ? 0 : 1; pass < 3; ++pass) {
    for (int i = 0; i < count; ++i) {
      if (!placedOpen(i)) continue;
      if (pass == 1) {
        if (i >= items || m.taken[i] != -1) continue;
        const int r = SymbolsMatch(parts[i].symbolNumber, list.items[i].symbol_number);
        if (r < 0) return 1;
        if (r) Take(i, i);
        continue;
      }
      for (int j = 0; j < items; ++j) {
        if (m.taken[j] != -1) continue;
        const int r = SymbolsMatch(parts[i].symbolNumber, list.items[j].symbol_number);
        if (r < 0) return 1;
        if (!r || (pass == 0 && !NamesAgree(parts[i], list.items[j]))) continue;
        Take(i, j);
        break;
      }
    }
  }
  bool unmatched = false, reordered = false;
  for (int i = 0; i < count; ++i) {
    if (placedOpen(i)) unmatched = true;
    if (m.oldToNew[i] >= 0 && m.oldToNew[i] != i) reordered = true;
  }
  if (!unmatched && !reordered) return 0;
  if (!dialog) return unmatched ? kRefused : 0;
  if (CheckDeviceTypeChange(dialog, unmatched ? kCheckMode : kReviewMode) == 0) return 0;
  *again = TypeChangeMarks().optionsChanged != 0;
  return kRefused;
}

}  // namespace

int MatchDeviceSymbolsToNewType(HWND dialog) {
  for (;;) {
    bool again = false;
    const int result = MatchOnce(dialog, &again);
    if (!again) return result;
  }
}

}  // namespace schemora
