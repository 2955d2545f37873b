// The right part of a device-table entry: one line of 10 mm per device of the run under the
// entry's 50-mm header, with the device's designation in the designation column.
#pragma once

#include "devicetable/device_table_rows.h"

namespace chartix {

constexpr double kDesignationX = 146.5;
constexpr int kDeviceLineHeight = 10;
constexpr int kDesignationGraphicType = 2100000;  // + the device's element

// The lines of the run rows[first] .. rows[first + count - 1] (the first device's work record
// current). A device without symbol parts and terminal points has none; a device that cannot be
// read ends the entry.
void WriteDeviceRunEntry(const DeviceTableRows& table, int first, int count);
// The designation of the current device at (146.5, the middle of the line) with the project's
// device sign, on layer 3 with graphic type 2100000 + device; the write graphic type is 0 after.
void WriteEntryDeviceLine(int device, int h);

}  // namespace chartix
