// The circuit module's steps in the shared device-dialog services: its device help, the redraw of
// the changed parts on the sheet, the symbol-or-box question and the part comparison of a type
// change.
#include "common/devices/device_records.h"
#include "device_modify_dialog.h"
#include "device_part_bookkeeping.h"
#include "libs/devicedialogs/dialog_host.h"
#include "type_change_check.h"
#include "type_change_questions.h"

namespace schemora {

const DeviceDialogHooks& CarrierDeviceDialogHooks() {
  static const DeviceDialogHooks hooks = {OpenDeviceHelp, RedrawChangedDeviceParts, AskSymbolOrBoxParts,
                                          NoteTypeChangeNewType, MatchDeviceSymbolsToNewType};
  return hooks;
}

}  // namespace schemora
