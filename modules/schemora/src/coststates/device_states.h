// The device construction-state dialog "AparatKoltsegKodDlgBox" (command 13763): every device of
// the open field with its identity, type and current state, filtered by state, designation group
// or mounting place, and the pending states written into byte 40 of each device's work record.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "change_summary.h"
#include "state_dialog_frame.h"

namespace schemora {

// The rows the list holds: the bound of the field's device store.
constexpr int kDeviceCostRows = 4090;

struct DeviceCostItem {
  uint8_t status = kCostNotLoaded;  // loaded, not loaded, erroneous (record unreadable)
  int16_t device = 0;               // level-3 element of the field store
  int16_t group = 0;                // level-2 element of the designation group it was found in
  uint8_t field = 0;                // field of its mounting place
  uint8_t place = 0;                // mounting place (work record byte 31)
  uint8_t placeByte = 0;            // work record byte 33
  uint8_t current = 0;              // work record byte 40
  uint8_t pending = 0;
  int16_t typeElement = 0;          // bytes 41-42: master-data element of the type (level 3)
  int16_t secondElement = 0;        // bytes 43-44
  char fieldText[18] = {};
  char placeText[18] = {};
  char designation[18] = {};
  char masterType[37] = {};         // "-" when the device has no type there
  char typeText[37] = {};
  char deviceText[31] = {};
  char attributeNames[3][21] = {};
  char nominalValues[3][21] = {};
  uint8_t cableable = 0;
  uint8_t terminalType = 0;
  char maker[32] = {};
  uint8_t makerKind = 0;
};

struct DeviceCostScope {
  int groupRow = -1;      // row of the selected designation group in the group index, -1 none
  int16_t groupElement = 0;
  char groupCode[4] = {};
  int placeA = 1;
};

struct DeviceCostDialogState {
  std::vector<DeviceCostItem> rows;
  int leftOut = 0;          // items of the field beyond the list's bound
  bool loaded = false;      // the load ran (first paint of the list)
  DeviceCostScope scope;
  CostChangeCounters counters;
};
DeviceCostDialogState& DeviceCostDialog();
CostDialogWindow& DeviceCostWindow();
// Kept for the module's lifetime: the designation code the dialog starts on.
char* RememberedDeviceCostCode();

// Builds the rows: 0 on success, 1 when the dialog must close (ESC or no memory while the
// devices are gathered). ESC while the devices are read leaves the rest not loaded.
int LoadDeviceCostItems(HWND dialog);
bool DeviceCostItemFilter(const DeviceCostItem& row);
CostChangeCounters CountDeviceCostStates();
// The written count; the status line names a failure, whose row keeps its pending state.
int ApplyDeviceCostCodes(HWND dialog);

INT_PTR CALLBACK DeviceCostCodeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void OpenDeviceCostCodeDialog();

}  // namespace schemora
