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
// What placing would do at the cell, with or without its beeps: -1 refused (a symbol cell, a
// place-area cell, a cell of another two-cell terminal), 0 a one-cell point, 1 a two-cell
// terminal with the partner given.
int EvaluateConnectPointCell(int type, uint32_t options, int column, int row, int beep, int* partnerColumn,
                             int* partnerRow);

// The kind a wire end at the cell gets: the remembered kind for bus-wire ends on a bus-wire cell,
// else the remembered kind for ordinary wire ends. 1 with the outputs filled; 0 when no kind is
// remembered and the user made no choice (the outputs then stay -1, 0, 0).
int ChooseTerminalKindForWire(int* type, int* stripIndex, uint32_t* options, int column, int row);

// The link numbers of a side (0 first, 1 second): jumpers in LOG_Wire bits 7-13 / 21-27, rails in
// bits 0-6 / 14-20. The field is cleared, then set to number & 0x7f when the number is above 0.
void SetCellJumperNumber(int side, int column, int row, int number);
void SetCellRailNumber(int side, int column, int row, int number);
// Draws the cell's connection point and, when exactly one wire end meets it, the wire run that
// leaves it in the direction.
void RedrawCellAndWireRun(int column, int row, int wireEnds, int direction);
// Calls the visitor (column, row, row * 80) for every terminal cell of the loaded page (drawing
// kind neither 0 nor 1: junction and screw points are left out), row by row; the sum of its
// answers.
typedef int (*TerminalCellVisitor)(int column, int row, int rowTimes80);
int ForEachTerminalCell(TerminalCellVisitor visit);

// The link fields of a connection point (first-side jumper and rail, second-side jumper and rail)
// as numbers, 0 for none.
int FirstSideJumper(int column, int row);
int SecondSideJumper(int column, int row);
int FirstSideRail(int column, int row);
int SecondSideRail(int column, int row);
// The same by side (0 first, 1 second).
int SideJumper(int side, int column, int row);
int SideRail(int side, int column, int row);

}  // namespace schemora
