// The data fields of the part move dialog about the other device: its type, nominal values,
// manufacturer, place and designation, or those of one of its sub-devices.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

struct PartMoveDeviceView {
  const DeviceWorkRecord* device = nullptr;  // the other device's record the dialog holds
  int mode = 0;            // 2 or more: sub-device mode
  int subDevice = -1;      // below 0: none
  int subDeviceSwitch = 0; // what check box 1615 shows in sub-device mode
};
void ShowPartMoveDeviceData(HWND dialog, const PartMoveDeviceView& view);

}  // namespace schemora
