// The circuit module's plan settings from the hub (see hosted_settings.h): the dialog of
// libs/circuitsettings/ on this module's own services, which read the User.ini switches (the two
// cable switches once per module load, the others at each opening), run the terminal choice with
// the strip list editing, the potential sign settings and the small settings dialogs beside it.
#include "hosted/hosted_settings.h"

#include "common/base/user_ini.h"
#include "common/project/plan_data_segments.h"
#include "core/settings_project.h"
#include "core/setvane_state.h"
#include "libs/circuitsettings/circuit_plan_settings.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "libs/circuitsettings/potential_sign_settings.h"
#include "libs/circuitsettings/small_settings_dialogs.h"
#include "libs/circuitsettings/terminal_choice.h"

namespace setvane {

namespace {

struct HubUserSwitchKey {
  const char* section;
  const char* key;
};
constexpr HubUserSwitchKey kHubUserSwitchKeys[4] = {
    {"LogicalWireCable", "CableMode"},
    {"LogicalWireCable", "CableSignWithinPlace"},
    {"AnimateCursor", "IsAnimate"},
    {"BoxConnectMod", "IsBoxConnect"},
};

int& HubUserSwitch(circuitsettings::CircuitUserSwitch which) {
  const unsigned i = static_cast<unsigned>(which);
  return State().circuitSwitches[i < 4u ? i : 0u];
}

// "CableMode" and "CableSignWithinPlace" are read at the first opening after the module was
// loaded and kept for its life; "IsAnimate" and "IsBoxConnect" at every opening.
void ReadHubUserSwitches() {
  SetvaneState& s = State();
  for (int i = s.cableSwitchesRead ? 2 : 0; i < 4; ++i) {
    int32_t stored = 1, fallback = 1;
    ReadUserIniInt(kHubUserSwitchKeys[i].section, kHubUserSwitchKeys[i].key, &stored, &fallback, 0, 1);
    s.circuitSwitches[i] = stored;
  }
  s.cableSwitchesRead = true;
}

int HubNeighbour(circuitsettings::CircuitNeighbourDialog which, HWND owner) {
  switch (which) {
    case circuitsettings::kToolTipLook: return circuitsettings::ShowToolTipModeBox(owner);
    case circuitsettings::kSymbolOrBox: return circuitsettings::ShowSymbolBoxPartUsedBox(owner);
    case circuitsettings::kTypeChangeMode: return circuitsettings::ShowDeviceTypeChangeModeBox(owner);
    default: return circuitsettings::ShowPotencialSignSettings(owner);
  }
}

// The module's display buffers are shorter than the circuit module's: new 6, existing 10, used 14,
// demolish 12 and replace 18 characters, the strip text 5.
constexpr circuitsettings::CircuitDisplayTextLimits kHubDisplayTexts = {{6, 10, 14, 12, 18}, 5};
constexpr circuitsettings::CircuitSettingsCarrier kHubCarrier = {false, HubUserSwitch, circuitsettings::ChooseTerminalForSlot,
                                                                   HubNeighbour, &kHubDisplayTexts};

int RunCircuitSettingsDialog(HWND owner) {
  ReadHubUserSwitches();
  LoadTerminalStripList();
  return circuitsettings::ShowAramTervSettings(owner);
}

}  // namespace

int OpenCircuitSettings(HWND owner) { return RunProjectSettingsDialog(owner, RunCircuitSettingsDialog); }

void NameCircuitSettingsCarrier() { circuitsettings::SetCircuitSettingsCarrier(kHubCarrier); }

}  // namespace setvane
