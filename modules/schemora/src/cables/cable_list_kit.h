// What the cable dialogs' lists share: their descriptors, and the two place lists of a dialog
// that narrows its cables by one place and by a pair of places.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// A descriptor of a cable dialog's list: columns from 0 with their default widths and
// alignments (none: all left).
ListControlDesc MakeCableListDesc(const char* section, int control, int columns, int firstTitle,
                                  const int32_t* widths, const int32_t* aligns);
// Fills both place lists with the plan's mounting places (their records' positions into
// *indexes), the row of `place` chosen in the first and of `otherPlace` in the second.
void FillCablePlaceLists(HWND first, ListControlDesc* firstDesc, int place, HWND second, ListControlDesc* secondDesc,
                         int otherPlace, std::vector<int>* indexes);
// The mounting place number of a place list row, 0 (with a beep) for a row outside the list.
int CablePlaceOfListRow(const std::vector<int>& indexes, LPARAM item);

// A text of the module's resource library read once per module run into buffer (at most chars
// characters); the fallback while it is missing.
const char* CableListOnceText(char* buffer, int chars, bool* loaded, int id, const char* fallback);
// An owner-drawn row filled with its background, its text drawn transparent in `text`.
void DrawCableRowBackground(const DRAWITEMSTRUCT* item, COLORREF background, COLORREF text);
// A column text of an owner-drawn cable list, two pixels in, shortened with dots to the cell.
void DrawCableColumnText(HDC dc, const char* text, RECT rect);
// The text of a free cable number's row ("Nem használt...", module string 158) from the left edge
// of column 2 over the widths of columns 1 to 3 (cells: the row's column rectangles).
void DrawUnusedCableNumberText(HDC dc, const RECT* cells, const int32_t* widths);
// The text of a row's column of a list view ("" without a list).
std::string CableListItemText(HWND list, int row, int column);

}  // namespace schemora
