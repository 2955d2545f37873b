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

}  // namespace schemora

WIN32_BEGIN_DECLS
WIN32_API void BoxTerminalPickRubber(int flags);
WIN32_API void BoxTerminalMoveRubber(int flags);
WIN32_API void MoveBoxTerminalPickStep(void);
WIN32_API void MoveBoxTerminalPlaceStep(void);
WIN32_END_DECLS
