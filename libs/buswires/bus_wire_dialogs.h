// The bus-wire selection dialog "KorvezetekValasztBox": the groups and bus wires of the plan shown
// read-only; the bus wire chosen becomes the caller's current one (the one its command draws).
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS
WIN32_API INT_PTR CALLBACK KorvezetekValasztDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
WIN32_END_DECLS

namespace buswires {

// The dialog opens on the bus wire in *chosen (the caller's current bus wire, slot 0..254).
// Non-zero after OK with the chosen bus wire in *chosen; 0 after Cancel with *chosen and the
// selection as before.
int ShowKorvezetekValasztBox(HWND owner, int* chosen);
// Message 444 and 442 in a stop box when the plan's bus-wire order is inconsistent and the module
// checks it (SetBusWireOrderCheck).
void WarnBusWireOrderInconsistent(HWND owner);
// The selection dialog's lists and group display shown anew (after the list dialog's OK).
void RefreshBusWireSelectionDialog(HWND selectionDialog);

}  // namespace buswires
