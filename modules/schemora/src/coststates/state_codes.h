// The settings the construction-state dialogs share for the module's lifetime, kept in "User.ini"
// sections [AparatListKod] and [AparatTableMod] (the states themselves: frame/construction_states.h).
#pragma once

#include <stdint.h>

#include <windows.h>

#include "frame/construction_states.h"

namespace schemora {

constexpr int32_t kCostUnset = -16384;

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
