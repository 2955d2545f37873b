// The dimensions dialog of an arrangement record ("ElrendezBox"): the outer dimensions and the IP
// code of an arrangement picture, edited on a copy and given back on OK. The symbol editor opens
// it for arrangement and cabinet symbols, the device arrangement picture editor from its size
// button.
#pragma once

#include <string>

#include <windows.h>

#include "common/masterdata/symbol_records.h"

namespace datora {

constexpr double kSmallestDimension = 1.0, kLargestDimension = 10000.0;

// The range text of a refused dimension: "Min:1.0 < 0.50 < Max:10000.0".
std::string DimensionRangeText(double value);
// The message of a refused dimension edit (207 for 32101, 818 for 32102, 817 for 32103), 0 when
// the value lies within 1 to 10000.
int DimensionMessage(int edit, double value);

// "ElrendezBox" on a copy of the record's dimensions and IP code; only `editable` lets the user
// change them. After OK the copy goes back into `record` and *changed tells whether it differs.
// The dialog's result.
INT_PTR EditArrangementDimensions(HWND window, ArrangementRecord& record, bool editable, bool* changed);

}  // namespace datora
