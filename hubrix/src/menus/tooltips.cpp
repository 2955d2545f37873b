// Tooltips of the dialogs of every library: a small popup with a text, shown near the pointer when
// it rests on a registered control for the delay. Each dialog owns its ToolTipSet; the switch,
// the look, the module's resource library and the shared text are the process's. The tip is drawn
// in the window class "ZarvoToolTipWnd"; any mouse move over it closes it.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <windows.h>

#include "core/core.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix {
namespace {

constexpr const char* kTipClass = "ZarvoToolTipWnd";
constexpr size_t kSharedTextLength = 2048;
constexpr WORD kMouseMove = 512;

struct ToolTips {
  int on = 1;
  ToolTipMode mode{0xE8FCF8, 0x0000A6, 750};
  HINSTANCE moduleResources = nullptr;
  char sharedText[kSharedTextLength + 1] = {0};
  bool classRegistered = false;
};

ToolTips& T() {
  static ToolTips t;
  return t;
}

int IndexOfControl(const ToolTipSet* set, HWND control) {
  if (!control) return -1;
  for (int i = 0; i < set->count && i < TOOLTIP_MAX_CONTROLS; ++i)
    if (set->controls[i] == control) return i;
  return -1;
}

void CloseTip(ToolTipSet* set) {
  if (set->tip && IsWindow(set->tip)) DestroyWindow(set->tip);
  set->tip = nullptr;
}

LRESULT CALLBACK TipWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      const ToolTipMode& mode = T().mode;
      RECT client;
      GetClientRect(window, &client);
      HBRUSH background = CreateSolidBrush(mode.background);
      FillRect(dc, &client, background);
      DeleteObject(background);
      HGDIOBJ oldFont = nullptr;
      if (Host() && Host()->menu_font) oldFont = SelectObject(dc, Host()->menu_font);
      SetTextColor(dc, mode.text);
      SetBkColor(dc, mode.background);
      char text[kSharedTextLength + 1] = {0};
      int length = GetWindowTextA(window, text, sizeof text);
      TextOutA(dc, 3, 2, text, length);
      if (oldFont) SelectObject(dc, oldFont);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: DestroyWindow(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool RegisterTipClass() {
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = TipWindowProc;
  wc.hInstance = Resources();
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
  wc.lpszClassName = kTipClass;
  return RegisterClassA(&wc) != 0;
}

// The class once per run; a failed registration is undone and tried once more.
bool EnsureTipClass(HWND dialog) {
  ToolTips& t = T();
  if (t.classRegistered) return true;
  if (!RegisterTipClass()) {
    UnregisterClassA(kTipClass, Resources());
    if (!RegisterTipClass()) {
      BaseMessageBox(dialog, "Window create ERROR!!!", "Create ZarvoToolTipWnd", 16);
      return false;
    }
  }
  t.classRegistered = true;
  return true;
}

// The control's text into the shared text; false when there is nothing to show.
bool FetchText(const ToolTipSet* set, int index) {
  ToolTips& t = T();
  const int id = set->textIds[index];
  char text[kSharedTextLength + 1] = {0};
  switch (set->sources[index]) {
    case TOOLTIP_SOURCE_MODULE:
      if (t.moduleResources) LoadStringA(t.moduleResources, static_cast<UINT>(id), text, sizeof text);
      break;
    case TOOLTIP_SOURCE_HUBRIX: VrSysString(id, text, sizeof text); break;
    case TOOLTIP_SOURCE_HOST:
      if (Host() && Host()->resource_instance)
        LoadStringA(Host()->resource_instance, static_cast<UINT>(id), text, sizeof text);
      break;
    default: return t.sharedText[0] != 0;  // the shared text as it is
  }
  CopySlot(t.sharedText, sizeof t.sharedText, text);
  return true;
}

void ShowTip(ToolTipSet* set, HWND dialog) {
  if (!EnsureTipClass(dialog)) return;
  if (!FetchText(set, set->current - 1)) return;
  ToolTips& t = T();
  HWND tip = CreateWindowExA(0, kTipClass, t.sharedText, WS_POPUP | WS_BORDER, 0, 0, 0, 0, dialog, nullptr,
                             Resources(), nullptr);
  if (!tip) return;
  set->tip = tip;
  HFONT font = Host() ? Host()->menu_font : nullptr;
  SIZE extent{0, 0};
  if (HDC dc = GetDC(tip)) {
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    GetTextExtentPoint32A(dc, t.sharedText, static_cast<int>(strlen(t.sharedText)), &extent);
    if (old) SelectObject(dc, old);
    ReleaseDC(tip, dc);
  }
  SIZE size{extent.cx + 8, extent.cy + 6};
  POINT at{0, 0};
  GetCursorPos(&at);
  at.y += GetSystemMetrics(SM_CYCURSOR) / 2;
  MoveDialogBoxToPoint(&at, &size);
  MoveWindow(tip, at.x, at.y, size.cx, size.cy, FALSE);
  ShowWindow(tip, SW_SHOWNOACTIVATE);
}

}  // namespace

LRESULT CALLBACK SharedTipWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return TipWindowProc(window, message, wParam, lParam);
}

}  // namespace hubrix

using namespace hubrix;

void SetToolTipWindow(ToolTipSet* set, HWND dialog, int controlId, int textId, int textSource) {
  if (!set || !T().on || set->count >= TOOLTIP_MAX_CONTROLS) return;
  int i = set->count;
  if (dialog) set->controls[i] = GetDlgItem(dialog, controlId);
  set->textIds[i] = textId;
  set->sources[i] = static_cast<uint8_t>(textSource);
  set->count = static_cast<uint8_t>(i + 1);
}

void SetToolTipWindowTextId(ToolTipSet* set, HWND control, const char* text) {
  if (!set || !T().on) return;
  int i = IndexOfControl(set, control);
  if (i >= 0) set->textIds[i] = static_cast<int32_t>(reinterpret_cast<uintptr_t>(text));
}

void SetToolTipText(const char* text) {
  if (!T().on) return;
  CopySlot(T().sharedText, sizeof T().sharedText, text);
}

void CallToolTipWindow(ToolTipSet* set, HWND dialog, WPARAM wParam, LPARAM lParam) {
  if (!set || !T().on) return;
  if (LOWORD(lParam) != HTCLIENT || HIWORD(lParam) != kMouseMove) return;
  int i = IndexOfControl(set, reinterpret_cast<HWND>(wParam));
  if (i < 0) {
    KillTimer(dialog, TOOLTIP_TIMER);
    CloseTip(set);
    set->current = 0;
    return;
  }
  if (set->current == i + 1) return;  // still over the same control: the delay runs on
  CloseTip(set);
  set->current = static_cast<uint8_t>(i + 1);
  SetTimer(dialog, TOOLTIP_TIMER, static_cast<UINT>(T().mode.delay), nullptr);
}

void CallTimerToolTipWindow(ToolTipSet* set, HWND dialog) {
  if (!set || !T().on) return;
  KillTimer(dialog, TOOLTIP_TIMER);
  CloseTip(set);
  if (set->current < 1 || set->current > set->count) return;
  ShowTip(set, dialog);
}

void CloseToolTipWindow(ToolTipSet* set, HWND dialog) {
  if (!set || !T().on) return;
  KillTimer(dialog, TOOLTIP_TIMER);
  CloseTip(set);
}

void DestroyToolTipWindow(ToolTipSet* set, HWND dialog) {
  if (!set || !T().on) return;
  KillTimer(dialog, TOOLTIP_TIMER);
  CloseTip(set);
  memset(set, 0, sizeof *set);
}

int GetToolTipState(void) { return T().on; }

int SetToolTipState(int state) {
  int previous = T().on;
  T().on = state ? 1 : 0;
  return previous;
}

void GetToolTipMod(ToolTipMode* mode) {
  if (mode) *mode = T().mode;
}

void SetToolTipMod(ToolTipMode mode) { T().mode = mode; }

HINSTANCE GetModulRc(void) { return T().moduleResources; }

HINSTANCE SetModulRc(HINSTANCE instance) {
  HINSTANCE previous = T().moduleResources;
  T().moduleResources = instance;
  return previous;
}
