// Services of the circuit module's later parts that the frame already calls: the highlight
// markers, the plan append, the box-picture and device-part-move settings, and the two page-tree
// services of the central library. Until a part lands, its service has nothing to do: nothing of
// it was allocated, read or changed, so there is nothing to free, store or undo. The part that
// lands replaces its entries in later_parts.cpp.
//
// Commands of later parts are not here: they are rows of the command table whose handler says
// "not built yet" on the message line.
#pragma once

#include <windows.h>

namespace schemora {

// Device-part-move settings (1 load, 0 store); devices/part_move.cpp has them.
void LoadStoreDevicePartMoveSettings(int load);
// Box-picture settings of the device dialogs.
void LoadBoxPictureSettings();
void StoreBoxPictureSettings();
// The plan-append work blocks.
void FreePlanAppendBlocks();
void FreePlanAppendLists();

// The page tree of the central library: non-zero when it held the command back or consumed it;
// and the plans view command it stores. While the central library does not export them it has no
// page tree, which holds no command back and keeps no view command.
int HideProjectTreePages(int command);
void SetPlansWiewCommand(int command);

}  // namespace schemora
