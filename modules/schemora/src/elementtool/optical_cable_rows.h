// The attribute rows of an optical cable: its fibre and, with connectors, the connectors of its
// two ends, read from the module's cable record (WorkCable).
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// Optical flags of the cable record: an optical cable, with connectors, with a closing group.
constexpr int kCableOptical = 1, kCableConnectors = 2, kCableClosingGroup = 8;

// Appends the rows: a heading, the fibre text (host text 2444), its size in "[µm]" and its
// wavelength in "[nm]"; with connectors a heading and one row per end ("type/nature"; the ends in
// the other order when swapped); with the closing group the last connector row is painted as an
// ordinary one and a closing heading follows. Nothing without a list or for a cable that is not
// optical.
void AddOpticalCableRows(HWND list, ListControlDesc& desc, int swapped);

}  // namespace schemora
