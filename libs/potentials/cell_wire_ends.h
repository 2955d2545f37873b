// The two ends of the wire under a cell of the loaded page, read-only: a grid wire followed both
// ways from the cell, or a drawn wire line of the host's sheet passing through the cell.
#pragma once

namespace potentials {

// true when a grid wire meets the cell, with the cells at its two ends (the first the end reached
// in the first direction the wire leaves the cell).
bool FindGridWireEnds(int column, int row, int* firstColumn, int* firstRow, int* lastColumn, int* lastRow);
// true with the cells of both ends of a drawn wire line through the cell (each end on a
// connection point or a page connection within 1.25 connection-point sizes of its cell point).
bool FindDrawnWireEnds(int column, int row, int* firstColumn, int* firstRow, int* lastColumn, int* lastRow);
// true when both ends of the wire through the cell lie in the same mounting place, or when
// search-drawn is set and neither a grid wire nor a drawn wire line is under the cell; false when
// no wire is found without search-drawn.
bool IsWireWithinOnePlace(int column, int row, bool searchDrawn);

}  // namespace potentials
