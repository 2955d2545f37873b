// The point-pick commands on the wires of a sheet: a cable mark put on (or taken off) the wire
// through the picked cell (10105), the cable mark in the picked cell deleted (10119), and the wire
// run or drawn wire line through the picked cell deleted (10117).
#pragma once

namespace schemora {

constexpr int kCableMarkPlaceCommand = 10105;
constexpr int kCableMarkDeleteCommand = 10119;
constexpr int kWireDeleteCommand = 10117;

void StartCableMarkPlace();
void StartCableMarkDelete();
void StartWireDelete();
void CableMarkPlaceStep();
void CableMarkDeleteStep();
void WireDeleteStep();

// A cable mark on the wire through the cell: between two places on the first place-area cell
// from end A, within one place only where allowed; a mark the wire already has is deleted instead.
void PlaceCableMarkOnWire(int column, int row);
// Within one place and panel: the mark only when both ends are optical jacks of one kind; 1 placed.
int PlaceOpticalCableMark(int column, int row, int columnA, int rowA, int columnB, int rowB);
// 1 when the connection point at the cell is an optical jack (a free terminal through its strip
// entry, a device's terminal through its part or box table), else 0. Reads the device into the
// module's current device.
int GetCellOpticalJackKind(int column, int row);
// The wire run (or, without a grid wire, the drawn wire line) through the cell, after question 365.
void DeleteWireRunAtCell(int column, int row);

// "LogicalWireCable"/"CableSignWithinPlace" (0..1, default 1), read once per module run.
int CableSignWithinPlace();

}  // namespace schemora
