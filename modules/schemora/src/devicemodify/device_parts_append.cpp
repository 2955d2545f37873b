// Parts appended to the current device (see device_parts_append.h).
#include "device_parts_append.h"

#include "devices/sub_device_append.h"

namespace schemora {

int AppendDeviceParts(HWND dialog, int mode) { return ShowKeszulekHozzafuzBox(dialog, mode); }

}  // namespace schemora
