// Services of the circuit module's later parts that the frame already calls: the highlight
// markers and the box-picture and device-part-move settings. Until a part
// lands, its service has nothing to do: nothing of it was allocated, read or changed, so there is
// nothing to free, store or undo. The part that lands replaces its entries in later_parts.cpp.
//
// Commands of later parts are not here: they are rows of the command table whose handler says
// "not built yet" on the message line.
#pragma once

#include <windows.h>

#include "libs/drawmodule/module_window.h"

namespace schemora {

// Device-part-move settings (1 load, 0 store); devices/part_move.cpp has them.
void LoadStoreDevicePartMoveSettings(int load);
// Box-picture settings of the device dialogs.
void LoadBoxPictureSettings();
void StoreBoxPictureSettings();

// The page tree of the central library is the drawing modules' frame's.
using drawmodule::HideProjectTreePages;
using drawmodule::SetPlansWiewCommand;

}  // namespace schemora
