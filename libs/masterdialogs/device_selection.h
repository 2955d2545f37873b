// The device selection record as it is read from a state file: every text cut inside its field
// and every element outside its level's range taken as none, so that a damaged or foreign
// "Keszulek.Sta" can never point a reader past a list or leave a text without its end.
#pragma once

#include "libs/masterdialogs/device_records.h"

namespace datora {

// The highest element of each level (main groups 2..129 below the root, groups 1..512, device
// names 1..2048, types 1..8192, nominal data any positive int16).
constexpr int kLevelLowest[5] = {2, 1, 1, 1, 1};
constexpr int kLevelHighest[5] = {129, 512, 2048, 8192, 32767};

// The reset record: state byte 255, no element, the placeholders.
DeviceSelectionRecord EmptyDeviceSelection();
// Repairs a record read from a file in place; returns true when it was whole already.
bool SanitizeDeviceSelection(DeviceSelectionRecord& record);

}  // namespace datora
