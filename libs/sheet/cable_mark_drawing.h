// Cable marks on the wires of a sheet: the cable number (or letter code or default text), the
// core number, the leader along the wire and the tick, in the style set of the mark's field.
#pragma once

namespace schemora {

// The cable mark (part 251 variant 0, part 252 variant 1) whose origin is the cell, while cable
// marks are shown.
void DrawCellCableMark(int mode, int rowTimes80, int column, int row, int variant);
// The mark's cable and core texts, leader and tick (what DrawCellCableMark draws).
void DrawCableMarkNumbers(int mode, int column, int row, int variant);

}  // namespace schemora
