// The page tool's tooltip: after the tooltip delay over a tab or the tree button, a small popup
// with the page's title, its comparison, error and marker notes, or a hint on how to choose a plan
// kind. It shares the tooltips' switch, delay, text and painting.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/tooltips.h>
#include <windows.h>

#include "core/core.h"
#include "logviewer/log_viewer_service.h"
#include "page_tool.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace hubrix {

// The tooltips' window procedure: paints the window's text in the host font.
LRESULT CALLBACK SharedTipWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr const char* kTipClass = "ZarvoPageToolTipWnd";
constexpr size_t kTipTextLimit = 512;
constexpr size_t kMarkerListLimit = 439;
constexpr size_t kMarkerRecords = 7;
constexpr size_t kMarkerRecordSize = 161;
constexpr size_t kMarkerNameSize = 64;
constexpr int kMarkers = 30;
constexpr int32_t kMarkDisplayBit = 0x10000;

struct TipText {
  int id;
  int size;
  const char* fallback;
};
const TipText kTipTexts[] = {
    {259, 67, "A l\xe9tes\xedtm\xe9ny valamennyi tervlapj\xe1nak list\xe1z\xe1sa..................."},
    {260, 65, "A l\xe9tes\xedtm\xe9ny kijel\xf6lt tervlapj\xe1nak bet\xf6lt\xe9se..................."},
    {261, 65, "B\xe1rmely mez\xf5 b\xe1rmely megl\xe9v\xf5 tervlapj\xe1ra ugr\xe1s.................."},
    {262, 42, "Erre a gombra kattintva.................."},
    {263, 75, "Men\xfcr\xf5l a 'L\xe9tes\xedtm\xe9ny valamennyi tervlapja...' men\xfcpont.................."},
    {264, 68, "Nincs tervt\xedpus kijel\xf6lve!!!\nTervt\xedpus kijel\xf6l\xe9s:.................."},
    {265, 61, "Az 'STROVAN' men\xfcr\xf5l tervt\xedpus kijel\xf6l\xe9se..................."},
    {266, 65, "A szersz\xe1moson a tervt\xedpus gomb megnyom\xe1s\xe1val..................."},
    {267, 78, "Jobb oldali eg\xe9rgomb megnyom\xe1s\xe1ra megjelen\xf5 lebeg\xf5 men\xfbvel..................."},
    {268, 71, "A l\xe9tes\xedtm\xe9ny valamennyi tervlapj\xe1nak megjelen\xedt\xe9se:.................."},
    {269, 41, "Erre a f\xfclre kattintva.................."},
    {270, 64, "Dupla eg\xe9rkattint\xe1s a grafikus munkater\xfcletre.................."},
    {271, 63, "A tervt\xedpusnak nincs szerkesztett tervlapja!.................."},
    {272, 49, "Nincs a lapon tartalomjegyz\xe9k!.................."},
    {273, 51, "A lapon elt\xe9r\xe9s bejegyz\xe9s van!!!.................."},
    {274, 44, "Lap m\xfbvelet t\xedlt\xe1s van!!!.................."},
    {1576, 40, "A lapon hiba van!!!  .................."},};
constexpr int kTipTextCount = sizeof kTipTexts / sizeof kTipTexts[0];

// The texts, loaded once; a missing string keeps its default.
const std::string& Text(int id) {
  static std::string texts[kTipTextCount];
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    for (int i = 0; i < kTipTextCount; ++i) {
      char buffer[80] = {0};
      const int size = kTipTexts[i].size < static_cast<int>(sizeof buffer) ? kTipTexts[i].size : sizeof buffer;
      texts[i] = VrSysString(kTipTexts[i].id, buffer, size) > 0 ? buffer : kTipTexts[i].fallback;
    }
  }
  for (int i = 0; i < kTipTextCount; ++i)
    if (kTipTexts[i].id == id) return texts[i];
  static const std::string none;
  return none;
}

// A shared text of the central library (the common text table is filled from the same strings).
std::string CommonText(int id) {
  char buffer[32] = {0};
  VrSysString(id, buffer, sizeof buffer);
  return buffer;
}

std::string MarkerName(int index) {
  const Ond& ond = TheOnd();
  if (!ond.plan_markers || index < 0 || index >= kMarkers) return std::string();
  const char* record =
      reinterpret_cast<const char*>(ond.plan_markers) + kMarkerRecords + static_cast<size_t>(index) * kMarkerRecordSize;
  return std::string(record, strnlen(record, kMarkerNameSize - 1));
}

// The page's line of the page-title buffer, each "/" after a space turned into a line break.
std::string PageTitle(int page) {
  const Ond& ond = TheOnd();
  if (page < 1 || page > static_cast<int>(sizeof ond.page_title_line_starts / sizeof(int32_t))) return std::string();
  const int32_t start = ond.page_title_line_starts[page - 1];
  const int32_t size = static_cast<int32_t>(sizeof ond.page_titles);
  if (start < 0 || start >= size) return std::string();
  std::string line;
  for (int32_t i = start; i < size && line.size() < kTipTextLimit - 1; ++i) {
    const char c = ond.page_titles[i];
    if (c == 0 || c == '\n' || c == '\r') break;
    line += c == '/' && !line.empty() && line.back() == ' ' ? '\n' : c;
  }
  return line;
}

// The two first markers' lines: marker 0 by bits 1 and 4, marker 1 by bits 2 and 8.
void AddMarkerPairLine(std::string& text, int mask, int low, int high, int nameText) {
  if (!(mask & (low | high))) return;
  text += "\n - " + CommonText(1608) + " '" + CommonText(nameText) + "' [";
  if (mask & low) text += CommonText(1611);
  if ((mask & low) && (mask & high)) text += ", ";
  if (mask & high) text += CommonText(1612);
  text += "] " + CommonText(1613);
}

void AddPageText(std::string& text, int page) {
  std::string title = PageTitle(page);
  text += title.empty() ? "\n - " + Text(272) : title;
  const Ond& ond = TheOnd();
  if (IsDiffrent(4) && ond.designation_work_block && page >= 1 && page <= kMaxPageTabs &&
      static_cast<const unsigned char*>(ond.designation_work_block)[285 + page - 1])
    text += "\n - " + Text(273);
  int kind = 0;
  if (HasLogElementOnPage(page, &kind)) text += "\n - " + Text(1576);
  const int mask = page >= 1 && page <= kMaxPageTabs ? ond.page_marks[page - 1] : 0;
  if (Host() && (Host()->page_state_flags & kMarkDisplayBit) && mask) {
    text += "\n";
    AddMarkerPairLine(text, mask, 0x1, 0x4, 1609);
    AddMarkerPairLine(text, mask, 0x2, 0x8, 1610);
    if (RewindMarkeredList(mask)) {
      int index = 0;
      // The walk gives each further marker once; the bound keeps a walk that does not end finite.
      for (int step = 0; step < kMarkers && NextMarkeredList(&index); ++step) {
        if (text.size() > kMarkerListLimit) {
          text += "\n - ...";
          break;
        }
        text += "\n - " + CommonText(1608) + " '" + MarkerName(index) + "' [" + CommonText(1612) + "] " +
                CommonText(1613);
      }
    }
  }
  if (PageOperationsProhibited()) text += "\n\n - " + Text(274);
}

bool EnsureTipClass() {
  PageToolState& t = PageTool();
  if (t.tipClassRegistered) return true;
  auto registerClass = [] {
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.style = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = SharedTipWindowProc;
    wc.hInstance = Resources();
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    wc.lpszClassName = kTipClass;
    return RegisterClassA(&wc) != 0;
  };
  if (!registerClass()) {
    UnregisterClassA(kTipClass, Resources());
    if (!registerClass()) {
      BaseMessageBox(t.strip, "Window create ERROR!!!", "Create ZarvoPageToolTipWnd", 16);
      return false;
    }
  }
  t.tipClassRegistered = true;
  return true;
}

void DestroyTip() {
  PageToolState& t = PageTool();
  if (t.tip && IsWindow(t.tip)) DestroyWindow(t.tip);
  t.tip = nullptr;
}

POINT CursorInStrip() {
  POINT at{0, 0};
  GetCursorPos(&at);
  if (PageTool().strip) ScreenToClient(PageTool().strip, &at);
  return at;
}

bool InTabArea(POINT at) {
  const RECT& a = PageTool().area;
  return at.x >= a.left && at.x < a.right && at.y >= a.top && at.y < a.bottom;
}

void OpenTip(const char* text) {
  PageToolState& t = PageTool();
  if (!EnsureTipClass()) return;
  SetToolTipText(text);
  HWND tip = CreateWindowExA(0, kTipClass, text, WS_POPUP | WS_BORDER, 0, 0, 0, 0, PageToolHostFrame(), nullptr,
                             Resources(), nullptr);
  if (!tip) return;
  t.tip = tip;
  HFONT font = Host() ? Host()->menu_font : nullptr;
  SIZE extent{0, 0};
  if (HDC dc = GetDC(tip)) {
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    RECT r{0, 0, 0, 0};
    DrawTextA(dc, text, -1, &r, DT_CALCRECT);
    extent.cx = r.right - r.left;
    extent.cy = r.bottom - r.top;
    if (old) SelectObject(dc, old);
    ReleaseDC(tip, dc);
  }
  const int width = extent.cx + 8;
  const int height = extent.cy + 6;
  POINT at{0, 0};
  GetCursorPos(&at);
  int left = at.x;
  const int maxRight = GetSystemMetrics(SM_CXMAXTRACK);
  if (maxRight > 0 && left + width > maxRight) left = maxRight - width;
  const int bottom = at.y - GetSystemMetrics(SM_CYCURSOR) / 2;
  MoveWindow(tip, left, bottom - height, width, height, FALSE);
  ShowWindow(tip, SW_SHOWNOACTIVATE);
}

}  // namespace

void BuildPageToolTipText(int hovered, char* out, int size) {
  if (!out || size <= 0) return;
  const PageToolState& t = PageTool();
  std::string text;
  if (hovered == kHoverTreeButton) {
    text = Text(259) + "\n" + Text(260) + "\n(" + Text(261) + ")\n - " + Text(262) + "\n - " + Text(263);
  } else if (t.count < 0) {
    text = Text(264) + "\n - " + Text(265) + "\n - " + Text(266) + "\n - " + Text(267) + "\n\n" + Text(268) +
           "\n - " + Text(269) + "\n - " + Text(270);
  } else if (t.count == 0) {
    text = Text(271);
  } else if (hovered >= 1) {
    AddPageText(text, hovered);
  }
  if (text.size() > kTipTextLimit) text.resize(kTipTextLimit);
  const size_t room = static_cast<size_t>(size) - 1;
  const size_t n = text.size() < room ? text.size() : room;
  memcpy(out, text.data(), n);
  out[n] = 0;
}

void ClosePageToolTip() {
  PageToolState& t = PageTool();
  if (t.strip) KillTimer(t.strip, kPageToolTipTimer);
  DestroyTip();
  t.hovered = 0;
}

void OnPageToolSetCursor(HWND window, LPARAM hit) {
  PageToolState& t = PageTool();
  if (!GetToolTipState() || !t.strip) return;
  int item = 0;
  if (window == t.strip && HIWORD(hit) == WM_MOUSEMOVE && LOWORD(hit) == HTCLIENT) {
    const POINT at = CursorInStrip();
    const int page = PageToolFrozen() || !InTabArea(at) ? 0 : HitPageTab(at.x, at.y);
    if (page == 0) {
      ClosePageToolTip();
      return;
    }
    item = page;
  } else if (window && window == t.buttons[0] && !PagesProhibited()) {
    item = kHoverTreeButton;
  } else {
    ClosePageToolTip();
    return;
  }
  if ((item == t.hovered && item > 0) || t.hovered < 0) return;
  KillTimer(t.strip, kPageToolTipTimer);
  DestroyTip();
  t.hovered = item;
  ToolTipMode mode{0, 0, 0};
  GetToolTipMod(&mode);
  SetTimer(t.strip, kPageToolTipTimer, static_cast<UINT>(mode.delay), nullptr);
}

void ShowPageToolTip() {
  PageToolState& t = PageTool();
  if (!GetToolTipState()) return;
  if (t.strip) KillTimer(t.strip, kPageToolTipTimer);
  const POINT at = CursorInStrip();
  if ((InTabArea(at) && !t.menuOpen) || (t.hovered == kHoverTreeButton && at.x <= 17)) {
    char text[kTipTextLimit + 1] = {0};
    BuildPageToolTipText(t.hovered, text, sizeof text);
    DestroyTip();
    OpenTip(text);
  } else {
    DestroyTip();
    t.hovered = 0;
  }
}

}  // namespace hubrix
