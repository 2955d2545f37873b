// The state displays of the terminal modification and terminal area dialogs, the picks in their
// strip lists, and the writers they share: a connection-point cell changed by the area settings,
// and the strips marked edited and not analysed in the field's connection-point list.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

// The area dialog's choices (the switches, the chosen values) as the cell writer reads them.
struct TerminalAreaState {
  int priorityReset = 0, typeChange = 0, blockChange = 0, signChange = 0, directionChange = 0;
  int constructionChange = 0, levelChange = 0;
  int numbering = 0, numberingHorizontal = 0, numberingStart = 1;  // horizontal: along columns
  int type = 2;            // the chosen kind: 0 junction, 1 screw point, n + 2 terminal of entry n
  int entry = 0;
  int block = 0;           // the chosen strip index 0..61
  int commonStrip = 0;     // the area's strip number (1..62), 0 or less when the strips differ
  int placeIndex = 0;
  int shown = 0;           // designation shown
  int side = 0;            // 0 or 2
  int direction = 0;       // 0..3
  int construction = 0;    // 0..4
  int level = 0;           // 0..4
  int costCodeChange = 0, costCode = 0;
};
TerminalAreaState& TerminalArea();

void ShowTerminalLinkState(HWND dialog);
void ShowPriorityState(HWND dialog);
// The row callbacks of "TermModList" and "AreaModList".
void TerminalModListSelect(HWND dialog, int row);
void AreaModListSelect(HWND dialog, int row);
void ShowAreaSwitchState(HWND dialog);
void EnableAreaOk(HWND dialog);
void ShowAreaNumbering(HWND dialog);

// Writes the area's ticked settings into the connection-point cell (refused changes beep).
void ApplyAreaSettingsToCell(int column, int row);
// 0 for a cell that is no connection point; else 1 with *match 1 when its type is entry + 2.
int IsCellTerminalOfEntry(int column, int row, int entry, int* match);
// Marks strips a and b (0-based indexes) of the place (0-based) edited in the field's
// connection-point list, once per strip bit for as long as the module is loaded; a list that
// cannot be opened stops all further marks.
void MarkStripsEdited(int placeIndex, int stripA, int stripB);
// The edited-strip memory put back (module unload, tests).
void ResetEditedStripMemory();

// The designation side (0 or 2) and direction (0..3) as LOG_Leir bits 24-27, and back.
uint32_t DesignationBits(int side, int direction);
int DesignationSideOf(uint32_t leir);
int DesignationDirectionOf(uint32_t leir);

}  // namespace schemora
