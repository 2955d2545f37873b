// The rows of a cable mark in the element tool's attribute list: the plain mark's and the field
// cable mark's rows, read from the cable file of the mark's field (which stays loaded for the
// sub-dialogs), and the one-row summary of a cable mark that a wire's rows show: its cable and
// core, with the field it names or belongs to.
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
// The rows of a plain cable mark at the cell: with a cable number its cable's record (designation,
// targets, maker, type, length, cores, state, options, field, optical rows, cores row), without one
// the places the wire through the mark reaches. The mark's core and cable become the attribute
// list's current ones. Nothing for a null list.
void FillCableMarkAttributes(HWND list, ListControlDesc& desc, int column, int row);
// The rows of a field cable mark: the field it names, and the cable's rows read with that field as
// the current one for the reads; its cores come from the field connect cables file.
void FillFieldCableMarkAttributes(HWND list, ListControlDesc& desc, int column, int row);

CableMarkSummary BuildCableMarkSummary(int column, int row, int viaField);
void AddCableMarkSummaryLine(HWND list, ListControlDesc& desc, int column, int row, int viaField);

}  // namespace schemora
