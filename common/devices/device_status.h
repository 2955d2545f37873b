// The status of a device as the device dialogs of the drawing modules show and check it: its
// construction state, whether anything of it is placed and whether its identity is locked (which
// keep the type, the typeless switch, the place and the name from changing).
#pragma once

#include "common/devices/device_records.h"

namespace common {

// The construction states (record byte 40): 0 new, 1 existing, 2 used, 3 to be dismantled, 4 to
// be replaced; their texts in this order, Windows-1250 ("" outside 0..4).
constexpr int kDeviceStateCount = 5;
const char* DeviceStateText(int state);

// Any symbol part (of the first symbolPartCount) or box part of the current device with a state
// above 0.
bool IsDevicePlacedInParts();
// The page of the first of the device's twelve protection-and-control references (entries of 28
// bytes from byte 13831, each beginning with its page) while flag 32 of byte 13776 is set; 0 when
// the flag is clear or no entry has a page above 0. A device placed through them is placed.
int ProtectionControlReferencePage(const DeviceWorkRecord& w);
// The identity of a device is locked while it is placed through its protection-and-control
// references.
bool IsDeviceIdentityLocked(const DeviceWorkRecord& w);

}  // namespace common
