// The plan append's redirection dialogs of bus wires "KorvezetekAtiranyitBox", terminal strips
// "SorkapocsAtiranyitBox" and wire types "VezetekAtiranyitBox", on one frame: the used source
// items in their order with their targets, a target chosen in the kind's chooser (1616, Insert,
// double click), undone (1615, Delete) or all undone (1513), also from the right button's menu. OK
// keeps the changes; Cancel puts the whole append state back as it was when the dialog opened.
#pragma once

#include <windows.h>

namespace schemora {

// The list controls of the dialogs.
constexpr int kAppendBusWireList = 10034;
constexpr int kAppendStripList = 1652;
constexpr int kAppendWireTypeList = 1651;

// IDOK or IDCANCEL.
INT_PTR ShowAppendBusWireRedirectBox(HWND owner);
INT_PTR ShowAppendTerminalRedirectBox(HWND owner);
INT_PTR ShowAppendWireRedirectBox(HWND owner);
INT_PTR CALLBACK AppendBusWireRedirectDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
// The bus-wire dialog's list data built again, its detail pane and its visible rows shown again.
void RefreshBusWireRedirectList(HWND dialog);

}  // namespace schemora
