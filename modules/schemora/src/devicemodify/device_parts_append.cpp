// Parts appended to the current device (see device_parts_append.h).
#include "device_parts_append.h"

#include <memory>

#include <drawcore.h>

#include "common/devices/device_model.h"
#include "devices/device_part_bookkeeping.h"
#include "devices/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"

namespace schemora {

namespace {
constexpr int kAppendButton = 10305;
}  // namespace

// The appending itself belongs to the device dialogs; until it is there the dialog says so and
// ends as cancelled.
INT_PTR CALLBACK AppendDevicePartsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ReportNotBuilt(kAppendButton, "appending parts \"AppendDevicePartsDlgProc\"");
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return TRUE;
    default: return FALSE;
  }
}

int AppendDeviceParts(HWND dialog, int mode) {
  if (InitDevicePartState()) return 0;
  DeviceDialogState& d = DeviceDialog();
  INT_PTR result = 0;
  std::unique_ptr<DeviceWorkRecord> record(new (std::nothrow) DeviceWorkRecord);
  std::unique_ptr<DevicePartTable> parts(record ? new (std::nothrow) DevicePartTable : nullptr);
  std::unique_ptr<DeviceBoxTable> boxes(parts ? new (std::nothrow) DeviceBoxTable : nullptr);
  if (boxes) {
    SetTranszform(0, nullptr, nullptr, nullptr);
    DeviceWorkRecord& w = common::CurrentDevice();
    if (w.subTypeReferences[0] <= 0) {
      w.subFirstPart = w.symbolPartCount;
      w.subFirstPoint = w.terminalPointCount;
    }
    SetDeviceDlgBoxStepMode(mode);
    *record = w;
    *parts = common::CurrentParts();
    *boxes = common::CurrentBoxes();
    const int partsBefore = d.symbolPartsChanged, boxesBefore = d.boxPartsChanged, rewriteBefore = d.structureChanged;
    d.symbolPartsChanged = d.boxPartsChanged = d.structureChanged = 0;
    const int entry = d.currentListEntry;
    if (BackupDevicePartRecords() == 0) {
      result = DialogBoxParamA(Resources(), "KeszulekHozzafuzBox", dialog, AppendDevicePartsBoxProc, 0);
      d.currentListEntry = entry;
      if (result) {
        if (d.symbolPartsChanged || d.boxPartsChanged || d.structureChanged)
          RestoreDevicePartRecords(parts.get(), boxes.get());
        if (partsBefore) d.symbolPartsChanged = 1;
        if (boxesBefore) d.boxPartsChanged = 1;
        if (rewriteBefore) d.structureChanged = 1;
      } else {
        common::CurrentDevice() = *record;
        common::CurrentParts() = *parts;
        common::CurrentBoxes() = *boxes;
        d.symbolPartsChanged = partsBefore;
        d.boxPartsChanged = boxesBefore;
        d.structureChanged = rewriteBefore;
      }
    }
  }
  FreeDevicePartState();
  FreeDevicePartBackups();
  return static_cast<int>(result);
}

}  // namespace schemora
