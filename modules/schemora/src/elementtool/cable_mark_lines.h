// The rows of a cable mark in the element tool's attribute list; here the one-row summary of a
// cable mark that a wire's rows show: its cable and core, with the field it names or belongs to.
#pragma once

#include <windows.h>

#include <string>

#include "common/lists/list_control.h"

namespace schemora {

// The summary's label, value and flag word for the mark at the cell; viaField for a field cable
// mark (the field it names in front).
struct CableMarkSummary {
  std::string label, value;
  uint32_t flags = 0;
};
CableMarkSummary BuildCableMarkSummary(int column, int row, int viaField);
void AddCableMarkSummaryLine(HWND list, ListControlDesc& desc, int column, int row, int viaField);

}  // namespace schemora
