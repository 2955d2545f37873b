// The terminal area modification (commands 13034 and 10114): a rectangle dragged over the sheet,
// its terminals numbered along rows or columns and their type, strip, designation, priority,
// construction state and level changed at once in "SorkapocsTerModBox", the choices remembered in
// User.ini [TerminalArea].
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

constexpr int kTerminalAreaColumns = 80, kTerminalAreaRows = 50;

// One command run: the rectangle, the common place and strip (0 or less: the terminals differ),
// and the order numbers of the cells counted along rows (0) and along columns (1).
struct TerminalAreaRun {
  int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
  int commonPlace = 0, commonStrip = 0;
  int16_t order[2][kTerminalAreaRows][kTerminalAreaColumns] = {};
  int count[2] = {};
};
TerminalAreaRun& AreaRun();

void StartTerminalAreaCommand();
void TerminalAreaStep();
void TerminalAreaRubber(int flags);
// 1 when nothing was found (after a beep) or after OK; 0 after Cancel.
int ModifyTerminalArea(int firstColumn, int firstRow, int lastColumn, int lastRow);
INT_PTR CALLBACK TerminalAreaModifyDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The two numbering tables of the run's rectangle.
void BuildAreaNumbering();
// The start check with the strip's offset and the count of the chosen numbering: 1 when the start
// passes, else 0 after its message, with the start corrected.
int CheckAreaStart(HWND dialog);
// The [TerminalArea] keys: read once per module life, written after every OK.
void ReadTerminalAreaSettings();
void WriteTerminalAreaSettings();
// Forgets that the keys were read (the module's unload, the tests).
void ResetTerminalAreaSettings();

}  // namespace schemora
