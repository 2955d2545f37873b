// How the module that carries the circuit settings dialogs runs them. The circuit module and the
// settings module carry the same sources and differ only in what their description says; each
// names its own at its start, before a dialog runs.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace circuitsettings {

// A connection-point choice as the terminal choice box takes and gives it: kind 0 junction point,
// 1 screw point, n + 2 terminal of strip-list entry n; kind -1 going in: the box's own last choice.
struct TerminalSlotChoice {
  int32_t kind = -1;
  int32_t stripNumber = 0;
  int32_t options = 0x201;
};

// The User.ini switches of the circuit plan settings, in the order the carrier keeps them.
enum CircuitUserSwitch { kCableModeSwitch, kCableSignWithinPlaceSwitch, kAnimateCursorSwitch, kBoxConnectSwitch };

// What "SetAramTervBox" opens beside itself, each behind its button.
enum CircuitNeighbourDialog { kToolTipLook = 1614, kSymbolOrBox = 32106, kTypeChangeMode = 32107, kPotentialSigns = 32110 };

// The longest texts a carrier's display buffers hold for the slot displays: the five construction
// states (new, existing, used, demolish, replace) and the strip text; a longer text is cut.
struct CircuitDisplayTextLimits {
  int state[5];
  int strip;
};

struct CircuitSettingsCarrier {
  // The dialogs centre themselves over the host's window (the circuit module); otherwise they stay
  // where their templates put them over their owner (the settings module's hub).
  bool centreOverHost;
  // The carrier's in-memory value of a User.ini switch, which the dialog edits and Cancel puts back.
  int& (*userSwitch)(CircuitUserSwitch which);
  // The terminal choice box over owner from *choice: 1 after OK with *choice the chosen one, else 0.
  // The box leaves no choice of its own behind, accepted or not.
  int (*chooseTerminal)(HWND owner, TerminalSlotChoice* choice);
  // Runs the neighbour dialog over owner; its result.
  int (*runNeighbour)(CircuitNeighbourDialog which, HWND owner);
  // The carrier's display text limits; none: the texts whole.
  const CircuitDisplayTextLimits* textLimits = nullptr;
};

// The circuit module's description, which holds until a carrier names another (its services are
// named by the module at its start).
constexpr CircuitSettingsCarrier kCircuitModuleCarrier = {true, nullptr, nullptr, nullptr};

// The carrying module's description from now on.
void SetCircuitSettingsCarrier(const CircuitSettingsCarrier& carrier);
const CircuitSettingsCarrier& CurrentCircuitSettingsCarrier();

// At a dialog's opening: centres it over the host's main window where the carrier asks for it.
void CentreOverHostWhereTheCarrierDoes(HWND dialog);

}  // namespace circuitsettings
