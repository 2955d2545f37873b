// The device modification dialog over the devices placed at a mounting place ("KeszSzerModBox",
// command 22025): the place list "SetPlaceList" to change place, the placed-device list
// "SetFitApList", and the device's name, construction state, cable-able and terminal-strip
// switches, nominal data and box option, each change written back at once into the device and
// its placed-device entry.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

constexpr int kPlaceDeviceList = 10401;  // "SetFitApList"
constexpr int kPlaceChoiceList = 10402;  // "SetPlaceList"
constexpr int kPlacedDeviceSegment = 1;  // the segment of a place's element that holds its devices
constexpr int kPlaceDeviceHelpTopic = 157;

// Command 22025.
void OpenPlaceDeviceModifyDialog();
INT_PTR CALLBACK PlaceDeviceModifyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The list callbacks. item: the row's item data (its device entry, or the place list's row).
void SelectPlaceDevice(HWND dialog, LPARAM item);
void EditPlaceDeviceCell(HWND dialog);
void DevicePlaceSelected(HWND dialog, LPARAM item);
// The current entry's device read and shown (none: the device controls cleared and disabled).
void ShowSelectedPlaceDevice(HWND dialog);

// The column of a row under x (list coordinates), the row's left edge at left; -1 beyond the
// last column.
int PlaceDeviceColumnAt(const ListControlDesc& desc, int left, int x);
// What a double click on a column posts (0 nothing).
int PlaceDeviceCellCommand(int column);

ListControlDesc& PlaceDeviceListDesc();
ListControlDesc& PlaceChoiceListDesc();
// Set by the project-wide type change when it asks for the general device change after the dialog.
int& PlaceDeviceGeneralChange();

}  // namespace schemora
