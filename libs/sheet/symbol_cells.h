// Elements in the logical grid: an element's rectangle and origin from any of its cells, and the
// numbered placement messages of the module's message table (a beep while system messages are
// off). Writing elements into the planes and the placement checks are the circuit module's
// (cells/symbol_cell_marks.h there).
//
// Rectangles are in cells: left column, bottom row (the larger row number), right column, top row.
// The symbol frame used is the module's frame work record (common::FrameWorkRecord), the one
// LoadSymbolFrame fills; box devices use the current device's box table.
#pragma once

#include <windows.h>

namespace schemora {

// Message ids of the placement problems.
enum GridMessage {
  kMsgOutsideSheet = 453,
  kMsgSeveralPlaces = 390,
  kMsgPlaceBorder = 389,
  kMsgCellsTaken = 370,
  kMsgWireIntoBorder = 385,
  kMsgBusWireAtBorder = 455,
  kMsgOriginNotFound = 109,
  kMsgNotElementOrigin = 122,
};

// The rectangle of the element whose origin is the cell: 0, or 1 after message 122.
int GetSymbolCellExtent(int device, int part, int column, int row, int* left, int* bottom, int* right, int* top);
// The origin of the element covering the cell: 0 found; 1 no element or a special element (part
// above 248); 2 not found (message 109 when messageFlag is set).
int FindSymbolCellArea(int column, int row, int* originColumn, int* originRow, int* box, int* device, int* part,
                       int messageFlag);

// The window that owns the next placement message box (null: the host's main window).
void SetGridMessageOwner(HWND window);
HWND GridMessageOwner();
void ShowGridPlacementMessage(int messageId);

}  // namespace schemora
