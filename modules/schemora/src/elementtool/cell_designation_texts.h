// What a point of the circuit sheet touches, as a row of the element tool's attribute list says
// it: a page or field connection with its target, a junction, a bus wire, a terminal with its
// strip and number, a symbol, or a device with its connection point.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// The texts are at most this long, with their terminator.
constexpr int kCellTextBytes = 260;

// The row's label, value and flag word for the cell (buffers of kCellTextBytes). A cell that
// touches nothing named keeps the starting texts: label T354, value " -" + T318, flags 0x1000.
void BuildCellDesignationTexts(int column, int row, char* label, char* value, uint32_t* flags);

// Appends the row for the point's cell with the given flags added to the value's own.
void AddCellDesignationLine(HWND list, ListControlDesc& desc, double x, double y, uint32_t flags);

// The value of a junction (" - " and its text) or a screw connection point (its bus wire's name
// and "; - " or " - ", and its text; nothing written for a bus-wire index beyond the table) into
// value (at least kCellTextBytes); false, with value untouched, for a terminal.
bool BuildJunctionOrScrewText(int column, int row, char* value);

// The id of the field at the 0-based index of the project's field table ("" outside it).
std::string FieldIdText(int index);

// The mounting place and panel as the rows show them: the short form when the place belongs to
// the current field, else its full designation (at least 64 bytes).
void PlacePanelText(int place, int panel, char* out);

}  // namespace schemora
