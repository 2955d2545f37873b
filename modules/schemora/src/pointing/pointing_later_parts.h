// What the pointing and grid pick commands call of editors that are not built yet: the device
// editors, the device placement's marks, the
// terminal line delete, and the retyping of a drawn wire line. Each says "not built yet" on the
// message line, changes nothing and answers as a cancelled editor does (0; for the terminal line
// delete: no line found). The part that lands replaces its entry in pointing_later_parts.cpp.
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
