// The services of the wire and connection commands that the wire engine and the wire-record
// operations call: the connection texts beside a page or field connection (pageconnect/), the
// potential signs along a drawn wire line and the joining of two wire line records (wires/), and
// the host's wire line records of an area, which does nothing until its command comes. Tests put
// doubles here.
#pragma once

namespace schemora {

// How the name texts of a connection are drawn.
enum ConnectTextsFlag { kConnectTextsDraw = 0, kConnectTextsErase = 1 };

struct WireServices {
  // Draws (or erases) the name texts of the named connection at the cell, in the mode.
  void (*drawCellConnectTexts)(int column, int row, int flags, int mode);
  // The nearest name text record within 4.75 of the cell point, read again or deleted; 0 or less
  // when there is none.
  int (*findConnectTextRecordAtCell)(int column, int row, int readFlag, int deleteFlag);
  // For every cell along the current wire record's points with a potential sign: draws the sign
  // and, with the flag, deletes the cell's potential.
  void (*updateWireRecordPotencials)(int mode, int deleteFlag);
  // Deletes every wire line record passing through the cell rectangle (two sheet points); the count.
  int (*deleteWireLinesInArea)(double x1, double y1, double x2, double y2);
  // Joins two wire line records that meet end to end at the cells into one (type 1 vertical, 2
  // horizontal).
  void (*joinWireLinesAtCells)(int column1, int column2, int row1, int row2, int type);
};
WireServices& WireCommandServices();

}  // namespace schemora
