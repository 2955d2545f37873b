// Cable marks in an area (10113, 13033): the user picks two corners, the plain cable marks inside
// are highlighted and "KabelTerModBox" sets their sequence number and/or their cable field at
// once; a mark whose cable or core number is not fixed loses it.
#pragma once

#include <windows.h>

namespace schemora {

struct CableAreaState {
  int SetSequenceInArea = 0;  // the switch to set the sequence number
  int SetFieldInArea = 0;     // the switch to set the field
  int LastAreaField = -1;     // the field chosen in the last run
};
CableAreaState& CableArea();

// Commands 10113 and 13033, and the step after the second corner.
void StartCableAreaCommand();
void CableAreaStep();
// The cells are ordered so that first <= last. 0 when the dialog was cancelled, else non-zero.
int ModifyCableMarksInArea(int firstColumn, int firstRow, int lastColumn, int lastRow);
INT_PTR CALLBACK CableAreaDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The sequence combo 22021 ("---", A..BJ, "-"), the field text 10202 and the switches 22022, 22023.
void FillAreaSequenceCombo(HWND dialog);
// The rubber band of a second corner: the cell-snapped rectangle from the first point to the cursor.
void GridRectangleRubber(int flags);

}  // namespace schemora
