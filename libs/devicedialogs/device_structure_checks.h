// Small operations on the current device that the device dialogs share: whether the working lists
// differ from the stored tables, which sub-device a device-wide index belongs to, whether the
// selected sub-device has anything placed, and the device moved to the place and panel its placed
// parts agree on.
#pragma once

#include <windows.h>

namespace schemora {

// The attribute dialog's chosen attribute levels ("?" not chosen, empty to be reset) and their
// value texts.
struct AttributeLevelChoice {
  char levels[3][21] = {"?", "?", "?"};
  char values[3][21] = {};
};
AttributeLevelChoice& AttributeLevels();
// Levels after an unchosen one are reset to "?" and their values emptied (each shown in its
// control when it changed); the controls of the levels enabled by how many are chosen in a row.
// The number of chosen levels.
int UpdateAttributeLevelControls(HWND dialog);

// 1 when the first n records of the working list differ from the table's (n = the record's
// symbol-part or terminal-point count), else 0.
int SymbolPartsChanged();
int TerminalPointsChanged();
// Kind 0 symbol parts, kind 1 terminal points. 1 with the slot in *slot when a sub-device owns the
// index (-2 for a terminal point of the device itself); 0 otherwise (the slot is left as it is for
// the device's own symbol parts and while no slot is in use, -1 after all 48 slots).
int FindSubDeviceOfIndex(int index, int kind, int* slot);
// 1 when there is no sub-device or the selected one's backup images hold neither a placed symbol
// part nor a terminal point on a box part.
int SubDeviceHasNothingPlaced();
// 1 when the placed parts all lie at one other place and panel: the device and its designation
// group item moved there. 0 and nothing changed otherwise.
int UpdateDevicePlaceFromParts(int device);

}  // namespace schemora
