// Connection points on the logical grid as the terminal strips keep them: placing a junction
// point, screw connection point or terminal at a cell (one cell, or a two-cell terminal with its
// partner), and the choice of the kind a wire end gets.
//
// The terminal option word: bit 0 designation shown, bit 1 on the other side, bits 2-4 the
// designation direction code, bits 5-7 the construction state, bit 9 two-cell, bit 18 two-cell
// horizontal, bit 19 two-cell reversed.
#pragma once

#include <stdint.h>

namespace schemora {

constexpr uint32_t kOptionTwoCell = 1u << 9;
constexpr uint32_t kOptionTwoCellHorizontal = 1u << 18;
constexpr uint32_t kOptionTwoCellReversed = 1u << 19;

// Places a connection point of the type (0 junction, 1 screw connection point, only on a bus-wire
// cell, 2..31 a terminal of strip-list entry type - 2) with the strip index and the option word at
// the cell: 2 when placed, -1 when refused (after a beep: a symbol cell, a place-area cell, or a
// cell of another two-cell terminal). Drawn wire lines through the new point are cut there, and a
// line between the two cells of a new two-cell terminal is deleted.
int PlaceConnectPointAtCell(int type, int stripIndex, uint32_t options, int column, int row);

// The kind a wire end at the cell gets: the remembered kind for bus-wire ends on a bus-wire cell,
// else the remembered kind for ordinary wire ends. 1 with the outputs filled; 0 when no kind is
// remembered and the user made no choice (the outputs then stay -1, 0, 0).
int ChooseTerminalKindForWire(int* type, int* stripIndex, uint32_t* options, int column, int row);

}  // namespace schemora
