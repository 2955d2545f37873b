// What the part and terminal-point list rows show (see part_list_rows.h).
#include "part_list_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "devices/device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_picture.h"
#include "grid/grid_point_input.h"
#include "records/appl_dll_vez_mu.h"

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
  if (part.state < 2) {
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

SymbolPartRowState& SymbolPartRows() {
  static SymbolPartRowState state;
  return state;
}

std::string SymbolPartSymbolName(int symbolNumber) {
  constexpr int kOwnSymbols = 2048;
  int unit = common::kCircuitSymbolUnit, element = symbolNumber;
  if (symbolNumber > kOwnSymbols) {
    unit = common::CertifiedSymbolUnit();
    element = symbolNumber - kOwnSymbols;
    if (unit < 0) return "";
  }
  if (element < 1) return "";
  char name[36] = "";
  DataBaseNameRead(unit, 1, element, name, sizeof name);
  return Bounded(name, sizeof name - 1);
}

namespace {

constexpr int kLineHeight = 14;
constexpr int kLabelTop = 15;  // label and value lines start this far below the row's top
const COLORREF kSelectedBack = RGB(0, 0, 127), kFocusedBack = RGB(167, 167, 167);
const COLORREF kUnplacedBack = RGB(228, 252, 228), kNoSymbolBack = RGB(228, 228, 228);
const COLORREF kRule = RGB(164, 164, 164), kWarning = RGB(255, 0, 0);

void Fill(HDC dc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// One single, vertically centred text line with a left margin of 2 pixels.
void RowText(HDC dc, RECT cell, const std::string& text) {
  char buffer[264];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  cell.left += 2;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                   DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

std::string Shared(int id) {
  char text[160] = "";
  VrSysString(id, text, sizeof text);
  return text;
}

// The colours of a row by its state: columns 0 and 1, their text, the picture's background.
struct RowColours {
  COLORREF back, text, picture;
};

RowColours PartRowColours(bool selected, bool focused, bool current, const DevicePartRecord& part) {
  const COLORREF sheet = HostSheetBackground();
  const bool symbol = part.symbolNumber > 0;
  if (selected)
    return {symbol ? kSelectedBack : kFocusedBack, RGB(255, 255, 255),
            IsWorkColorLow() ? RGB(0, 0, 40) : RGB(255, 255, 216)};
  if (focused) return {kFocusedBack, RGB(0, 0, 0), kFocusedBack};
  if (current) return {RGB(244, 244, 196), RGB(0, 0, 0), sheet};
  if (!symbol) return {kNoSymbolBack, RGB(0, 0, 0), sheet};
  if (part.state < 2) return {kUnplacedBack, RGB(0, 0, 0), sheet};
  return {GetSysColor(COLOR_WINDOW), RGB(0, 0, 0), sheet};
}

}  // namespace

// The row is a small data sheet: columns 0 and 1 carry labels and values from 15 pixels below the
// top, column 2 the picture, columns 3 and 4 one 14-pixel line per connection from the top, and
// columns 5 and 6 the selected connection's editor button.
COLORREF HostSheetBackground() {
  const ApplDllVezMu* host = common::Module().host;
  return host && host->drawing_settings ? static_cast<COLORREF>(host->drawing_settings->backgroundColour) & 0xFFFFFF
                                        : RGB(255, 255, 255);
}

int PartRowLineAtCursor(HWND list, int row) {
  POINT cursor{};
  RECT r{};
  if (!list || row < 0 || !GetCursorPos(&cursor) || !ScreenToClient(list, &cursor) ||
      !ListView_GetItemRect(list, row, &r, LVIR_BOUNDS))
    return 0;
  return cursor.y >= r.top ? (cursor.y - r.top) / 14 : 0;
}

void DrawSymbolPartListItem(const DRAWITEMSTRUCT* item, HWND list, const ListControlDesc& desc) {
  if (!item || item->CtlType != ODT_LISTVIEW || static_cast<int>(item->CtlID) != desc.control_id) return;
  ListControlDesc widths = desc;
  ReadListColumnWidths(item, &widths);
  HDC dc = item->hDC;
  const RECT row = item->rcItem;
  SetBkMode(dc, TRANSPARENT);
  if (item->itemData == static_cast<ULONG_PTR>(kListPlaceholderItem)) {
    Fill(dc, row, RGB(192, 192, 192));
    char label[128] = "";
    ListView_GetItemText(list ? list : item->hwndItem, item->itemID, 0, label, sizeof label);
    SetTextColor(dc, kWarning);
    RowText(dc, row, label);
    return;
  }
  const int index = static_cast<int>(item->itemID);
  if (index < 0 || index >= DEVICE_SYMBOL_PARTS) return;
  const DeviceDialogState& d = DeviceDialog();
  const SymbolPartRowState& state = SymbolPartRows();
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  DevicePartRecord& part = WorkPartList()[index];
  const bool symbol = part.symbolNumber > 0, placed = part.state >= 2;
  const RowColours colours =
      PartRowColours(selected, focused, d.partIndex == index && d.partKind == kSymbolPart, part);

  int left[8];
  left[0] = row.left;
  for (int c = 0; c < 7; ++c) left[c + 1] = left[c] + widths.current_widths[c];
  auto columns = [&](int first, int last, int top, int bottom) { return RECT{left[first], top, left[last + 1], bottom}; };

  Fill(dc, row, placed ? GetSysColor(COLOR_WINDOW) : symbol ? kUnplacedBack : colours.back);
  Fill(dc, columns(0, 1, row.top + 1, row.bottom), colours.back);
  SetBkColor(dc, colours.back);

  if (symbol) {
    if (!placed) ApplySymbolRotationToSlot(index, 0);
    DrawingDataAdress(0);
    DrawSymbolPartPreview(dc, colours.picture, columns(2, 2, row.top + 1, row.bottom + 1), part, index);
    DrawingDataAdress(1);
  }
  HPEN rule = CreatePen(PS_SOLID, 1, kRule);
  HGDIOBJ keptPen = SelectObject(dc, rule);
  Line(dc, row.left, row.top, row.right, row.top);
  Line(dc, row.left, row.bottom - 1, row.right, row.bottom - 1);
  SelectObject(dc, keptPen);
  DeleteObject(rule);

  if (!symbol) {
    SetTextColor(dc, colours.text);
    RowText(dc, columns(0, 0, row.top + 43, row.top + 71), Shared(375));
    SetTextColor(dc, kWarning);
    RowText(dc, columns(1, 1, row.top + 43, row.top + 71), "Nincs megadva!");
    return;
  }

  auto labelLine = [&](int column, int k) {
    const int top = row.top + kLabelTop + kLineHeight * k;
    return columns(column, column, top, top + kLineHeight);
  };
  const DevicePartRecord& stored = common::CurrentParts().parts[index];
  const bool currentItem = index == desc.current_item;
  const int selectedConnection = state.selectedConnection;
  // A changed cell of the compare mode: the strong blues on the selected row's selected cell,
  // pale red elsewhere.
  auto marked = [&](RECT cell, bool selectedCell, const std::string& now, const std::string& before) {
    if (!state.compare || now == before) return;
    const COLORREF tick = selected && selectedCell ? (currentItem ? RGB(36, 36, 202) : RGB(72, 72, 202))
                                                   : RGB(255, 220, 220);
    HBRUSH brush = CreateSolidBrush(tick);
    HPEN red = CreatePen(PS_SOLID, 1, kWarning);
    HGDIOBJ kept = SelectObject(dc, red);
    FillRectWithCornerTick(dc, cell.left, cell.top, cell.right, cell.bottom, brush);
    SelectObject(dc, kept);
    DeleteObject(red);
    DeleteObject(brush);
  };

  SetTextColor(dc, colours.text);
  const std::string caption = Bounded(part.freeText, sizeof part.freeText);
  if (!caption.empty()) RowText(dc, labelLine(0, 0), "R\xe9sz elnevez\xe9s:");
  RowText(dc, labelLine(0, 1), Shared(375) + ":");
  RowText(dc, labelLine(0, 2), "Csatlakoz\xe1s:");
  RowText(dc, labelLine(0, 3), Shared(446));
  if (placed) {
    RowText(dc, labelLine(0, 4), Shared(447));
    RowText(dc, labelLine(0, 5), Shared(449));
    RowText(dc, labelLine(0, 6), "Forgat\xe1s:");
  }
  const std::vector<std::string> values =
      SymbolPartRowValues(part, SymbolPartSymbolName(part.symbolNumber).c_str(), common::Pages().pageOffset);
  marked(labelLine(1, 0), true, caption, Bounded(stored.freeText, sizeof stored.freeText));
  for (size_t k = 0; k < values.size(); ++k) RowText(dc, labelLine(1, static_cast<int>(k)), values[k]);

  const int connections = std::max(0, std::min<int>(part.terminalCount, DEVICE_PART_TERMINALS));
  const bool connectionChosen = selectedConnection >= 0 && selectedConnection < connections;
  HPEN dotted = CreatePen(PS_DOT, 1, kRule);
  keptPen = SelectObject(dc, dotted);
  for (int i = 0; i < connections; ++i)
    Line(dc, left[3], row.top + kLineHeight * (i + 1), left[7], row.top + kLineHeight * (i + 1));
  SelectObject(dc, keptPen);
  DeleteObject(dotted);
  if ((selected || focused) && connectionChosen) {
    const int top = row.top + kLineHeight * selectedConnection;
    Fill(dc, columns(3, 6, top, top + kLineHeight + 1), colours.back);
  }
  char prefix[8] = "";
  const bool prefixed = GetSubDevicePrefix(index, 0, prefix) != 0;
  for (int i = 0; i < connections; ++i) {
    const int top = row.top + kLineHeight * i;
    COLORREF back = GetSysColor(COLOR_WINDOW), text = RGB(0, 0, 0);
    if (i == selectedConnection && selected) back = kSelectedBack, text = RGB(255, 255, 255);
    else if (i == selectedConnection && focused) back = kFocusedBack;
    SetBkColor(dc, back);
    SetTextColor(dc, text);
    char name[9] = "", shown[9] = "";
    memcpy(name, part.terminals[i].name, 8);
    if (prefixed) ComposeTerminalName(shown, prefix, name);
    else memcpy(shown, name, sizeof shown);
    const RECT nameCell = columns(3, 3, top, top + kLineHeight);
    marked(nameCell, i == selectedConnection, Bounded(part.terminals[i].name, 9),
           Bounded(stored.terminals[i].name, 9));
    RowText(dc, nameCell, shown);
    RowText(dc, columns(4, 4, top, top + kLineHeight), Bounded(part.descriptions[i].text, 73));
  }
  if (selected && connectionChosen) {
    const int top = row.top + kLineHeight * selectedConnection;
    RECT button = columns(5, 6, top, top + kLineHeight + 1);
    DrawRaisedPanelRect(dc, &button);
  }
}

ListControlDesc SevenColumnListDesc(const char* section, int firstTitle, int control, const int32_t (&widths)[7]) {
  ListControlDesc d = common::MakeListControlDesc(section, 7, firstTitle, control, widths);
  d.current_item = 0;
  return d;
}

}  // namespace schemora
