// The shared pieces of the qualification list dialogs (see dialog_parts.h).
#include "qualification/dialog_parts.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

namespace datora {

namespace {

// Arranges the controls of the list dialogs and paints the cells of their owner-drawn rows.
// Nothing is remembered between calls: sizes are read from the dialog's controls, and cell
// positions from the list descriptor's current column widths. Painting first gets a cell rectangle
// from those widths and then draws text lines into it. The layout works upward from the bottom
// edge, so the list takes the height that the buttons and the filter group leave.
constexpr int kList = 1651;
constexpr int kListGroup = 1652;
constexpr int kFilterGroup = 32110;
constexpr int kHelpButton = 2082;
constexpr int kLineStep = 14;

}  // namespace

void MoveControl(HWND dialog, int id, int x, int y, int width, int height) {
  if (HWND c = GetDlgItem(dialog, id)) MoveWindow(c, x, y, width, height, TRUE);
}

// A missing control gives 0 by 0, which the layout below raises to its smallest button size of 70
// by 20.
SIZE ControlSize(HWND dialog, int id) {
  RECT r = {};
  if (HWND c = GetDlgItem(dialog, id)) GetWindowRect(c, &r);
  return {r.right - r.left, r.bottom - r.top};
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

RECT RowColumnCell(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, int column) {
  RECT r = item->rcItem;
  int left = r.left;
  // With widths 100 and 250, column 1 runs from the row's left + 100 to its left + 350.
  for (int c = 0; c < column; ++c) left += desc.current_widths[c];
  r.left = left;
  r.right = left + desc.current_widths[column];
  return r;
}

// The cell's bottom is not checked: with a top of 2, ten lines fill a row of 142 pixels exactly (2
// + 10 * 14), and an eleventh would get a rectangle below it.
void DrawTextLines(HDC dc, const RECT& cell, int top, const std::vector<std::string>& lines) {
  int y = cell.top + top;
  for (const std::string& line : lines) {
    RECT r = {cell.left + 2, y, cell.right - 2, y + kLineStep};
    // Longer lines are cut here to 259 bytes plus the closing zero.
    char text[260] = {0};
    snprintf(text, sizeof text, "%s", line.c_str());
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    y += kLineStep;
  }
}

void DrawPlaceholderOrBadRow(const DRAWITEMSTRUCT* item, bool placeholder, HWND list) {
  RECT r = item->rcItem;
  FillSolid(item->hDC, r, RGB(192, 192, 192));
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, RGB(255, 0, 0));
  char text[128] = "Hib\xe1s adat!!!";
  if (placeholder) {
    LVITEMA lv = {};
    lv.iItem = static_cast<int>(item->itemID);
    lv.mask = LVIF_TEXT;
    lv.pszText = text;
    lv.cchTextMax = sizeof text;
    // Emptied first, so that a row without text does not show the bad-row message.
    text[0] = 0;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&lv));
  }
  DrawTextEllipsis(item->hDC, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

BottomRow LayoutListAboveFilters(HWND dialog, int firstFilter, int filters, bool repaint) {
  RECT client;
  GetClientRect(dialog, &client);
  const SIZE button = ControlSize(dialog, IDOK);
  const int margin = 6, bw = std::max<int>(button.cx, 70), bh = std::max<int>(button.cy, 20);
  const int bottom = client.bottom - margin - bh;
  MoveControl(dialog, IDOK, client.right - margin - bw, bottom, bw, bh);
  MoveControl(dialog, IDCANCEL, client.right - 2 * (margin + bw), bottom, bw, bh);
  MoveControl(dialog, kHelpButton, margin, bottom, bw, bh);
  const int filterHeight = 2 * bh + margin;
  const int groupBottom = bottom - margin;
  MoveControl(dialog, kListGroup, margin, margin, client.right - 2 * margin, groupBottom - margin);
  // The list ends one margin above the filter group: 18 + (groupBottom - filterHeight - 30) is
  // filterTop - 6.
  MoveControl(dialog, kList, 2 * margin, 3 * margin, client.right - 4 * margin, groupBottom - filterHeight - 5 * margin);
  const int filterTop = groupBottom - filterHeight - margin;
  MoveControl(dialog, kFilterGroup, 2 * margin, filterTop, client.right - 4 * margin, filterHeight);
  // For a client width of 636 and three filters the share is 200: the controls start at 18, 218
  // and 418 and are 194 wide. The lower bound of 1 keeps a call without filters from dividing by
  // zero.
  const int share = (client.right - 6 * margin) / std::max(1, filters);
  for (int i = 0; i < filters; ++i)
    MoveControl(dialog, firstFilter + i, 3 * margin + i * share, filterTop + margin + bh / 2, share - margin, bh);
  if (repaint) InvalidateRect(dialog, nullptr, TRUE);
  return {bottom, bw, bh};
}

void RememberWindowPlace(HWND dialog, int& x, int& y, int& width, int& height) {
  RECT r;
  GetWindowRect(dialog, &r);
  x = r.left;
  y = r.top;
  width = r.right - r.left;
  height = r.bottom - r.top;
}

void MeasureQualificationRow(LPARAM measureItem) {
  if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(measureItem)) m->itemHeight = 142;
}

}  // namespace datora
