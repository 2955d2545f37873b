// The element tool's lists: the geometry rows of the current record, the row painter and the fit
// of the tool window.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "drawcore.h"
#include "internal.h"

namespace drawcore {
namespace {

// Empties the list and appends one row of texts.
class Rows {
 public:
  explicit Rows(HWND list) : list_(list) {
    if (list_) SendMessageA(list_, LVM_DELETEALLITEMS, 0, 0);
  }
  void Add(std::initializer_list<std::string> texts) {
    if (!list_) return;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = count_;
    item.lParam = count_;
    std::string first = texts.size() ? *texts.begin() : std::string();
    item.pszText = const_cast<char*>(first.c_str());
    const int at = (int)SendMessageA(list_, LVM_INSERTITEMA, 0, (LPARAM)&item);
    int sub = 0;
    for (const std::string& t : texts) {
      if (sub > 0) {
        LVITEMA s{};
        s.iSubItem = sub;
        s.pszText = const_cast<char*>(t.c_str());
        SendMessageA(list_, LVM_SETITEMTEXTA, (WPARAM)at, (LPARAM)&s);
      }
      ++sub;
    }
    ++count_;
  }
  int count() const { return count_; }

 private:
  HWND list_;
  int count_ = 0;
};

std::string Number(double v) {
  char text[64];
  snprintf(text, sizeof text, "%.2f", v);
  return text;
}

}  // namespace
}  // namespace drawcore

using namespace drawcore;

WIN32_API int SetLinePointsListItems(HWND list) {
  const DrawingSettingsBlock& s = Settings();
  Rows rows(list);
  const int n = s.elementPointCount < 0 ? 0 : s.elementPointCount > DC_MAX_LINE_POINTS ? DC_MAX_LINE_POINTS : s.elementPointCount;
  for (int i = 0; i < n; ++i)
    rows.Add({std::to_string(i + 1) + ".", Number(s.elementPoints[i].x), Number(s.elementPoints[i].y)});
  return rows.count();
}

WIN32_API int SetTextReferenciaListItems(HWND list) {
  const DrawingSettingsBlock& s = Settings();
  Rows rows(list);
  rows.Add({"X", Number(s.elementTextPoint.x)});
  rows.Add({"Y", Number(s.elementTextPoint.y)});
  return rows.count();
}

WIN32_API int SetCircGeometriaListItems(HWND list) {
  const DrawingSettingsBlock& s = Settings();
  Rows rows(list);
  const DrawPoint c{(s.elementArc[0].x + s.elementArc[1].x) / 2, (s.elementArc[0].y + s.elementArc[1].y) / 2};
  rows.Add({"X", Number(c.x)});
  rows.Add({"Y", Number(c.y)});
  rows.Add({"R", Number((s.elementArc[1].x - s.elementArc[0].x) / 2)});
  return rows.count();
}

WIN32_API int SetEllipseGeometriaListItems(HWND list) {
  const DrawingSettingsBlock& s = Settings();
  Rows rows(list);
  rows.Add({"X", Number(s.elementEllipseCentre.x)});
  rows.Add({"Y", Number(s.elementEllipseCentre.y)});
  rows.Add({"A", Number(s.elementEllipseRadii.x)});
  rows.Add({"B", Number(s.elementEllipseRadii.y)});
  rows.Add({"W", Number(s.elementEllipseAngle)});
  return rows.count();
}

WIN32_API int SetSymbolReferenciaListItems(HWND list) {
  const DrawingSettingsBlock& s = Settings();
  Rows rows(list);
  rows.Add({"X", Number(s.elementSymbolPoint.x)});
  rows.Add({"Y", Number(s.elementSymbolPoint.y)});
  rows.Add({"W", Number(s.elementSymbolAngle)});
  return rows.count();
}

WIN32_API int SetGroupReferenciaListItems(HWND list, int flag) {
  const DrawingSettingsBlock& s = Settings();
  Rows rows(list);
  if (!s.groupHead) return 0;
  GroupHeadRecord head;
  memcpy(&head, s.groupHead, sizeof head);
  rows.Add({"X", Number(head.insertion.x)});
  rows.Add({"Y", Number(head.insertion.y)});
  rows.Add({"W", Number(head.angle)});
  if (flag == 1) {
    rows.Add({"DX", Number(head.boxMax.x - head.boxMin.x)});
    rows.Add({"DY", Number(head.boxMax.y - head.boxMin.y)});
  }
  return rows.count();
}

namespace drawcore {
namespace {

// Appends label and value rows after the list's rows; the number appended.
int AppendStyleRows(HWND list, std::initializer_list<std::pair<const char*, std::string>> rows) {
  if (!list) return 0;
  int n = 0;
  for (const auto& r : rows) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = (int)SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    item.lParam = 0;
    item.pszText = const_cast<char*>(r.first);
    const int at = (int)SendMessageA(list, LVM_INSERTITEMA, 0, (LPARAM)&item);
    LVITEMA value{};
    value.iSubItem = 1;
    value.pszText = const_cast<char*>(r.second.c_str());
    SendMessageA(list, LVM_SETITEMTEXTA, (WPARAM)at, (LPARAM)&value);
    ++n;
  }
  return n;
}

}  // namespace
}  // namespace drawcore

WIN32_API int SetLineAtribbListItems(HWND list, const LineStyleData* style) {
  if (!style) return 0;
  return AppendStyleRows(list, {{"Line kind", std::to_string(style->LineStyle)},
                                {"Colour", std::to_string(style->LineColor)},
                                {"Width", std::to_string(style->LineWidht)}});
}

WIN32_API int SetTextAtribbListItems(HWND list, const TextStyleData* style, const char* text) {
  if (!style) return 0;
  int n = text ? AppendStyleRows(list, {{"Text", text}}) : 0;
  return n + AppendStyleRows(list, {{"Height", Number(style->TextHeigth)},
                                    {"Width", Number(style->TextWidht)},
                                    {"Colour", std::to_string(style->TextColor)},
                                    {"Anchor", std::to_string(style->TextPosition)}});
}

WIN32_API int SetFillAtribbListItems(HWND list, const FillStyleData* style) {
  if (!style) return 0;
  return AppendStyleRows(list, {{"Brush", std::to_string(style->brush.BrushStyle)},
                                {"Colour", std::to_string(style->brush.BrushColor)},
                                {"Pie", std::to_string(style->pie)}});
}

WIN32_API int SetSymbolAtribbListItems(HWND list, const SymbolStyleData* style) {
  if (!style) return 0;
  return AppendStyleRows(list, {{"Symbol set", std::to_string(style->symbol_set)},
                                {"Symbol", std::to_string(style->symbol_number)},
                                {"Width", Number(style->width)},
                                {"Height", Number(style->height)}});
}

namespace drawcore {
namespace {

// The one list whose row button is pressed, and the row.
struct PushedLineButton {
  HWND list = nullptr;
  int row = -1;
};
PushedLineButton& PushedButton() {
  static PushedLineButton pushed;
  return pushed;
}

}  // namespace

void ResetLineButtonForTests() { PushedButton() = PushedLineButton(); }

}  // namespace drawcore

WIN32_API void SetLineButtonPush(HWND list, struct ListControlDesc*, int push) {
  drawcore::PushedLineButton& p = drawcore::PushedButton();
  if (!push) {
    if (p.list == list) p = drawcore::PushedLineButton();
  } else if (list) {
    p.list = list;
    p.row = (int)SendMessageA(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED);
  }
  if (list) InvalidateRect(list, nullptr, FALSE);
}

WIN32_API int DrawcoreLineButtonPushedRow(HWND list) {
  const drawcore::PushedLineButton& p = drawcore::PushedButton();
  return list && p.list == list ? p.row : -1;
}

WIN32_API void DrawAttribEntireItem(const DRAWITEMSTRUCT* item, HWND list, int columns, const int* widths) {
  if (!item || !list || item->itemID == (UINT)-1) return;
  HDC dc = item->hDC;
  const RECT row = item->rcItem;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const unsigned flags = (unsigned)item->itemData;
  HBRUSH back = CreateSolidBrush(selected ? RGB(0, 0, 128) : (flags & 0x2000) ? RGB(224, 224, 224) : RGB(255, 255, 255));
  FillRect(dc, &row, back);
  DeleteObject(back);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  int left = row.left;
  for (int c = 0; c < columns; ++c) {
    char text[260] = {};
    LVITEMA sub{};
    sub.iSubItem = c;
    sub.pszText = text;
    sub.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, (WPARAM)item->itemID, (LPARAM)&sub);
    RECT cell{left + 2, row.top, left + (widths ? widths[c] : 60), row.bottom};
    DrawTextA(dc, text, -1, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    left += widths ? widths[c] : 60;
  }
  // The sub-dialog button in the last 24 pixels of the second column.
  if ((flags & 0x10000) && columns >= 2 && widths) {
    const int right = row.left + widths[0] + widths[1];
    RECT button{right - 24, row.top + 1, right, row.bottom - 1};
    const bool pushed = DrawcoreLineButtonPushedRow(list) == (int)item->itemID;
    DrawFrameControl(dc, &button, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  }
  if (flags & 3) {
    const int y = (flags & 1) ? row.top : row.bottom - 1;
    MoveToEx(dc, row.left, y, nullptr);
    LineTo(dc, row.right, y);
  }
}

WIN32_API void ToolDialogBoxMeretreIgazit(HWND dialog, HWND first, int firstWidth, HWND second, int secondWidth) {
  RECT d{};
  if (!dialog || !GetWindowRect(dialog, &d)) return;
  const int width = (firstWidth > secondWidth ? firstWidth : secondWidth) + 16;
  // A list as high as its title row and its rows (of the height the list gives its rows, 18
  // pixels while it has none).
  auto heightOf = [](HWND list) {
    if (!list) return 0;
    const int rows = (int)SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
    RECT r{};
    r.left = LVIR_BOUNDS;
    int row = 18;
    if (rows > 0 && SendMessageA(list, LVM_GETITEMRECT, 0, (LPARAM)&r) && r.bottom > r.top) row = r.bottom - r.top;
    return 18 + rows * row + 4;
  };
  const int firstHeight = heightOf(first);
  const int secondHeight = heightOf(second);
  if (first) MoveWindow(first, 4, 4, width - 8, firstHeight, TRUE);
  if (second) MoveWindow(second, 4, 8 + firstHeight, width - 8, secondHeight, TRUE);
  MoveWindow(dialog, d.left, d.top, width, firstHeight + secondHeight + 40, TRUE);
}
