// What the device-dialog services take from the module that carries them: the host records and the
// resource library as the module framework keeps them, and the few steps in which the carrying
// modules differ (the help file, the redraw of changed parts, the symbol-or-box decision, the part
// matching of a type change). Each carrying module defines CarrierDeviceDialogHooks(); a hook left
// null does what its comment says.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;
struct PlanStateRecord;

namespace schemora {

HINSTANCE DialogResources();
HWND DialogMainWindow();
ApplDllVezMu* DialogHost();
Ond* DialogOnd();
PlanStateRecord* DialogPlanState();

struct DeviceDialogHooks {
  // The help topic of a device dialog in the module's help file (null: no help).
  void (*openHelp)(HWND dialog, int topic);
  // The parts marked changed redrawn on the current page after a store (null: nothing drawn).
  void (*redrawChangedParts)();
  // 6 symbol parts, 7 box parts, 2 cancelled, for a type that offers both (null: symbol parts).
  int (*chooseSymbolOrBox)(HWND owner);
  // A type change: the new type noted for its comparison (null: nothing noted), then the placed
  // parts matched to it (0 the change goes ahead, above 0 refused; null: goes ahead).
  void (*noteNewType)(int type, const char* name, const char* nominalText, const char labels[3][21]);
  int (*matchPartsToNewType)(HWND dialog);
  // The typeless settings' structure dialogs of the symbol parts and of the box terminal points
  // (above 0 when something changed; null: the module has none), and the module's windows that
  // list the parts or points renewed after they changed (null: none).
  int (*showSymbolStructure)(HWND owner);
  int (*showBoxStructure)(HWND owner);
  void (*refreshPartLists)(bool parts, bool points);
};
// Defined by the carrying module.
const DeviceDialogHooks& CarrierDeviceDialogHooks();

void OpenDeviceDialogHelp(HWND dialog, int topic);
void RedrawDeviceDialogParts();
int ChooseSymbolOrBoxParts(HWND owner);
void NoteNewDeviceType(int type, const char* name, const char* nominalText, const char labels[3][21]);
int MatchPartsToNewDeviceType(HWND dialog);
int ShowTypelessSymbolStructure(HWND owner);
int ShowTypelessBoxStructure(HWND owner);
void RefreshTypelessPartLists(bool parts, bool points);

}  // namespace schemora
