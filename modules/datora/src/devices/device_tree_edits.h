// The device editor's commands that change the shape of the tree: create and rename main groups,
// groups, device names and device types (a type with its life flags), delete an empty main
// group, group or device name, move a group, a device name or a type to another parent, and the
// five reorder commands. Each runs only while its button is enabled.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

namespace datora {

// Create (create true) or rename the element of the level; anchorId the pressed button.
void EditMainGroupName(HWND dialog, bool create, int anchorId);
void EditGroupName(HWND dialog, bool create, int anchorId);
void EditDeviceName(HWND dialog, bool create, int anchorId);
void EditDeviceTypeName(HWND dialog, bool create, int anchorId);
void DeleteMainGroup(HWND dialog);
void DeleteGroup(HWND dialog);
void DeleteDeviceName(HWND dialog);
void MoveDeviceName(HWND dialog, int anchorId);
void MoveDeviceType(HWND dialog, int anchorId);
void MoveGroupCommand(HWND dialog, int anchorId);
void SortMainGroupListCommand(HWND dialog, int anchorId);
void SortGroupListCommand(HWND dialog, int anchorId);
void SortNameListCommand(HWND dialog, int anchorId);
void SortTypeListCommand(HWND dialog, int anchorId);
void SortNominalListCommand(HWND dialog, int anchorId);

// "AthelyezesBox": the names in list box 1203, `current` selected; the chosen row, or -1 for
// Cancel or OK without a choice.
int AskMoveTarget(HWND dialog, int anchorId, const std::vector<std::string>& names, int current);

}  // namespace datora
