// The circuit module's steps in the shared device-dialog services: its device help, the redraw of
// the changed parts on the sheet, the symbol-or-box question, the part comparison of a type
// change, and the typeless settings' structure dialogs with the part and terminal list windows.
#include "common/devices/device_records.h"
#include "device_modify_dialog.h"
#include "device_part_bookkeeping.h"
#include "libs/devicedialogs/dialog_host.h"
#include "symbol_structure_dialog.h"
#include "terminal_list_window.h"
#include "type_change_check.h"
#include "type_change_questions.h"
#include "typeless_structure_boxes.h"

namespace schemora {
namespace {

// The structure dialogs run the symbol structure of "SzimbolFelepitBox".
int ShowTypelessSymbolStructureBox(HWND owner) {
  SymbolStructureBoxRunner() = RunSzimbolFelepitBox;
  return ShowSzimbolFelepitBox(owner);
}

int ShowTypelessBoxStructureBox(HWND owner) {
  SymbolStructureBoxRunner() = RunSzimbolFelepitBox;
  return ShowDobozFelepitBox(owner);
}

void RefreshCircuitPartLists(bool parts, bool points) {
  if (parts) RefreshDeviceSymbolListWindow();
  if (points) RefreshDobozKapocsListaBox();
}

}  // namespace

const DeviceDialogHooks& CarrierDeviceDialogHooks() {
  static const DeviceDialogHooks hooks = {OpenDeviceHelp,
                                          RedrawChangedDeviceParts,
                                          AskSymbolOrBoxParts,
                                          NoteTypeChangeNewType,
                                          MatchDeviceSymbolsToNewType,
                                          ShowTypelessSymbolStructureBox,
                                          ShowTypelessBoxStructureBox,
                                          RefreshCircuitPartLists};
  return hooks;
}

}  // namespace schemora
