// The host record fields the circuit module reaches by offset (the side-bar table and the count
// of open system message boxes) are the drawing modules' frame's.
#pragma once

#include "libs/drawmodule/host_fields.h"

namespace schemora {

using drawmodule::HostMessageBoxCount;
using drawmodule::HostSideBar;
using drawmodule::HostSideBarSlot;
using drawmodule::kHostSideBarOffset;
using drawmodule::kHostSideBarSlots;
using drawmodule::kMessageBoxCountOffset;

}  // namespace schemora
