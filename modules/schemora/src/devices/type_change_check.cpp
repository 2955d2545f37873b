// The check before a type change, its comparison and redirect dialogs (see type_change_check.h).
#include "type_change_check.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "libs/devicedialogs/device_work_state.h"
#include "part_list_rows.h"
#include "part_picture.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "grid/grid_point_input.h"
#include "type_change_matching.h"
#include "type_change_rows.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

constexpr int kSkipQuestion = 32102, kOptionsButton = 32103;
constexpr int kSkipComparison = 32112, kRedirectButton = 32122, kComparisonOptions = 32123;
constexpr int kComparisonList = 1662, kRedirectList = 1663;
constexpr int kOldProperties = 4103, kOldLogo = 4104, kNewProperties = 4108, kNewLogo = 4109;
constexpr int kHelpButton = 2082;
constexpr int kQuestionTopic = 282, kComparisonTopic = 280, kRedirectTopic = 281;
constexpr int kLookModeText = 457, kPropertiesTip = 1673;
constexpr int kResetColumns = 1006;
constexpr int kMakerKind = 5;
constexpr int kListTitles = 20301;
constexpr int kRowsLimit = 247;
constexpr int kCertified = 2048;
constexpr int kStart = 8;

int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

ListControlDesc Descriptor(const char* section, int control) {
  ListControlDesc d{};
  snprintf(d.section, sizeof d.section, "%.*s", static_cast<int>(sizeof d.section - 1), section);
  d.column_count = 10;
  d.current_item = -1;
  d.first_title_id = kListTitles;
  d.control_id = control;
  static const int widths[10] = {40, 120, 80, 60, 90, 40, 120, 80, 60, 40};
  for (int i = 0; i < 10; ++i) d.saved_widths[i] = widths[i];
  return d;
}

struct CheckState {
  int mode = 1;
  ManufacturerRef newMaker{};
  HWND comparison = nullptr;
  HWND comparisonList = nullptr;
  HWND redirectList = nullptr;
  int selectedOld = -1;  // the comparison's selected row
  int selectedNew = -1;  // the redirect list's selected row
  ToolTipSet tips{};
  ToolTipSet redirectTips{};
  int32_t defaultWidths[kListMaxColumns] = {};
  bool widthsKept = false;
  int32_t redirectWidths[kListMaxColumns] = {};
  bool redirectWidthsKept = false;
};
CheckState& C() {
  static CheckState state;
  return state;
}
ListControlDesc& ComparisonDesc() {
  static ListControlDesc desc = Descriptor("DeviceTypeChangeLis", kComparisonList);
  return desc;
}
ListControlDesc& RedirectDesc() {
  static ListControlDesc desc = Descriptor("DeviceTypeChangeLisR", kRedirectList);
  return desc;
}

int RowCount() {
  const TypeChangeTables& t = TypeChangeWork();
  int old = t.oldCount;
  if (common::CurrentDevice().typeReference <= 0) {
    old = 0;
    for (int i = 0; i < t.oldCount; ++i)
      if (t.oldParts[i].symbolNumber > 0) old = i + 1;
  }
  return std::max(old, t.newCount);
}

bool RedirectAllowed(int row) {
  const TypeChangeTables& t = TypeChangeWork();
  return row >= 0 && row < t.oldCount && row < DEVICE_SYMBOL_PARTS && t.oldParts[row].state == 2 &&
         (t.oldFrames[row].matchKind & kAmbiguousChoice);
}

void EnableOk(HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), AllPlacedPartsPaired()); }

void SetTips(HWND dialog, ToolTipSet& tips) {
  memset(&tips, 0, sizeof tips);
  SetModulRc(Resources());
  SetToolTipWindow(&tips, dialog, kOldProperties, kPropertiesTip, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&tips, dialog, kNewProperties, kPropertiesTip, TOOLTIP_SOURCE_MODULE);
}

// The three nominal values of a tab-separated text ("?" shown empty).
void ShowValues(HWND dialog, const char* text, const int controls[3]) {
  char values[3][64] = {};
  const char* p = text;
  for (int k = 0; k < 3 && p; ++k) {
    const char* tab = strchr(p, '\t');
    const size_t n = tab ? static_cast<size_t>(tab - p) : strlen(p);
    memcpy(values[k], p, std::min(n, sizeof values[k] - 1));
    if (strcmp(values[k], "?") == 0) values[k][0] = 0;
    p = tab ? tab + 1 : nullptr;
  }
  for (int k = 0; k < 3; ++k) SetDlgItemTextA(dialog, controls[k], values[k]);
}

void ShowCount(HWND dialog, int control, int count) {
  char text[16];
  if (count > 0) snprintf(text, sizeof text, "%i", count);
  else snprintf(text, sizeof text, "-");
  SetDlgItemTextA(dialog, control, text);
}

ManufacturerRef OldMaker() {
  ManufacturerRef maker{};
  memcpy(&maker, common::CurrentDevice().typeSource, std::min(sizeof maker, sizeof common::CurrentDevice().typeSource));
  return maker;
}

// The type-change options beside their button; non-zero when they were changed.
int OpenOptions(HWND dialog, int button) {
  SetDialogAnchor(GetDlgItem(dialog, button));
  return ShowDeviceTypeChangeModeBox(dialog);
}

// "[M] %i." above the plain numbers, "%i. ---> [M] %i." with a certified equivalent, else "%i.".
std::string NumberText(int number, int equivalent) {
  char text[48];
  if (number > kCertified) snprintf(text, sizeof text, "[M] %i.", number - kCertified);
  else if (equivalent > 0) snprintf(text, sizeof text, "%i. ---> [M] %i.", number, equivalent);
  else snprintf(text, sizeof text, "%i.", number);
  return text;
}

std::string Shared(int id) {
  char text[160] = "";
  VrSysString(id, text, sizeof text);
  return text;
}

// The red turn mark of a match after a turn: a small cross at the match line's end and a 14-pixel
// arrow in the direction of the turned reference.
void DrawTurnMark(HDC dc, int x0, int y, int kind) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ kept = SelectObject(dc, pen);
  MoveToEx(dc, x0 - 2, y - 2, nullptr);
  LineTo(dc, x0 + 3, y + 3);
  MoveToEx(dc, x0 - 2, y + 2, nullptr);
  LineTo(dc, x0 + 3, y - 3);
  const int dx = (kind & 0x10) ? -1 : (kind & 0x20) ? 1 : 0;
  const int dy = dx ? 0 : (kind & 0x40) ? -1 : 1;
  const int ex = x0 + 14 * dx, ey = y + 14 * dy;
  MoveToEx(dc, x0, y, nullptr);
  LineTo(dc, ex, ey);
  // The head: two 4-pixel strokes back from the tip.
  MoveToEx(dc, ex, ey, nullptr);
  LineTo(dc, ex - 4 * dx - 4 * dy, ey - 4 * dy - 4 * dx);
  MoveToEx(dc, ex, ey, nullptr);
  LineTo(dc, ex - 4 * dx + 4 * dy, ey - 4 * dy + 4 * dx);
  SelectObject(dc, kept);
  DeleteObject(pen);
}

// One side's picture in its column from the row's top + 1 to its bottom + 1, on the picture
// background (the light or dark working colour for a selected row, grey for a focused one); a
// faded row of the redirect dialog in the host's highlight colour.
void DrawSidePicture(const DRAWITEMSTRUCT* item, const DevicePartRecord& part, int index, RECT cell, bool faded) {
  if (cell.right - cell.left < 4 || cell.bottom - cell.top < 4) return;
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const COLORREF picture = selected ? (IsWorkColorLow() ? RGB(0, 0, 40) : RGB(255, 255, 216))
                           : focused ? RGB(167, 167, 167)
                                     : HostSheetBackground();
  const ApplDllVezMu* host = Host();
  if (faded) SetNewHighLightColor(host ? host->highlight_colour : RGB(255, 255, 0));
  DrawingDataAdress(0);
  DrawSymbolPartPreview(item->hDC, picture, cell, part, index);
  DrawingDataAdress(1);
  if (faded) SetDrawLight();
}

// A single, vertically centred text line with a left margin of 2 pixels.
void SheetText(HDC dc, RECT cell, const std::string& text, UINT align = DT_LEFT) {
  char buffer[264];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  cell.left += 2;
  if (cell.right <= cell.left) return;
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell,
                   DT_SINGLELINE | DT_VCENTER | align | DT_NOPREFIX);
}

// One side's labels and values in their two columns, line k from top + 1 + 14k.
void DrawSideSheet(HDC dc, const TypeChangePartSheet& sheet, int labelLeft, int valueLeft, int valueRight, int top,
                   COLORREF text) {
  for (size_t k = 0; k < std::max(sheet.labels.size(), sheet.values.size()); ++k) {
    const int y = top + 1 + 14 * static_cast<int>(k);
    SetTextColor(dc, text);
    if (k < sheet.labels.size()) SheetText(dc, RECT{labelLeft, y, valueLeft, y + 14}, sheet.labels[k]);
    SetTextColor(dc, static_cast<int>(k) == sheet.redLine ? RGB(255, 0, 0) : text);
    if (k < sheet.values.size()) SheetText(dc, RECT{valueLeft, y, valueRight, y + 14}, sheet.values[k]);
  }
}

// The connection names of a part, one per 14-pixel line from the top, with dotted separators
// across their column; the names as stored.
void DrawConnectionNames(HDC dc, const DevicePartRecord& part, int left, int right, int top, COLORREF text) {
  const int connections = std::max(0, std::min<int>(part.terminalCount, DEVICE_PART_TERMINALS));
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(164, 164, 164));
  HGDIOBJ kept = SelectObject(dc, dotted);
  for (int i = 0; i < connections; ++i) {
    MoveToEx(dc, left, top + 14 * (i + 1), nullptr);
    LineTo(dc, right, top + 14 * (i + 1));
  }
  SelectObject(dc, kept);
  DeleteObject(dotted);
  SetTextColor(dc, text);
  for (int i = 0; i < connections; ++i)
    SheetText(dc, RECT{left, top + 14 * i, right, top + 14 * (i + 1)},
              std::string(part.terminals[i].name, strnlen(part.terminals[i].name, 8)));
}

void DrawBorder(HDC dc, int left, int right, int top, int bottom) {
  HPEN rule = CreatePen(PS_SOLID, 1, RGB(164, 164, 164));
  HGDIOBJ kept = SelectObject(dc, rule);
  MoveToEx(dc, left, top, nullptr);
  LineTo(dc, right, top);
  MoveToEx(dc, left, bottom - 1, nullptr);
  LineTo(dc, right, bottom - 1);
  SelectObject(dc, kept);
  DeleteObject(rule);
}

// A 1-pixel line with an arrow head of two 6 x 4 strokes at its end (pointing along x).
void LineWithHead(HDC dc, const POINT* path, int points, int headDirection) {
  MoveToEx(dc, path[0].x, path[0].y, nullptr);
  for (int k = 1; k < points; ++k) LineTo(dc, path[k].x, path[k].y);
  const POINT& tip = path[points - 1];
  for (int side : {4, -4}) {
    MoveToEx(dc, tip.x, tip.y, nullptr);
    LineTo(dc, tip.x - 6 * headDirection, tip.y + side);
  }
}

// A pairing arrow across a cell from x `from` to x `to`: along the row's middle for the part's own
// row (pointing right), else with an elbow halfway to the height `end`, the head at `to`.
void PairingArrow(HDC dc, int from, int to, int middle, int end, bool ownRow) {
  if (ownRow) {
    const POINT path[2] = {{std::min(from, to), middle}, {std::max(from, to), middle}};
    LineWithHead(dc, path, 2, 1);
    return;
  }
  const int x = (from + to) / 2;
  const POINT path[4] = {{from, middle}, {x, middle}, {x, end}, {to, end}};
  LineWithHead(dc, path, 4, to > from ? 1 : -1);
}

void WithPen(HDC dc, int width, COLORREF colour, const std::function<void()>& draw) {
  HPEN pen = CreatePen(PS_SOLID, width, colour);
  HGDIOBJ kept = SelectObject(dc, pen);
  draw();
  SelectObject(dc, kept);
  DeleteObject(pen);
}

// What decides the row's colours, from the matching and the list item's state.
TypeChangeRowState RowState(const DRAWITEMSTRUCT* item, int row, bool redirect) {
  const TypeChangeTables& t = TypeChangeWork();
  const PartMatchMaps& m = PartMatches();
  TypeChangeRowState s;
  s.placeholder = row == 32000;
  s.selected = (item->itemState & ODS_SELECTED) != 0;
  s.focused = (item->itemState & ODS_FOCUS) != 0;
  s.redirect = redirect;
  const int redirected = C().selectedOld;
  s.redirectRow = redirect && row == redirected;
  s.currentPart = !redirect && row == DeviceDialog().partIndex;
  if (row < 0 || row >= DEVICE_SYMBOL_PARTS) return s;
  if (t.oldParts && row < t.oldCount) {
    s.oldHasSymbol = t.oldParts[row].symbolNumber > 0;
    s.oldPlaced = t.oldParts[row].state == 2;
    s.oldHasTarget = m.oldToNew[row] >= 0;
  }
  if (t.newParts && row < t.newCount) {
    s.newHasSymbol = t.newParts[row].symbolNumber > 0;
    s.newHasOld = m.newToOld[row] >= 0;
    s.newOldIsRedirectRow = s.newHasOld && m.newToOld[row] == redirected;
    s.newCompatible = t.newFrames && redirected >= 0 && redirected < DEVICE_SYMBOL_PARTS &&
                      t.newFrames[row].compatibility[redirected] != 0;
  }
  return s;
}

void DrawRow(const DRAWITEMSTRUCT* item, const ListControlDesc& desc, bool redirect) {
  const int row = static_cast<int>(item->itemData);
  const TypeChangeRowTexts texts = TypeChangeRow(row);
  const TypeChangeTables& t = TypeChangeWork();
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  const TypeChangeRowState state = RowState(item, row, redirect);
  const TypeChangeRowColours colours = TypeChangeRowColoursFor(state, GetSysColor(COLOR_WINDOW));
  const bool faded = redirect && !state.redirectRow;
  int left[11] = {};
  left[0] = r.left;
  for (int col = 0; col < 10; ++col) {
    const int width = col < desc.column_count
                          ? (desc.current_widths[col] > 0 ? desc.current_widths[col] : desc.saved_widths[col])
                          : 0;
    left[col + 1] = left[col] + width;
  }
  // The old half in the state colour, the new half in its own.
  const RECT oldHalf{r.left, r.top, left[5], r.bottom}, newHalf{left[5], r.top, r.right, r.bottom};
  for (const auto& [area, colour] : {std::pair<RECT, COLORREF>{oldHalf, colours.left}, {newHalf, colours.right}}) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
  }
  SetBkMode(dc, TRANSPARENT);
  if (state.placeholder) {
    char label[128] = "";
    ListView_GetItemText(item->hwndItem, item->itemID, 0, label, sizeof label);
    SetTextColor(dc, RGB(255, 0, 0));
    SheetText(dc, r, label);
    return;
  }
  const int pageOffset = common::Pages().pageOffset;
  const bool oldSide = t.oldParts && row >= 0 && row < t.oldCount && row < DEVICE_SYMBOL_PARTS;
  const bool newSide = t.newParts && row >= 0 && row < t.newCount && row < DEVICE_SYMBOL_PARTS &&
                       t.newParts[row].symbolNumber > 0;
  DrawBorder(dc, r.left, left[5], r.top, r.bottom);
  if (oldSide && t.oldParts[row].symbolNumber <= 0) {
    // A part without symbol: its label and the warning, nothing more.
    SetTextColor(dc, colours.text);
    SheetText(dc, RECT{left[0], r.top + 36, left[1], r.top + 71}, Shared(375));
    SetTextColor(dc, RGB(255, 0, 0));
    SheetText(dc, RECT{left[1], r.top + 36, left[2], r.top + 71}, "Nincs megadva!");
  } else if (oldSide) {
    const DevicePartRecord& p = t.oldParts[row];
    DrawSidePicture(item, p, row, RECT{left[2], r.top + 1, left[3], r.bottom + 1}, faded);
    DrawSideSheet(dc, TypeChangePartSheetOf(p, t.oldNames[row], t.oldFrames[row], PartMatches().matchKind[row], pageOffset),
                  left[0], left[1], left[2], r.top, colours.text);
    DrawConnectionNames(dc, p, left[3], left[4], r.top, colours.text);
    if (!texts.match.empty()) {
      SetTextColor(dc, colours.text);
      SheetText(dc, RECT{left[4], r.top + 1, left[5], r.top + 15}, texts.match, DT_CENTER);
    }
  }
  if (newSide) {
    const DevicePartRecord& p = t.newParts[row];
    if (!texts.backMatch.empty()) {
      SetTextColor(dc, colours.rightText);
      SheetText(dc, RECT{left[5], r.top + 1, left[6], r.top + 15}, texts.backMatch, DT_CENTER);
    }
    DrawSideSheet(dc, TypeChangePartSheetOf(p, t.newNames[row], t.newFrames[row], -1, pageOffset), left[6], left[7],
                  left[8], r.top, colours.rightText);
    DrawSidePicture(item, p, row, RECT{left[8], r.top + 1, left[9], r.bottom + 1}, redirect && !state.newCompatible);
    DrawConnectionNames(dc, p, left[9], left[10], r.top, colours.rightText);
  }
  const int middle = (r.top + r.bottom) / 2;
  const int j = row >= 0 && row < DEVICE_SYMBOL_PARTS ? PartMatches().oldToNew[row] : -1;
  const int matchLeft = left[4], matchRight = left[5], cx = (matchLeft + matchRight) / 2;
  if (j >= 0 && matchRight > matchLeft) {
    // The pairing: a straight line to the own row, an elbow toward a row above or below.
    const int kind = PartMatches().matchKind[row];
    WithPen(dc, 1, MatchLineColour(kind, faded), [&] {
      PairingArrow(dc, matchLeft, matchRight, middle, TypeChangeArrowEndY(row, j, r.top, r.bottom), j == row);
    });
    if (kind >= 16) {
      const int y = j == row ? middle + ((kind & 0x80) ? 14 : -14) : TypeChangeArrowEndY(row, j, r.top, r.bottom);
      DrawTurnMark(dc, matchRight - 2, y, kind);
    }
  }
  if (texts.dropped && matchRight > matchLeft) {
    // The cross of a placed part that would be dropped.
    const int size = std::min<int>((matchRight - matchLeft) / 2, (r.bottom - r.top) / 2) / 2;
    WithPen(dc, 3, faded ? RGB(255, 176, 176) : RGB(255, 0, 0), [&] {
      MoveToEx(dc, cx - size, middle + size + 1, nullptr);
      LineTo(dc, cx + size, middle - size);
      MoveToEx(dc, cx - size, middle - size, nullptr);
      LineTo(dc, cx + size, middle + size + 1);
    });
  }
  if (t.oldParts && t.oldFrames && row >= 0 && row < t.oldCount && row < DEVICE_SYMBOL_PARTS &&
      t.oldParts[row].state == 2 && (t.oldFrames[row].matchKind & kAmbiguousChoice)) {
    // More than one new part could take it: the red block arrow below its connection lines.
    DrawMatchArrowPolygon(dc, matchLeft, r.top + 14 * (t.largestConnections - 1), matchRight, r.bottom,
                          faded ? RGB(255, 176, 176) : RGB(255, 0, 0));
  }
  const int o = row >= 0 && row < DEVICE_SYMBOL_PARTS ? PartMatches().newToOld[row] : -1;
  if (state.newHasSymbol && o >= 0 && left[6] > left[5]) {
    // The back-match: from the new part toward the old part that it takes.
    const int backLeft = left[5], backRight = left[6];
    const int kind = t.newFrames ? t.newFrames[row].matchKind : 0;
    WithPen(dc, 1, BackMatchColour(kind, redirect && state.newCompatible), [&] {
      PairingArrow(dc, backRight, backLeft, middle, TypeChangeArrowEndY(row, o, r.top, r.bottom), o == row);
    });
  }
}

void DrawLogo(const DRAWITEMSTRUCT* item, HWND dialog, bool newSide) {
  const int type = newSide ? TypeChangeTarget().type : common::CurrentDevice().typeReference;
  const ManufacturerRef maker = newSide ? C().newMaker : OldMaker();
  const int shown = DrawManufacturerLogoButton(dialog, static_cast<int>(item->CtlID), maker, kMakerKind, type);
  EnableWindow(GetDlgItem(dialog, newSide ? kNewProperties : kOldProperties), shown != 0);
  EnableWindow(GetDlgItem(dialog, newSide ? 4110 : 4105), shown != 0);
}

BOOL CommonMessages(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, int topic, ToolTipSet& tips) {
  switch (message) {
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m && m->CtlType == ODT_LISTVIEW) m->itemHeight = static_cast<UINT>(TypeChangeRowHeight());
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, topic);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&tips, dialog, wParam, lParam);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void NoteTypeChangeNewType(int type, const char* name, const char* nominalText, const char labels[3][21]) {
  TypeChangeNewType& t = TypeChangeTarget();
  t = TypeChangeNewType();
  t.type = type;
  if (name) snprintf(t.name, sizeof t.name, "%s", name);
  if (nominalText) snprintf(t.nominalText, sizeof t.nominalText, "%s", nominalText);
  if (labels) memcpy(t.labels, labels, sizeof t.labels);
}

TypeChangeNewType& TypeChangeTarget() {
  static TypeChangeNewType target;
  return target;
}

TypeChangeCheckMarks& TypeChangeMarks() {
  static TypeChangeCheckMarks marks;
  return marks;
}

int TypeChangeRowHeight() { return TypeChangeWork().largestConnections * 14 + 2; }

int AllPlacedPartsPaired() {
  const TypeChangeTables& t = TypeChangeWork();
  const PartMatchMaps& m = PartMatches();
  for (int i = 0; i < t.oldCount; ++i)
    if (t.oldParts[i].symbolNumber > 0 && t.oldParts[i].state == 2 && m.oldToNew[i] < 0) return 0;
  return 1;
}


std::string TypeChangeSymbolNumberText(int symbol) {
  const PartMatchMaps& m = PartMatches();
  const int e = symbol >= 1 && symbol <= kCertified && m.symbolEquivalenceRead[symbol - 1] ? m.symbolEquivalence[symbol - 1] : 0;
  return NumberText(symbol, e);
}

std::string TypeChangeFrameNumberText(int frame) { return NumberText(frame, TypeChangeFrameEquivalent(frame)); }

TypeChangePartSheet TypeChangePartSheetOf(const DevicePartRecord& part, const char* symbolName,
                                          const PartFrameRecord& frame, int matchKind, int pageOffset) {
  TypeChangePartSheet sheet;
  const std::string caption(part.freeText, strnlen(part.freeText, sizeof part.freeText));
  const bool placed = part.state == 2;
  sheet.labels = {caption.empty() ? "" : "R\xe9sz elnevez\xe9s:", Shared(375) + ":", Shared(380), Shared(383),
                  Shared(384), "Csatlakoz\xe1s:", Shared(446)};
  if (placed) sheet.labels.push_back(Shared(449));
  std::string frameNumber = TypeChangeFrameNumberText(frame.frameNumber);
  if (matchKind >= 16) {
    const char* word = (matchKind & 0x10) ? "Balra!" : (matchKind & 0x20) ? "Jobbra!" : (matchKind & 0x40) ? "Fel!" : "Le!";
    frameNumber = (frameNumber + "Ref: " + word).substr(0, 259);
    sheet.redLine = 4;
  }
  char text[96];
  snprintf(text, sizeof text, "%i. db", part.terminalCount);
  const std::string connections = text;
  if (placed) snprintf(text, sizeof text, "%i. lap", part.pageNumber + pageOffset);
  const std::string page = placed ? text : "Nincs";
  sheet.values = {caption, symbolName ? std::string(symbolName, strnlen(symbolName, 36)) : std::string(),
                  TypeChangeSymbolNumberText(part.symbolNumber), std::string(frame.frameName, strnlen(frame.frameName, sizeof frame.frameName)),
                  frameNumber, connections, page};
  if (placed) {
    char columnText[32] = "", rowText[32] = "";
    FormatSheetGridPosition(part.column, part.row, sizeof columnText, columnText, rowText);
    double x = 0, y = 0;
    PageGridCellToPoint(part.column, part.row, &x, &y);
    snprintf(text, sizeof text, "%s,%s (%imm,%imm)", columnText, rowText, static_cast<int>(x), static_cast<int>(y));
    sheet.values.push_back(text);
  }
  return sheet;
}

TypeChangeRowTexts TypeChangeRow(int row) {
  TypeChangeRowTexts r;
  const TypeChangeTables& t = TypeChangeWork();
  const PartMatchMaps& m = PartMatches();
  if (row < 0 || row >= DEVICE_SYMBOL_PARTS || !t.oldParts) return r;
  char text[48];
  if (row < t.oldCount && t.oldParts[row].symbolNumber > 0) {
    const DevicePartRecord& p = t.oldParts[row];
    r.oldNumber = TypeChangeSymbolNumberText(p.symbolNumber);
    r.oldName = t.oldNames[row];
    r.oldFrame.assign(t.oldFrames[row].frameName, strnlen(t.oldFrames[row].frameName, 36));
    const int j = m.oldToNew[row];
    if (j >= 0) {
      snprintf(text, sizeof text, "(%i)->[%i]", row + 1, j + 1);
      r.match = text;
      switch (m.matchKind[row]) {
        case 0x10: r.referenceTurn = "Balra!"; break;
        case 0x20: r.referenceTurn = "Jobbra!"; break;
        case 0x40: r.referenceTurn = "Fel!"; break;
        case 0x80: r.referenceTurn = "Le!"; break;
        default: break;
      }
    } else {
      r.dropped = p.state == 2;
    }
  }
  if (row < t.newCount) {
    const DevicePartRecord& p = t.newParts[row];
    if (p.symbolNumber > 0) r.newNumber = TypeChangeSymbolNumberText(p.symbolNumber);
    r.newName = t.newNames[row];
    r.newFrame.assign(t.newFrames[row].frameName, strnlen(t.newFrames[row].frameName, 36));
    const int o = m.newToOld[row];
    if (o >= 0) {
      snprintf(text, sizeof text, "[%i]<-(%i)", row + 1, o + 1);
      r.backMatch = text;
    }
  }
  return r;
}

int TypeChangeArrowEndY(int i, int j, int top, int bottom) {
  if (j == i) return (top + bottom) / 2;
  return j < i ? top + 22 : bottom - 22;
}

void FillTypeChangePartList(HWND dialog, HWND list, int current) {
  (void)dialog;
  ListControlDesc& desc = list == C().redirectList ? RedirectDesc() : ComparisonDesc();
  const int rows = RowCount();
  ListControlResetItems(list, &desc, rows, current >= 0 && current < rows ? current : -1);
}

void TypeChangeListSelect(HWND dialog, LPARAM row) {
  const int r = static_cast<int>(row);
  if (r > kRowsLimit) {
    MessageBeep(0);
    return;
  }
  C().selectedOld = r;
  EnableWindow(GetDlgItem(dialog, kRedirectButton), RedirectAllowed(r));
}

void TypeChangeListDoubleClick(HWND dialog) {
  HWND list = GetDlgItem(dialog, kComparisonList);
  const LVHITTESTINFO hit = ListHitAtCursor(list);
  if (hit.iItem < 0) return;
  const ListControlDesc& desc = ComparisonDesc();
  if ((hit.iSubItem == 4 || hit.iSubItem == 5) && RedirectAllowed(hit.iItem) && desc.column_count > 5) {
    C().selectedOld = hit.iItem;
    PostMessageA(dialog, WM_COMMAND, kRedirectButton, 0);
  }
}

void RedirectTypeChangeListSelect(HWND dialog, LPARAM row) {
  const int r = static_cast<int>(row);
  if (r < 0 || r >= RedirectDesc().item_count || r >= DEVICE_SYMBOL_PARTS) {
    MessageBeep(0);
    return;
  }
  C().selectedNew = r;
  const TypeChangeTables& t = TypeChangeWork();
  const int x = C().selectedOld;
  const bool compatible = r < t.newCount && x >= 0 && x < DEVICE_SYMBOL_PARTS && t.newFrames[r].compatibility[x] != 0;
  EnableWindow(GetDlgItem(dialog, IDOK), compatible);
}

void RedirectDeviceTypeChange(HWND dialog) {
  CheckState& c = C();
  c.selectedNew = -1;
  if (DialogBoxParamA(Resources(), "RedirectDeviceTypeChangeBox", dialog, RedirectDeviceTypeChangeBoxProc, 0) != IDOK)
    return;
  int rows[4];
  if (!RedirectTypeChangePart(c.selectedNew, c.selectedOld, rows)) return;
  HWND list = GetDlgItem(dialog, kComparisonList);
  for (int r : rows)
    if (r >= 0) ListView_RedrawItems(list, r, r);
  EnableOk(dialog);
}

void DrawTypeChangePartRow(const DRAWITEMSTRUCT* item, const ListControlDesc& desc) { DrawRow(item, desc, false); }

void ShowDeviceTypeChangeTexts(HWND dialog) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const TypeChangeNewType& n = TypeChangeTarget();
  SetNominalDataLabels(dialog, w.attributeTexts, 1628, 1629, 1630);
  static const int oldValues[3] = {10501, 10502, 10503}, newValues[3] = {32101, 32102, 32103};
  ShowValues(dialog, w.nominalText, oldValues);
  SetDlgItemTextA(dialog, 1690, w.typeName);
  char maker[128] = {};
  GetManufacturerNameText(OldMaker(), maker, sizeof maker);
  SetDlgItemTextA(dialog, 4102, maker);
  ShowCount(dialog, 32201, TypeChangeWork().oldCount);
  ShowCount(dialog, 32301, w.terminalPointCount);
  SetNominalDataLabels(dialog, n.labels, 32401, 32402, 32403);
  ShowValues(dialog, n.nominalText, newValues);
  SetDlgItemTextA(dialog, 32111, n.name);
  memset(maker, 0, sizeof maker);
  GetManufacturerNameText(C().newMaker, maker, sizeof maker);
  SetDlgItemTextA(dialog, 4107, maker);
  ShowCount(dialog, 32202, common::DeviceConnectPoints().count);
  ShowCount(dialog, 32302, common::BoxConnectPoints().count);
}

// The new side from the new type's symbol list, the old side from the device's parts; the
// symbols' names from their stores.
namespace {

void ReadSymbolName(int symbol, char out[37]) {
  memset(out, 0, 37);
  if (symbol <= 0) return;
  int unit = common::kCircuitSymbolUnit, element = symbol;
  if (symbol > kCertified) unit = common::CertifiedSymbolUnit(), element = symbol - kCertified;
  if (unit > 0) DataBaseNameRead(unit, 1, element, out, 37);
  out[36] = 0;
}

void BuildSides() {
  TypeChangeTables& t = TypeChangeWork();
  const ::DeviceConnectPointList& list = common::DeviceConnectPoints();
  t.newCount = Clamp(list.count, std::min(DEVICE_CONNECT_POINTS_MAX, DEVICE_SYMBOL_PARTS));
  for (int j = 0; j < t.newCount; ++j) {
    const DeviceConnectPoint& item = list.items[j];
    DevicePartRecord& p = t.newParts[j];
    memset(&p, 0, sizeof p);
    p.symbolNumber = item.symbol_number;
    p.terminalCount = static_cast<int16_t>(Clamp(item.pointCount, DEVICE_PART_TERMINALS));
    for (int k = 0; k < p.terminalCount; ++k) memcpy(p.terminals[k].name, item.points[k].name, 8);
    memcpy(p.freeText, item.text, sizeof p.freeText - 1);
    ReadSymbolName(p.symbolNumber, t.newNames[j]);
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  t.oldCount = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  t.largestConnections = kStart;
  for (int i = 0; i < t.oldCount; ++i) {
    t.oldParts[i] = common::CurrentParts().parts[i];
    ReadSymbolName(t.oldParts[i].symbolNumber, t.oldNames[i]);
    t.largestConnections = std::max<int>(t.largestConnections, Clamp(t.oldParts[i].terminalCount, DEVICE_PART_TERMINALS * 2));
  }
}

void TurnGeometry() {
  TypeChangeTables& t = TypeChangeWork();
  for (int i = 0; i < t.oldCount; ++i)
    if (t.oldParts[i].symbolNumber > 0) CopyFrameGeometryForTurn(t.oldFrames[i].frame, 0, t.oldParts[i]);
  for (int j = 0; j < t.newCount; ++j)
    if (t.newParts[j].symbolNumber > 0) CopyFrameGeometryForTurn(t.newFrames[j].frame, 0, t.newParts[j]);
}

void ComparisonCommand(HWND dialog, int id) {
  switch (id) {
    case IDOK:
      EndDialog(dialog, 1);
      break;
    case IDCANCEL:
      EndDialog(dialog, 0);
      break;
    case IDNO:
      EndDialog(dialog, 2);
      break;
    case kHelpButton:
      OpenDeviceHelp(dialog, kComparisonTopic);
      break;
    case kOldProperties:
      GetQualifiedDataBase_Property(dialog, OldMaker(), kMakerKind, 0);
      break;
    case kNewProperties:
      GetQualifiedDataBase_Property(dialog, C().newMaker, kMakerKind, 0);
      break;
    case kSkipComparison:
      TypeChangeSkipFlag() = IsDlgButtonChecked(dialog, kSkipComparison) == BST_CHECKED;
      break;
    case kRedirectButton:
      if (RedirectAllowed(C().selectedOld)) RedirectDeviceTypeChange(dialog);
      else MessageBeep(0);
      break;
    case kComparisonOptions:
      if (OpenOptions(dialog, kComparisonOptions)) EndDialog(dialog, 4);
      break;
    default:
      break;
  }
}

}  // namespace

int CheckDeviceTypeChange(HWND dialog, int mode) {
  TypeChangeCheckMarks& marks = TypeChangeMarks();
  marks = TypeChangeCheckMarks();
  CheckState& c = C();
  c.mode = mode;
  LoadDeviceTypeChangeSettings(mode);
  if (!TypeChangeSkipFlag()) {
    SetDialogAnchor(dialog);
    const INT_PTR answer = DialogBoxParamA(Resources(), mode == 1 ? "CheckDeviceTypeChangeBox" : "LookDeviceTypeChangeBox",
                                           dialog, CheckDeviceTypeChangeBoxProc, 0);
    if (answer > 0) SaveDeviceTypeChangeSettings(mode);
    switch (answer) {
      case 2:
        marks.cancelled = 1;
        return 1;
      case 7:
        marks.optionsChanged = 1;
        return 1;
      case 6:
        return 0;
      case 1:
        break;
      default:
        return 1;
    }
  }
  // Without the tables nothing could be shown or carried: the change is refused.
  if (!AllocateTypeChangeTables()) return 1;
  BuildSides();
  LoadTypeChangeSymbolPairs();
  LoadTypeChangePartFrames();
  TurnGeometry();
  const int options = LoadDeviceTypeChangeMode();
  if (options & kMatchFrameId) {
    MatchPartsBySymbol();
    if (options & kMatchFrameSame) {
      MatchPartsByLayout();
      if (options & kMatchFrameReference) MatchPartsByRotatedLayout();
    }
  }
  BuildNewTypePartTable();
  memset(&c.newMaker, 0, sizeof c.newMaker);
  GetSelectedQualifiedDataBase_ManufacturerUnit(dialog, kMakerKind, &c.newMaker);
  c.selectedOld = -1;
  DeviceWorkRecord& w = common::CurrentDevice();
  const int16_t slot = w.subTypeReferences[0];
  w.subTypeReferences[0] = 0;
  const INT_PTR answer = DialogBoxParamA(Resources(), "DeviceTypeChangeBox", dialog, DeviceTypeChangeBoxProc, 0);
  common::CurrentDevice().subTypeReferences[0] = slot;
  if (answer > 0) SaveDeviceTypeChangeSettings(mode);
  if (answer == 2) marks.cancelled = 1;
  if (answer == 4) marks.optionsChanged = 1;
  FreeTypeChangeTables();
  return answer == 1 ? 0 : 1;
}

INT_PTR CALLBACK CheckDeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG:
      if (HWND anchor = GetDialogAnchor()) CenterWindowOverWindow(anchor, dialog, FALSE);
      CheckDlgButton(dialog, kSkipQuestion, TypeChangeSkipFlag() ? BST_CHECKED : BST_UNCHECKED);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case IDYES:
          EndDialog(dialog, 6);
          return TRUE;
        case IDNO:
          EndDialog(dialog, 2);
          return TRUE;
        case kSkipQuestion:
          TypeChangeSkipFlag() = IsDlgButtonChecked(dialog, kSkipQuestion) == BST_CHECKED;
          return TRUE;
        case kOptionsButton:
          if (OpenOptions(dialog, kOptionsButton)) EndDialog(dialog, 7);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kQuestionTopic);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_HELP:
      OpenDeviceHelp(dialog, kQuestionTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK DeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CheckState& c = C();
  switch (message) {
    case WM_INITDIALOG: {
      if (!c.widthsKept) {
        memcpy(c.defaultWidths, ComparisonDesc().saved_widths, sizeof c.defaultWidths);
        c.widthsKept = true;
      }
      c.comparison = dialog;
      SetDlgSysMenu(dialog);
      CheckDlgButton(dialog, kSkipComparison, TypeChangeSkipFlag() ? BST_CHECKED : BST_UNCHECKED);
      if (c.mode == 0) {
        char text[160] = {};
        if (LoadStringA(Resources(), kLookModeText, text, sizeof text) > 0) SetDlgItemTextA(dialog, kSkipComparison, text);
      }
      c.comparisonList = InitListControlColumns(dialog, Resources(), &ComparisonDesc(), kUserListIni);
      if (c.comparisonList) FillTypeChangePartList(dialog, c.comparisonList, DeviceDialog().partIndex);
      EnableWindow(GetDlgItem(dialog, kRedirectButton), FALSE);
      EnableOk(dialog);
      ShowDeviceTypeChangeTexts(dialog);
      SetTips(dialog, c.tips);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kComparisonList) {
        ReadListColumnWidths(item, &ComparisonDesc());
        DrawRow(item, ComparisonDesc(), false);
      } else if (static_cast<int>(item->CtlID) == kOldLogo || static_cast<int>(item->CtlID) == kNewLogo) {
        DrawLogo(item, dialog, static_cast<int>(item->CtlID) == kNewLogo);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kComparisonList)) return FALSE;
      ListControlNotify(dialog, kComparisonList, n, &ComparisonDesc(), TypeChangeListSelect, nullptr, nullptr,
                        TypeChangeListDoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xfff0) == kResetColumns || wParam == static_cast<WPARAM>(kResetColumns)) {
        SetListControlColumnWidths(c.comparisonList, ComparisonDesc(), c.defaultWidths);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      ComparisonCommand(dialog, LOWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&c.tips, dialog);
      if (c.comparisonList) CloseListControl(&c.comparisonList, &ComparisonDesc(), kUserListIni);
      c.comparison = nullptr;
      return FALSE;
    default:
      return CommonMessages(dialog, message, wParam, lParam, kComparisonTopic, c.tips);
  }
}

INT_PTR CALLBACK RedirectDeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CheckState& c = C();
  switch (message) {
    case WM_INITDIALOG:
      if (!c.redirectWidthsKept) {
        memcpy(c.redirectWidths, RedirectDesc().saved_widths, sizeof c.redirectWidths);
        c.redirectWidthsKept = true;
      }
      SetDlgSysMenu(dialog);
      CheckDlgButton(dialog, kSkipComparison, TypeChangeSkipFlag() ? BST_CHECKED : BST_UNCHECKED);
      c.redirectList = InitListControlColumns(dialog, Resources(), &RedirectDesc(), kUserListIni);
      if (c.redirectList) FillTypeChangePartList(dialog, c.redirectList, c.selectedOld);
      RedirectTypeChangeListSelect(dialog, c.selectedOld);
      ShowDeviceTypeChangeTexts(dialog);
      SetTips(dialog, c.redirectTips);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      if (static_cast<int>(item->CtlID) == kRedirectList) {
        ReadListColumnWidths(item, &RedirectDesc());
        DrawRow(item, RedirectDesc(), true);
      } else if (static_cast<int>(item->CtlID) == kOldLogo || static_cast<int>(item->CtlID) == kNewLogo) {
        DrawLogo(item, dialog, static_cast<int>(item->CtlID) == kNewLogo);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kRedirectList)) return FALSE;
      ListControlNotify(dialog, kRedirectList, n, &RedirectDesc(), RedirectTypeChangeListSelect, nullptr, nullptr,
                        nullptr, nullptr, 0);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xfff0) == kResetColumns || wParam == static_cast<WPARAM>(kResetColumns)) {
        SetListControlColumnWidths(c.redirectList, RedirectDesc(), c.redirectWidths);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case kOldProperties:
          GetQualifiedDataBase_Property(dialog, OldMaker(), kMakerKind, 0);
          return TRUE;
        case kNewProperties:
          GetQualifiedDataBase_Property(dialog, c.newMaker, kMakerKind, 0);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kRedirectTopic);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      DestroyToolTipWindow(&c.redirectTips, dialog);
      if (c.redirectList) CloseListControl(&c.redirectList, &RedirectDesc(), kUserListIni);
      return FALSE;
    default:
      return CommonMessages(dialog, message, wParam, lParam, kRedirectTopic, c.redirectTips);
  }
}

}  // namespace schemora
