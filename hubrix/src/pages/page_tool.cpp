// The page tool: a strip of page tabs, 17 pixels high, at the bottom of the host's drawing area.
// It shows one tab per page of the plan kind the running module edits, marks the current page,
// colours the pages by their comparison mark, logged errors and plan markers, scrolls when the
// tabs do not fit and asks the module to open a page on a click (command 8801 to the host). The
// button at its left end opens the project page tree. The modules tell it about page changes
// through ApplPageToolSet; the host places it through the callback slot +8962.
#include "page_tool.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/testing.h>
#include <windows.h>

#include "core/core.h"
#include "logviewer/log_viewer_service.h"
#include "pending_services.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {
namespace {

// Keeps the whole strip in one shared PageToolState: MeasurePageTabs fills tab widths and
// positions, ScrollPageToolToPage and ScrollPageTool choose first, last and scroll, and drawing
// and hit testing read them. PageToolHostCallback creates the strip, places it and asks for
// repaints; ApplPageToolSet brings in page count and current page. Measuring must come before
// scrolling, and the strip class must be registered before measuring, because that step loads the
// label texts. Clicks change no page here: they go to the host frame as commands, and the tabs
// follow when ApplPageToolSet is called.
constexpr const char* kStripClass = "ZarvoPageTool";
constexpr int kOpenPageCommand = 8801;
constexpr int kModuleTreeCommand = 8804;
// The four scroll ids must stay consecutive, because PageToolWndProc accepts them as one range
// from kPageBack to kTabBack.
constexpr int kPageBack = 256;
constexpr int kPageForward = 257;
constexpr int kTabForward = 258;
constexpr int kTabBack = 259;
constexpr int32_t kFlagPlaceAtBottom = 0x8;
constexpr int32_t kFlagFrozen = 0x10;
constexpr int32_t kPagesProhibitedBit = 0x100;
constexpr int32_t kMarkDisplayBit = 0x10000;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(127, 127, 127);
constexpr COLORREF kEmptyTab = RGB(180, 180, 180);

struct ButtonSpec {
  int command;
  int x;  // negative: from the strip's right end
  const char* icon;
};
// The order matters: UpdatePageToolButtons takes entries 1 and 2 as backward and 3 and 4 as
// forward, and PlacePageTool moves 3 and 4 with the right edge.
const ButtonSpec kButtons[5] = {
    {kTreeButtonCommand, 0, "ProjectPages"}, {kPageBack, 17, "PageDownIco"}, {kTabBack, 34, "PageMinusIco"},
    {kTabForward, -34, "PagePlusIco"},       {kPageForward, -17, "PageUpIco"},
};

int AreaWidth() { return PageTool().area.right - PageTool().area.left; }
int Width(int k) { return PageTool().widths[k]; }
int Pos(int k) { return PageTool().positions[k]; }
// The end of all tabs: x(n-1) + w(n-1).
int Total() {
  const PageToolState& t = PageTool();
  return t.count > 0 ? Pos(t.count - 1) + Width(t.count - 1) : Pos(0) + Width(0);
}
// At least 1, since without pages a single message tab sits in entry 0 of the tables.
int TabCount() { return std::max(PageTool().count, 1); }

// The last tab whose position minus the end of tab `from` is at most `room`.
int LastFitting(int from, int room) {
  // Room is counted from the end of tab `from` to the start of tab k. With tabs 100 wide, from 0
  // and room 250, base is 100 and tab 3 (position 300) is the last that passes. Tabs reaching
  // beyond the area are cut off by the clipping in DrawPageTool.
  const int base = Pos(from) + Width(from);
  int last = from;
  for (int k = from; k < TabCount(); ++k)
    if (Pos(k) - base <= room) last = k;
  return last;
}
// The tab before the first tab k >= 1 that passes the test; 0 when none does.
template <typename Test>
int BeforeFirst(Test test) {
  for (int k = 1; k < TabCount(); ++k)
    if (test(k)) return k - 1;
  return 0;
}

// The scroll offset is 0 at the left end and negative once the tabs have moved left.
bool AtStart() { return PageTool().scroll >= 0; }
// Tabs are drawn 16 pixels inside the area, so this asks whether the right end of the last tab, as
// drawn, lies inside the area.
bool AtEnd() {
  const PageToolState& t = PageTool();
  return Pos(t.last) + Width(t.last) + t.scroll < AreaWidth() - 16;
}

HFONT HostFont() { return Host() ? Host()->menu_font : nullptr; }

// ---- Tab sizes ----

void MeasurePageTabs(int count, int offset) {
  PageToolState& t = PageTool();
  t.count = count;
  t.offset = offset;
  memset(t.widths, 0, sizeof t.widths);
  memset(t.positions, 0, sizeof t.positions);
  // Before the strip exists the screen's device context serves for measuring. The host's menu font
  // must be selected, as in DrawPageTool, or the widths would not match the drawn text.
  HDC dc = t.strip ? GetDC(t.strip) : GetDC(nullptr);
  HGDIOBJ old = dc && HostFont() ? SelectObject(dc, HostFont()) : nullptr;
  auto measure = [dc](const char* text) {
    SIZE size{0, 0};
    if (dc) GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    return static_cast<int>(size.cx);
  };
  if (count > 0) {
    // More tabs get less padding: 18 pixels up to 24 tabs, 16 for 25 to 49, 12 from 50 on. From 50
    // tabs the suffix is dropped as well, and PageTabText must use the same limit.
    t.margin = count <= 24 ? 18 : count < 50 ? 16 : 12;
    int x = 0;
    for (int k = 0; k < count; ++k) {
      char text[48];
      if (count < 50)
        snprintf(text, sizeof text, "%i.%s", offset + k + 1, t.pageSuffix);
      else
        snprintf(text, sizeof text, "%i.", offset + k + 1);
      t.widths[k] = measure(text) + t.margin;
      // Positions are running sums without scroll: widths 60, 60 and 70 give 0, 60 and 120, and a
      // total of 190.
      t.positions[k] = x;
      x += t.widths[k];
    }
  } else {
    t.margin = 18;
    t.widths[0] = measure(count < 0 ? t.noKindText : t.noPagesText) + t.margin;
    t.positions[0] = 0;
    t.first = t.last = 0;
    t.scroll = 0;
  }
  if (old) SelectObject(dc, old);
  if (dc) ReleaseDC(t.strip, dc);
}

// ---- Scrolling ----

void ScrollPageToolToPage(int page) {
  PageToolState& t = PageTool();
  const int n = t.count;
  t.current = std::min(page, n);
  t.first = 0;
  t.scroll = 0;
  t.last = n > 0 ? n - 1 : 0;
  if (n <= 0) return;
  // 16 pixels are kept free on each side of the tabs.
  const int room = AreaWidth() - 32;
  const int total = Total();
  if (total < room) return;
  const int cur = std::min(std::max(t.current - 1, 0), n - 1);
  const int h = Width(cur) / 2;
  const int half = room / 2;
  // Near the left end the offset stays 0. Page 2 has its middle at 150, less than half the room
  // (200), and last becomes 5.
  if (Pos(cur) + h < half) {
    t.last = LastFitting(0, room);
  } else if (Pos(n - 1) - Pos(cur) < half) {
    // Near the right end the last tab is aligned with the end of the room. Page 9 gives scroll 400
    // - 1000 = -600 and first = 6, whose position 600 is then drawn at the left end.
    t.scroll = room - total;
    t.first = BeforeFirst([&](int k) { return total - Pos(k) < room; });
  } else {
    // Puts the middle of the current tab at half the room. Page 5 gives 200 - 400 - 50 = -250;
    // first becomes 2, which is partly visible, and last becomes 6.
    t.scroll = half - Pos(cur) - h;
    if (Pos(cur) - Pos(0) + h >= half + 16)
      t.first = BeforeFirst([&](int k) { return Pos(cur) - Pos(k) + h < half + 16; });
    int last = cur;
    for (int k = 0; k < n; ++k)
      if (Pos(k) - Pos(cur) + h <= half + 16) last = k;
    // The loop adds half a tab to each distance and so stops early; one more tab is taken to fill
    // the right edge, but never beyond the final tab.
    t.last = std::min(last + 1, n - 1);
  }
}

void DrawPageTool();
void UpdatePageToolButtons();

void Redraw() {
  DrawPageTool();
  UpdatePageToolButtons();
}

// The scroll buttons. The offset follows the tabs: a step forward takes off the width of the tab
// that leaves the left end, a step back adds the width of the tab that comes in.
void ScrollPageTool(int command) {
  PageToolState& t = PageTool();
  if (PageToolFrozen()) {
    MessageBeep(0);
    return;
  }
  const int n = TabCount();
  const int room = AreaWidth() - 32;
  bool refused = false;
  switch (command) {
    case kPageBack:
      if (AtStart()) {
        refused = true;
        break;
      }
      // A first tab as wide as the room or wider skips the loop, so a page step does not move it.
      if (Width(t.first) < room) {
        int sum = 0;
        while (t.first > 0) {
          t.first -= 1;
          t.scroll += Width(t.first);
          sum += Width(t.first);
          // The width just added is counted a second time as an estimate for the next tab. With
          // tabs of 100, room 400 and first 6, the step ends at first 3 with scroll raised by 300,
          // so one tab of the former view stays visible.
          if (Width(t.first) + sum >= room) break;
        }
      }
      // Centring can leave an offset that is not a tab boundary; at the first tab that remainder
      // is dropped.
      if (t.first == 0) t.scroll = 0;
      t.last = LastFitting(t.first, room);
      break;
    case kPageForward:
      if (AtEnd()) {
        refused = true;
        break;
      }
      if (Width(t.first) < room) {
        int sum = 0;
        while (t.first < n - 1) {
          sum += Width(t.first);
          t.scroll -= Width(t.first);
          t.first += 1;
          if (Width(t.first) + sum >= room) break;
        }
      }
      t.last = LastFitting(t.first, room);
      // When the remaining tabs no longer fill the room, the view is aligned with the right end as
      // in ScrollPageToolToPage, so no gap opens after the last tab.
      if (Total() - Pos(t.first) <= room) {
        const int total = Total();
        t.scroll = room - total;
        t.first = BeforeFirst([&](int k) { return total - Pos(k) < room; });
      }
      break;
    case kTabForward:
      // Also refused when only the last tab is left at the front, so that first stays a valid
      // index.
      if (AtEnd() || t.first >= n - 1) {
        refused = true;
        break;
      }
      t.last = std::min(t.last + 1, n - 1);
      t.scroll -= Width(t.first);
      t.first += 1;
      break;
    case kTabBack:
      if (AtStart()) {
        refused = true;
        break;
      }
      if (t.first == 0) break;
      t.first -= 1;
      t.scroll = t.first == 0 ? 0 : t.scroll + Width(t.first);
      t.last = LastFitting(t.first, room);
      break;
    default: return;
  }
  if (refused) MessageBeep(0);
  Redraw();
}

// Uses the conditions of AtStart and AtEnd negated, so the buttons follow the current offset. The
// tooltip is closed because the tab it describes may have moved. Button handles are null until the
// strip exists.
void UpdatePageToolButtons() {
  PageToolState& t = PageTool();
  const BOOL back = t.scroll < 0;
  const BOOL forward = Pos(t.last) + Width(t.last) + t.scroll >= AreaWidth() - 16;
  if (t.buttons[1]) EnableWindow(t.buttons[1], back);
  if (t.buttons[2]) EnableWindow(t.buttons[2], back);
  if (t.buttons[3]) EnableWindow(t.buttons[3], forward);
  if (t.buttons[4]) EnableWindow(t.buttons[4], forward);
  ClosePageToolTip();
}

// ---- Drawing ----

bool HasComparisonMark(int page) {
  const Ond& ond = TheOnd();
  if (!ond.designation_work_block || page < 1 || page > kMaxPageTabs) return false;
  // The marks are one byte per page, starting at byte 285 for page 1, so page 3 is read from byte
  // 287.
  return static_cast<const unsigned char*>(ond.designation_work_block)[285 + page - 1] != 0;
}
bool HasLoggedErrors(int page) {
  int kind = 0;
  return HasLogElementOnPage(page, &kind) != 0;
}
int MarkerMask(int page) {
  if (page < 1 || page > kMaxPageTabs) return 0;
  return TheOnd().page_marks[page - 1];
}
bool MarkDisplayOn() { return Host() && (Host()->page_state_flags & kMarkDisplayBit); }

// Logged errors win over everything else. With mark display off, only the comparison mark can
// colour a tab; with it on, marker bits take precedence over the comparison mark.
COLORREF TabColour(int page, bool current) {
  const COLORREF plain = current ? kWhite : GetSysColor(COLOR_SCROLLBAR);
  const COLORREF flagged = current ? kRed : RGB(255, 180, 180);
  const COLORREF first = current ? RGB(255, 200, 200) : RGB(255, 128, 128);
  const COLORREF second = current ? RGB(200, 255, 200) : RGB(128, 255, 128);
  const COLORREF other = current ? RGB(255, 255, 158) : RGB(255, 255, 64);
  const bool difference = IsDiffrent(4) != 0;
  COLORREF colour = difference && HasComparisonMark(page) ? flagged : plain;
  if (HasLoggedErrors(page)) return flagged;
  if (!MarkDisplayOn()) return colour;
  const int mask = MarkerMask(page);
  // Without a comparison the low four bits alone give no colour. Mask 2 stays plain, while 18 (16
  // + 2) passes this test and gets the second colour through its bit 2.
  if (!difference && mask < 16) return plain;
  if (mask & 0x5) return first;
  if (mask & 0xA) return second;
  if (mask >= 16) return other;
  return colour;
}

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawPageTabText(HDC dc, int x, int w, const char* text) {
  const int margin = PageTool().margin;
  // Half the margin on each side leaves exactly the measured text width: a tab of 60 with margin
  // 18 has 42 pixels for its text.
  RECT r{x + margin / 2, 1, x + w - margin / 2, 15};
  DrawTextA(dc, text, -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

void DrawPageTab(HDC dc, int k, COLORREF background, bool current, bool empty, const char* text) {
  const PageToolState& t = PageTool();
  // Table position to strip coordinate; HitPageTab undoes the same sum. Position 120, scroll -100
  // and area left 51 give 120 - 100 + 51 + 16 = 87.
  const int x = Pos(k) + t.scroll + t.area.left + 16;
  const int w = Width(k);
  HBRUSH brush = CreateSolidBrush(background);
  HPEN none = CreatePen(PS_NULL, 0, 0);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, none);
  // The shape is wider at the top by 5 pixels on each side, so neighbours overlap there and the
  // drawing order decides which edge is visible.
  const POINT shape[4] = {{x - 5, 0}, {x + 3, 15}, {x + w - 3, 15}, {x + w + 5, 0}};
  Polygon(dc, shape, 4);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(none);
  DeleteObject(brush);
  if (current) Line(dc, x - 4, 0, x + w + 5, 0, kWhite);
  Line(dc, x + 3, 15, x - 5, 0, kBlack);
  Line(dc, x + w - 3, 15, x + w + 5, 0, kBlack);
  Line(dc, x - 3, 1, x + 4, 15, empty ? kGrey : kWhite);
  Line(dc, x + w + 4, 0, x + w - 4, 15, kGrey);
  // Text is drawn on an opaque background by default, so the background colour must match the tab.
  SetBkColor(dc, background);
  DrawPageTabText(dc, x, w, text);
}

// Must build the same text that MeasurePageTabs measured, including the offset: k 0 with offset 10
// is shown as 11.
void PageTabText(int k, char* out, int size) {
  const PageToolState& t = PageTool();
  if (t.count < 50)
    snprintf(out, static_cast<size_t>(size), "%i.%s", t.offset + k + 1, t.pageSuffix);
  else
    snprintf(out, static_cast<size_t>(size), "%i.", t.offset + k + 1);
}

void DrawPageTool() {
  PageToolState& t = PageTool();
  if (!t.strip) return;
  ++t.draws;
  HDC dc = GetDC(t.strip);
  if (!dc) return;
  HGDIOBJ oldFont = HostFont() ? SelectObject(dc, HostFont()) : nullptr;
  const int saved = SaveDC(dc);
  // The strip has no WS_CLIPCHILDREN style, so this clip is what keeps partly visible tabs from
  // painting over the buttons at both ends.
  IntersectClipRect(dc, t.area.left, t.area.top, t.area.right - 1, t.area.bottom - 1);
  RECT area = t.area;
  FillRect(dc, &area, GetSysColorBrush(COLOR_SCROLLBAR));
  SetTextColor(dc, kBlack);
  char text[48];
  if (t.count > 0) {
    const int last = std::min(t.last, t.count - 1);
    // Drawn from right to left so that each tab overlaps its right neighbour; the current tab is
    // left out here and drawn last, on top of both neighbours.
    for (int k = last; k >= t.first; --k) {
      if (k + 1 == t.current) continue;
      PageTabText(k, text, sizeof text);
      DrawPageTab(dc, k, TabColour(k + 1, false), false, false, text);
    }
    const int cur = t.current - 1;
    // A current page scrolled out of view is not drawn.
    if (cur >= t.first && cur <= last) {
      PageTabText(cur, text, sizeof text);
      DrawPageTab(dc, cur, TabColour(cur + 1, true), true, false, text);
    }
  } else {
    DrawPageTab(dc, 0, kEmptyTab, false, true, t.count < 0 ? t.noKindText : t.noPagesText);
  }
  RestoreDC(dc, saved);
  if (oldFont) SelectObject(dc, oldFont);
  ReleaseDC(t.strip, dc);
}

// ---- Mouse and commands ----

void SendToHost(int command, LPARAM parameter) {
  // SendMessageA returns only after the host has handled the command, so ApplPageToolSet may run
  // before this call ends. Without a frame window the command is dropped.
  if (HWND frame = PageToolHostFrame()) SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(command), parameter);
}

void OnPageToolClick(int x, int y) {
  PageToolState& t = PageTool();
  if (PageToolFrozen()) {
    MessageBeep(0);
    return;
  }
  // A negative count means that no plan kind is chosen, so a click opens the page tree instead of
  // a page.
  if (t.count < 0) {
    SendToHost(kTreeButtonCommand, 0);
    return;
  }
  if (t.count == 0 || PageOperationsProhibited()) {
    MessageBeep(0);
    return;
  }
  const int page = std::max(HitPageTab(x, y), 0);
  // Must be stored before sending: an ApplPageToolSet for this page then only moves the mark and
  // leaves the scroll position under the mouse alone. A click beside the tabs gives 0.
  t.clicked = page;
  SendToHost(kOpenPageCommand, page);
}

void OnTreeButton() {
  if (PagesProhibited()) {
    MessageBeep(0);
    return;
  }
  const bool moduleRuns = Host() && Host()->module_command_id != -1;
  SendToHost(moduleRuns ? kModuleTreeCommand : kTreeButtonCommand, 0);
}

void ShowPageToolMenu() {
  PageToolState& t = PageTool();
  // The popup menu exists only while no plan kind is chosen; otherwise a right click just beeps.
  if (t.count >= 0) {
    MessageBeep(0);
    return;
  }
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  StrovanModulFloatMemu(menu);
  POINT at{0, 0};
  GetCursorPos(&at);
  // TrackPopupMenu blocks until the menu closes, so the flag is set for exactly that time. The
  // host frame owns the menu and receives its commands.
  t.menuOpen = true;
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, PageToolHostFrame(), nullptr);
  t.menuOpen = false;
  DestroyMenu(menu);
}

LRESULT CALLBACK PageToolWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // The casts to short keep negative coordinates negative.
      OnPageToolClick(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_COMMAND: {
      const int command = LOWORD(wParam);
      if (command >= kPageBack && command <= kTabBack)
        ScrollPageTool(command);
      else if (command == kTreeButtonCommand)
        OnTreeButton();
      return 0;
    }
    case WM_RBUTTONUP:
      ClosePageToolTip();
      ShowPageToolMenu();
      return 0;
    case WM_PAINT:
      // DrawPageTool paints through GetDC, not BeginPaint, so the update region must be validated
      // here or WM_PAINT would keep coming.
      ValidateRect(window, nullptr);
      DrawPageTool();
      return 0;
    case WM_SETCURSOR:
      OnPageToolSetCursor(reinterpret_cast<HWND>(wParam), lParam);
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_TIMER: ShowPageToolTip(); return 0;
    case WM_DESTROY:
    case WM_MOUSEACTIVATE: ClosePageToolTip(); return message == WM_MOUSEACTIVATE ? MA_ACTIVATE : 0;
    case WM_CREATE: return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

// ---- Creation and placement ----

bool RegisterStripClass() {
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.style = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = PageToolWndProc;
  wc.hInstance = Resources();
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(COLOR_SCROLLBAR);
  wc.lpszClassName = kStripClass;
  return RegisterClassA(&wc) != 0;
}

bool EnsureStripClass() {
  PageToolState& t = PageTool();
  if (t.classRegistered) return true;
  if (!RegisterStripClass()) {
    // A class of this name may still be registered, which makes the first attempt fail; it is
    // removed and registration tried once more, so that the class points to this window procedure.
    UnregisterClassA(kStripClass, Resources());
    if (!RegisterStripClass()) {
      BaseMessageBox(PageToolHostFrame(), "Window create ERROR!!!", "Create ZarvoPageTool", 16);
      return false;
    }
  }
  t.classRegistered = true;
  // Loaded once, together with the class. The texts are empty before this, so measuring earlier
  // would give tabs that are too narrow.
  VrSysString(275, t.noKindText, sizeof t.noKindText);
  VrSysString(276, t.noPagesText, sizeof t.noPagesText);
  VrSysString(277, t.pageSuffix, sizeof t.pageSuffix);
  return true;
}

// Does nothing while a strip exists. The new strip is hidden and has width 0 until PlacePageTool
// sizes and shows it; the two right buttons wait at x 0 until then.
void CreatePageTool() {
  PageToolState& t = PageTool();
  if (!EnsureStripClass() || (t.strip && IsWindow(t.strip))) return;
  t.strip = CreateWindowExA(0, kStripClass, "", WS_CHILD, 0, 0, 0, kPageToolHeight, PageToolHostFrame(), nullptr,
                            Resources(), nullptr);
  if (!t.strip) return;
  for (int i = 0; i < 5; ++i) {
    const ButtonSpec& b = kButtons[i];
    t.buttons[i] = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_ICON, std::max(b.x, 0), 0, 17, 17,
                                   t.strip, reinterpret_cast<HMENU>(static_cast<intptr_t>(b.command)), Resources(),
                                   nullptr);
    if (HICON icon = LoadIconA(Resources(), b.icon))
      SendMessageA(t.buttons[i], BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
  }
}

void PlacePageTool(const RECT* r) {
  PageToolState& t = PageTool();
  if (!t.strip || !r) return;
  if (!PageToolOn()) {
    ShowWindow(t.strip, SW_HIDE);
    return;
  }
  const int width = r->right - r->left;
  const int top = HasSystemFlag(kFlagPlaceAtBottom) ? r->bottom : r->bottom + 20;
  MoveWindow(t.strip, r->left, top, width, kPageToolHeight, TRUE);
  for (int i = 3; i < 5; ++i)
    if (t.buttons[i]) MoveWindow(t.buttons[i], width + kButtons[i].x, 0, 17, 17, TRUE);
  ShowWindow(t.strip, SW_SHOW);
  // The tab area lies between the three left buttons (3 x 17 = 51) and the two right ones. A width
  // of 800 gives 51 to 765, with the right buttons at 766 and 783.
  t.area = RECT{51, 0, width - 35, kPageToolHeight};
}

void DestroyPageTool() {
  PageToolState& t = PageTool();
  ClosePageToolTip();
  // Destroying the strip destroys its child buttons too, so only their handles are cleared below.
  // The class stays registered for a later CreatePageTool.
  if (t.strip && IsWindow(t.strip)) DestroyWindow(t.strip);
  t.strip = nullptr;
  for (HWND& b : t.buttons) b = nullptr;
  if (Host()) Host()->page_tool_callback = nullptr;
}

void PageToolHostCallback(int32_t reason, RECT* rect) {
  switch (reason) {
    case 1:
      CreatePageTool();
      // The state starts with count -2, so -1 differs from it and the message tab gets measured.
      // The strip is created first because that loads the text.
      ApplPageToolSet(-1, 0, 0);
      break;
    case 2: PlacePageTool(rect); break;
    case 3:
      if (PageToolOn() && PageTool().strip) InvalidateRect(PageTool().strip, nullptr, TRUE);
      break;
    case 4: ClosePageToolTip(); break;
    default: break;
  }
}

// Empties the page titles of the application record (no plan kind is chosen any more).
void ClearPageTitles() {
  Ond& ond = TheOnd();
  // A start of -1 marks a page without a title line; RefreshContextListOnePage returns early on
  // it.
  for (int32_t& start : ond.page_title_line_starts) start = -1;
  ond.page_title_length = 0;
  memset(ond.page_titles, 0, sizeof ond.page_titles);
  memset(ond.page_marks, 0, sizeof ond.page_marks);
}

}  // namespace

PageToolState& PageTool() {
  static PageToolState t;
  return t;
}

bool PageToolOn() { return HasSystemFlag(kFlagPageTool); }
bool PageToolFrozen() { return HasSystemFlag(kFlagFrozen); }
bool PagesProhibited() { return PageTool().pagesProhibited != 0; }
bool PageOperationsProhibited() { return Host() && (Host()->menu_state_bits & kPagesProhibitedBit); }
HWND PageToolHostFrame() {
  ApplDllVezMu* host = Host();
  return host && host->command_window ? *host->command_window : MainWindow();
}

int HitPageTab(int x, int y) {
  const PageToolState& t = PageTool();
  if (t.count <= 0) return -1;
  if (x < t.area.left || x >= t.area.right || y < t.area.top || y >= t.area.bottom) return 0;
  const int at = x - t.scroll - t.area.left - 16;
  // Tabs are tested as plain rectangles, not by their slanted edges. Both ends count, so a shared
  // boundary goes to the left tab, the one drawn on top.
  for (int k = t.first; k <= t.last && k < t.count; ++k)
    if (Pos(k) <= at && at <= Pos(k) + Width(k)) return k + 1;
  return 0;
}

void InstallPageToolCallback() {
  if (Host()) Host()->page_tool_callback = PageToolHostCallback;
}

void ClosePageTool() { DestroyPageTool(); }

}  // namespace hubrix

using namespace hubrix;

// Ignored completely while the tool is frozen. A count of -3 leaves the state alone and only
// redraws; a call that repeats the stored values returns at once.
void ApplPageToolSet(int count, int page, int offset) {
  PageToolState& t = PageTool();
  if (PageToolFrozen()) return;
  if (count != -3) {
    if (count == t.count && page == t.current && offset == t.offset) return;
    if (count > 0 && page == t.clicked) {
      t.current = page;
    } else {
      // A page being added; a count below 0 says that no plan kind is chosen and stays as it is.
      if (count >= 0 && page == count + 1) count += 1;
      // The tab tables hold 2048 pages; a larger count shows the first 2048.
      count = std::min(count, kMaxPageTabs);
      if (count != t.count || offset != t.offset) {
        if (count < 0) ClearPageTitles();
        MeasurePageTabs(count, offset);
      }
      // Runs even when the count is unchanged, since the page may differ; it relies on the tables
      // measured above.
      ScrollPageToolToPage(page);
    }
  }
  if (PageToolOn()) {
    Redraw();
    t.clicked = 0;
  }
}

int SetProjectPagesProhibid(int flag) {
  PageToolState& t = PageTool();
  t.pagesProhibited = flag;
  // EnableWindow returns nonzero when the button was disabled before; without a button the result
  // is 0. The flag is stored in either case, and OnTreeButton checks it as well.
  return t.buttons[0] ? EnableWindow(t.buttons[0], flag == 0) : 0;
}

void HubrixGetPageToolState(HubrixPageToolState* out) {
  if (!out) return;
  const PageToolState& t = PageTool();
  memset(out, 0, sizeof *out);
  out->strip = t.strip;
  out->tip = t.tip;
  out->count = t.count;
  out->current = t.current;
  out->offset = t.offset;
  out->margin = t.margin;
  out->first = t.first;
  out->last = t.last;
  out->scroll = t.scroll;
  out->clicked = t.clicked;
  out->hovered = t.hovered;
  out->draws = t.draws;
  out->areaLeft = t.area.left;
  out->areaRight = t.area.right;
  // Only the leading tabs are copied; the limit must not exceed kMaxPageTabs, the size of the
  // source tables.
  for (int k = 0; k < HUBRIX_PAGE_TOOL_TRACE_TABS; ++k) {
    out->widths[k] = t.widths[k];
    out->positions[k] = t.positions[k];
  }
}

int HubrixPageToolHit(int x, int y) { return HitPageTab(x, y); }

void HubrixPageToolTipText(int hovered, char* out, int size) { BuildPageToolTipText(hovered, out, size); }
