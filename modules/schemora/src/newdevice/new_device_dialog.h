// The new-device command (13027) and its dialog "NewKeszulekMegadBox": a device of the plan taken
// by its designation or a new one defined, its symbol part chosen, and the part placed on the
// sheet (part_placement.h), device after device until the dialog is cancelled. Also the entry of
// a designation code or number from the device dialogs, with the dialog's status line.
#pragma once

#include <stdint.h>
#include <windows.h>

#include "libs/devicedialogs/designation_entry.h"

namespace schemora {

void NewDeviceCommand();
INT_PTR CALLBACK NewDeviceDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The device entry dialog "KeszulekMegadBox" of a symbol being placed: the same controls, its own
// saved point ("SymbolDevice"), the symbol's designation codes in list 10401, the chosen symbol
// kept (the device's first free part without a symbol or with this one is selected).
extern "C" INT_PTR CALLBACK KeszulekMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The code (anchor 1511) or number (anchor 10404) entered in its small dialog: 1 when a new text
// was taken and the dialog refreshed; 0 when cancelled, left empty or unchanged (byte by byte).
int EnterDeviceDesignationCode(HWND dialog, int anchor);
int EnterDeviceDesignationNumber(HWND dialog, int anchor);
// Control 1106: the device sign, the full designation, "  :  " and whether the device is stored.
void ShowDeviceEntryStatus(HWND dialog);
// The device list view 10408 from the current code's device list.
void FillDeviceListView(HWND dialog);
// List entry n taken as the current device (a beep for an entry without a device).
void SelectListedDevice(HWND dialog, int entry);
// The same without the reload: 1 when row n has a device entry and it was taken, else 0.
int TakeListedDeviceEntry(int row);
// After the current code changed: looked up in the plan (10402), the designation shown, its
// devices read, a number proposed and the device list 10408 filled.
void ShowDeviceDesignationChain(HWND dialog);
// The device read again (with reload) and its first unplaced part with a symbol selected.
void LoadDeviceForNewDeviceDlg(HWND dialog, int reload);
void UpdateNewDeviceDlgButtons(HWND dialog);

}  // namespace schemora
