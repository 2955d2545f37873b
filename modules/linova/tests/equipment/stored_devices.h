// Single-line devices stored for the tests as the equipment entry stores them: a new device of code
// "Q" with its number, its symbol (7, "QF") and its placement on a page; two mounting places.
#pragma once

#include <stdio.h>
#include <string.h>

#include <gtest/gtest.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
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

// Two numbered places stored in the field and loaded as the module's table, the first current.
inline void StoreTwoPlaces(int unit) {
  FreeSzerhelyRecords();
  MountingPlaceHeader header{};
  header.count = 2;
  memcpy(header.version, "V10.0", 5);
  ASSERT_GE(DataBaseSegmensWrite(unit, 0, 2, 1, &header, sizeof header), 0);
  MountingPlaceRecord records[2] = {};
  for (int i = 0; i < 2; ++i) {
    records[i].field_number = 1;
    records[i].planned_flag = 1;
    records[i].place_number = i + 1;
    snprintf(records[i].designation, sizeof records[i].designation, "P%d", i + 1);
  }
  ASSERT_GE(DataBaseSegmensWrite(unit, 0, 2, 2, records, sizeof records), 0);
  ASSERT_EQ(LoadSzerhelyRecords(), 2);
  ASSERT_EQ(common::PlanData().placeCount, 2);
  common::PlanData().currentPlacePosition = 1;
}

}  // namespace linovatest
