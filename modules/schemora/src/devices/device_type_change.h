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
  // The plain symbols' certified equivalents (value pair's first value, 0 none) once read.
  int16_t symbolEquivalence[kSymbolEquivalenceEntries];
  uint8_t symbolEquivalenceRead[kSymbolEquivalenceEntries];
};
PartMatchMaps& PartMatches();

// "Típus nélkül": the type name of a typeless device.
extern const char kTypelessName[];

// 0 done; 1 declined (a typeless device, Cancel in the question, no memory).
int MakeDeviceTypeless(HWND dialog);

// The "SymbolOrBox" setting 0 (the project's) or 1 (the user's): bit 0 fixed, bit 1 symbol parts,
// bit 2 box parts.
int ReadSymbolOrBoxChoice(int which);
// 6 symbol parts, 7 box parts, 2 cancelled: a fixed setting decides, else the question
// "OnlySymbolBoxPartUsedBox" over the owner (without an owner the user's setting).
int AskSymbolOrBoxParts(HWND owner);
INT_PTR CALLBACK OnlySymbolBoxPartUsedBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The placed parts of the current device matched to the new type's symbol parts (the device
// store's symbol list just read): 0 the change may go ahead, 124 refused (parts unmatched or
// reordered and not accepted), 125 a terminal point past the new type's box points, 1 a symbol's
// value pair unreadable. The maps hold the match.
int MatchDeviceSymbolsToNewType(HWND dialog);
// The comparison of old and new parts (mode 1 check, 0 review): 0 accepted, else refused.
int CheckDeviceTypeChange(HWND dialog, int mode);

// The type of a device being entered chosen in the selection library: 1 done or declined after a
// message, 0 not done.
int SelectDeviceTypeFromMaster(HWND dialog, int requireCurrentSymbol, int unused, int checkPlaced);
// The type of the current device changed, its parts matched to the new type's: 1 changed, 0 not,
// 2 the comparison asked for another type.
int ChangeDeviceType(HWND dialog);
// The work records rebuilt from the dialog's chosen type (reset when it fails or is cancelled).
void LoadDeviceTypeIntoWorkRecord(HWND dialog);

}  // namespace schemora
