// The module request callback: the host and the central library ask the circuit module what lies
// under a point, which handles a designated logical element has, how to draw it, what the float
// menu offers and what to do with the chosen item, and whether a block can be copied; requests 9
// to 11 open the element tool. The classification of a sheet cell into a logical element kind is
// shared by the element tool, the designation and the float menu.
#pragma once

#include <stdint.h>

namespace schemora {

// What a cell holds as a logical element: its kind (0 none) and its packed anchor cell.
struct LogicalElement {
  int kind = 0;
  int32_t anchor = 0;
};

// The cell's logical element, tested in a fixed order (see the .cpp); the point serves the wire
// tests (a point on the wire's line within 1.0 of the cell's reference point).
LogicalElement GetLogicalElementAtCell(int column, int row, double x, double y);
// The element at the host's current point: 1 with kind and anchor written, else 0 (kind 0).
int GetLogicalElementAtPoint(uint8_t* kind, int32_t* value);

// (request, kind byte address, 32-bit value address, extra) -> the request's answer.
int32_t ModuleRequestCallback(int32_t request, intptr_t kind, intptr_t value, intptr_t extra);

// Request 32001: true for the commands that keep the highlight markers of the last search.
bool CommandKeepsHighlightMarkers(int command);
// Request 101: the jump cursor and the jump target for the page connection under the rubber point.
void UpdatePageConnectJumpCursor();

// The module start puts the callback and the float menu builder into their slots.
void InstallElementToolCallbacks();

}  // namespace schemora
