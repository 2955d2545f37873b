// The grid pick commands that act on the one cell the user clicks, each asking for the next click
// until the user or an editor ends it: delete by pointing (13036, menu 10103), the mark toggle
// (13035, menu 10102: place marks, bus-wire labels, potential signs, cable marks), device data
// (10106), symbol delete (10115), box terminal point removal (10116) and the exchange of box
// terminals or symbol parts (13031, menu 10112).
#pragma once

namespace schemora {

constexpr int kDeleteByPointingButton = 13036;
constexpr int kToggleMarkButton = 13035;
constexpr int kDeviceDataButton = 10106;
constexpr int kDeleteSymbolButton = 10115;
constexpr int kRemoveBoxTerminalButton = 10116;
constexpr int kExchangeButton = 13031;

void StartDeleteByPointing();
void DeleteByPointingStep();
void StartToggleMarkByPointing();
void ToggleMarkByPointingStep();
void StartDeviceDataByPointing();
void DeviceDataByPointingStep();
void StartDeleteSymbolByPointing();
void DeleteSymbolByPointingStep();
void StartRemoveBoxTerminalPoint();
void RemoveBoxTerminalPointStep();
void StartExchangeByPointing();
void ExchangeByPointingStep();

// The symbol covering the cell taken off the sheet after question 365 (when questions are asked);
// its device loses the part. 1 deleted, 0 none there, declined or refused.
int DeleteSymbolAtCell(int column, int row);
int IsSymbolPartCell(int column, int row);
// A cell of a box symbol with LOG_Halo bits 0 and 16: a terminal point of the box.
int IsBoxTerminalPointCell(int column, int row);
// The box terminal point of the cell taken away (LOG_Halo bit 16 cleared) after the question; 1
// done, 0 not.
int RemoveBoxTerminalPoint(int column, int row);
// The U-shaped bracket at the cell point that marks a box terminal point, reaching into the box.
void DrawBoxTerminalMark(int column, int row, int leftColumn, int bottomRow, int rightColumn);

}  // namespace schemora
