// The symbol part grid and part list of the device dialogs (see symbol_part_grid.h).
#include "symbol_part_grid.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "devices/device_symbol_grid.h"
#include "devices/device_work_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

constexpr int kUnplacedColourEntry = 6;  // the drawing settings' display colour of unplaced parts
constexpr int kCaptionChars = 35;
constexpr COLORREF kChosenRed = RGB(127, 0, 0), kOtherSelected = RGB(0, 0, 127), kFocus = RGB(0, 120, 215);
constexpr COLORREF kGrey = RGB(192, 192, 192), kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
const char kChoosable[] = "-V\xe1laszthat\xf3.....";
const char kMarked[] = "-Kijel\xf6lt!";
const char kHoverHint[] = "T\xf6" "bb szimb\xf3lum kijel\xf6l\xe9se: SHIFT, vagy CTRL";
constexpr int kHoverText = 31101;

void SetCaption(SymbolGridEntry& entry, const std::string& text) {
  memset(entry.name, 0, sizeof entry.name);
  memcpy(entry.name, text.data(), std::min<size_t>(text.size(), kCaptionChars));
}

std::string PositionText(const DevicePartRecord& p) {
  char position[32] = {};
  FormatGridPositionText(p.pageNumber + common::Pages().pageOffset, p.column, p.row, position);
  return position;
}

std::string FieldAndPlaceText(const DevicePartRecord& p) {
  char text[520] = {};
  AppendFieldDesignation(text, p.placeNumber - 1, 1);
  AppendPlaceDesignation(text + strlen(text), p.placeNumber - 1, p.panelNumber, 1);
  return text;
}

void Pen(HDC dc, int width, COLORREF colour, const POINT* points, int count) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, points[0].x, points[0].y, nullptr);
  for (int i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Add(SymbolListLine& line, int x, const std::string& text) {
  if (line.pieceCount >= 8) return;
  line.pieces[line.pieceCount].x = x;
  line.pieces[line.pieceCount].text = text;
  ++line.pieceCount;
}

// The kind-4 colour of a part by how its symbol compares with the replaced one.
COLORREF ReplacementColour(const SymbolListLineFacts& f) {
  if (f.placed) {
    if (f.replaced) return RGB(255, 192, 92);
    switch (f.compatibility) {
      case 1: return RGB(156, 255, 156);
      case 2: return RGB(155, 255, 55);
      case 4: return RGB(200, 255, 174);
      default: return RGB(255, 84, 84);
    }
  }
  if (!f.hasSymbol) return RGB(128, 128, 128);
  switch (f.compatibility) {
    case 1: return RGB(186, 255, 186);
    case 2: return RGB(185, 255, 85);
    case 4: return RGB(230, 255, 204);
    default: return RGB(255, 128, 128);
  }
}

const char* ReplacementMark(const SymbolListLineFacts& f) {
  if (f.replaced) return "Csere!";
  if (f.compatibility == 2) return "-Keret-";
  if (f.compatibility == 4) return "-Fel\xfclet-";
  return nullptr;
}

void LineColours(const SymbolListLineFacts& f, int kind, SymbolListLine& line) {
  line.text = kBlack;
  if (f.selected) {
    const bool chosenRed = (kind == kListNewDevice && (f.placed || !f.hasSymbol)) ||
                           (kind == kListSearchParts && !f.placed) ||
                           (kind == kListDeviceEntry && (f.placed || !f.currentSymbol));
    line.back = chosenRed ? kChosenRed : kOtherSelected;
    line.text = kWhite;
  } else if (f.focusOrDisabled) {
    line.back = kFocus;
  } else if (!f.entry) {
    line.back = f.window;
  } else if (f.placed) {
    if ((kind == kListSearchParts || kind == kListDeviceModify) && f.chosen) {
      line.back = kFocus;
      line.text = kWhite;
    } else if (kind == kListDeviceEntry) {
      line.back = f.currentSymbol ? RGB(255, 222, 206) : kGrey;
    } else if (kind == kListReplacement) {
      line.back = ReplacementColour(f);
    } else {
      line.back = kGrey;
    }
  } else if (f.chosen) {
    line.back = kFocus;
    line.text = kWhite;
  } else if (kind == kListNewDevice && f.selectionOrder > 0) {
    line.back = RGB(30, 150, 255);
    line.text = kWhite;
  } else if (kind == kListDeviceEntry) {
    line.back = f.currentSymbol || !f.hasSymbol ? f.unplaced : RGB(184, 199, 201);
  } else if (kind == kListReplacement) {
    line.back = ReplacementColour(f);
  } else if (kind == kListNewDevice && !f.hasSymbol) {
    line.back = kGrey;
  } else {
    line.back = f.window;
  }
}

}  // namespace

SymbolPartListMarks& PartListMarks() {
  static SymbolPartListMarks marks;
  return marks;
}

COLORREF HostUnplacedColour() {
  const ApplDllVezMu* host = common::Module().host;
  return host && host->drawing_settings
             ? static_cast<COLORREF>(host->drawing_settings->displayColours[kUnplacedColourEntry])
             : RGB(255, 255, 255);
}

std::string SymbolPartCaption(int part) {
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  std::string caption;
  char prefix[16] = {};
  if (GetSubDevicePrefix(part, 0, prefix) && prefix[0]) {
    const char separator = common::TerminalSeparator();
    caption = std::string(prefix) + (separator ? separator : ':');
  }
  caption.append(p.connectionList, strnlen(p.connectionList, sizeof p.connectionList - 1));
  return caption.substr(0, kCaptionChars);
}

int FillSymbolPartEntries(bool markChoosable) {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  const DevicePartRecord* parts = common::CurrentParts().parts;
  const COLORREF unplaced = HostUnplacedColour();
  const int32_t plain = IsWorkColorLow() ? static_cast<int32_t>(RGB(120, 120, 120)) : kGridColourLight;
  const int count = std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  e.count = count;
  g.shownParts = count;
  g.parts = nullptr;
  for (int i = 0; i < count; ++i) {
    const DevicePartRecord& p = parts[i];
    SymbolGridEntry& entry = e.entries[i];
    entry.id = static_cast<int16_t>(p.symbolNumber > 0 ? i + 2 : kNoSymbolEntryBase + i);
    const bool placed = p.state == 2;
    int32_t colour = placed ? plain : static_cast<int32_t>(unplaced);
    if (entry.id > 31999) colour = kGridColourNone;
    std::string caption = SymbolPartCaption(i);
    if (placed) caption += " :" + PositionText(p);
    else if (markChoosable && p.symbolNumber > 0) caption += kChoosable;
    SetCaption(entry, caption);
    e.values[i] = colour;
  }
  return count;
}

int BuildNewDeviceGridCaptions(int selected) {
  DeviceGridEntryList& e = DeviceGridEntries();
  DeviceGridState& g = DevicePartGrid();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DevicePartRecord* parts = common::CurrentParts().parts;
  const COLORREF unplaced = HostUnplacedColour();
  const int count = FillSymbolPartEntries(true);
  int highlight = -1;
  if (selected >= 0 && selected < count) {
    if (w.typeReference > 0 || parts[selected].symbolNumber > 0) {
      highlight = selected + 2;
    } else {
      highlight = 1;
      e.entries[selected].id = 1;
      e.values[selected] = static_cast<int32_t>(unplaced);
    }
  }
  g.selectedId = highlight;
  g.selectedRecord = highlight < 0 ? -1 : selected;
  DeviceDialog().entry.gridHighlight = highlight;
  return highlight;
}

void MarkSelectedGridCell(HWND dialog, int controlId, int cell) {
  if (cell < 0 || cell >= kDeviceGridShownCells) return;
  DeviceGridCell& c = DevicePartGrid().cells[cell];
  if (c.item < 1) return;
  HWND control = GetDlgItem(dialog, controlId);
  if (control && (c.rect.right <= c.rect.left || c.rect.bottom <= c.rect.top)) {
    RECT r;
    GetWindowRect(control, &r);
    POINT a = {r.left, r.top}, b = {r.right, r.bottom};
    ScreenToClient(dialog, &a);
    ScreenToClient(dialog, &b);
    c.rect = RECT{a.x, a.y, b.x, b.y};
  }
  HDC dc = GetDC(dialog);
  if (!dc) return;
  const int L = c.rect.left, T = c.rect.top, R = c.rect.right, B = c.rect.bottom;
  const RECT inner = {L + 5, T + 4, R - 3, B - 3};
  ScrollDC(dc, 3, 3, &inner, &inner, nullptr, nullptr);
  const POINT dark[] = {{L + 2, B - 4}, {L + 2, T + 1}, {R - 3, T + 1}};
  Pen(dc, 3, RGB(140, 16, 16), dark, 3);
  const POINT red[] = {{L + 4, B - 3}, {R - 3, B - 3}, {R - 3, T + 4}};
  Pen(dc, 3, RGB(168, 0, 0), red, 3);
  const POINT white[] = {{L + 6, B - 6}, {L + 6, T + 6}, {R - 6, T + 6}};
  Pen(dc, 4, kWhite, white, 3);
  const POINT outline[] = {{L + 1, B - 2}, {R - 1, B - 2}, {R - 1, T}, {L + 1, T}, {L + 1, B - 2}};
  Pen(dc, 1, kBlack, outline, 5);
  const POINT bevel[] = {{L + 1, B - 2}, {L + 4, B - 5}, {R - 4, B - 5}, {R - 1, B - 2}, {R - 4, B - 5},
                         {R - 4, T + 3}, {R - 1, T},     {R - 1, T + 1}, {R - 4, T + 3}, {L + 4, T + 3},
                         {L + 1, T},     {L + 4, T + 3}, {L + 4, B - 5}};
  Pen(dc, 1, RGB(128, 128, 128), bevel, 13);
  ReleaseDC(dialog, dc);
  c.state = 0;
}

SymbolListLine PlanSymbolListLine(const SymbolListLineFacts& f, int kind) {
  SymbolListLine line;
  LineColours(f, kind, line);
  if (!f.entry) {
    const char* what = kind == kListSearchParts   ? "elhelyezett "
                       : kind == kListDeviceEntry ? "kijel\xf6lt "
                       : f.deviceHasParts         ? "v\xe1laszthat\xf3 "
                                                  : "";
    Add(line, 0, std::string("Nincs ") + what + "szimb\xf3luma a k\xe9sz\xfcl\xe9knek!");
    return line;
  }
  Add(line, 0, f.caption);
  int x = 0;
  if (f.placed) {
    x += 190;
    Add(line, x, f.position);
    if (kind == kListReplacement) {
      x += 90;
      if (const char* mark = ReplacementMark(f)) Add(line, x, mark);
      x += 40;
      if (f.currentSymbol || f.compatibility != 255) Add(line, x, kChoosable);
      x += 70;
      if (f.chosen) Add(line, x, kMarked);
    } else {
      Add(line, x + 80, f.fieldAndPlace);
    }
    return line;
  }
  if (kind != kListNewDevice && kind != kListDeviceEntry && kind != kListReplacement) return line;
  if (kind == kListReplacement) {
    x += 280;
    if (const char* mark = ReplacementMark(f)) Add(line, x, mark);
    x += 40;
  } else {
    x += 260;
  }
  const bool choosable = f.currentSymbol || (kind == kListNewDevice && f.hasSymbol) ||
                         (kind == kListReplacement && f.compatibility != 255);
  if (choosable) Add(line, x, kChoosable);
  x += 70;
  if (f.chosen || f.selectionOrder > 0) Add(line, x, kMarked);
  x += 50;
  if (f.selectionOrder > 0) {
    char order[16];
    snprintf(order, sizeof order, "(-%i.-)", f.selectionOrder);
    Add(line, x, order);
  }
  return line;
}

int& ShownHoverCode() {
  static int code = -2;
  return code;
}

void ShowSymbolPartGridHoverText(HWND window, HWND dialog) {
  const DeviceGridState& g = DevicePartGrid();
  const DeviceGridEntryList& e = DeviceGridEntries();
  int code = -1, record = -1;
  for (int k = 0; k < kDeviceGridShownCells && window; ++k) {
    if (GetDlgItem(dialog, kDeviceGridFirstId + k) != window) continue;
    const DeviceGridCell& c = g.cells[k];
    if (c.filled && c.item > 0 && c.record >= 0 && c.record < e.count) code = c.item, record = c.record;
    break;
  }
  int& shown = ShownHoverCode();
  if (code == shown) return;
  shown = code;
  if (code < 0) {
    SetDlgItemTextA(dialog, kHoverText, kHoverHint);
    return;
  }
  char caption[37] = {};
  memcpy(caption, e.entries[record].name, sizeof e.entries[record].name);
  SetDlgItemTextA(dialog, kHoverText, caption);
}

void DrawDeviceSymbolListItem(const DRAWITEMSTRUCT* item, int kind) {
  if (!item || !item->hDC) return;
  const DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const SymbolPartListMarks& marks = PartListMarks();
  SymbolListLineFacts f;
  const int part = static_cast<int>(item->itemData);
  const int count = std::min(std::max<int>(w.symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  f.entry = item->itemID != static_cast<UINT>(-1) && part >= 0 && part < count;
  f.selected = (item->itemState & ODS_SELECTED) != 0;
  f.focusOrDisabled = (item->itemState & (ODS_FOCUS | ODS_DISABLED)) != 0 && !f.selected;
  f.deviceHasParts = count > 0;
  f.window = GetSysColor(COLOR_WINDOW);
  f.unplaced = HostUnplacedColour();
  if (f.entry) {
    const DevicePartRecord& p = common::CurrentParts().parts[part];
    f.placed = p.state == 2;
    f.hasSymbol = p.symbolNumber > 0;
    f.currentSymbol = f.hasSymbol && p.symbolNumber == d.symbol;
    f.chosen = part == d.entry.selectedPart;
    f.selectionOrder = marks.selectionOrder[part];
    f.replaced = part == marks.replacedPart;
    f.compatibility = marks.compatibility[part] ? marks.compatibility[part] : 255;
    f.caption = SymbolPartCaption(part);
    if (f.placed) {
      f.position = PositionText(p);
      f.fieldAndPlace = FieldAndPlaceText(p);
    }
  }
  const SymbolListLine line = PlanSymbolListLine(f, kind);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(line.back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, line.text);
  for (int i = 0; i < line.pieceCount; ++i) {
    const SymbolListLinePiece& piece = line.pieces[i];
    RECT r = item->rcItem;
    r.left += 2 + piece.x;
    const int next = i + 1 < line.pieceCount ? item->rcItem.left + 2 + line.pieces[i + 1].x : item->rcItem.right;
    r.right = std::max(static_cast<int>(r.left), std::min(static_cast<int>(item->rcItem.right), next - 2));
    char text[520] = {};
    snprintf(text, sizeof text, "%s", piece.text.c_str());
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

}  // namespace schemora
