// The run of a project-wide device type change: every marked, changeable listed device (or
// sub-device) in scope rewritten to the target type in a cache of changed devices, then, unless the
// run was stopped or the user declined after errors, every changed device written with its part
// graphics and grid cells, the placed-device lists of the mounting places given the new type, and
// the pair remembered in the mapping file.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/masterdata/connect_points.h"
#include "typechange/type_change_data.h"

namespace schemora {

// One device touched by the run, read once and changed step by step.
struct ChangedDevice {
  int16_t device = 0;
  int32_t firstParts = 0;  // the counts when first read
  int32_t firstBoxes = 0;
  bool written = false;    // written back by WriteChangedDevices
  std::unique_ptr<DeviceWorkRecord> work;
  std::unique_ptr<DevicePartTable> parts;
  std::unique_ptr<DeviceBoxTable> boxes;
};

struct TypeChangeRun {
  std::vector<ChangedDevice> cache;
  // The target's point lists, read once for the run.
  std::unique_ptr<::DeviceConnectPointList> symbols;
  std::unique_ptr<BoxConnectPointList> box;
  bool redraw = false;
  // Devices whose grid cells could not be rewritten: left unchanged, named after the run.
  std::vector<std::string> leftUnchanged;
};
TypeChangeRun& TypeChangeRunState();
void ClearTypeChangeRun();

// Changes entry i of the list in the cache; the entry's result: 0 done, 1 the device could not be
// read, 124 a placed part without a target part, 290 too many parts in the device.
int ApplyTypeChangeToDevice(int i, int unit);
// Writes every cached device: the grid cells of its renumbered parts checked on every page first,
// then rewritten, then the part graphics and the record. A device whose cells are not all found is
// left as it was (its name noted in leftUnchanged). The number of devices written.
int WriteChangedDevices(int unit);
// The placed-device entries of every main device written back take the new type.
void UpdatePlacedDeviceTypes();

}  // namespace schemora
