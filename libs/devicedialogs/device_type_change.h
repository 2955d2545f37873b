// A device's type taken away: the device made typeless, its parts kept with their names and
// nominal data or with only their placements; and the match maps a type change fills.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/masterdata/connect_points.h"
#include "common/project/designation_tools.h"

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

// The "SymbolOrBox" setting of the project or the user (common/project/designation_tools.h).
using ::ReadSymbolOrBoxChoice;
// A type picked in the selection library and what was read of it (the type's lists are the
// module's connection point lists).
struct ChosenType {
  int32_t type = -1;
  int32_t nominal = -1;
  uint8_t record[34] = {};  // the terminal-type flag, then the maker identity of the type's store
  char typeName[37] = {};
  char nominalText[64] = {};
  char labels[3][21] = {};
  uint8_t useMode = 0;
  int terminalProperty = 0;
};
// How a type of both kinds of parts is read: the first choice (the use-mode byte, then the forced
// representation, then the question), a change (the use-mode byte, then what is placed, then the
// question) or a rebuild (the use-mode byte, the user's setting, the question).
enum TypeReadVariant { kFirstChoice, kChange, kRebuild };
// The device type picker over the designation code (3 characters) and a 33-byte maker identity,
// starting from t's type and nominal datum: 1 when a type above 0 was chosen.
int PickDeviceType(HWND owner, const char* code, const char* maker, ChosenType& t);
// The picked type's names and lists read from the store it was chosen in; `useMode` is the
// use-mode byte that decides first for a type of both kinds (bit 0 fixed, bit 1 symbol parts,
// bit 2 box parts). 0 read, 1 the operation ends (no store, the question cancelled).
int ReadChosenType(HWND owner, ChosenType& t, int variant, uint8_t forced, uint8_t useMode);
// A terminal point's name and description from a box list item; with the values, also its
// optical blocks and further values.
void CopyPointFromList(DeviceTerminalPoint& p, const BoxConnectPoint& item);
void CopyPointWithValuesFromList(DeviceTerminalPoint& p, const BoxConnectPoint& item);
// A symbol part's type data from a list item: symbol, connection count, caption, second text,
// the 16 connection names (at most nameChars characters) and the item's 98-byte block.
void CopyPartFromList(DevicePartRecord& p, const DeviceConnectPoint& item, int nameChars);

// The type of a device being entered chosen in the selection library: 1 done or declined after a
// message, 0 not done.
int SelectDeviceTypeFromMaster(HWND dialog, int requireCurrentSymbol, int unused, int checkPlaced);
// The type of the current device changed, its parts matched to the new type's: 1 changed, 0 not,
// 2 the comparison asked for another type.
int ChangeDeviceType(HWND dialog);
// The work records rebuilt from the dialog's chosen type (reset when it fails or is cancelled).
void LoadDeviceTypeIntoWorkRecord(HWND dialog);

}  // namespace schemora
