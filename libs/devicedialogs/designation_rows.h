// The designation-code list 10401 of the device dialogs and the row texts of their designation
// device lists (12 columns, titles from string 20201 on).
#pragma once

#include <stdint.h>
#include <windows.h>

#include <string>

#include "common/devices/device_records.h"

namespace schemora {

// List box 10401: with fill, the device type's codes (the device dialog state's symbol code
// record: int16 count, then 4-byte codes; an empty or broken record becomes the one code "?")
// listed in order, and its first code made the current code, or the plan's first code when that
// first code is "?" and the plan has codes. Without fill only the current code is selected. The
// current code is selected by exact match, none when the list does not hold it.
void FillTypeSignCodeList(HWND dialog, int fill);
// The same for another dialog's code record (the box device dialog's, the search's one code "?").
void FillTypeSignCodeList(HWND dialog, int fill, uint8_t (&codes)[50]);

// The twelve texts of one row of a designation device list for group item `item`. With
// `recordShown` the device's record is the current work record (the caller read it); without,
// column 3 shows `noRecordMaker` (nullptr: the maker text of a record without a type) and a device
// being entered shows "-Új készülék......." in column 4.
void SetDesignationRowTexts(HWND list, int row, const DesignationGroupItem& item, bool recordShown,
                            const char* noRecordMaker);
// The same twelve texts for a list that lays them out in its own columns.
constexpr int kDesignationRowTexts = 12;
void DesignationRowTexts(const DesignationGroupItem& item, bool recordShown, const char* noRecordMaker,
                         std::string (&texts)[kDesignationRowTexts]);

// The twelve texts of one row of a designation device list for the device list's entry `entry`:
// field, place, device sign and designation, maker, type name, description, the three nominal
// values, state, cable-able and terminal-type texts. The dialog's current device is shown from
// the work record with the working nominal choice; another stored device is read (the work record
// is kept); a device being entered shows "-Új készülék......." and no record texts.
void RefreshDevicePlanRow(HWND list, int row, int entry, int device);

}  // namespace schemora
