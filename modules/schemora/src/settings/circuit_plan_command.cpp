// Command 10122: the circuit plan settings of libs/circuitsettings/ over the host's window, with
// the module's own services behind the dialog (the User.ini switches as the module keeps them, its
// terminal choice box, its neighbour dialogs), the record saved and the toolbar refreshed after OK;
// and the small settings dialogs of libs/circuitsettings/ that the device commands open.
#include <hubrix/menus_toolbars.h>

#include "common/project/designation_tools.h"
#include "common/project/project_settings.h"
#include "frame/feature_steps.h"
#include "frame/module_frame.h"
#include "libs/circuitsettings/circuit_plan_settings.h"
#include "libs/circuitsettings/circuit_settings_carrier.h"
#include "libs/circuitsettings/small_settings_dialogs.h"
#include "libs/sheet/sheet_host.h"
#include "libs/circuitsettings/potential_sign_settings.h"
#include "terminals/strip_lists.h"
#include "wires/wire_connection.h"
#include "wires/wire_pick_commands.h"

namespace schemora {

namespace {

int& CircuitModuleUserSwitch(circuitsettings::CircuitUserSwitch which) {
  switch (which) {
    case circuitsettings::kCableModeSwitch: CableModeOn(); return WireConnection().cableMode;
    case circuitsettings::kCableSignWithinPlaceSwitch: CableSignWithinPlace(); return WireConnection().cableSignWithinPlace;
    case circuitsettings::kAnimateCursorSwitch: return Frame().animateCursor;
    default: return Frame().boxConnect;
  }
}

int CircuitModuleNeighbour(circuitsettings::CircuitNeighbourDialog which, HWND owner) {
  switch (which) {
    case circuitsettings::kToolTipLook: return circuitsettings::ShowToolTipModeBox(owner);
    case circuitsettings::kSymbolOrBox: return circuitsettings::ShowSymbolBoxPartUsedBox(owner);
    case circuitsettings::kTypeChangeMode: return circuitsettings::ShowDeviceTypeChangeModeBox(owner);
    default: return circuitsettings::ShowPotencialSignSettings(owner);
  }
}

constexpr circuitsettings::CircuitSettingsCarrier kCircuitModuleServices = {
    circuitsettings::kCircuitModuleCarrier.centreOverHost, CircuitModuleUserSwitch, circuitsettings::ChooseTerminalForSlot,
    CircuitModuleNeighbour};

}  // namespace

int ShowSymbolBoxPartUsedBoxCurrent(HWND owner) { return circuitsettings::ShowSymbolBoxPartUsedBoxCurrent(owner); }
int ShowDeviceTypeChangeModeBox(HWND owner) { return circuitsettings::ShowDeviceTypeChangeModeBox(owner); }

void ShowAramTervSettings() {
  if (!common::Settings()) return;
  circuitsettings::SetCircuitSettingsCarrier(kCircuitModuleServices);
  const int accepted = circuitsettings::ShowAramTervSettings(MainWindow());
  SaveProjectSettingsRecord();
  if (!accepted) return;
  const int disabled = TestProjectModeFlags(0) ? 0 : 1;
  for (int button = 14655; button <= 14658; ++button) DisabledSTROVANToolBar(button, disabled);
}

}  // namespace schemora
