// The designation groups of the device commands (see designation_groups.h).
#include "libs/devicedialogs/designation_groups.h"

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"

namespace schemora {

namespace {
constexpr int kGroupLevel = 2;
}

int FindPlanSignCode(const char* code, int* index) {
  if (index) *index = -1;
  if (!code) return 0;
  const common::DeviceModelState& s = common::Devices();
  for (int i = 0; i < s.codeCount && i < DESIGNATION_CODES; ++i) {
    if (strncmp(s.codes[i].code, code, sizeof s.codes[i].code - 1) != 0) continue;
    if (index) *index = i;
    const int element = s.codes[i].groupElement;
    return element >= 1 && element <= DESIGNATION_CODES ? element : 0;
  }
  return 0;
}

int FindDeviceInTypeList(int device) {
  const common::DeviceModelState& s = common::Devices();
  for (int i = 0; i < s.groupCount && i < DESIGNATION_GROUP_ROOM; ++i)
    if (s.group[i].device == device) return i;
  return -1;
}

// Each store call is a transaction of its own. A group that keeps other devices is one write. The
// last device's removal writes the code table without the code first and deletes the group
// element after: an interrupted run leaves at worst a group element that no code names, never a
// code that names a deleted group.
int RemoveDeviceFromDesignationGroup(const char* code, int device) {
  const int unit = common::Stores().fieldUnit;
  if (ReadGroupIndexTable(unit) < 0) return 0;
  int index = -1;
  const int element = FindPlanSignCode(code, &index);
  if (element == 0 || ReadDeviceGroupItems(unit, element) < 0) return 0;
  const int item = FindDeviceInTypeList(device);
  if (item < 0) return 0;
  common::DeviceModelState& s = common::Devices();
  memset(&s.group[item], 0, sizeof s.group[item]);
  for (int i = 0; i < s.groupCount; ++i)
    if (s.group[i].device != 0) {
      WriteDeviceGroupItems(unit, element);
      return 1;
    }
  memmove(&s.codes[index], &s.codes[index + 1], sizeof s.codes[0] * (s.codeCount - index - 1));
  memset(&s.codes[s.codeCount - 1], 0, sizeof s.codes[0]);
  --s.codeCount;
  s.groupCount = 0;
  if (WriteGroupIndexTable(unit) < 0) return 0;
  DataBaseDeleteElem(unit, kGroupLevel, element);
  return 1;
}

ListControlDesc DeviceListDescriptor(const char* section) {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "%s", section);
  d.column_count = 12;
  d.current_item = -1;
  d.first_title_id = 20201;
  d.control_id = 10408;
  const int32_t widths[12] = {56, 68, 66, 152, 132, 129, 72, 72, 72, 68, 72, 96};
  for (int i = 0; i < 12; ++i) d.saved_widths[i] = widths[i];
  return d;
}

}  // namespace schemora
