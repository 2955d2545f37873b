// The device and symbol redirection dialogs of a block being inserted ("DeviceBlockControlBox"
// with the list "ListBlocksDevices", "SymbolBlockControlBox" with "ListBlocksSymbols"): one row per
// device row or used symbol entry showing what the block carries, what it becomes and why; new,
// undo and undo all of the user's targets (device_symbol_redirect.h) from the buttons, the keys,
// a double click and the right button's menu. OK takes the changed targets as the installation's
// remembered ones; Cancel puts the manual fields back. Each dialog keeps its placement in its own
// group ("D" devices, "S" symbols).
#pragma once

#include <windows.h>

namespace schemora {

// IDOK confirmed, IDCANCEL cancelled; 0 without a block of devices (symbols), nothing shown.
INT_PTR ShowDeviceRedirectBox(HWND owner);
INT_PTR ShowSymbolRedirectBox(HWND owner);
INT_PTR CALLBACK DeviceRedirectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SymbolRedirectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

constexpr int kRedirectDialogList = 1651, kRedirectDialogFrame = 1652;
constexpr int kDeviceRowHeight = 128, kSymbolRowHeight = 114;

// Moves and sizes a block dialog to a placement of the catalogue (left, top, width, height;
// kPlacementUnset where not set): nothing without a width and height or without both corners'
// values, the window's own left or top where only that one is unset. Whether it moved.
bool MoveToBlockDialogPlacement(HWND dialog, const int placement[4]);
// Moves and sizes the dialog to the placement and lays it out:
// OK and Cancel bottom right, Help bottom left, 1615 and 1616 around the middle between, the frame
// above the buttons and the list in the frame.
void PlaceRedirectDialog(HWND dialog, const int placement[4]);
void UpdateDeviceDialogOkButton(HWND dialog);
void UpdateSymbolDialogOkButton(HWND dialog);
// An icon of the row strip "Select" beside a line of the redirection column (-1 none).
struct RedirectRowIcon {
  int icon = -1;
  int line = 0;
};
// The automatic choice's icon and the user's choice's.
struct RedirectRowIcons {
  RedirectRowIcon automatic, manual;
};
// The text lines of a row's columns (devices 8, symbols 7; the drawing columns empty) and the
// icons of its redirection column.
void DeviceRowTexts(int row, char columns[8][512], RedirectRowIcons* icons = nullptr);
void SymbolRowTexts(int entry, char columns[7][512], RedirectRowIcons* icons = nullptr);

}  // namespace schemora
