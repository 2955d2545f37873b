// The cell settings dialogs of the six graphic lists ("KeretBeallit", "SzimbolBeallit",
// "EgyvonalBeallit", "ElrendezBeallit", "SzekrenyBeallit", "KeszulekBeallit"): each opens at the
// top left of the settings button that opened it on the working values of its kind, and copies
// them back into the list state only on OK. The size and margin fields of the scaled kinds with
// their checks.
#pragma once

#include <windows.h>

namespace listora {

// Controls of the cell dialogs.
constexpr int kColumnsText = 16016;
constexpr int kCellsPerRowCombo = 1851;
constexpr int kCellsPerRowDown = 1852;
constexpr int kCellsPerRowUp = 1853;
constexpr int kScaledModeBox = 16310;
constexpr int kScaledModeText = 16311;
constexpr int kScaleCombo = 32014;
constexpr int kWidthEdit = 16044;
constexpr int kHeightEdit = 16047;
constexpr int kOffsetAEdit = 16050;
constexpr int kOffsetBEdit = 16053;
constexpr int kMarginAEdit = 16037;
constexpr int kMarginBEdit = 16041;
constexpr int kDimensionLinesBox = 16034;

// Results of the size check: no message shown, or the user chose to leave.
constexpr int kSizesWithoutMessage = 0;
constexpr int kSizesLeave = 2;

// The four size edits into the working values of the loaded scaled kind, checked in the order
// width, height, offset A, offset B: without ask a value out of range is replaced by its bound
// with a beep; with ask each one out of range is asked about (the second button leaves at once,
// answer 2; else the value is kept as typed). The answer to the last message, 0 without one.
int CheckCellSizeFields(HWND dialog, bool ask);
// The size fields of the mode (scaled: the real sizes, the scale combo shown; fixed: the fixed
// area), and the margin fields enabled by the dimension lines.
void ShowCellSizes(HWND dialog);
void ShowCellMargins(HWND dialog);

}  // namespace listora

// The openers: the working values of the kind loaded from the list state, its dialog run beside
// the settings button of the dialog; 1 after OK (the record copied back, the state marked
// changed), 0 after Cancel (nothing changed).
int KeretBeallitDlg(HWND dialog);
int SzimbolBeallitDlg(HWND dialog);
int EgyvonalBeallitDlg(HWND dialog);
int ElrendezBeallitDlg(HWND dialog);
int SzekrenyBeallitDlg(HWND dialog);
int KeszulekBeallitDlg(HWND dialog);
INT_PTR CALLBACK CellSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Recompute the layout of the loaded kind and show its cell count limit ("[ 1 - %i]") and the
// cells-per-row choice.
void FillKeretColumns(HWND dialog);
void FillSzimbolColumns(HWND dialog);
void FillEgyvonalColumns(HWND dialog);
void FillScaledColumns(HWND dialog);
