// The commands that pick one cell of the sheet (a cable mark, a page connection element, a
// potential sign, a wire): their start, the grid point input in pick mode with one step, and the
// common beginning of that step, the cell of the answered point.
#pragma once

#include <drawcore.h>

namespace schemora {

// Clears the host's command chain, starts the grid point input (pick mode) with the prompt and the
// echo, appends the step, marks the command's tool button and runs the chain. The point input's
// mode is 11 unless told.
void StartCellPick(int command, int prompt, DrawStepProc step, DrawRubberProc echo = nullptr, int flag = 0,
                   int mode = 11);

// Reads the point input's answer (its raw code, the point into *point) and puts the command
// message back on the message line: the beginning of every grid command's step.
int ReadStepAnswer(DrawPoint* point);

// Reads the point input's answer and puts the command message back on the message line. An answer
// other than a point ends the command (false, the tool bar enabled again); a point gives its cell
// (and the point itself when asked for) and keeps the command's button marked.
bool ReadPickedCell(int command, int* column, int* row, DrawPoint* point = nullptr);

// The page point under the mouse cursor in the host's view, and its grid cell.
void CursorPageCell(double* x, double* y, int* column, int* row);

}  // namespace schemora
