// Where a cell of the sheet leads: a page connection element (its target field, page and cell)
// or a bus-wire cross reference (a bus-wire cell, or the cell right of one, whose LOG_Wire word
// names a page and cell of the current field). The pointing commands follow these links and show
// them under the pointer with the six pointing cursors of the module's resource library.
#pragma once

#include <drawcore.h>

namespace schemora {

struct CellLinkTarget {
  bool has = false;                // a page and a column are named and the link is not blocked
  const char* cursor = "OkCursor"; // the arrow of the link when it has one
  int field = 0, page = 0, column = 0, row = 0;
};

// A page connection element (origin, code 506) and a bus-wire cell (LOG_Kieg bus-wire flag).
bool IsLinkPageConnectCell(int column, int row);
bool IsLinkBusWireCell(int column, int row);
bool IsRightOfBusWireCell(int column, int row);
// The link of a page connection element (arrow by its rotation: 0 down, 1 right, 2 up, 3 left),
// of a bus-wire cell ("GoLeft") or of the cell right of one ("GoRight"); nothing for other cells,
// for a field connection, an unlinked cell or one with LOG_Halo bit 16.
CellLinkTarget CellLinkTargetOf(int column, int row);
// "OkCursor", "BadCursor", "GoRight", "GoLeft", "GoUp", "GoDown", "Question", loaded once from the module's
// resource library.
HCURSOR PointingCursor(const char* name);
// A drawn wire line (graphic type 800000..800127) found by the host's search at the point (the
// host's current point put back afterwards).
bool IsWireLineType(int graphicType);
bool WireLineAtPoint(const DrawPoint& point);

}  // namespace schemora
