// The cable mark modify command (10110) and its dialog "KabelModositBox": the user points at cable
// marks one after the other and gives each its field, cable number, sequence and core with their
// fixed flags, and the direction and visibility of its signs. On OK the mark's cell is rewritten,
// the cable and its cores are updated in the field's cable file (a free number makes a new cable),
// the core the mark leaves is freed, and the signs are laid out again.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kCableModifyCommand = 10110;
// The message of a cable file or record that cannot be used (the mark is then left as it was).
constexpr int kCableFileRefusedMessage = 393;

void StartCableModifyCommand();
void CableModifyStep();
// 1 after a beep for a cell that is not a plain cable mark (and for a mark whose cable file cannot
// be used), 0 when the dialog was cancelled, else the dialog's result (1).
int ModifyCableMarkAtCell(int column, int row, int highlight);
INT_PTR CALLBACK CableModifyDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Makes the cable with the visible number current (0 none) and updates the dialog (may be null).
void SelectCableNumber(int number, HWND dialog);
void FillCableModifyDialog(HWND dialog);
// The loaded table's cable (index from 0) joins the mark's two ends, in either order.
bool CableEndsMatchMark(int index);
// The end targets of the current cable into 1826/1827 and the switches 32101/32102.
void ShowCableEndTargets(HWND dialog);

}  // namespace schemora
