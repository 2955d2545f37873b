// The designation-code list 10401 of the device dialogs and the row texts of their designation
// device lists (12 columns, titles from string 20201 on).
#pragma once

#include <windows.h>

namespace schemora {

// List box 10401: with fill, the device type's codes (the device dialog state's symbol code
// record: int16 count, then 4-byte codes; an empty or broken record becomes the one code "?")
// listed in order, and its first code made the current code, or the plan's first code when that
// first code is "?" and the plan has codes. Without fill only the current code is selected. The
// current code is selected by exact match, none when the list does not hold it.
void FillTypeSignCodeList(HWND dialog, int fill);

// The twelve texts of one row of a designation device list for the device list's entry `entry`:
// field, place, device sign and designation, maker, type name, description, the three nominal
// values, state, cable-able and terminal-type texts. The dialog's current device is shown from
// the work record with the working nominal choice; another stored device is read (the work record
// is kept); a device being entered shows "-Új készülék......." and no record texts.
void RefreshDevicePlanRow(HWND list, int row, int entry, int device);

}  // namespace schemora
