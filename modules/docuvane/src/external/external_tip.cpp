// The tip window of the external plan list's rows.
#include "external/external_tip.h"

#include <string.h>

#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/external_page_entries.h"
#include "libs/planlist/field_plan_list.h"
#include "records/appl_dll_vez_mu.h"

namespace docuvane {

// Shows a fixed text near the cursor when the mouse rests on a row of the external plan list.
// WatchExternalListMessage sees the dialog's messages: a move over the list restarts the timer,
// and its expiry leads to ShowPageEntryTip, which finds the row, registers the window class if
// needed and creates the popup. One shared ExternalTipState holds the open window, the last cursor
// position and the class registration. A move over the tip, a click that activates the dialog or
// the dialog's end closes the window.
const char kExternalTipText[] = "Ezen a lapon nincs elt\xe9r\xe9s bejegyz\xe9s!";

namespace {

constexpr int kExternalDifferenceDisplay = 4;

struct ExternalTipState {
  HWND tip = nullptr;
  // The start value lies far from usual cursor positions, so the first real move counts as a
  // change.
  POINT last = {-32768, -32768};
  bool registered = false;
};

ExternalTipState& ExternalTipData() {
  static ExternalTipState state;
  return state;
}

HFONT ExternalTipFont() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->menu_font : nullptr;
}

bool RegisterExternalTipClass(HWND dialog) {
  ExternalTipState& t = ExternalTipData();
  if (t.registered) return true;
  WNDCLASSA c;
  memset(&c, 0, sizeof c);
  c.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  c.lpfnWndProc = ExternalTipWndProc;
  c.hInstance = common::Module().instance;
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
  c.lpszClassName = kExternalTipClass;
  if (!RegisterClassA(&c)) {
    // Registration fails when a class of this name still exists for the instance; that one is
    // removed and the call tried once more before the user is told.
    UnregisterClassA(kExternalTipClass, c.hInstance);
    if (!RegisterClassA(&c)) {
      MessageBoxA(dialog, "Window create ERROR!!!", "Create ZarvoTextToolTipWnd", MB_ICONSTOP);
      return false;
    }
  }
  t.registered = true;
  return true;
}

// The entry index of the row under the cursor (list client coordinates), -1 when none.
int ExternalEntryUnderCursor(HWND list, POINT at) {
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  const int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
  if (count <= 0 || top < 0 || top >= count) return -1;
  RECT r;
  memset(&r, 0, sizeof r);
  // LVM_GETITEMRECT reads the wanted part of the item from left before it fills the rectangle.
  r.left = LVIR_BOUNDS;
  if (!SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(top), reinterpret_cast<LPARAM>(&r))) return -1;
  const int height = r.bottom - r.top;
  if (height <= 0 || at.y < r.top) return -1;
  // All rows are taken to be as high as the top one. With top index 5, r.top 20, height 17 and
  // at.y 60, (60 - 20) / 17 gives 2, so the row is 7. The test above keeps out a zero height and
  // points above the first visible row.
  const int row = top + (at.y - r.top) / height;
  if (row >= count) return -1;
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return -1;
  // The row number is only a position in the control; the item's lParam carries the entry index.
  const int index = static_cast<int>(item.lParam);
  if (index == kListPlaceholderItem) return -1;
  ExternalListPageEntry entry;
  if (index < 0 || !common::GetExternalPageEntry(index, &entry)) return -1;
  return index;
}

}  // namespace

HWND ExternalListTip() { return ExternalTipData().tip; }

void CloseExternalListTip() {
  ExternalTipState& t = ExternalTipData();
  HWND tip = t.tip;
  // The handle is cleared before DestroyWindow because that call runs ExternalTipWndProc with
  // WM_DESTROY before it returns.
  t.tip = nullptr;
  if (tip && IsWindow(tip)) DestroyWindow(tip);
}

void RestartExternalListTipTimer(HWND dialog) {
  ExternalTipState& t = ExternalTipData();
  POINT cursor;
  // Mouse messages can arrive without any movement. Restarting the timer for them would put the
  // tip off again and again, or bring it back after it was closed.
  if (!GetCursorPos(&cursor) || (cursor.x == t.last.x && cursor.y == t.last.y)) return;
  t.last = cursor;
  const ApplDllVezMu* host = common::Module().host;
  const UINT delay = host && host->tooltip_delay > 0 ? static_cast<UINT>(host->tooltip_delay) : 500;
  KillTimer(dialog, kExternalTipTimer);
  SetTimer(dialog, kExternalTipTimer, delay, nullptr);
}

void ShowPageEntryTip(HWND dialog) {
  // A window timer repeats until it is killed, so this makes each delay fire once.
  KillTimer(dialog, kExternalTipTimer);
  CloseExternalListTip();
  HWND list = planlist::PlanList().list;
  POINT cursor;
  if (!list || !GetCursorPos(&cursor)) return;
  POINT at = cursor;
  ScreenToClient(list, &at);
  if (ExternalEntryUnderCursor(list, at) < 0) return;
  if (!RegisterExternalTipClass(dialog)) return;
  HDC dc = GetDC(list);
  // The text is measured in the font that WM_PAINT draws with, otherwise the window size would not
  // fit it.
  HGDIOBJ old = ExternalTipFont() ? SelectObject(dc, ExternalTipFont()) : nullptr;
  SIZE extent = {0, 0};
  GetTextExtentPoint32A(dc, kExternalTipText, static_cast<int>(strlen(kExternalTipText)), &extent);
  if (old) SelectObject(dc, old);
  ReleaseDC(list, dc);
  // Painting insets the text by 3 at the sides and 2 at top and bottom. A text of 200 by 13 gets a
  // window of 208 by 19, which leaves 202 by 15 to draw in.
  const int width = extent.cx + 8, height = extent.cy + 6;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int half = GetSystemMetrics(SM_CYCURSOR) / 2;
  int x = cursor.x;
  if (x + width > screenWidth) x = screenWidth - width;
  // Tested after the right edge, so a tip wider than the screen starts at 0 and loses its right
  // end.
  if (x < 0) x = 0;
  int y = cursor.y + half;
  // A tip that would pass the bottom goes above the cursor. With half 16, height 19, screen height
  // 1080 and cursor.y 1060, 1076 + 19 is too low, so y becomes 1025.
  if (y + height > screenHeight) y = cursor.y - half - height;
  HWND tip = CreateWindowExA(WS_EX_TOOLWINDOW, kExternalTipClass, kExternalTipText, WS_POPUP, x, y, width, height,
                             dialog, nullptr, common::Module().instance, nullptr);
  if (!tip) return;
  ExternalTipData().tip = tip;
  // Shown without activation, so the keyboard focus stays in the dialog.
  ShowWindow(tip, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK ExternalTipWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT r;
      GetClientRect(window, &r);
      HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
      FillRect(dc, &r, back);
      DeleteObject(back);
      HGDIOBJ old = ExternalTipFont() ? SelectObject(dc, ExternalTipFont()) : nullptr;
      SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
      SetBkMode(dc, TRANSPARENT);
      InflateRect(&r, -3, -2);
      DrawTextA(dc, kExternalTipText, -1, &r, DT_WORDBREAK);
      if (old) SelectObject(dc, old);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      CloseExternalListTip();
      return 0;
    case WM_DESTROY:
      // The dialog owns the popup, so Windows may destroy it without CloseExternalListTip; the
      // kept handle must not outlive the window.
      if (ExternalTipData().tip == window) ExternalTipData().tip = nullptr;
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void WatchExternalListMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      // WM_SETCURSOR names the window under the cursor in wParam, and the hit code and mouse
      // message in lParam, so the dialog can notice moves over its child list.
      if (LOWORD(lParam) == HTCLIENT && HIWORD(lParam) == WM_MOUSEMOVE && IsDiffrent(kExternalDifferenceDisplay) &&
          reinterpret_cast<HWND>(wParam) == planlist::PlanList().list)
        RestartExternalListTipTimer(dialog);
      break;
    case WM_TIMER:
      if (wParam == kExternalTipTimer) ShowPageEntryTip(dialog);
      break;
    case WM_MOUSEACTIVATE:
      CloseExternalListTip();
      break;
    case WM_DESTROY:
      KillTimer(dialog, kExternalTipTimer);
      CloseExternalListTip();
      // Forgetting the position lets the tip work in the next dialog even if the cursor has not
      // moved since.
      ExternalTipData().last = {-32768, -32768};
      break;
  }
}

}  // namespace docuvane
