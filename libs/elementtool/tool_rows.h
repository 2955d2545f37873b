// The rows of the element tool's lists that every tool fills alike: a row of a label and a value
// with the painter's flags as its item data, the current record's layer name, and the width of a
// list from its descriptor.
#pragma once

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

namespace elementtool {

// A row at the end of the list: the label in column 0, the value in column 1, the parameter as
// the item data; the descriptor counts it.
void AddToolRow(HWND list, ListControlDesc& desc, int parameter, const std::string& label, const std::string& value);
// The name of the current record's layer in the host's layer table (empty outside 1..the layer count).
std::string CurrentRecordLayerName();
// The width of a list: the sum of its stored column widths (0 for no list, -1).
int ToolListWidth(int which);

}  // namespace elementtool
