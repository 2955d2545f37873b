// The editors that the pointing and grid pick commands open at a cell, in the form those commands
// call them: the box device data of a box without device, the exchange and removal of a box
// terminal point, the device assignment of a symbol without device, and the mounting place marks
// (places/place_sheet_commands.cpp). Each answers 0 when it was cancelled or found nothing.
#pragma once

namespace schemora {

// Device editors.
int EditBoxSymbolData(int column, int row, int highlight);
// The box terminal point at the cell exchanged for another of its device (ReplaceBoxTerminalAtCell).
int ExchangeBoxTerminal(int column, int row, int highlight);
// The device's box terminal point at the cell taken off its box (RemoveBoxTerminalAtCell).
int RemoveBoxDeviceTerminal(int column, int row, int device);
// Device placement: the device assignment of a symbol without device (the new-device work's
// AssignDeviceToPlacedSymbol). The mounting place marks are places/place_sheet_commands.cpp's.
int AssignDeviceToSymbol(int column, int row, int symbol, int highlight);
void PlaceIdentifierMark(int column, int row);
void DeletePlaceIdentifierMark(int column, int row);
void RotatePlaceNameMark(int column, int row);

}  // namespace schemora
