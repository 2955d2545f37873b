// A circuit symbol picked in the selection library placed on the sheet (13019, 10020): the symbol
// follows the pointer, a click opens the symbol position box "SzimbolPozicioBox", whose OK places
// it as a plain symbol and whose 1106 gives it a device in "KeszulekMegadBox", the symbol then
// being that device's part; and a device given to a plain symbol already on the sheet.
#pragma once

#include <windows.h>

namespace schemora {

void PlacePickedSymbolCommand();
void StartPickedSymbolPlacement();
void BuildPickedSymbolRubberImage();
extern "C" void SzimbolPozicioRogzit();
extern "C" INT_PTR CALLBACK SzimbolPozicioDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The device entry dialog for the current symbol at the cell: the store's result, 0 when cancelled.
int EnterDeviceForSymbol(int column, int row);
// The plain symbol at the cell given a device: 0 nothing done, else the dialog's result.
int AssignDeviceToPlacedSymbol(int column, int row, int symbol, int highlight);

}  // namespace schemora
