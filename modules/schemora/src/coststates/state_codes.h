// The construction states of devices, cables and terminals (the plan's cost codes): the five codes
// with their words, icons and colours, and the settings the three state dialogs share for the
// module's lifetime, kept in "User.ini" sections [AparatListKod] and [AparatTableMod].
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

// One unsigned byte per element: 0 new, 1 existing, 2 used, 3 demolish, 4 replace.
enum ConstructionState : uint8_t {
  kStateNew = 0,
  kStateExisting = 1,
  kStateUsed = 2,
  kStateDemolish = 3,
  kStateReplace = 4,
};
constexpr int kConstructionStates = 5;
constexpr int32_t kCostUnset = -16384;

struct ConstructionStateInfo {
  const char* keyPrefix;     // "New", "Old", "Used", "Bont", "Repl"
  int deviceWordId;          // central text of the device list's word
  int wordId;                // central text of the cable and terminal lists' word
  int choiceId;              // central text of the drop-down choice
  int iconX;                 // x of the state's icon in "SorLec"
  COLORREF colour;           // default row colour
  int32_t show;              // default show flag
  int32_t paint;             // default paint flag
  int showControl;           // the check boxes and the colour button of the state
  int paintControl;
  int colourControl;
};
extern const ConstructionStateInfo kConstructionStateTable[kConstructionStates];
constexpr int kCostIconWidth = 18;
constexpr int kUnknownStateIconX = 3;

// True for a value 0..4.
inline bool IsConstructionState(int value) { return value >= 0 && value < kConstructionStates; }
// The list word of a state ("" for state 0 in the current-state column is the caller's rule);
// devices use their own word for state 0. A value outside 0..4 has no word.
const char* ConstructionStateWord(int state, bool deviceList);
// The drop-down text of a state.
const char* ConstructionStateChoice(int state);
// The icon's x in "SorLec"; 3 for a value outside 0..4.
int ConstructionStateIconX(int state);

// The point and size of one dialog (-16384 unset).
struct CostDialogPlace {
  int32_t pointX = kCostUnset, pointY = kCostUnset, sizeX = kCostUnset, sizeY = kCostUnset;
};
enum CostDialogKind { kCostDevices = 0, kCostCables = 1, kCostTerminals = 2 };

struct CostCodeSettings {
  CostDialogPlace places[3];   // devices (Ap-), cables (Kab-), terminals (Term-)
  int32_t chosen = 1;          // "NewKod"
  int32_t show[kConstructionStates] = {1, 1, 1, 1, 1};
  int32_t paint[kConstructionStates] = {1, 0, 1, 1, 1};
  int32_t colour[kConstructionStates] = {0xDAFAFE, 0xB6E8EA, 0xFEFEE6, 0x96D2B8, 0x96B6FA};
  int32_t terminalNo = 1;      // list inactive terminal positions
  // Not stored: the scopes.
  int32_t deviceScope = 0;     // 0 all, 1 designation group, 2 mounting place
  int32_t cablePlaceScope = 0, cableInside = 1, cableOutside = 1, cableFieldScope = 0, cableField = 0;
  int32_t terminalScope = 1;
};

struct CostCodeState {
  bool loaded = false;         // read once after the module was loaded
  CostCodeSettings now;
  CostCodeSettings stored;     // as read or last written: a key is written only when it changed
};
// Starts afresh with each load of the module.
CostCodeState& CostCodes();

// Defaults, then every stored item, clamped into its range; once per module load (again after
// ResetCostCodeSettings).
void LoadCostCodeSettings();
// Writes every item that differs from what was read or last written.
void SaveCostCodeSettings();
void ResetCostCodeSettings();

}  // namespace schemora
