// What placing a connection point calls of the drawn wire lines (wires/), which stand on this
// folder: the wires define these, so that no include runs from terminals/ to wires/.
#pragma once

namespace schemora {

// wires/: every drawn wire line through the cell's point is written again with its gap there.
void RecutWireLinesAtCell(int column, int row);
// wires/: deletes the drawn wire lines running from one of the two cells to the other.
void DeleteWireLinesBetweenCells(int column1, int row1, int column2, int row2);

}  // namespace schemora
