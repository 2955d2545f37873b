// What the terminal searches call of the searches, which stand above them (declared here instead
// of included, as the frame does for its features).
#pragma once

namespace schemora {

// Device `device` read and its symbol part (kind 2) or box terminal point (kind 1) shown framed on
// its page (search/device_element_display.h).
int ShowDeviceElementOfDevice(int device, int kind, int terminal, int part, int markAll);

}  // namespace schemora
