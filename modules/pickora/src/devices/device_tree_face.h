// The tree face of the device type picker, "KeszulekSelectBox": main groups, groups, device
// names, types and nominal data in five lists over the opened device store, the choice cascading
// downwards, the sign and symbol filters, the start at the remembered position or at the caller's
// device, and the outdated question on OK.
#pragma once

#include <windows.h>

#include "libs/masterdialogs/device_records.h"

namespace pickora {

// The chain of the selection record loaded over the store (lists read, first entries taken where
// the record has none, the types filtered); the dialog's list boxes refilled from the level given down.
void LoadDeviceSelectionChain(HWND dialog, int refillFrom = 0);
// The caller's type (and nominal datum) as a selection record, through the parent links: false
// when a link cannot be read (the record then is left as it was).
bool BuildGivenDeviceSelection(int unit, int type, int nominal, datora::DeviceSelectionRecord& record);
// The entry at the index of a level's list chosen, the levels below it loaded afresh; a beep for
// an index outside the list.
void ChooseTreeEntry(HWND dialog, int level, int index);
int TreeListCount(int level);
// The sign and symbol filter controls of both faces (hidden under the take-over marking).
void ShowSignFilterControls(HWND dialog, bool showingCaller);
// The given-device record and whether the dialogs show it (the caller's device).
struct GivenDevice {
  datora::DeviceSelectionRecord record = {};
  bool shown = false;
};
// The caller's device as the record to show, when the picker opened on it.
GivenDevice PrepareGivenDevice(int scopeFlags);

INT_PTR CALLBACK DeviceTypeTreeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace pickora
