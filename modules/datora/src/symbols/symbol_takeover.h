// The take-over of one symbol from another symbol store of the same kind into the open one
// (command 1640): the sources the scope offers (the project's, workspace and central stores on
// the temporary unit, the certified store for frames, circuit and single-line symbols), the symbol
// chosen in the selection dialog, its name checked against the open list (the same name
// overwrites after a question, or a new name is typed), the destination number, and the drawing
// and data written through the editor's own load and save. A circuit symbol is taken over only
// when its frame exists identically under the same name in the destination.
#pragma once

#include <windows.h>

#include "common/masterdata/symbol_records.h"

namespace datora {

// 0 when a symbol was taken over, 1 otherwise.
int TakeOverSymbol(HWND window);
// The source frame against the destination's frame of the same name: 0 with its number in
// *frameNumber when they agree, else 1 after the message of the first difference (802 no such
// frame, 803 the point count, 804-807 the rectangle of views 0-3, 808-811 a point of views 0-3).
int CheckFrameForTakeOver(HWND window, int destinationUnit, const SymbolFrameRecord& source, const char* frameName,
                          int* frameNumber);

}  // namespace datora
