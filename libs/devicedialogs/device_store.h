// The device of the new-device dialogs stored with the part just placed: its code group and code
// table entry made when missing, a new device's element and number, the part's placement, the
// dialog's values and the part's drawing; and the queries the placing commands ask of a device.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kMaxDeviceNumber = 4090;  // the sheet's cells hold device numbers 1..4090
constexpr int kDeviceElementSegments = 499;

// Message ids of the store.
enum DeviceStoreMessage {
  kMsgCodeTableFull = 100,     // a system message
  kMsgDeviceOtherPlace = 103,
  kMsgNoFreeBoxPart = 107,
  kMsgNoFreeDeviceNumber = 143,
};

// Stores the current device with its selected part placed at (column, row): with the symbol flag
// the selected symbol part, with the box flag the selected box part, with the full flag the
// device's placement values of the entry state. 1 stored; 0 refused or failed, and then whatever
// this call created in the field store (the device element, a code group, its table entry) is
// taken out again and the device is a new one (-1000) as before.
int SaveDeviceRecordAndParts(int column, int row, int symbolFlag, int boxFlag, int fullFlag);

// The current device read into the working state (load flag), its first free part selected
// (symbol flag: a symbol part with the chosen symbol or none; box flag: a box part, message 107
// when all are placed), message 103 (warn flag) for a stored device of another place or panel.
void LoadDeviceForEntry(HWND dialog, int loadFlag, int symbolFlag, int boxFlag, int warnFlag);

// A = a symbol part is placed, B = a terminal point belongs to a box part. 0 with both; else with
// a set: A; with a clear: B when b is set, else 0.
int CheckDevicePartsPlaced(int a, int b);

}  // namespace schemora
