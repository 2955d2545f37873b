// Single-line devices stored for the tests as the equipment entry stores them: a new device of code
// "Q" with its number, its symbol (7, "QF") and its placement on a page.
#pragma once

#include <stdio.h>

#include <gtest/gtest.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/singleline/equipment/single_line_devices.h"
#include "libs/devicedialogs/device_work_state.h"

namespace linovatest {

// Device "Q<number>" (or of another code) stored on `page` at (x, y); the code becomes the last
// code used. The device's record number, 0 when the store failed.
inline int StoreSingleLineDevice(int number, int page, double x, double y, const char* code = "Q") {
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  ReadGroupIndexTable(common::Stores().fieldUnit);
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  d.device = schemora::kDeviceBeingEntered;
  snprintf(d.designationCode, sizeof d.designationCode, "%s", code);
  snprintf(d.designation, sizeof d.designation, "%s%d", code, number);
  d.codeIndex = d.codeElement = d.slot = -1;
  d.entry.value35 = 7;
  d.entry.value45 = static_cast<int16_t>(page);
  d.entry.values47[0] = x;
  d.entry.values47[1] = y;
  if (linova::StoreSinglPlacedDevice(0, 0, 0, 0, 1, "QF") != 1) return 0;
  return d.device;
}

}  // namespace linovatest
