// The cable search dialog "KabelKeresesBox" of commands 13040 and 26002: the cables of the
// current field's cable files (tab 0) and the cables arriving from other fields (tab 1) in the
// child window "MezoKabelKeresesBox", narrowed by places and fields, with the chosen cable's data
// and cores; OK jumps to the sheet where the chosen core is marked and frames the cable's marks.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

void CableSearchCommand();
INT_PTR CALLBACK CableSearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FieldCableListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The jump to the chosen core of the chosen row (a beep when there is none or it is on no sheet).
void JumpToCableCore();
// Frames every cable mark of (cable field, cable number) on the page (made current first when it
// is another one; 0 keeps the current page), the marks of the core emphasised.
void HighlightCableMarks(int page, int cableField, int cableNumber, int core);
// The highlight frame and marker (kind 7) of the cable mark at the cell.
void FrameCableMarkCell(int column, int row, int emphasised);
// 1 for an occupied cell holding a cable mark (code 504).
int IsCableMarkCell(int column, int row);
// Frames the connection point (column, row) of the page where a core of another field arrives,
// and the marks of that cable that name its source field.
void HighlightFieldConnectMarks(int page, int column, int row, int sourceField, int cableField, int cableNumber,
                                int core);

// Section "CablesSearch" of User.ini: the dialog's corner and size (-16384 unset).
struct CablesSearchPlacement {
  int32_t pointX = -16384, pointY = -16384, sizeX = -16384, sizeY = -16384;
};
void ReadCablesSearchWindowPos();
void SaveCablesSearchWindowPos();
CablesSearchPlacement& CablesSearchNow();

}  // namespace schemora
