// The plan append's bus-wire redirection dialog "KorvezetekAtiranyitBox": the used source bus
// wires in their groups' order with their effective groups and targets, a target chosen in the
// bus-wire choice (1616, Insert, double click), undone (1615, Delete) or all undone (1513), also from
// the right button's menu. OK keeps the changes; Cancel puts the whole append state back as it was
// when the dialog opened.
#pragma once

#include <windows.h>

namespace schemora {

// The bus-wire list control of the dialog.
constexpr int kAppendBusWireList = 10034;

// IDOK or IDCANCEL.
INT_PTR ShowAppendBusWireRedirectBox(HWND owner);
INT_PTR CALLBACK AppendBusWireRedirectDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog's list data built again, its detail pane and its visible rows shown again.
void RefreshBusWireRedirectList(HWND dialog);

}  // namespace schemora
