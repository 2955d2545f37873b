// Which terminal of the current device lies at a cell of one of its elements on the sheet: the
// element tool's lookups, shared with the wire commands. Both read the current device's records
// as ReadDeviceWorkRecord left them (the part table for symbol parts, the box table for box
// parts); neither reads the store.
#pragma once

namespace schemora {

// The terminal point of box part `box` (1-based, the part number its cells carry) at the cell,
// for the box whose origin (lower left corner) is the origin cell: its index among the current
// device's terminal points, or -1. The offsets of the cell from the origin are compared with the
// point's stored ones in page units; on the left and right edges the row gives the height, on the
// top and bottom edges the box's height (at least 15) or 0.
int FindBoxTerminalAtCell(int box, int originColumn, int originRow, int column, int row);

// The terminal point of box part `box` at the cell under the mouse cursor (on the top and bottom
// edges only points at the height 0 match); without a match the box's first terminal point, -1
// when the box has none.
int FindBoxTerminalUnderCursor(int originColumn, int originRow, int box);

// The terminal of symbol part `part` (1-based) whose connection point lies within 5/3 of a unit,
// in x and in y, of the offset of the second cell from the first (the part's origin): its index
// among the part's terminals, or -1.
int FindPartTerminalAtCell(int part, int column1, int row1, int column2, int row2);

}  // namespace schemora
