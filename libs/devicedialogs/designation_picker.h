// The designation picker "KeszulekTervBox" of the device dialogs over the plan's designation
// groups: the code chosen from the code table, the device's slot in the code's group with a free
// number proposed, the group's devices and free numbers listed; the number entry "TervjelSorszamBox"
// and the code entry "TervjelMegadBox"; and the device filed under its new designation when the
// dialog that changed it is applied.
#pragma once

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// The dialog's result (1 OK), 0 when cancelled or memory is short; the designation stays as it
// was on any other way out than OK.
int ShowKeszulekTervBox(HWND dialog);
INT_PTR CALLBACK KeszulekTervBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK TervjelMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" INT_PTR CALLBACK TervjelSorszamMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The device's slot in the group in memory: its own item when it carries the designation, else
// the first free item (the device's other items set free) or a new one; with makeNumber the slot's
// number becomes the designation. A full group (256) gives message 101 and the number "???".
void AssignDesignationNumberSlot(HWND dialog, int makeNumber);
// The entry of the typed designation in the dialog's device list: without propose, another
// device's entry with that designation at the cell's place and panel becomes the current entry
// and device; otherwise (or without such an entry) a free entry, or a new one behind the last,
// takes the device being entered with the first number no entry carries (with propose) or the
// typed number. A full list (256) gives message 101, no entry and the number "???".
void ProposeDeviceDesignationNumber(HWND dialog, int propose);
// The current code looked up in the code table (index and element, -1 when absent).
void SelectPlanSignCode(HWND dialog);
// The device record's code and designation taken into the dialogs' working designation, the
// number being the designation after its code (empty when the designation does not start with it).
void TakeRecordDesignation(const DeviceWorkRecord& record);
// The device filed under its working designation: the record takes code and designation, the
// group item is renamed or moved (to another code's group, made when the code is new and the code
// table has room; without room system message 100 and the device stays where it was); the parts
// that show the designation are marked for their redraw. Nothing while the designation was not
// touched.
void RefileDeviceDesignation();

}  // namespace schemora
