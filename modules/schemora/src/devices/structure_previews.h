// The previews of a whole-device or sub-device move: "DeviceStructureBox" shows the device a move
// into a new device would make, "DeviceSubPartStructureBox" the target device with the moved part
// set appended as its last sub-device, whose prefix and state can still be set. Both work on
// copies: the device and its tables are put back when they close; only the prefix typed for the
// appended sub-device stays, as the move source's prefix. The prefix dialog
// "ConnectDeviceSignSetBox" also serves the append dialog.
#pragma once

#include <windows.h>

namespace schemora {

void ShowDeviceStructureBox(HWND dialog);
// Message 290 instead of the preview when the part set does not fit.
void ShowDeviceSubPartStructureBox(HWND dialog);
// The selected sub-device's prefix edited in "ConnectDeviceSignSetBox" anchored at 1511 (a beep
// for a selection outside the listed sub-devices); on OK the row, the grid and the terminal list
// show it and the sub-devices-changed and structure-changed marks are set.
void EditSubDevicePrefix(HWND dialog);

INT_PTR CALLBACK DeviceStructureBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DeviceSubPartStructureBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Edit 1511 of at most 6 characters with the prefix (lParam: the 7-byte prefix, taken on OK). A
// prefix another sub-device uses asks (message 458): OK to enter another, Cancel ends with 0.
INT_PTR CALLBACK ConnectDeviceSignSetBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace schemora
