// The device modification dialog over the devices of one designation code of the plan
// ("KeszTervModBox", command 22024): the plan's codes, the code's device list "DevicePlanList"
// whose rows follow the edits at once, and the device's name, construction state, switches and
// nominal data, taken into the device when another device or code is chosen and on OK.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kPlanDeviceList = 10408;  // "DevicePlanList"
constexpr int kPlanCodeList = 10402;
constexpr int kPlanDeviceHelpTopic = 156;
constexpr int kGroupOrderQuestion = 419;
// The columns of the device list the dialog writes itself.
constexpr int kPlanNameColumn = 5, kPlanStateColumn = 9, kPlanCableColumn = 10, kPlanStripColumn = 11;

struct PlanDeviceSession {
  char code[4] = {};     // the designation code in hand (kept for the module run)
  int groupChanged = 0;  // the order of the code's devices was changed in the list
  int currentRow = -1;
  int pendingName = 0, pendingState = 0;  // the in-place edit to open on the next row
  int generalChange = 0;
};
PlanDeviceSession& PlanDevices();

// Command 22024.
void OpenPlanDeviceModifyDialog();
INT_PTR CALLBACK PlanDeviceModifyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void DevicePlanRowSelected(HWND dialog, LPARAM item);
void DevicePlanCellClicked(HWND dialog);
// What a double click on a column does: a command to post, kPlanEditName or kPlanEditState for an
// in-place edit, 0 nothing.
constexpr int kPlanEditName = -1, kPlanEditState = -2;
int DevicePlanCellAction(int column);
// The current device moved to `target` (a row of the list) in its code's group, the list filled
// again and the group marked changed (written on OK or with another code); a beep when either row
// holds no device.
void MoveDeviceInGroup(HWND dialog, int target);
// Code i of the plan's code table chosen in list 10402.
void ChoosePlanDeviceCode(HWND dialog, int index);
ListControlDesc& PlanDeviceListDesc();

}  // namespace schemora
