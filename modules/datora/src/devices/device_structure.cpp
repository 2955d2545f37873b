#include "devices/device_structure.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>

#include "common/masterdata/masterdata_writers.h"
#include "devices/device_tree.h"
#include "libs/dialogmodule/dialog_module.h"
#include "shell/datora_state.h"

namespace datora {
namespace {

constexpr int kTitle = 32101;
constexpr int kArea = 32102;
constexpr int kSaveButton = 2;
constexpr int kHelpButton = 2082;
constexpr int kTitleText = 188;
constexpr int kDuplicatesText = 189;
constexpr int kButtons[] = {IDOK, 2, 7, 2082};
constexpr int kExtraRowControl = 1810;

struct Point {
  std::string name;
  int symbol;  // 1-based; 0 for a box point
  int index;   // 1-based point of the symbol, or box point
};

std::vector<Point> PointsOf(const DeviceConnectPointList& symbols, const BoxConnectPointList& box) {
  std::vector<Point> points;
  const int symbolCount = std::clamp<int>(symbols.count, 0, DEVICE_CONNECT_POINTS_MAX);
  for (int i = 0; i < symbolCount; ++i) {
    const DeviceConnectPoint& s = symbols.items[i];
    const int count = std::clamp<int>(s.pointCount, 0, 16);
    for (int j = 0; j < count; ++j) {
      const char* name = reinterpret_cast<const char*>(&s.points[j]);
      points.push_back({std::string(name, strnlen(name, sizeof s.points[j])), i + 1, j + 1});
    }
  }
  const int boxCount = std::clamp<int>(box.count, 0, BOX_CONNECT_POINTS_MAX);
  for (int m = 0; m < boxCount; ++m)
    points.push_back({std::string(box.items[m].name, strnlen(box.items[m].name, sizeof box.items[m].name)), 0, m + 1});
  return points;
}

std::string Place(const Point& p) {
  char text[32];
  if (p.symbol) snprintf(text, sizeof text, "[%i][%i]", p.symbol, p.index);
  else snprintf(text, sizeof text, "[%i]", p.index);
  return text;
}

struct CheckState {
  std::vector<std::string> lines;
  bool duplicates = false;
  bool wasDouble = false;
  int helpTopic = 138;
  std::string typeName;
  HFONT font = nullptr;
  bool saveClicked = false;
  WNDPROC saveProc = nullptr;
};
CheckState& C() {
  static CheckState state;
  return state;
}

std::string ModuleText(int id) {
  char text[256] = {0};
  LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}

// The save button remembers that it was clicked: Escape and the close box send its id as well
// and must not save.
LRESULT CALLBACK SaveButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BM_CLICK || message == WM_LBUTTONUP || (message == WM_KEYUP && wParam == VK_SPACE))
    C().saveClicked = true;
  return CallWindowProcA(C().saveProc, button, message, wParam, lParam);
}

void WriteOptions(int unit, int type, bool doubleFlag) {
  uint8_t record[DEVICE_TYPE_OPTIONS_BYTES] = {0};
  record[kTypeOptionsFlagByte] = doubleFlag ? 1 : 0;
  WriteDeviceTypeOptions(unit, kDeviceTypes, type, kTypeOptionsSegment, record);
}

int AskDoubleStructure(HWND dialog) {
  const std::string text = std::string(
      "A k\xe9sz\xfcl\xe9k vegyes fel\xe9p\xedt\xe9sben azonos sz\xe1m\xfa \xe9s jel\xfb szimb\xf3l \xe9s doboz "
      "csatlakoz\xf3pont tartalmaz!") + "\n" +
      "A k\xe9sz\xfcl\xe9knek kett\xf5s, azonos szimb\xf3l \xe9s doboz fel\xe9p\xedt\xe9se van megadva!" + "\n" +
      "A tervekben csak a szimb\xf3l vagy doboz fel\xe9p\xedt\xe9s legyen be\xe9p\xedthet\xf5?" + "\n\n" +
      "[Igen]: A tervekben csak az egyik fel\xe9p\xedt\xe9s haszn\xe1lhat\xf3." + "\n" +
      "[Nem]: A k\xe9sz\xfcl\xe9k vegyes fel\xe9p\xedt\xe9s\xfb.";
  return StrovanBoxQuestion(dialog, Resources(), 0, text.c_str(), 16, 3);
}

}  // namespace

bool IsDoubleStructure(const DeviceConnectPointList& symbols, const BoxConnectPointList& box) {
  const std::vector<Point> points = PointsOf(symbols, box);
  for (size_t a = 0; a < points.size(); ++a) {
    bool inOther = false;
    for (size_t b = 0; b < points.size(); ++b) {
      if (a == b || points[a].name != points[b].name) continue;
      if ((points[a].symbol != 0) == (points[b].symbol != 0)) return false;  // twice in its own structure
      inOther = true;
    }
    if (!inOther) return false;
  }
  return true;
}

bool ListDuplicatePoints(const DeviceConnectPointList& symbols, const BoxConnectPointList& box, bool stopAtFirst,
                         const std::function<void(const std::string&)>& line) {
  // Every point against every other, symbol points first: each pair shows once from each side.
  const std::vector<Point> points = PointsOf(symbols, box);
  bool found = false;
  for (size_t a = 0; a < points.size(); ++a)
    for (size_t b = 0; b < points.size(); ++b) {
      if (a == b || points[a].name != points[b].name) continue;
      if (stopAtFirst) return true;
      found = true;
      if (line) line(Place(points[a]) + " :" + points[a].name + " <---> :" + points[b].name + " " + Place(points[b]));
    }
  return found;
}

std::vector<std::string> StructureErrorRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), kStructureErrorLinesShown));
  if (lines.size() > static_cast<size_t>(kStructureErrorLinesShown)) {
    std::string more = "...";
    const size_t marked = std::min<size_t>(lines.size(), kStructureErrorLinesMarked);
    for (size_t i = kStructureErrorLinesShown; i < marked; ++i) more += ", ...";
    rows.push_back(more);
  }
  return rows;
}

int DrawStructureErrors(HWND dialog, HFONT font, bool paint) {
  CheckState& c = C();
  HWND area = GetDlgItem(dialog, kArea);
  if (!area) return 0;
  HDC dc = GetDC(area);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  RECT client{};
  GetClientRect(area, &client);
  const int textLeft = 40;  // right of the icon
  if (paint) {
    SetBkMode(dc, TRANSPARENT);
    DrawIcon(dc, 0, 0, LoadIconA(Resources(), "IconStop"));
  }
  int y = 0;
  auto block = [&](const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      if (paint) {
        RECT r{textLeft, y, client.right, y + lineHeight};
        DrawTextA(dc, text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
      }
      y += lineHeight;
    }
    // Each block underlined by a black line.
    if (paint) {
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
      MoveToEx(dc, textLeft, y + 1, nullptr);
      LineTo(dc, client.right, y + 1);
      SelectObject(dc, oldPen);
    }
    y += 4;
  };
  if (c.wasDouble) block({"A k\xe9sz\xfcl\xe9k kor\xe1" "bban kett\xf5s fel\xe9p\xedt\xe9s\xfb volt!"});
  if (c.duplicates) {
    std::vector<std::string> texts{ModuleText(kDuplicatesText)};
    for (const std::string& row : StructureErrorRows(c.lines)) texts.push_back(row);
    block(texts);
  }
  y = std::max(y, 32);
  if (oldFont) SelectObject(dc, oldFont);
  ReleaseDC(area, dc);
  return y;
}

void FitQuestionDialog(HWND dialog, int height, bool extraRow) {
  // A control's place in the dialog's client coordinates.
  auto placeOf = [dialog](HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  HWND area = GetDlgItem(dialog, kArea);
  if (!area) return;
  const RECT areaRect = placeOf(area);
  SetWindowPos(area, nullptr, 0, 0, areaRect.right - areaRect.left, height, SWP_NOMOVE | SWP_NOZORDER);
  int buttonsTop = areaRect.top + height + 8;
  if (extraRow) {
    // The extra row holds control 1810 above OK: the buttons go down one button height.
    HWND ok = GetDlgItem(dialog, IDOK);
    const RECT okRect = ok ? placeOf(ok) : RECT{areaRect.left, 0, areaRect.left + 50, 14};
    const int rowHeight = okRect.bottom - okRect.top;
    if (HWND row = GetDlgItem(dialog, kExtraRowControl)) {
      const RECT r = placeOf(row);
      SetWindowPos(row, nullptr, okRect.left, buttonsTop, r.right - r.left, rowHeight, SWP_NOZORDER);
    }
    buttonsTop += rowHeight + 4;
  }
  int bottom = buttonsTop;
  for (int id : kButtons) {
    HWND button = GetDlgItem(dialog, id);
    if (!button) continue;
    const RECT r = placeOf(button);
    SetWindowPos(button, nullptr, r.left, buttonsTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    bottom = std::max<int>(bottom, buttonsTop + (r.bottom - r.top) + 8);
  }
  RECT window{}, client{};
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  const int frame = (window.bottom - window.top) - (client.bottom - client.top);
  const int width = window.right - window.left, total = bottom + frame;
  // Centred on the host's main window (the screen when there is none).
  RECT over = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (HWND host = dialogmodule::HostMainWindow()) GetWindowRect(host, &over);
  SetWindowPos(dialog, nullptr, (over.left + over.right - width) / 2, (over.top + over.bottom - total) / 2, width, total,
               SWP_NOZORDER);
}

INT_PTR CALLBACK StructureErrorDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CheckState& c = C();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgItemTextA(dialog, kTitle, (ModuleText(kTitleText) + " " + c.typeName).c_str());
      c.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      c.saveClicked = false;
      if (HWND save = GetDlgItem(dialog, kSaveButton))
        c.saveProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(save, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SaveButtonProc)));
      FitQuestionDialog(dialog, DrawStructureErrors(dialog, c.font, false));
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(dialog, &ps);
      EndPaint(dialog, &ps);
      DrawStructureErrors(dialog, c.font, true);
      return 1;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(c.helpTopic);
      return 1;
    case WM_CLOSE:
      EndDialog(dialog, kStructureStay);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          EndDialog(dialog, kStructureStay);
          return 1;
        case kSaveButton:
          EndDialog(dialog, c.saveClicked ? kStructureSave : kStructureStay);
          return 1;
        case 7:
          EndDialog(dialog, kStructureLeave);
          return 1;
        case kHelpButton:
          dialogmodule::OpenModuleHelpTopic(c.helpTopic);
          return 1;
        default:
          return 0;
      }
    case WM_DESTROY:
      if (HWND save = GetDlgItem(dialog, kSaveButton); save && c.saveProc)
        SetWindowLongPtrA(save, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(c.saveProc));
      c.saveProc = nullptr;
      if (c.font) DeleteObject(c.font);
      c.font = nullptr;
      return 0;
    default:
      return 0;
  }
}

int CheckDeviceStructure(HWND dialog, int box) {
  CheckState& c = C();
  const DeviceTreeState& t = DeviceTree();
  const int unit = t.unit;
  const int type = CurrentDeviceElement(kDeviceTypes);
  if (box) ReadDeviceSymbolConnectPoints(unit, type);
  else ReadDeviceBoxConnectPoints(unit, type);
  const DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& points = common::BoxConnectPoints();
  c = CheckState();
  c.helpTopic = box ? 138 : 137;
  const int row = RowOfElement(kDeviceTypes, type);
  c.typeName = row >= 0 ? EntryName(kDeviceTypes, row) : std::string();

  int answer = kStructureSave;
  int symbolPoints = 0;
  for (int i = 0; i < std::clamp<int>(symbols.count, 0, DEVICE_CONNECT_POINTS_MAX); ++i)
    symbolPoints += std::clamp<int>(symbols.items[i].pointCount, 0, 16);
  if (symbols.count > 0 && points.count > 0 && symbolPoints > 0 && IsDoubleStructure(symbols, points)) {
    const int asked = AskDoubleStructure(dialog);
    if (asked == IDYES) {
      WriteOptions(unit, type, true);
      return kStructureMarkedDouble;
    }
    if (asked != IDNO) return kStructureStay;
    answer = kStructureLeave;
  }
  uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
  ReadDeviceTypeOptions(unit, kDeviceTypes, type, kTypeOptionsSegment, options);
  c.wasDouble = (options[kTypeOptionsFlagByte] & 1) != 0;
  if (ListDuplicatePoints(symbols, points, true, nullptr)) {
    c.duplicates = true;
    ListDuplicatePoints(symbols, points, false, [&](const std::string& line) { c.lines.push_back(line); });
    const int result = static_cast<int>(DialogBoxParamA(Resources(), "QuestionForDeviceErrorBox", dialog, StructureErrorDlg, 0));
    if (result == kStructureSave && c.wasDouble) WriteOptions(unit, type, false);
    return result;
  }
  if (c.wasDouble) WriteOptions(unit, type, false);
  return answer;
}

}  // namespace datora
