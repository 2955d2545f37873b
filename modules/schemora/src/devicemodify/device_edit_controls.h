// The device controls the two device modification dialogs share: the name combo with its history,
// the construction state, the cable-able and terminal-strip switches, the box option with the box's
// terminal strip button, the maker's database and logo, their tooltips, and the device shown in them.
#pragma once

#include <windows.h>

#include <hubrix/tooltips.h>

namespace schemora {

constexpr int kEditNameCombo = 10409, kEditStateCombo = 10410, kEditCableable = 10406, kEditTerminalType = 1108;
constexpr int kEditNominalButton = 1106, kEditOptions1501 = 1501, kEditStripButton = 1503, kEditTypeChange = 1640;
constexpr int kEditHistoryAdd = 2071, kEditHistoryDelete = 2072, kEditMakerButton = 4103, kEditMakerLogo = 4104;
constexpr int kEditAppendParts = 10305, kEditLabelTable = 10505, kEditHelpButton = 2082;
constexpr int kEditNameChars = 30;

struct DeviceEditExtras {
  ToolTipSet tips{};
  HBITMAP submenu = nullptr;
};

// The state combo, the name history (limited to 30 characters), the tooltips and the bitmap.
void InitDeviceEditControls(HWND dialog, DeviceEditExtras* extras);
void CloseDeviceEditControls(HWND dialog, DeviceEditExtras* extras);
// Reads the device (number below 1: none) into the working state and shows it; without one the
// device controls are cleared and disabled. 1 when a device is shown.
int ShowDeviceInEditControls(HWND dialog, int number);
// 1501 and 1503 enabled by the terminal-strip switch of a current device.
void EnableDeviceEditOptions(HWND dialog);
// The commands both dialogs treat alike: the name history always; with a device the switches,
// the state, the name, the box option and the maker's database, each change reported through
// changed. 1 when the command was one of them.
int HandleDeviceEditCommand(HWND dialog, int id, int code, bool device, void (*changed)(HWND dialog));
// WM_DRAWITEM of the maker logo; 1 when it was the logo.
int DrawDeviceEditLogo(HWND dialog, const DRAWITEMSTRUCT* item);

}  // namespace schemora
