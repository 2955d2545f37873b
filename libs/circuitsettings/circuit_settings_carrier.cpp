// The carrying module's description of the circuit settings dialogs (see circuit_settings_carrier.h).
#include "libs/circuitsettings/circuit_settings_carrier.h"

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace circuitsettings {

namespace {

// One function-local copy backs both the setter and the getter, so a description set later also
// shows through a reference handed out earlier; until then it holds the circuit module's values,
// whose service pointers are null.
CircuitSettingsCarrier& TheCircuitSettingsCarrier() {
  static CircuitSettingsCarrier carrier = kCircuitModuleCarrier;
  return carrier;
}

}  // namespace

void SetCircuitSettingsCarrier(const CircuitSettingsCarrier& carrier) { TheCircuitSettingsCarrier() = carrier; }
const CircuitSettingsCarrier& CurrentCircuitSettingsCarrier() { return TheCircuitSettingsCarrier(); }

void CentreOverHostWhereTheCarrierDoes(HWND dialog) {
  if (!TheCircuitSettingsCarrier().centreOverHost) return;
  // Without a host there is no owner window to centre over, and null is passed.
  const ApplDllVezMu* host = common::Module().host;
  DialogBoxKozepre(host ? host->main_window : nullptr, dialog);
}

}  // namespace circuitsettings
