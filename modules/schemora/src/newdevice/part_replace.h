// A placed symbol handed to another symbol part of its device ("SzimbolReszCsereBox"): the parts
// are listed coloured by how well their symbols match the replaced one, and the two parts swap
// their placements on the sheet, on the same page or across pages.
#pragma once

#include <windows.h>

namespace schemora {

// The part number the cells of the chosen part carry while the two parts swap: no device part
// carries it and it is no special cell code.
constexpr int kSwapPartNumber = 249;

// The symbol at the origin cell (device, 1-based part) handed to another part: 0 when nothing
// could be prepared or the dialog failed, 2 cancelled (choose another device), else the dialog's
// result.
int ReplaceDeviceSymbolPart(int column, int row, int device, int part);
INT_PTR CALLBACK SymbolPartReplaceDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// 0 no question; 6 replace; 4 choose another part; 7 choose another device; 2 end.
int ConfirmSymbolReplacement(HWND owner, int chosen);
// Per part 1 same symbol, 2 same frame, 4 same frame layout, 255 other, with the replaced part's
// symbol as the current one; the first free part with that symbol or none is chosen (-1 none).
int ComputeReplacementCompatibility(int frameId);
void BuildReplacementPartList(int chosen);
void ShowReplacementPartText(HWND dialog);
// The replaced part R (index) and the chosen part C swap their placements: C takes R's place,
// cells and label; R takes C's former place (or becomes unplaced). 1 done.
int SwapDeviceSymbolParts(int replaced, int chosen);

// The part chosen in the open dialog (-1 none).
int& ReplacementChoice();

}  // namespace schemora
