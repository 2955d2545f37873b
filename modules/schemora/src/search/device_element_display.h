// A device element shown on its circuit page: a symbol part or a box terminal point of the device
// the device dialogs' state holds (read into the device model's tables), its page made current,
// its cells framed and marked, and the mouse cursor put on it. It stands only on the sheet core,
// the module framework and the device model, so that the master-database module's commands can
// take it over.
#pragma once

namespace schemora {

constexpr int kShowBoxTerminal = 1;
constexpr int kShowSymbolPart = 2;
constexpr int kDeviceElementError = 817;

// Kind 2: symbol part `part` (0-based; `terminal` 1..its connection count moves the cursor to that
// connection point); kind 1: box terminal point `terminal` (0-based). With markAll the device's
// other symbols on the page are framed in style 0 and marked too. 0 without a current device
// (1..4090); without showing anything the kind for another kind, the index for a negative index,
// the part for an unplaced part; the message box's answer after message 817; the extent search's
// result when the element's cells are not found; 1 after showing.
int ShowDeviceElementOnSheet(int kind, int terminal, int part, int markAll);

// Device `device` of the field store read and made the current device first (a device end of a
// junction link); 0 when it cannot be read.
int ShowDeviceElementOfDevice(int device, int kind, int terminal, int part, int markAll);

// Page p made current when it is not: the current page saved, p loaded and shown (the window
// redrawn only with the flag).
void MakeHitPageCurrent(int page, bool redraw);

}  // namespace schemora
