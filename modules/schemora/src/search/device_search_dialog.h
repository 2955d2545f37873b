// The device search (13038, 26001, "KeszulekKeresesBox"): a device of the open field picked by
// its designation code, its data and where it is placed shown, one of its box terminal points or
// symbol parts chosen in the two windows docked below the dialog, and that element shown on its
// circuit page at once or after OK.
#pragma once

#include <windows.h>

#include <stdint.h>

namespace schemora {

// The search's state for the module's run (not stored). The current device is the device
// dialogs' (DeviceDialog().device).
struct DeviceSearchState {
  int hitKind = -1;         // 1 box terminal point, 2 symbol part, -1 nothing chosen
  int chosenTerminal = -1;  // 0-based in the box table's terminal points
  int chosenPart = -1;      // 0-based in the part table
  int selectedItem = -1, selectedEntry = 0;  // the last row handled and its device list entry
  char rememberedCode[4] = {};  // the code of the last OK, preselected at the next opening
  char chosenCode[4] = {};      // the code picked in this opening
  int symbolWindowWanted = 0, boxWindowWanted = 0;  // open when the dialog last closed
  int redPlacement = 0;     // 1103 drawn in red
  HWND dialog = nullptr;
  RECT rect{};              // the dialog's screen rectangle
  int dockHeight = 0;       // its height less twice the dialog frame
  int symbolDockWidth = -1; // the symbol window's width, 0 or less while it is closed
};
DeviceSearchState& DeviceSearch();

void DeviceSearchCommand();
INT_PTR CALLBACK DeviceSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The data panel for the selected row (no row: the panel emptied).
void ShowDeviceSearchData(HWND dialog);
// Row `index` of the device list chosen: a beep for a row beyond the list or without a device.
void OnDeviceSearchListSelect(HWND dialog, int index);

// Where the device is placed (1103), from the work record and tables in memory; *red set when the
// text is to be drawn in red.
void DevicePlacementText(char* out, int size, int* red);

}  // namespace schemora
