// The rows of a connection point in the element tool's attribute list: a junction, a screw
// connection point, or a terminal of a strip with its designation, numbers, options, wire ends,
// type, state, level, sample symbols, connection kind, text, optical jack and connection records.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// What the terminal rows leave for the terminal-connection sub-dialog: the terminal's place,
// strip (1-based), index in the strip, the strip's number offset and the wire-end slot (level 0) at
// the terminal's cell; place 0 when the strip has no connection records.
struct TerminalConnectSelection {
  int place = 0, strip = 0, terminal = 0, offset = 0, slot = 0;
};
TerminalConnectSelection& TerminalConnectSelected();

// Appends the rows of the connection point at the cell; nothing for a null list.
void FillConnectPointAttributes(HWND list, ListControlDesc& desc, int column, int row);

}  // namespace schemora
