// What the label plate of a device shows: the text of its first line.
#pragma once

#include "common/devices/device_records.h"

namespace schemora {

// The first line by the plate's options: the device name, the composed designation (field and
// place parts when asked for, the device sign, the designation) or the free text; "???" when empty.
void BuildLabelPlateText(LabelPlateRecord r, char text[260]);

}  // namespace schemora
