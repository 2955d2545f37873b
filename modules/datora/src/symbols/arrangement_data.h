// The data dialogs of arrangement and cabinet symbols: the outer dimensions and IP code of the
// symbol ("ElrendezBox", command 20120) and the board cost number of a cabinet ("SetBoardCostNumberBox",
// command 1221).
#pragma once

#include <string>

#include <windows.h>

namespace datora {

constexpr double kSmallestDimension = 1.0, kLargestDimension = 10000.0;

// The range text of a refused dimension: "Min:1.0 < 0.50 < Max:10000.0".
std::string DimensionRangeText(double value);
// The message of a refused dimension edit (207 for 32101, 818 for 32102, 817 for 32103), 0 when
// the value lies within 1 to 10000.
int DimensionMessage(int edit, double value);

// "ElrendezBox" on the symbol's dimensions and IP code (kinds 4 and 5, else 0); after OK the front
// view and every named view of a cabinet take them. The dialog's result.
INT_PTR EditArrangementSize(HWND window);
// "SetBoardCostNumberBox" on the current cabinet's cost number (segment 4), written on OK unless it
// starts with "?".
void EditBoardCostNumber(HWND window);

}  // namespace datora
