// The box device dialog "DobozMegadBox": the device a new box part belongs to (its name and
// state) and which of the device's free terminal points go onto the box; or the box placed as
// an untyped box. OK marks the chosen points for the placing sequence (outcome 3), the untyped
// button ends with outcome 2, Cancel with 0.
#pragma once

#include <stdint.h>
#include <windows.h>

#include "common/devices/device_records.h"

extern "C" INT_PTR CALLBACK DobozKeszulekMegadDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace schemora {

// Runs the dialog over the host main window: IDOK (outcome 3 or 2) or 0 when cancelled.
int RunBoxDeviceDialog();
// The selected points of the list that belong to no box part are marked for placing (-2).
void MarkSelectedTerminals(HWND list);

// The designation and device-list code the box dialog shares with the new-device dialog, which
// registers it at the module start; without it the designation controls stay empty and the code
// and number buttons do nothing. Tests point it at doubles.
struct BoxDesignationServices {
  void (*fillPlanCodes)(HWND dialog) = nullptr;                         // list box 10402
  void (*fillTypeCodes)(HWND dialog, uint8_t (&codes)[50]) = nullptr;  // list box 10401
  void (*showChain)(HWND dialog) = nullptr;  // code looked up, designation, devices, number, list 10408
  int (*enterCode)(HWND dialog, int anchor) = nullptr;    // 1 when a new code was taken
  int (*enterNumber)(HWND dialog, int anchor) = nullptr;  // 1 when a new number was taken
  int (*takeListedEntry)(int row) = nullptr;              // 1 when row n's device was taken
  void (*loadDevice)(HWND dialog, int loadFlag, int symbolFlag, int boxFlag, int warnFlag) = nullptr;
};
BoxDesignationServices& BoxDesignation();

// A box part placed again (a part move): the box table as it was before, whose points the part
// takes back at every refresh. Empty (no table) for a new box.
struct BoxPartPlacedAgain {
  const DeviceBoxTable* old = nullptr;
  int oldCount = 0;
};
BoxPartPlacedAgain& BoxPartAgain();

// After the device changed: the device loaded with its first free box part, the part's former
// points taken back when it is placed again, the fields, the terminal list and OK.
void RefreshBoxDeviceState(HWND dialog);
// Row n of the device list 10408 taken as the current device and the dialog refreshed; a beep
// for a row without a device entry.
void SelectBoxDeviceListEntry(HWND dialog, int row);

}  // namespace schemora
