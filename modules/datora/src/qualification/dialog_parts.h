// The pieces the two qualification list dialogs share: controls moved and measured, the list's
// owner-drawn row cells and text lines, the placeholder or bad row, the layout of a list above a
// row of filter controls with OK, Cancel and Help at the bottom, and the system menu's item of
// the default place.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/lists/list_control.h"
#include "devices/device_lists.h"

namespace datora {

void MoveControl(HWND dialog, int id, int x, int y, int width, int height);
SIZE ControlSize(HWND dialog, int id);
void FillSolid(HDC dc, const RECT& r, COLORREF colour);
// The rectangle of column `column` of an owner-drawn row, from the descriptor's current widths.
RECT RowColumnCell(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, int column);
// One line each, 14 pixels apart, from `top` below the cell's top.
void DrawTextLines(HDC dc, const RECT& cell, int top, const std::vector<std::string>& lines);
// A row whose data is the placeholder (its own text) or no valid entry ("Hibás adat!!!"), red on
// grey.
void DrawPlaceholderOrBadRow(const DRAWITEMSTRUCT* item, bool placeholder, HWND list);
// OK at the right of the bottom edge, Cancel left of it, Help at the left; the list group and the
// list above the filter group, whose `filters` controls from `firstFilter` share its width. The
// bottom row's top and the button size.
struct BottomRow {
  int top, buttonWidth, buttonHeight;
};
BottomRow LayoutListAboveFilters(HWND dialog, int firstFilter, int filters, bool repaint);
// The window's place and size into the four values.
void RememberWindowPlace(HWND dialog, int& x, int& y, int& width, int& height);
// The owner-drawn rows' height (142 pixels) for WM_MEASUREITEM.
void MeasureQualificationRow(LPARAM measureItem);

}  // namespace datora
