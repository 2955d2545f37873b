// The box commands store a box device through the device dialogs' store: the box part the box
// dialog chose, its size from the placed rectangle and the working device-name block go with it.
// The box dialog's designation controls and device list run on the new-device dialog's code.
#include <string.h>

#include "devices/box_device_dialog.h"
#include "devices/box_device_geometry.h"
#include "libs/devicedialogs/designation_rows.h"
#include "devices/box_terminal_sequence.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_move.h"
#include "libs/devicedialogs/device_store.h"
#include "frame/feature_steps.h"
#include "new_device_dialog.h"

namespace schemora {

namespace {

int StoreBoxDevice(int column, int row, int symbolFlag, int boxFlag, int fullFlag) {
  const BoxCommandState& s = BoxCommand();
  DeviceDialogState& d = DeviceDialog();
  DeviceDialogState::NewDeviceEntry& e = d.entry;
  if (boxFlag) {
    if (s.part < 1 || s.part > DEVICE_BOX_PARTS) return 0;
    e.selectedPart = s.part - 1;
    e.boxWidth = static_cast<int16_t>(s.width);
    e.boxHeight = static_cast<int16_t>(s.rows);
    static_assert(sizeof e.boxPicture == sizeof d.nameBlock, "the name block is the part picture block");
    memcpy(e.boxPicture, &d.nameBlock, sizeof e.boxPicture);
  }
  return SaveDeviceRecordAndParts(column, row, symbolFlag, boxFlag, fullFlag);
}

}  // namespace

void InstallBoxDeviceStore() {
  BoxStore().saveDeviceRecordAndParts = StoreBoxDevice;
  // The box device dialog's designation controls and device list are the new-device dialog's.
  BoxDesignationServices& d = BoxDesignation();
  d.fillPlanCodes = FillPlanCodeList;
  d.fillTypeCodes = [](HWND dialog, uint8_t (&codes)[50]) { FillTypeSignCodeList(dialog, 1, codes); };
  d.showChain = ShowDeviceDesignationChain;
  d.enterCode = EnterDeviceDesignationCode;
  d.enterNumber = EnterDeviceDesignationNumber;
  d.takeListedEntry = TakeListedDeviceEntry;
  d.loadDevice = LoadDeviceForEntry;
  // A symbol part moved alone names its target device in the device entry dialog.
  PartMoveDialogs().deviceEntry = KeszulekMegadDlg;
}

}  // namespace schemora
