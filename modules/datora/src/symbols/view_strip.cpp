#include "symbols/view_strip.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "symbols/cabinet_views.h"
#include "symbols/current_symbol.h"
#include "symbols/plate_plan.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

constexpr char kStripClass[] = "ZarvoPageTool";
constexpr char kTipClass[] = "SymbolPageToolTipWnd";
constexpr int kButtonSize = 17, kExtraWidth = 18, kTipTimer = 32301;
constexpr int kTabAreaLeft = 2 * kButtonSize;
constexpr int kNameCombo = 1617, kAddHistory = 2071, kDeleteHistory = 2072;
constexpr int kAddHistoryTip = 15001, kDeleteHistoryTip = 15002;
constexpr char kHistoryFile[] = "TerminalsName.Ini";
constexpr char kHistorySection[] = "WiewNames";

struct Strip {
  HWND window = nullptr;
  HWND tip = nullptr;
  int stripWidth = 0;
  StripLayout layout;      // the tabs and the scroll offset
  int clickedTab = 0;
  int tipTab = -1;
  bool menuOpen = false;
  ToolTipMode tipMode = {};
  char renameText[64] = {0};
};
Strip& S() {
  static Strip strip;
  return strip;
}

int TabCount() { return ViewTabCount(Views()); }
bool IsPlaceholder(int tab) { return Views().placeholder && tab == TabCount(); }
bool IsNamed(int tab) { return tab >= 2 && tab <= Views().list.viewCount + 1; }

std::string Format(const char* format, const std::string& a, const std::string& b = std::string()) {
  char text[400];
  snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  return text;
}

// The tab texts measured with the strip's font.
std::vector<int> TextWidths() {
  std::vector<int> widths;
  HDC dc = S().window ? GetDC(S().window) : nullptr;
  for (int tab = 1; tab <= TabCount(); ++tab) {
    const std::string text = ViewTabText(Views(), tab);
    SIZE size = {static_cast<LONG>(text.size() * 6), 0};
    if (dc) GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widths.push_back(size.cx);
  }
  if (dc) ReleaseDC(S().window, dc);
  return widths;
}

int AreaWidth() { return TabAreaWidth(S().stripWidth); }

void UpdateButtons() {
  Strip& s = S();
  if (!s.window) return;
  const StripLayout& l = S().layout;
  const bool left = CanScrollBack(l), right = CanScrollForward(l, AreaWidth());
  EnableWindow(GetDlgItem(s.window, kScrollPageLeft), left);
  EnableWindow(GetDlgItem(s.window, kScrollOneLeft), left);
  EnableWindow(GetDlgItem(s.window, kScrollOneRight), right);
  EnableWindow(GetDlgItem(s.window, kScrollPageRight), right);
}

// The tab under a client x, 0 when none.
int TabAt(int x) {
  const Strip& s = S();
  for (size_t i = 0; i < s.layout.left.size(); ++i) {
    const int from = kTabAreaLeft + s.layout.left[i] + s.layout.offset;
    if (x >= from && x < from + s.layout.width[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

void DrawTab(HDC dc, int tab, COLORREF fill, const std::string& text) {
  const Strip& s = S();
  const int x = kTabAreaLeft + s.layout.left[tab - 1] + s.layout.offset, w = s.layout.width[tab - 1];
  // A trapezoid 8 pixels wider at its top edge than at its bottom one.
  POINT corners[4] = {{x - 4, 0}, {x + w + 4, 0}, {x + w, 15}, {x, 15}};
  HBRUSH brush = CreateSolidBrush(fill);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  Polygon(dc, corners, 4);
  HPEN grey = CreatePen(PS_SOLID, 1, RGB(127, 127, 127));
  SelectObject(dc, grey);
  MoveToEx(dc, x + 1, 14, nullptr);
  LineTo(dc, x + w - 1, 14);
  SelectObject(dc, GetStockObject(WHITE_PEN));
  MoveToEx(dc, x - 2, 1, nullptr);
  LineTo(dc, x + w + 2, 1);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(grey);
  DeleteObject(brush);
  RECT r = {x, 1, x + w, 15};
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

COLORREF TabColour(int tab, bool current) {
  if (tab >= 2 && tab == Views().list.plateView) return current ? RGB(206, 255, 206) : RGB(128, 255, 128);
  return current ? RGB(255, 255, 255) : RGB(180, 180, 180);
}

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_SCROLLBAR));
  const Strip& s = S();
  HRGN clip = CreateRectRgn(kTabAreaLeft, 0, kTabAreaLeft + AreaWidth(), kButtonSize);
  SelectClipRgn(dc, clip);
  const int tabs = static_cast<int>(s.layout.left.size());
  if (tabs <= 1) {
    if (tabs == 1) DrawTab(dc, 1, RGB(180, 180, 180), "El\xf5l n\xe9zet");
  } else {
    // The tabs in view, the others right to left under the current one.
    const VisibleTabs shown = VisibleViewTabs(S().layout, AreaWidth());
    const int current = Views().current;
    for (int tab = shown.last; tab >= shown.first && tab >= 1; --tab)
      if (tab != current) DrawTab(dc, tab, TabColour(tab, false), ViewTabText(Views(), tab));
    if (current >= shown.first && current <= shown.last)
      DrawTab(dc, current, TabColour(current, true), ViewTabText(Views(), current));
  }
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  EndPaint(window, &ps);
}

void Scroll(int command) {
  Strip& s = S();
  const int offset = ScrollViewTabs(S().layout, command, AreaWidth());
  if (offset == s.layout.offset) {
    MessageBeep(0);
    return;
  }
  s.layout.offset = offset;
  InvalidateRect(s.window, nullptr, TRUE);
  UpdateButtons();
}

std::string TipText(int tab) {
  if (TabCount() < 1 || tab < 1) return "Nincsenek n\xe9zetek!!!";
  std::string text = tab == 1 ? "El\xf6l n\xe9zet" : IsPlaceholder(tab) ? "K\xf6vetkez\xf5 n\xe9zet" : ViewTabText(Views(), tab);
  if (tab >= 2 && tab == Views().list.plateView) text += "\n\nLemez kiv\xe1g\xe1sterv ehhez a n\xe9zethez rendelve!!!";
  return text;
}

void RemoveTip() {
  Strip& s = S();
  if (s.window) KillTimer(s.window, kTipTimer);
  if (s.tip) DestroyWindow(s.tip);
  s.tip = nullptr;
}

LRESULT CALLBACK TipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT r;
    GetClientRect(window, &r);
    char text[512] = {0};
    GetWindowTextA(window, text, sizeof text);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    InflateRect(&r, -4, -3);
    DrawTextA(dc, text, -1, &r, DT_LEFT);
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void ShowTip() {
  Strip& s = S();
  KillTimer(s.window, kTipTimer);
  if (s.menuOpen) return;
  POINT at;
  GetCursorPos(&at);
  POINT local = at;
  ScreenToClient(s.window, &local);
  if (local.x < kTabAreaLeft || local.x >= kTabAreaLeft + AreaWidth() || local.y < 0 || local.y > kButtonSize) return;
  static bool registered = false;
  if (!registered) {
    WNDCLASSA cls = {};
    cls.lpfnWndProc = TipProc;
    cls.hInstance = Resources();
    cls.hbrBackground = CreateSolidBrush(RGB(64, 64, 64));
    cls.lpszClassName = kTipClass;
    registered = RegisterClassA(&cls) != 0;
    if (!registered) {
      MessageBoxA(s.window, "Window create ERROR!!!", "Create SymbolPageToolTipWnd", MB_OK);
      return;
    }
  }
  const std::string text = TipText(TabAt(local.x));
  HDC dc = GetDC(s.window);
  RECT measure = {0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), -1, &measure, DT_CALCRECT | DT_LEFT);
  ReleaseDC(s.window, dc);
  const int w = measure.right + 8, h = measure.bottom + 6;
  // At the cursor's x, above it by half the cursor's height, kept on the screen.
  const int x = std::clamp(static_cast<int>(at.x), 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - w));
  const int y = std::clamp(static_cast<int>(at.y) - GetSystemMetrics(SM_CYCURSOR) / 2 - h, 0,
                           std::max(0, GetSystemMetrics(SM_CYSCREEN) - h));
  if (s.tip) DestroyWindow(s.tip);
  s.tip = CreateWindowExA(WS_EX_TOPMOST, kTipClass, text.c_str(), WS_POPUP | WS_BORDER, x, y, w, h, s.window, nullptr,
                          Resources(), nullptr);
  if (s.tip) ShowWindow(s.tip, SW_SHOWNOACTIVATE);
}

// ---- The tab menu and its commands ----

INT_PTR CALLBACK RenameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Strip& s = S();
  static ToolTipSet tips;
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kNameCombo, CB_LIMITTEXT, 63, 0);
      LoadComboHistory(dialog, kNameCombo, kHistorySection, kHistoryFile);
      SetDlgItemTextA(dialog, kNameCombo, s.renameText);
      tips = ToolTipSet{};
      SetToolTipWindow(&tips, dialog, kAddHistory, kAddHistoryTip, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&tips, dialog, kDeleteHistory, kDeleteHistoryTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&tips, dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      if (wParam != TOOLTIP_TIMER) return FALSE;
      CallTimerToolTipWindow(&tips, dialog);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&tips, dialog);
      return FALSE;
    case WM_COMMAND: {
      int changed = 0;
      switch (LOWORD(wParam)) {
        case kAddHistory: AddComboTextToHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, 64, &changed); return TRUE;
        case kDeleteHistory:
          DeleteComboTextFromHistory(dialog, kNameCombo, kHistorySection, kHistoryFile, 64, &changed);
          return TRUE;
        case IDOK: {
          char name[64] = {0};
          GetDlgItemTextA(dialog, kNameCombo, name, sizeof name);
          if (ViewNameTaken(Views().list, name, s.clickedTab - 1)) {
            const std::string text = Format("M\xe1r van ilyen '%s' elnevez\xe9s\xfb n\xe9zet!", name);
            if (StrovanBoxQuestion(dialog, nullptr, 0, text.c_str(), 16, 1) == IDOK) EndDialog(dialog, IDCANCEL);
            return TRUE;
          }
          memcpy(s.renameText, name, sizeof name);
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
      }
      return FALSE;
    }
    default: return FALSE;
  }
}

bool AskDeleteView(HWND owner, int tab) {
  const std::string text = SymbolTitleText(Editor().choice.number) + "\nN\xe9zet=" + ViewTabText(Views(), tab) +
                           "\nVal\xf3" "ban t\xf6r\xf6lni akarja a n\xe9zetet?";
  return StrovanBoxQuestion(owner, nullptr, 0, text.c_str(), 32, 4) == IDYES;
}

void AfterChange() {
  ShowViews();
  ShowSymbolEditorTitle();
  if (Editor().window) InvalidateRect(Editor().window, nullptr, TRUE);
  SetEnabledToolBar(0);
}

void OpenTabMenu(HWND window, int tab) {
  Strip& s = S();
  s.clickedTab = tab;
  HMENU menu = CreatePopupMenu();
  const std::vector<StripMenuItem> items = ViewTabMenu(tab);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i == 4) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | (items[i].enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(items[i].id),
                items[i].text.c_str());
  }
  POINT at = {tab >= 1 && tab <= static_cast<int>(s.layout.left.size()) ? kTabAreaLeft + s.layout.left[tab - 1] + s.layout.offset : 0, kButtonSize};
  ClientToScreen(window, &at);
  RemoveTip();
  s.menuOpen = true;
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, window, nullptr);
  s.menuOpen = false;
  DestroyMenu(menu);
  if (chosen) SendMessageA(window, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

LRESULT CALLBACK StripProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Strip& s = S();
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_LBUTTONDOWN: {
      const int tab = TabAt(static_cast<short>(LOWORD(lParam)));
      if (tab >= 1 && tab != Views().current) {
        DestroyRunningCommand();
        const bool placeholder = IsPlaceholder(tab);
        if (ChooseViewTab(tab)) {
          AfterChange();
          if (placeholder) {
            s.clickedTab = tab;
            PostMessageA(window, WM_COMMAND, kRenameViewCommand, 0);
          }
        }
      }
      return 0;
    }
    case WM_RBUTTONUP: {
      const int tab = TabAt(static_cast<short>(LOWORD(lParam)));
      if (tab >= 1) OpenTabMenu(window, tab);
      return 0;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window, &at);
        const int tab = TabAt(at.x);
        if (tab != s.tipTab) {
          RemoveTip();
          s.tipTab = tab;
          SetTimer(window, kTipTimer, static_cast<UINT>(std::max(100, static_cast<int>(s.tipMode.delay))), nullptr);
        }
      }
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_TIMER:
      if (wParam == kTipTimer) ShowTip();
      return 0;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= kScrollPageLeft && id <= kScrollOneLeft) {
        Scroll(id);
        return 0;
      }
      if (!RunViewStripCommand(window, id, s.clickedTab)) MessageBeep(0);
      return 0;
    }
    case WM_DESTROY:
      RemoveTip();
      return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int TabAreaWidth(int stripWidth) { return std::max(0, stripWidth - 2 * kTabAreaLeft); }

StripLayout LayoutViewTabs(const std::vector<int>& textWidths, int current, int areaWidth) {
  StripLayout l;
  int at = 0;
  for (int w : textWidths) {
    l.left.push_back(at);
    l.width.push_back(w + kExtraWidth);
    at += w + kExtraWidth;
  }
  if (at <= areaWidth || current < 1 || current > static_cast<int>(l.left.size())) return l;
  // The current tab centred, the ends kept at the area's edges.
  const int centre = l.left[current - 1] + l.width[current - 1] / 2;
  l.offset = std::clamp(areaWidth / 2 - centre, areaWidth - at, 0);
  return l;
}

namespace {

int TotalWidth(const StripLayout& l) { return l.left.empty() ? 0 : l.left.back() + l.width.back(); }

}  // namespace

VisibleTabs VisibleViewTabs(const StripLayout& l, int areaWidth) {
  VisibleTabs v;
  for (size_t i = 0; i < l.left.size(); ++i) {
    const int from = l.left[i] + l.offset, to = from + l.width[i];
    if (to <= 0 || from >= areaWidth) continue;
    if (v.first == 0) v.first = static_cast<int>(i) + 1;
    v.last = static_cast<int>(i) + 1;
  }
  return v;
}

bool CanScrollBack(const StripLayout& l) { return l.offset < 0; }

bool CanScrollForward(const StripLayout& l, int areaWidth) { return TotalWidth(l) + l.offset > areaWidth; }

int ScrollViewTabs(const StripLayout& l, int command, int areaWidth) {
  const int tabs = static_cast<int>(l.left.size());
  const int shownFrom = -l.offset;  // the place in the row at the area's left edge
  // Forward: the given tab comes to the left edge, but the row never ends left of the right edge.
  const auto forwardTo = [&](int tab) { return std::max(-l.left[tab], std::min(0, areaWidth - TotalWidth(l))); };
  switch (command) {
    case kScrollPageLeft: {
      // The first tab from which the row up to the left edge fits into the area.
      if (!CanScrollBack(l)) return l.offset;
      for (int i = 0; i < tabs; ++i)
        if (l.left[i] >= shownFrom - areaWidth) return -l.left[i];
      return 0;
    }
    case kScrollOneLeft:
      // The tab that begins left of the left edge, the last of them.
      for (int i = tabs - 1; i >= 0; --i)
        if (l.left[i] < shownFrom) return -l.left[i];
      return l.offset;
    case kScrollPageRight: {
      // The first tab that does not end within the area comes to the left edge.
      if (!CanScrollForward(l, areaWidth)) return l.offset;
      for (int i = 0; i < tabs; ++i)
        if (l.left[i] + l.width[i] + l.offset > areaWidth && l.left[i] > shownFrom) return forwardTo(i);
      return forwardTo(tabs - 1);
    }
    case kScrollOneRight:
      // The tab after the one at the left edge.
      if (!CanScrollForward(l, areaWidth)) return l.offset;
      for (int i = 0; i < tabs; ++i)
        if (l.left[i] > shownFrom) return forwardTo(i);
      return l.offset;
    default: return l.offset;
  }
}

std::vector<StripMenuItem> ViewTabMenu(int tab) {
  const CabinetViews& v = Views();
  const bool edit = SymbolStoreEditable();
  const bool front = tab <= 1, placeholder = IsPlaceholder(tab);
  const std::string name = ViewTabText(v, tab);
  const int current = v.current;
  const std::string currentName = ViewTabText(v, current);
  std::vector<StripMenuItem> items;
  const auto add = [&](int id, const std::string& text, bool enabled) { items.push_back({id, text, enabled && edit}); };
  if (front) add(kRenameViewCommand, "Az 'El\xf5l n\xe9zet' \xe1tnevez\xe9se...", false);
  else if (placeholder) add(kRenameViewCommand, "A 'K\xf6vetkez\xf5 n\xe9zet' \xe1tnevez\xe9se...", false);
  else add(kRenameViewCommand, Format("A(z) '%s' \xe1tnevez\xe9se...", name), true);
  if (front) add(kInsertViewCommand, "\xdaj besz\xfar\xe1sa ide az 'El\xf5l n\xe9zet' el\xe9", false);
  else if (placeholder) add(kInsertViewCommand, "\xdaj besz\xfar\xe1sa ide a 'K\xf6vetkez\xf5 n\xe9zet' el\xe9", false);
  else add(kInsertViewCommand, Format("\xdaj besz\xfar\xe1sa ide a(z) '%s' n\xe9zet el\xe9", name), v.placeholder);
  if (current <= 1 && front) add(kMoveViewCommand, "Az 'El\xf5l n\xe9zet' \xe1thelyez\xe9se ide az 'El\xf5l n\xe9zet' hely\xe9re?", false);
  else if (current <= 1 && placeholder) add(kMoveViewCommand, "Az 'El\xf5l n\xe9zet' \xe1thelyez\xe9se ide az 'K\xf6vetkez\xf5 n\xe9zet' hely\xe9re?", false);
  else if (current <= 1) add(kMoveViewCommand, Format("Az 'El\xf5l n\xe9zet' \xe1thelyez\xe9se ide a(z) '%s' m\xf6g\xe9?", name), false);
  else if (front) add(kMoveViewCommand, Format("A(z) '%s' \xe1thelyez\xe9se ide az 'El\xf5l n\xe9zet' el\xe9?", currentName), false);
  else if (placeholder) add(kMoveViewCommand, Format("A(z) '%s' \xe1thelyez\xe9se ide a 'K\xf6vetkez\xf5 n\xe9zet' hely\xe9re?", currentName), false);
  else {
    const char* where = tab < current ? "el\xe9?" : tab > current ? "m\xf6g\xe9?" : "hely\xe9re?";
    add(kMoveViewCommand, Format("A(z) '%s' \xe1thelyez\xe9se ide a(z) '%s' ", currentName, name) + where, tab != current);
  }
  if (front) add(kDeleteViewCommand, "Az 'El\xf5l n\xe9zet' t\xf6rl\xe9se", false);
  else if (placeholder) add(kDeleteViewCommand, "A 'K\xf6vetkez\xf5 n\xe9zet' t\xf6rl\xe9se", false);
  else add(kDeleteViewCommand, Format("A(z) '%s' t\xf6rl\xe9se", name), true);
  if (IsNamed(tab)) {
    if (v.list.plateView == tab) {
      add(kPlanCommand, Format("A 'Lemez kiv\xe1g\xe1sterv' m\xf3" "dos\xedt\xe1sa a(z) '%s' n\xe9zeten", name), true);
      add(kDeletePlanCommand, Format("A 'Lemez kiv\xe1g\xe1sterv' t\xf6rl\xe9se a(z) '%s' n\xe9zetr\xf5l", name), true);
    } else if (v.list.plateView != 0) {
      add(kPlanCommand, Format("A 'Lemez kiv\xe1g\xe1sterv' \xe1thelyez\xe9se a(z) '%s' n\xe9zetre", name), true);
    } else {
      add(kPlanCommand, Format("A 'Lemez kiv\xe1g\xe1sterv' elhelyez\xe9se a(z) '%s' n\xe9zeten", name), true);
    }
  }
  return items;
}

bool RunViewStripCommand(HWND strip, int command, int tab) {
  if (!SymbolStoreEditable()) return false;
  switch (command) {
    case kRenameViewCommand: {
      if (!IsNamed(tab)) return false;
      Strip& s = S();
      s.clickedTab = tab;
      memset(s.renameText, 0, sizeof s.renameText);
      const std::string name = ViewTabText(Views(), tab);
      memcpy(s.renameText, name.data(), std::min(name.size(), sizeof s.renameText - 1));
      if (DialogBoxParamA(Resources(), "SetBoardWiewNameBox", strip, RenameDlgProc, 0) != IDOK) return true;
      if (!RenameView(tab, s.renameText)) return false;
      break;
    }
    case kInsertViewCommand:
      if (!InsertViewAt(tab)) return false;
      S().clickedTab = tab;
      if (strip) PostMessageA(strip, WM_COMMAND, kRenameViewCommand, 0);
      break;
    case kDeleteViewCommand:
      if (!IsNamed(tab)) return false;
      if (!AskDeleteView(strip, tab)) return true;
      if (!DeleteViewAt(tab)) return false;
      break;
    case kMoveViewCommand:
      if (!MoveCurrentViewTo(tab)) return false;
      break;
    case kPlanCommand: return EditPlatePlan(strip, tab) && (ShowViews(), true);
    case kDeletePlanCommand: return DeletePlatePlanOfView(tab) && (ShowViews(), true);
    default: return false;
  }
  AfterChange();
  return true;
}

void CreateViewStrip(HWND editor) {
  Strip& s = S();
  if (s.window || !editor) return;
  static bool registered = false;
  if (!registered) {
    WNDCLASSA cls = {};
    cls.style = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = StripProc;
    cls.hInstance = Resources();
    cls.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    cls.lpszClassName = kStripClass;
    registered = RegisterClassA(&cls) != 0;
    if (!registered) {
      MessageBoxA(editor, "Window create ERROR!!!", "Create ZarvoPageTool", MB_OK);
      return;
    }
  }
  s.window = CreateWindowExA(0, kStripClass, "", WS_CHILD, 0, 0, 100, kButtonSize, editor, nullptr, Resources(), nullptr);
  if (!s.window) return;
  const struct { int id; const char* icon; int x; } buttons[] = {
      {kScrollPageLeft, "PageDownIco", 0}, {kScrollOneLeft, "PageMinusIco", kButtonSize},
      {kScrollOneRight, "PagePlusIco", 0}, {kScrollPageRight, "PageUpIco", 0}};
  for (const auto& b : buttons) {
    HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_ICON, b.x, 0, kButtonSize, kButtonSize,
                                  s.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), Resources(), nullptr);
    if (HICON icon = LoadIconA(Resources(), b.icon)) SendMessageA(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
  }
  GetToolTipMod(&s.tipMode);
}

void PlaceViewStrip(const RECT& area) {
  Strip& s = S();
  if (!s.window) return;
  s.stripWidth = area.right - area.left;
  MoveWindow(s.window, area.left, area.bottom + 2, s.stripWidth, kButtonSize, TRUE);
  if (HWND b = GetDlgItem(s.window, kScrollOneRight)) MoveWindow(b, s.stripWidth - 2 * kButtonSize, 0, kButtonSize, kButtonSize, TRUE);
  if (HWND b = GetDlgItem(s.window, kScrollPageRight)) MoveWindow(b, s.stripWidth - kButtonSize, 0, kButtonSize, kButtonSize, TRUE);
  ShowWindow(s.window, SW_SHOW);
  ShowViews();
}

void DestroyViewStrip() {
  Strip& s = S();
  RemoveTip();
  if (s.window) DestroyWindow(s.window);
  s = Strip();
}

void ShowViews() {
  Strip& s = S();
  s.layout = LayoutViewTabs(TextWidths(), Views().current, AreaWidth());
  if (s.window) InvalidateRect(s.window, nullptr, TRUE);
  UpdateButtons();
}

HWND ViewStripWindow() { return S().window; }

int ViewStripOffset() { return S().layout.offset; }

}  // namespace datora
