// Command 13043: a terminal point of a placed box picked at its cell and moved to another place
// on the same box's border; and a point taken off its box at a cell.
#pragma once

#include <drawcore.h>

namespace schemora {

void StartMoveBoxTerminalCommand();
// The box at the cell becomes the command state: a device's box part from its record (the device
// read), an untyped box (device 0, part 1) from its extent with its points rebuilt. False when
// the cell holds no box.
bool TakeBoxAtCell(int column, int row);
// The terminal point of the part at the border cell taken off the box (after question 365 while
// the ask-before-acting option is on): 1 removed, 0 none there or declined. The caller clears the
// cell's terminal flag and draws the box again.
int RemoveBoxTerminalAtCell(int column, int row, int originColumn, int originRow, int device, int part);

// A cable mark met on the wire at a moved point's old cell: where it lies and what it carries.
struct BoxCableMarkNote {
  int valid = 0;
  int column = 0, row = 0;
  int flags = 0;        // LOG_Wire bits 0-8: the entered flags and the letter index
  int cable = 0;        // cable number, 0 none
  int core = 0;         // core number, bit 6 included
  int field = 0;        // the mark's field (place) 0..255
  int rotation = 0;
};
// The wire work of the move, defined by the wire engine (wires/box_wire_lines.cpp).
// The wire runs touching the cell and the drawn wire lines ending there drawn again; the first
// cable mark along the runs noted.
BoxCableMarkNote RedrawBoxCellWireRuns(int column, int row);
// The mark cell a stub's cable mode pass made takes the noted mark: its rotation, flags, core,
// field and, while the cable still runs between the two places the new mark lies between (in
// either order), its cable number. Drawn off before and drawn again after.
void CarryCableMarkToCell(const BoxCableMarkNote& note, int column, int row);

}  // namespace schemora

WIN32_BEGIN_DECLS
WIN32_API void BoxTerminalPickRubber(int flags);
WIN32_API void BoxTerminalMoveRubber(int flags);
WIN32_API void MoveBoxTerminalPickStep(void);
WIN32_API void MoveBoxTerminalPlaceStep(void);
WIN32_END_DECLS
