// A device's type taken away: the device made typeless, its parts kept with their names and
// nominal data or with only their placements; and the match maps a type change fills.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

constexpr int kSymbolEquivalenceEntries = 2048;

// How the parts of the old type are matched to the new type's (per part index, -1 none).
struct PartMatchMaps {
  int16_t open[DEVICE_SYMBOL_PARTS];
  int16_t symbolKey[DEVICE_SYMBOL_PARTS];
  int16_t taken[DEVICE_SYMBOL_PARTS];
  int16_t newToOld[DEVICE_SYMBOL_PARTS];
  int16_t oldToNew[DEVICE_SYMBOL_PARTS];
  int16_t matchKind[DEVICE_SYMBOL_PARTS];
  int16_t symbolEquivalence[kSymbolEquivalenceEntries];  // the symbols' value pairs, cached
};
PartMatchMaps& PartMatches();

// "Típus nélkül": the type name of a typeless device.
extern const char kTypelessName[];

// 0 done; 1 declined (a typeless device, Cancel in the question, no memory).
int MakeDeviceTypeless(HWND dialog);

}  // namespace schemora
