// What the part and terminal-point list rows show (see part_list_rows.h).
#include "part_list_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "devices/device_symbol_grid.h"
#include "grid/grid_point_input.h"

namespace schemora {
namespace {

constexpr int16_t kLeftSide = -1;
constexpr int16_t kRightSide = 32000;

std::string Bounded(const char* text, size_t size) { return text ? std::string(text, strnlen(text, size)) : ""; }

}  // namespace

std::vector<std::string> SymbolPartRowValues(const DevicePartRecord& part, const char* symbolName, int pageOffset) {
  std::vector<std::string> lines;
  char text[64];
  lines.push_back(Bounded(part.freeText, sizeof part.freeText));
  lines.push_back(Bounded(symbolName, 36));
  snprintf(text, sizeof text, "%i. db", part.terminalCount);
  lines.push_back(text);
  if (part.state <= 0) {
    lines.push_back("Nincs");
    return lines;
  }
  snprintf(text, sizeof text, "%i. lap", part.pageNumber + pageOffset);
  lines.push_back(text);
  char columnText[32] = "", rowText[32] = "";
  FormatSheetGridPosition(part.column, part.row, sizeof columnText, columnText, rowText);
  double x = 0, y = 0;
  PageGridCellToPoint(part.column, part.row, &x, &y);
  snprintf(text, sizeof text, "%s (%imm)", columnText, static_cast<int>(x));
  lines.push_back(text);
  snprintf(text, sizeof text, "%s (%imm)", rowText, static_cast<int>(y));
  lines.push_back(text);
  static const char* const kTurns[4] = {"0", "90", "180", "270"};
  const int turn = part.rotation >= 0 && part.rotation <= 3 ? part.rotation : 0;
  lines.push_back(std::string(kTurns[turn]) + " fok");
  return lines;
}

// The x offset of a point on the left or right side is its side mark, not a distance: the left
// side is the box's origin column and the right side lies the box's width away.
bool TerminalPointSheetPlace(const DeviceBoxTable& table, const DeviceTerminalPoint& point, int pageOffset,
                             TerminalSheetPlace* place) {
  if (point.ownerBox <= 0) return false;
  const int owner = point.ownerBox <= DEVICE_BOX_PARTS ? point.ownerBox : 1;
  const DeviceBoxPart& box = table.boxes[owner - 1];
  const int dx = point.side == kLeftSide ? 0 : point.side == kRightSide ? box.width : point.side;
  place->owner = owner;
  place->page = box.pageNumber + pageOffset;
  place->column = box.column + dx / 5;
  place->row = box.row - (point.position > 0 ? point.position / 5 : 0);
  return true;
}

TerminalPlaceTexts TerminalPointPlaceTexts(const DeviceBoxTable& table, const DeviceTerminalPoint& point,
                                           int pageOffset) {
  TerminalPlaceTexts texts;
  TerminalSheetPlace place;
  if (!TerminalPointSheetPlace(table, point, pageOffset, &place)) return texts;
  char text[40];
  snprintf(text, sizeof text, "(%2i): ", place.owner);
  texts.owner = text;
  char position[40] = "";
  FormatGridPositionText(place.page, place.column, place.row, position);
  texts.place = position;
  return texts;
}

namespace {

void CellText(HDC dc, RECT cell, int margin, const std::string& text, UINT align = DT_LEFT) {
  char buffer[264];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  cell.left += margin;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                   DT_SINGLELINE | DT_TOP | align | DT_NOPREFIX);
}

UINT AlignmentOf(int alignment) { return alignment == 0 ? DT_LEFT : alignment == 1 ? DT_CENTER : DT_RIGHT; }

}  // namespace

void DrawTypelessBoxTerminalItem(const DRAWITEMSTRUCT* item, const ListControlDesc& desc,
                                 const DeviceTerminalPoint* work, const DeviceBoxTable& stored, int pageOffset) {
  if (!item || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc.control_id || !work) return;
  ListControlDesc widths = desc;
  ReadListColumnWidths(item, &widths);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const int index = static_cast<int>(item->itemID);
  const bool current = index == desc.current_item;
  COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
  if (selected) back = current ? RGB(0, 0, 127) : RGB(0, 0, 202), text = RGB(255, 255, 255);
  else if (focused) back = RGB(127, 127, 127);
  else if (placeholder) back = RGB(192, 192, 192);
  if (placeholder) text = RGB(255, 0, 0);
  HDC dc = item->hDC;
  HBRUSH fill = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, fill);
  DeleteObject(fill);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  if (placeholder) {
    char label[128] = "";
    ListView_GetItemText(item->hwndItem, item->itemID, 0, label, sizeof label);
    CellText(dc, item->rcItem, 4, label);
    return;
  }
  if (index < 0 || index >= DEVICE_TERMINAL_POINTS) return;
  const DeviceTerminalPoint& w = work[index];
  const DeviceTerminalPoint& s = stored.points[index];
  HBRUSH highlight = CreateSolidBrush(selected ? (current ? RGB(36, 36, 202) : RGB(72, 72, 202)) : RGB(255, 220, 220));
  HPEN tick = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ keptPen = SelectObject(dc, tick);
  RECT cell = item->rcItem;
  auto column = [&](int c) {
    cell.left = item->rcItem.left;
    for (int i = 0; i < c; ++i) cell.left += widths.current_widths[i];
    cell.right = cell.left + widths.current_widths[c];
    return cell;
  };
  auto compared = [&](int c, const std::string& now, const std::string& before) {
    const RECT r = column(c);
    if (now != before) FillRectWithCornerTick(dc, r.left, r.top, r.right, r.bottom, highlight);
    CellText(dc, r, 4, now);
  };
  compared(0, Bounded(w.name, sizeof w.name), Bounded(s.name, sizeof s.name));
  compared(1, Bounded(w.description, 73), Bounded(s.description, 73));
  if (selected) {
    RECT button = column(2);
    button.right += widths.current_widths[3];
    DrawRaisedPanelRect(dc, &button);
  }
  CellText(dc, column(4), 2, Bounded(s.secondText, 73));
  const TerminalPlaceTexts place = TerminalPointPlaceTexts(stored, s, pageOffset);
  if (!place.owner.empty()) {
    CellText(dc, column(5), 2, place.owner);
    CellText(dc, column(6), 2, place.place);
  }
  SelectObject(dc, keptPen);
  DeleteObject(tick);
  DeleteObject(highlight);
}

void DrawBoxFunctionListItem(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, const DeviceBoxTable& stored) {
  if (!item || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc.control_id) return;
  ListControlDesc widths = desc;
  ReadListColumnWidths(item, &widths);
  const int columns = std::min(std::max(desc.column_count, 0), kListMaxColumns);
  const bool placeholder = item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem);
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const int index = static_cast<int>(item->itemID);
  const bool owned = index >= 0 && index < DEVICE_TERMINAL_POINTS && stored.points[index].ownerBox > 0;
  COLORREF back = owned ? GetSysColor(COLOR_WINDOW) : RGB(228, 252, 228), text = RGB(0, 0, 0);
  if (placeholder) back = RGB(192, 192, 192), text = RGB(255, 0, 0);
  else if (selected) back = RGB(0, 0, 127), text = RGB(255, 255, 255);
  else if (focused) back = RGB(127, 127, 127);
  HDC dc = item->hDC;
  HBRUSH fill = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, fill);
  DeleteObject(fill);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, text);
  auto subitem = [&](int c) {
    char t[260] = "";
    ListView_GetItemText(item->hwndItem, item->itemID, c, t, sizeof t);
    return std::string(t);
  };
  if (placeholder) {
    CellText(dc, item->rcItem, 2, subitem(0));
    return;
  }
  RECT cell = item->rcItem;
  cell.right = cell.left;
  for (int c = 0; c < columns; ++c) {
    cell.left = cell.right;
    cell.right = cell.left + widths.current_widths[c];
    if (c == columns - 4) {
      if (selected && c + 1 < columns) {
        RECT button = cell;
        button.right += widths.current_widths[c + 1];
        DrawRaisedPanelRect(dc, &button);
      }
      continue;
    }
    if (c == columns - 3) continue;
    CellText(dc, cell, 2, subitem(c), AlignmentOf(desc.alignments[c]));
  }
}

}  // namespace schemora
