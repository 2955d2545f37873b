// The circuit module's plan settings from the hub (see hosted_settings.h): the dialog of
// libs/circuitsettings/ on this module's own services, which read the User.ini switches afresh at
// each opening and answer "not built yet" for the dialogs the hub does not carry so far.
#include "hosted/hosted_settings.h"

#include "common/base/user_ini.h"
#include "common/project/plan_data_segments.h"
#include "core/settings_project.h"
#include "libs/circuitsettings/circuit_plan_settings.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "libs/dialogmodule/dialog_module.h"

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

int g_hubUserSwitches[4] = {1, 1, 1, 1};

int& HubUserSwitch(circuitsettings::CircuitUserSwitch which) {
  const int i = which >= 0 && which < 4 ? which : 0;
  return g_hubUserSwitches[i];
}

void ReadHubUserSwitches() {
  for (int i = 0; i < 4; ++i) {
    int32_t stored = 1, fallback = 1;
    ReadUserIniInt(kHubUserSwitchKeys[i].section, kHubUserSwitchKeys[i].key, &stored, &fallback, 0, 1);
    g_hubUserSwitches[i] = stored;
  }
}

constexpr int kCircuitSettingsButton = 15005;

int HubChooseTerminal(HWND, circuitsettings::TerminalSlotChoice*) {
  dialogmodule::ReportNotBuilt(kCircuitSettingsButton, "terminal choice \"SorkapocsValasztBox\"");
  return 0;
}

int HubNeighbour(circuitsettings::CircuitNeighbourDialog which, HWND) {
  switch (which) {
    case circuitsettings::kToolTipLook: dialogmodule::ReportNotBuilt(which, "tooltip look \"SetToolTipMode\""); break;
    case circuitsettings::kSymbolOrBox: dialogmodule::ReportNotBuilt(which, "symbols or boxes \"SetSymbolBoxPartUsedBox\""); break;
    case circuitsettings::kTypeChangeMode:
      dialogmodule::ReportNotBuilt(which, "type change options \"SetDeviceTypeChangeModeBox\"");
      break;
    default: dialogmodule::ReportNotBuilt(which, "potential sign settings \"SetPotencialSignBox\""); break;
  }
  return 0;
}

constexpr circuitsettings::CircuitSettingsCarrier kHubCarrier = {false, HubUserSwitch, HubChooseTerminal, HubNeighbour};

int RunCircuitSettingsDialog(HWND owner) {
  ReadHubUserSwitches();
  LoadTerminalStripList();
  return circuitsettings::ShowAramTervSettings(owner);
}

}  // namespace

int OpenCircuitSettings(HWND owner) { return RunProjectSettingsDialog(owner, RunCircuitSettingsDialog); }

void NameCircuitSettingsCarrier() { circuitsettings::SetCircuitSettingsCarrier(kHubCarrier); }

}  // namespace setvane
