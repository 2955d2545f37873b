// The element tool's attribute sub-dialogs: which one a row of the attribute list opens, chosen by
// the row's flag word, and where the row's button lies.
#pragma once

#include <stdint.h>

namespace schemora {

// The row bit that gives a row its sub-dialog button.
constexpr uint32_t kRowSubDialogButton = 0x10000;
// The button is this many pixels wide at the right end of the row's two columns.
constexpr int kRowButtonWidth = 24;

enum class SubDialogKind {
  kNone,
  kCurrentTextStyle,
  kFirstSampleStyle,
  kSecondSampleStyle,
  kCurrentSymbolStyle,
  kPlacePanels,
  kTerminalText,
  kBoxTerminalPoints,
  kSymbolParts,
  kCableCores,
  kTerminalConnections,
  kConnectionName,
  kConnectionText,
  kPotentials,
};

// The first of the row flag tests that matches, in their fixed order; kNone for none (and for a
// row without the button bit).
SubDialogKind ChooseAttributeSubDialog(uint32_t rowFlags);
// True when x (client coordinates of the list) lies strictly inside the button of a row whose
// left edge is `left` under the two column widths.
bool IsRowButtonHit(int x, int left, int firstWidth, int secondWidth);
// The potential query's mode for a potential row: 512 for a row of bit 1, else 0.
int PotentialSubDialogQueryMode(uint32_t rowFlags);

}  // namespace schemora

#include <windows.h>

namespace schemora {

// ---- The sub-dialog windows ----

// The attribute list's selection handler: a row with the button bit opens its sub-dialog when the
// click hit the button (the last 24 pixels of its two columns), else the open one is closed.
void OpenElemToolSubDialogAtCursor(HWND tool, LPARAM rowFlags);
// The attribute list's double click: the current row's sub-dialog without the hit test.
void OpenElemToolSubDialogForRow(HWND tool);
// The potentials sub-dialog's selection handler: button 1 enabled when the entry is a valid
// jump target.
void EnablePotentialShowButton(HWND dialog, int index);
// Opens the sub-dialog the row flags choose as a child of the element tool, the open one closed
// first and the row's button shown pressed: the window, or null (a beep when the flags choose
// none, the button released again).
HWND OpenElemToolSubDialog(uint32_t rowFlags);
// The kind of the open sub-dialog (kNone while none is open).
SubDialogKind OpenElemToolSubDialogKind();
// The host's main window made topmost and at once not topmost again, not moved or sized.
void BringHostMainWindowToFront();
INT_PTR CALLBACK ElemToolSubDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Back to a fresh load of the module: no widths copied aside at a first opening.
void ResetElemToolSubDialogs();

}  // namespace schemora
