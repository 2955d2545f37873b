// Point input on the logical grid: every grid command starts its point input here (snap to the
// 5-unit grid, the module's echo and re-point callbacks hooked, the host's Point step appended);
// the echo describes the grid position or the cell under the cursor; the re-point puts the host's
// point-input settings back. Also the grid conversions that name a cell.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <drawcore.h>

#include "frame/feature_steps.h"

struct ApplDllVezMu;

namespace schemora {

// Saves the host's point-input settings, sets the grid input (option 200 with the flag) and
// appends Drawcore's Point step with the rubber band and the prompt.
void StartGridPointInput(DrawRubberProc rubber, int promptId, HINSTANCE instance, int mode, int flag);
// The save area emptied, as the module's load has it: a re-point after it, without a start, keeps
// the host's settings.
void ResetGridPointInput();

// The echo texts: the zone/row text of the grid position (at least 27 bytes), and the description
// of the cell's element (at least 256 bytes).
void FormatGridPositionEcho(double x, double y, char* text);
void FormatCellElementEcho(double x, double y, char* text);

// Page point to grid cell through the sheet's grid geometry, not clamped.
void PointToGridCell(double x, double y, int* column, int* row);
// The zone text of a column and the row text of a row (clamped onto the grid), each into a buffer
// of size bytes.
void FormatSheetGridPosition(int column, int row, int size, char* columnText, char* rowText);

// The host fields of the point input that the shared records do not name yet: the three origin
// values and the further point-input value of the drawing-settings block (in its unnamed bytes at
// 218), and the host's position display word (in the host record's unnamed block behind the
// message-box count). The records should take them over as named fields.
int32_t* PointInputOrigins(ApplDllVezMu* host);  // three ints
double* FurtherPointInputValue(ApplDllVezMu* host);
int32_t* HostPositionDisplayWord(ApplDllVezMu* host);

}  // namespace schemora
