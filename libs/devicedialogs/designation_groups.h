// The plan's designation groups as the device commands use them: a code's group found in the
// designation code table, a device found in the group in memory, and a device taken out of its
// group (the emptied group deleted with its code's entry); and the descriptor of the device
// dialogs' list of a code's devices.
#pragma once

#include "common/lists/list_control.h"

namespace schemora {

// The code's group element (1..256) with its position in the code table in *index (-1 when
// absent); 0 when the code is not in the table in memory or its element is out of range.
int FindPlanSignCode(const char* code, int* index);
// The index of the device's item in the group in memory, -1 when it is not there.
int FindDeviceInTypeList(int device);
// 1 when the device's item was taken out of the code's group, 0 when there was nothing to do or
// the table or group could not be read.
int RemoveDeviceFromDesignationGroup(const char* code, int device);
// The device list 10408 of a code's devices under its section of the users' list settings: 12
// columns with titles from 20201 and their default widths.
ListControlDesc DeviceListDescriptor(const char* section);

}  // namespace schemora
