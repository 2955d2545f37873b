// The data dialogs of arrangement and cabinet symbols: the outer dimensions and IP code of the
// symbol ("ElrendezBox", command 20120) and the board cost number of a cabinet ("SetBoardCostNumberBox",
// command 1221).
#pragma once

#include <windows.h>

namespace datora {

// "ElrendezBox" on the symbol's dimensions and IP code (kinds 4 and 5, else 0); after OK the front
// view and every named view of a cabinet take them. The dialog's result.
INT_PTR EditArrangementSize(HWND window);
// "SetBoardCostNumberBox" on the current cabinet's cost number (segment 4), written on OK unless it
// starts with "?".
void EditBoardCostNumber(HWND window);

}  // namespace datora
