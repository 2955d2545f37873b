// The equipment list "EgyvonalasListaBox" (command 13604): the devices of one designation code of
// the plan, one row each with its placement, where names and states are edited, the devices of the
// code reordered by dragging, the refresh run started (1623) and its report opened (1821), and the
// page of the selected equipment shown with a frame around it (10414).
#pragma once

#include <windows.h>

#include <string>

#include <drawcore.h>

#include "common/devices/device_records.h"

namespace linova {

constexpr int kEquipmentListColumnCount = 11;
constexpr int kEquipmentCodeCombo = 10402;
constexpr int kEquipmentOrderQuestion = 419;

// Column 6 of a device's row: "1.lap..: X= 100.00,  Y=  50.00 mm" on a page of the plan kind
// shown, " -Fedőlap- ...." (plan kind 1) or " -Egyvonalas- ...." on one of another kind, empty
// while the equipment is placed on no page.
std::string EquipmentListPlacementText(const DeviceWorkRecord& device, int currentPlanKind);

// The list's state between its messages.
struct EquipmentListState {
  int codeIndex = -1;        // the code shown, an index into the plan's code table
  int rowMap[256];           // row -> index into the code's device list, -1 none
  int rows = 0;
  int currentRow = -1;
  bool orderChanged = false; // the code's devices reordered and not written yet
  bool deviceChanged = false;
  bool labelPlateEdited = false;  // the label table dialog ended with OK on the current device
  int goToDevice = 0;        // the device of the last row shown, for the go-to after the dialog
  EquipmentListState() {
    for (int& r : rowMap) r = -1;
  }
};
EquipmentListState& EquipmentList();

// The frame around the equipment that the go-to found: a closed rectangle on its page.
struct FoundEquipmentMarker {
  bool shown = false;
  int page = 0;
  DrawPoint corners[5] = {};
};
FoundEquipmentMarker& FoundMarker();
// The marker drawn again by the page redraw while its page is the one shown.
void DrawFoundEquipmentMarker();
// The marker taken away (before a command changes the page).
void ClearFoundEquipmentMarker();

// Command 13604 (ShowEquipmentListDialog, frame/equipment_steps.h) shows the dialog; after "go to"
// the equipment's page is shown with the frame.
INT_PTR CALLBACK EquipmentListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The page of the equipment of a device shown (saved and loaded as the page commands do, the
// title block loaded again when the move crosses page 1) and the frame drawn around its group:
// the group's box and insertion point, 1 mm wider on each side. A beep when the page shows no
// equipment of the device, or the device is on a page of another plan kind.
void GoToEquipment(int device);

}  // namespace linova
