// The devices of a page copied from the source: the first time a source device is met during a
// copy, a device of the open field is made from its record (a new number, the cell's place and
// panel, a designation by "TervjelMarad" and "TervjelHelyek", its parts moved to the new page
// numbers); every symbol of the source device on a copied page is then pointed at that device.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

// A device number of the cells is 12 bits: the table covers every number a source field's cells
// can hold (the open field hands out numbers up to 4090 only).
constexpr int kAppendDeviceNumbers = 4096;

// Per source device number (index number - 1): the device made of it in the open field, 0 none
// yet. Cleared once per copy, so that a device on several copied pages is made once.
struct DeviceRedirectTable {
  int16_t newNumber[kAppendDeviceNumbers] = {};
};

// Every symbol origin of the loaded page (parts 1..248) gets its device of the open field, made
// from the record of the source unit `sourceUnit` when not made yet; pageBase is the new page's
// number - 1. The part graphics are built in the paste store.
void ApplyDeviceRedirects(HWND owner, int sourceUnit, DeviceRedirectTable* table, int pageBase);
// A device of the open field made from source device `device` for its symbol part at the cell
// (box: the part is a box part); the run flag is cleared when it cannot be made.
void CopyDeviceToTarget(HWND owner, int sourceUnit, DeviceRedirectTable* table, int device, int part, int box,
                        int column, int row, int pageBase);
// The symbol's cells pointed at the device already made of source device `device`.
void SetCellsToCopiedDevice(const DeviceRedirectTable* table, int device, int part, int box, int column, int row);

// The code that follows `code` (3 characters room and the terminator) when its group is full:
// false when it cannot be advanced.
bool AdvanceAppendDesignationCode(char* code);

}  // namespace schemora
