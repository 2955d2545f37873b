// The device append dialog from the new-device dialogs (see device_append_run.h).
#include "device_append_run.h"

#include <algorithm>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "libs/devicedialogs/device_store.h"
#include "devices/device_part_bookkeeping.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/sub_device_append.h"
#include "new_device_dialog.h"
#include "new_device_grid.h"

namespace schemora {

int RunDeviceAppendDialog(HWND dialog, int kind) {
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  const int highlight = d.entry.gridHighlight, part = d.partIndex, top = d.entry.gridTop;
  const int16_t symbol = d.symbol;
  const common::DeviceOptionSwitches options = common::DeviceOptions();
  const DeviceTextBlock nameBlock = d.nameBlock;
  // A device without sub-devices: its own parts are all it has.
  if (w.subTypeReferences[0] <= 0) {
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
  }
  // The runner takes the copies, the backups and a grid table of its own, and puts the records
  // and the change flags back on Cancel.
  const int result = ShowKeszulekHozzafuzBox(dialog, 0);
  // The opener's part state as it had it: its grid table, switches and label block.
  InitDevicePartState();
  common::DeviceOptions() = options;
  d.nameBlock = nameBlock;
  d.gridEntries = std::max(0, std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS));
  d.entry.gridHighlight = highlight;
  d.entry.gridTop = top;
  d.symbol = symbol;
  d.partIndex = part;
  d.part = part + 1;
  if (dialog) RefreshNewDeviceGrid(dialog, kind == 1);
  return result;
}

void AppendFromDeviceDialog(HWND dialog, int kind) {
  DeviceDialogState& d = DeviceDialog();
  RunDeviceAppendDialog(dialog, kind);
  const int parts = d.symbolPartsChanged, boxes = d.boxPartsChanged, subs = d.subDevicesChanged,
            structure = d.structureChanged;
  if (kind == 1) LoadDeviceForEntry(dialog, 0, 1, 0, 0);
  else LoadDeviceForNewDeviceDlg(dialog, 0);
  d.symbolPartsChanged = parts, d.boxPartsChanged = boxes, d.subDevicesChanged = subs, d.structureChanged = structure;
  RefreshNewDeviceGrid(dialog, kind == 1);
  UpdateNewDeviceDlgButtons(dialog);
}

}  // namespace schemora
