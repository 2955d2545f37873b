// The rows of an element tool's lists as every drawing module fills them: a label and a value with
// the row's painter flags as item data, the central library's shared texts the labels come from,
// the name of the current record's layer and the width of a list from its descriptor.
#pragma once

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

namespace elementtool {

// The central library's shared text `id` with `tail` behind it.
std::string SharedToolText(int id, const char* tail = "");
// A row appended (label, value; `parameter` its item data) and counted in the descriptor.
void AddToolRow(HWND list, ListControlDesc& desc, int parameter, const std::string& label, const std::string& value);
// The name of the current record's layer (empty outside 1..the layer count).
std::string CurrentRecordLayerName();
// The width of a list: the sum of its stored column widths (0 for no list, -1).
int ToolListWidth(int which);

}  // namespace elementtool
