// The box device dialog "DobozMegadBox": the device a new box part belongs to (its name and
// state) and which of the device's free terminal points go onto the box; or the box placed as
// an untyped box. OK marks the chosen points for the placing sequence (outcome 3), the untyped
// button ends with outcome 2, Cancel with 0.
#pragma once

#include <windows.h>

extern "C" INT_PTR CALLBACK DobozKeszulekMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace schemora {

// Runs the dialog over the host main window: IDOK (outcome 3 or 2) or 0 when cancelled.
int RunBoxDeviceDialog();
// The terminal list: the device's points that belong to no box part, each item's data its index.
void FillBoxTerminalList(HWND list);
// The selected points of the list that belong to no box part are marked for placing (-2).
void MarkSelectedTerminals(HWND list);

}  // namespace schemora
