// How the module that carries the circuit settings dialogs runs them. The circuit module and the
// settings module carry the same sources and differ only in what their description says; each
// names its own at its start, before a dialog runs.
#pragma once

#include <windows.h>

namespace circuitsettings {

struct CircuitSettingsCarrier {
  // The dialogs centre themselves over the host's window (the circuit module); otherwise they stay
  // where their templates put them over their owner (the settings module's hub).
  bool centreOverHost;
};

// The circuit module's description, which holds until a carrier names another.
constexpr CircuitSettingsCarrier kCircuitModuleCarrier = {true};
// The settings module's description.
constexpr CircuitSettingsCarrier kSettingsModuleCarrier = {false};

// The carrying module's description from now on.
void SetCircuitSettingsCarrier(const CircuitSettingsCarrier& carrier);
const CircuitSettingsCarrier& CurrentCircuitSettingsCarrier();

// At a dialog's opening: centres it over the host's main window where the carrier asks for it.
void CentreOverHostWhereTheCarrierDoes(HWND dialog);

}  // namespace circuitsettings
