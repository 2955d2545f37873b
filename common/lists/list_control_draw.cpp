// Owner drawing of the report lists: row colours by state, the placeholder row of an empty list,
// column texts shortened with "..." to fit their cells, owner-drawn combobox and static items.
#include <string.h>

#include "common/lists/list_control.h"
#include "common/lists/list_internal.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

void FillWith(HDC dc, const RECT* rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, rect, brush);
  DeleteObject(brush);
}

UINT AlignmentFormat(int alignment) {
  return alignment == 0 ? DT_LEFT : alignment == 1 ? DT_CENTER : DT_RIGHT;
}

constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

}  // namespace

namespace common {

int FitTextToWidth(char* text, int length, int width, const std::function<int(const char*, int)>& measure) {
  bool first = true;
  while (length >= 2) {
    if (measure(text, length) < width) break;
    if (first) {
      // The dots take the place of the last characters, the length stays.
      int dots = length == 2 ? 2 : 3;
      memset(text + length - dots, '.', static_cast<size_t>(dots));
      first = false;
    } else {
      // The dots move one place left and the text loses one more character.
      if (length >= 5) text[length - 4] = '.';
      text[length - 1] = 0;
      --length;
    }
  }
  return length;
}

}  // namespace common

void DrawTextEllipsis(HDC dc, char* text, int length, int /*bufferSize*/, RECT* rect, UINT format) {
  if (!dc || !text || !rect || length < 1) return;
  if (length > 1) {
    int width = rect->right - rect->left;
    if (width <= 1) return;
    length = common::FitTextToWidth(text, length, width, [dc](const char* t, int n) {
      SIZE size = {0, 0};
      GetTextExtentPoint32A(dc, t, n, &size);
      return static_cast<int>(size.cx);
    });
  }
  DrawTextA(dc, text, length, rect, format);
}

namespace {

// A two-segment line from `from` over `corner` to `to` in one solid colour.
void DrawCornerLine(HDC dc, COLORREF colour, POINT from, POINT corner, POINT to) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, corner.x, corner.y);
  LineTo(dc, to.x, to.y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

void DrawRaisedPanelRect(HDC dc, RECT* rect) {
  if (!dc || !rect) return;
  RECT& r = *rect;
  const int inset = r.right - r.left > 48 ? 4 : r.right - r.left > 24 ? 2 : 0;
  r.left += inset;
  r.right -= inset;
  HBRUSH face = CreateSolidBrush(RGB(192, 192, 192));
  FillRect(dc, &r, face);
  DeleteObject(face);
  DrawCornerLine(dc, kWhite, {r.left + 1, r.bottom - 3}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1});
  DrawCornerLine(dc, RGB(128, 128, 128), {r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2},
                 {r.right - 2, r.top});
  DrawCornerLine(dc, kBlack, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1});
  // The arrow: four lines, each one pixel wider on both sides than the one below it.
  const int cx = r.left + (r.right - r.left) / 2, cy = r.top + (r.bottom - r.top) / 2;
  HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
  for (int i = 0; i < 4; ++i) {
    MoveToEx(dc, cx - i, cy - i + 1, nullptr);
    LineTo(dc, cx + i + 1, cy - i + 1);
  }
  SelectObject(dc, old);
}

void DrawListControlItem(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int active) {
  DrawListControlItemColoured(item, list, desc, active, nullptr);
}

void DrawListControlItemColoured(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int active,
                                 const ListRowColours* colours) {
  if (!item || !desc || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc->control_id) return;
  if (!list) list = item->hwndItem;
  ReadListColumnWidths(item, desc);

  bool selected = (item->itemState & ODS_SELECTED) != 0;
  bool focused = (item->itemState & ODS_FOCUS) != 0;
  bool placeholder = static_cast<LPARAM>(item->itemData) == kListPlaceholderItem;
  COLORREF background, textColour = kBlack;
  if (selected && active) {
    background = colours ? colours->selected : RGB(0, 0, 127);
    textColour = kWhite;
  } else if (selected) {
    background = RGB(128, 128, 128);
    textColour = RGB(0, 0, 127);
  } else if (focused) {
    background = RGB(127, 127, 127);
  } else if (active && !placeholder) {
    background = colours && colours->markPlain ? colours->marked : GetSysColor(COLOR_WINDOW);
  } else {
    background = RGB(192, 192, 192);
    if (placeholder) textColour = kRed;
  }
  HDC dc = item->hDC;
  FillWith(dc, &item->rcItem, background);
  SetTextColor(dc, textColour);
  SetBkColor(dc, background);

  char text[260];
  if (placeholder) {
    memset(text, 0, sizeof text);
    ListView_GetItemText(list, 0, 0, text, sizeof text);
    RECT row = item->rcItem;
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &row, DT_LEFT | kCellFormat);
    return;
  }
  RECT cell = item->rcItem;
  for (int column = 0; column < common::lists::ColumnsOf(desc); ++column) {
    memset(text, 0, sizeof text);
    ListView_GetItemText(list, static_cast<int>(item->itemID), column, text, sizeof text);
    cell.right = cell.left + desc->current_widths[column];
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &cell,
                     AlignmentFormat(desc->alignments[column]) | kCellFormat);
    cell.left = cell.right;
  }
}

void DrawOwnerDrawComboItem(const DRAWITEMSTRUCT* item, int controlId, HFONT font) {
  if (!item || static_cast<int>(item->CtlID) != controlId) return;
  bool isStatic = item->CtlType == ODT_STATIC;
  if (!isStatic && item->CtlType != ODT_COMBOBOX) return;
  COLORREF background, textColour = kBlack;
  if (item->itemState & ODS_SELECTED) {
    background = RGB(0, 0, 127);
    textColour = kWhite;
  } else if (item->itemState & ODS_FOCUS) {
    background = RGB(127, 127, 127);
  } else {
    background = GetSysColor(isStatic ? COLOR_3DLIGHT : COLOR_WINDOW);
  }
  HDC dc = item->hDC;
  FillWith(dc, &item->rcItem, background);
  SetTextColor(dc, textColour);
  SetBkColor(dc, background);

  char text[260] = {0};
  if (isStatic) {
    GetWindowTextA(item->hwndItem, text, sizeof text);
  } else if (static_cast<int>(item->itemID) >= 0) {
    // CB_GETLBTEXT has no size: an item too long for the buffer is not read.
    LRESULT length = SendMessageA(item->hwndItem, CB_GETLBTEXTLEN, item->itemID, 0);
    if (length >= 0 && length < static_cast<LRESULT>(sizeof text))
      SendMessageA(item->hwndItem, CB_GETLBTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
  }
  HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  RECT rect = item->rcItem;
  DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &rect, DT_LEFT | kCellFormat);
  if (previous) SelectObject(dc, previous);
}

void DrawManufacturerNameCell(HDC dc, RECT rect, ManufacturerRef maker) {
  char text[36] = {0};
  GetManufacturerNameText(maker, text, sizeof text);
  text[sizeof text - 1] = 0;
  DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &rect, DT_LEFT | kCellFormat);
}
