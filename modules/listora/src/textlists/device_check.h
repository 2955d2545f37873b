// The link check of a device database that follows its element list: every path of the database
// (main group, group, device, type, nominal record) as a row of the device path table, and five
// passes over every ordered pair of distinct rows for elements linked under two owners: a group
// under two main groups, a device under two groups, a type under two devices, a nominal record
// under two types, and types of one name under two devices. Each conflict goes into the run's
// report (a message, then continuation lines) and after the last foot of the element list.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace listora {

#pragma pack(push, 1)
// One path, 221 bytes; a path that ends early has -1 in the missing elements.
struct DevicePathRow {
  int16_t mainGroup;
  char mainGroupName[37];
  int16_t group;
  char groupName[37];
  int16_t device;
  char deviceName[37];
  int16_t type;
  char typeName[37];
  int16_t nominal;
  char nominalText[63];  // the nominal values, tab-separated
};
#pragma pack(pop)
static_assert(sizeof(DevicePathRow) == 221 && offsetof(DevicePathRow, group) == 39 &&
                  offsetof(DevicePathRow, device) == 78 && offsetof(DevicePathRow, type) == 117 &&
                  offsetof(DevicePathRow, nominal) == 156 && offsetof(DevicePathRow, nominalText) == 158,
              "device path row");

constexpr int kDevicePathRows = 16000;

struct DevicePathTable {
  std::vector<DevicePathRow> rows;
  int limit = kDevicePathRows;  // the most rows the table takes
  bool full = false;            // a path did not fit
  int paths = 0;                // the paths found, also those that did not fit
};
DevicePathTable& DevicePaths();

// The table of the device database on the open unit, filled afresh; stops when the run is stopped.
void BuildDevicePathTable(int unit);
// The table filled when it is empty.
void EnsureDevicePathTable(int unit);
// The table emptied.
void FreeDevicePathTable(void);
// The five passes over the table of the unit's database, the table freed after them. A table that
// could not take every path is reported (a counted message) with the check incomplete. The
// conflicts found.
int CheckDeviceDataBaseLinks(int unit);

}  // namespace listora
