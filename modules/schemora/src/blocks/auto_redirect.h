// The automatic choice of a loaded block's targets in this installation's master data, and which
// target is in effect: the circuit symbols of the block by the fit of their frames (the symbol of
// the same number and name, of the same name, of the same number, of a frame of the same name, of
// any fitting frame), the nominal data of a device type, the box connection points of a type, and
// the state of a device row. Every search runs over the redirection catalogue in memory.
#pragma once

#include <stdint.h>

namespace schemora {

// Fit levels of a block symbol against a frame.
constexpr int kFitNone = 0, kFitBoxes = 4, kFitCount = 6, kFitFull = 14;
// Flags of a symbol's automatic target beside its level.
constexpr int kFoundByName = 0x10, kFoundByNumber = 0x20, kCertifiedKept = 0x80;

// The fit of block symbol entry `symbol` (0-based) against frame list entry `frame` (0-based).
int CompareSymbolWithFrame(int symbol, int frame);
// The manual (remembered) and automatic targets of every used symbol of the block's table.
void ResolveSymbolRedirections();
// The target in effect of block symbol entry `symbol`: true when it is redirected (target and
// flags set); false with the symbol's own number. The states are those the symbol dialog shows.
bool GetEffectiveSymbolTarget(int symbol, int* target, int* flags, int* automaticState, int* manualState);
// A symbol number 1..4096 replaced by its target in effect: 1 when replaced, else 0.
int RedirectPartSymbol(int* symbol);

// Whether the nominal values of two nominal data names are equal (at most three values of at
// most 20 characters; a value beginning with "?" counts as empty).
bool NominalValuesEqual(const char* a, const char* b);
// 0; the data number stays when it is within the nominal data list and its entry is not valid or
// owned by the type, else it becomes -1.
int CheckDataOfDeviceType(int type, int* data);
// 0; the box connection points of the type into the current device's terminal points when the
// type has at least as many as the device uses (count set to the type's), else the type becomes -1.
int MatchBoxConnectPoints(int* type, int* count);
// The symbol parts of the current device paired with the items of the shared symbol connection
// point list (the parts below `usedParts` that have a symbol): 0 when every such part found an item
// of its symbol, the parts then moved to their items' positions and given the items' data; 1 when
// they do not fit (or the work copy cannot be taken), the parts unchanged.
int AssignTypePartsToDevice(int usedParts);
// 0; the type's symbol connection points assigned to the current device's parts (count set to the
// type's), else the type becomes -1.
int MatchSymbolConnectPoints(int* type, int* count);
// The target of a block device (row of device position `device`, `contained` -1 or the index of a
// device in a box device): on entry the stored type and data, on return the ones in effect; the row
// and the current device's records follow. 0, or 1 when the work copy cannot be taken.
int ResolveDeviceRedirection(int device, int contained, int* type, int* data, const char* storedTypeName,
                             const char* storedDataName);
// Part `part` of block device `device` (table position) given its symbol's frame geometry for the
// rotation: the redirected part table (ApplyFrameToPart), or the stored one set to symbol `symbol`
// with its text of the symbol's name and connection numbers from (part + 1) x 10 (SetPartSymbol).
void ApplyFrameToPart(int device, int part, int rotation);
void SetPartSymbol(int device, int part, int symbol, int rotation);
// The redirection state of device row `row`: false when it is not redirected.
bool GetDeviceRowRedirectState(int row, int* flags, int* automaticFlags, int* manualFlags, int* kind, int* manualState);

}  // namespace schemora
