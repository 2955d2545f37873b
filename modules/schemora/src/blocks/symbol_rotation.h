// Command 13042: placed symbols turned by half a turn one after the other. The picked element's
// cells are mirrored through the centre of its cell rectangle with the rotation advanced by 2
// (0 to 2, 1 to 3 ...), the wires meeting the turned outline at cells that are no connection
// point of it are counted and highlighted, and the box "SzimbolForg" asks whether to keep the
// turn.
#pragma once

#include <windows.h>

namespace schemora {

constexpr int kSymbolRotationCommand = 13042;

void StartSymbolRotation();
void SymbolRotationStep();
INT_PTR CALLBACK SymbolRotationBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The half turn of the element whose origin is the cell (device or library symbol number, part 0
// for a library symbol): the box's result, 0 when nothing was done or the box was cancelled.
int TurnElementHalf(int column, int row, int device, int part);
// The wire runs ending at the outline cells of the rectangle that are not connection points,
// drawn with the pen (highlighted with the flag): their number.
int CountBorderWireRuns(int left, int bottom, int right, int top, int pen, int highlight);

// What the box shows and what it decided, kept for the module's life.
struct SymbolRotationState {
  int affectedRuns = 0;
  int resultCode = -1;  // 3 keep the turn
  int keepFlag = 0;     // check box 353
  // As the box was opened: its icon, whether 353 was shown, the button under the cursor.
  const char* icon = "";
  bool checkShown = false;
  int cursorButton = 0;
};
SymbolRotationState& SymbolRotation();

}  // namespace schemora
