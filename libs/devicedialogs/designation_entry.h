// The designation code and number of a device dialog entered in their small dialogs
// ("TervjelMegadBox", "TervjelSorszamBox"): the new code looked up in the plan, its devices read
// and a number proposed, or the new number proposed within the code's devices; the dialog's
// device list and status line then renewed by the module's own view of them.
#pragma once

#include <windows.h>

namespace schemora {

// How the calling dialog shows the code's devices and the current device's status line.
struct DesignationEntryView {
  void (*fillList)(HWND dialog);
  void (*showStatus)(HWND dialog);
};

// The code (anchor 1511) or number (anchor 10404) entered in its small dialog: 1 when a new text
// was taken and the dialog refreshed; 0 when cancelled, left empty or unchanged (byte by byte).
int EnterDesignationCodeWith(HWND dialog, int anchor, const DesignationEntryView& view);
int EnterDesignationNumberWith(HWND dialog, int anchor, const DesignationEntryView& view);
// The device list of the current code: the code's group read (empty without one).
void ReadCodeDevices();
// List box 10402: the plan's designation codes in table order.
void FillPlanCodeList(HWND dialog);

}  // namespace schemora
