// The "tooltips_class32" class: tools by window and id (or a window itself, TTF_IDISHWND) with
// their rectangles and texts (a text, a string id of an instance, or LPSTR_TEXTCALLBACK asked
// with TTN_GETDISPINFO / TTN_NEEDTEXT when the tip is shown), activation, the delay times,
// relayed mouse messages (the initial delay, then the tip until the auto-pop delay), tracking
// tips (TTM_TRACKACTIVATE, TTM_TRACKPOSITION) and TTM_POP. Showing sends TTN_SHOW, hiding
// TTN_POP, to the tool's window. The shown tip is the tooltip window's own text and place, for
// tests to read. Tools are not subclassed (TTF_SUBCLASS): their owner relays the mouse.

#include <algorithm>
#include <cstring>
#include <vector>

#include "ctl_internal.h"
#include "ctl_links.h"

namespace standin::ctl {
namespace {

constexpr UINT_PTR kInitialTimer = 1;
constexpr UINT_PTR kPopTimer = 2;

struct Tool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  RECT rect{};
  HINSTANCE hinst = nullptr;
  std::string text;
  bool callback = false;
  UINT resource = 0;  // a string id of hinst, 0 for none
  LPARAM lParam = 0;
};

struct ToolTipState {
  std::vector<Tool> tools;
  bool active = true;
  int initial = 500, autopop = 5000, reshow = 100;
  int maxWidth = -1;
  int shown = -1;    // the tool whose tip is up
  int pending = -1;  // the tool waiting for the initial delay
  int tracking = -1;
  POINT trackAt{0, 0};
  COLORREF bk = CLR_DEFAULT, textColor = CLR_DEFAULT;
  RECT margin{};
  std::string title;
  HFONT font = nullptr;
};

int Find(const ToolTipState* s, HWND hwnd, UINT_PTR id) {
  for (size_t i = 0; i < s->tools.size(); ++i)
    if (s->tools[i].hwnd == hwnd && s->tools[i].id == id) return static_cast<int>(i);
  return -1;
}

void SetText(Tool& t, HINSTANCE hinst, LPSTR text) {
  t.callback = text == LPSTR_TEXTCALLBACKA;
  t.resource = 0;
  t.text.clear();
  if (t.callback) return;
  if (text && IS_INTRESOURCE(text)) {
    t.resource = static_cast<UINT>(reinterpret_cast<uintptr_t>(text));
    t.hinst = hinst;
  } else if (text) {
    t.text = text;
  }
}

void FromInfo(Tool& t, const TOOLINFOA& ti) {
  t.flags = ti.uFlags;
  t.hwnd = ti.hwnd;
  t.id = ti.uId;
  t.rect = ti.rect;
  t.hinst = ti.hinst;
  SetText(t, ti.hinst, ti.lpszText);
  if (ti.cbSize >= TTTOOLINFOA_V2_SIZE) t.lParam = ti.lParam;
}

std::string ResourceText(HINSTANCE hinst, UINT id) { return links::LoadString(hinst, id); }

LRESULT NotifyTool(HWND tip, const Tool& t, NMHDR* hdr, UINT code) {
  hdr->hwndFrom = tip;
  hdr->idFrom = t.id;
  hdr->code = code;
  return t.hwnd ? SendMessageA(t.hwnd, WM_NOTIFY, t.id, reinterpret_cast<LPARAM>(hdr)) : 0;
}

// The tool's text as the tip shows it, asking the owner for a callback text.
std::string TextOf(HWND tip, ToolTipState* s, int i) {
  Tool& t = s->tools[i];
  if (!t.callback) return t.resource ? ResourceText(t.hinst, t.resource) : t.text;
  NMTTDISPINFOA di{};
  di.lParam = t.lParam;
  di.uFlags = t.flags;
  NotifyTool(tip, t, &di.hdr, TTN_GETDISPINFOA);
  std::string text;
  if (di.hinst && di.lpszText && IS_INTRESOURCE(di.lpszText)) {
    text = ResourceText(di.hinst, static_cast<UINT>(reinterpret_cast<uintptr_t>(di.lpszText)));
  } else if (di.lpszText && di.lpszText != LPSTR_TEXTCALLBACKA) {
    text = di.lpszText;
  } else {
    text.assign(di.szText, strnlen(di.szText, sizeof di.szText));
  }
  if ((di.uFlags & TTF_DI_SETITEM) && i < static_cast<int>(s->tools.size())) {
    s->tools[i].callback = false;
    s->tools[i].text = text;
  }
  return text;
}

void Pop(HWND tip, ToolTipState* s) {
  KillTimer(tip, kInitialTimer);
  KillTimer(tip, kPopTimer);
  s->pending = -1;
  if (s->shown < 0) return;
  int was = s->shown;
  s->shown = -1;
  ShowWindow(tip, SW_HIDE);
  if (was < static_cast<int>(s->tools.size())) {
    NMHDR hdr{};
    NotifyTool(tip, s->tools[was], &hdr, TTN_POP);
  }
}

void Show(HWND tip, ToolTipState* s, int i, POINT at) {
  if (i < 0 || i >= static_cast<int>(s->tools.size())) return;
  if (s->shown >= 0 && s->shown != i) Pop(tip, s);
  std::string text = TextOf(tip, s, i);
  if (!IsWindow(tip) || text.empty()) return;
  s->shown = i;
  SetWindowTextA(tip, text.c_str());
  int w = static_cast<int>(text.size()) * kCharWidth + 8;
  if (s->maxWidth > 0) w = std::min(w, s->maxWidth);
  SetWindowPos(tip, HWND_TOPMOST, at.x, at.y, w, kLineHeight + 4, SWP_NOACTIVATE);
  NMHDR hdr{};
  NotifyTool(tip, s->tools[i], &hdr, TTN_SHOW);
  if (IsWindow(tip)) ShowWindow(tip, SW_SHOWNOACTIVATE);
}

// The tool under a point of a window (client coordinates of that window).
int HitTool(const ToolTipState* s, HWND hwnd, POINT pt) {
  for (size_t i = 0; i < s->tools.size(); ++i) {
    const Tool& t = s->tools[i];
    if ((t.flags & TTF_IDISHWND) && reinterpret_cast<HWND>(t.id) == hwnd) return static_cast<int>(i);
    if (t.hwnd == hwnd && !(t.flags & TTF_IDISHWND) && PtInRect(&t.rect, pt)) return static_cast<int>(i);
  }
  return -1;
}

void ToInfo(const Tool& t, TOOLINFOA* ti, bool withText) {
  ti->uFlags = t.flags;
  ti->hwnd = t.hwnd;
  ti->uId = t.id;
  ti->rect = t.rect;
  ti->hinst = t.hinst;
  if (ti->cbSize >= TTTOOLINFOA_V2_SIZE) ti->lParam = t.lParam;
  if (withText && ti->lpszText && ti->lpszText != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(ti->lpszText)) {
    if (t.callback) ti->lpszText = LPSTR_TEXTCALLBACKA;
    else CopyOut(t.resource ? ResourceText(t.hinst, t.resource) : t.text, ti->lpszText, 80);
  }
}

}  // namespace

LRESULT CALLBACK ToolTipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ToolTipState* s = StateOf<ToolTipState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  TOOLINFOA* ti = reinterpret_cast<TOOLINFOA*>(lParam);
  auto toolOf = [&]() { return ti && ti->cbSize >= TTTOOLINFOA_V1_SIZE ? Find(s, ti->hwnd, ti->uId) : -1; };
  switch (msg) {
    case WM_NCCREATE: AttachState<ToolTipState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<ToolTipState>(hwnd); return 0;
    case TTM_ADDTOOLA: {
      if (!ti || ti->cbSize < TTTOOLINFOA_V1_SIZE) return FALSE;
      Tool t;
      FromInfo(t, *ti);
      int at = Find(s, t.hwnd, t.id);
      if (at >= 0) s->tools[at] = t;
      else s->tools.push_back(t);
      return TRUE;
    }
    case TTM_DELTOOLA: {
      int at = toolOf();
      if (at < 0) return 0;
      if (s->shown == at) Pop(hwnd, s);
      if (s->shown > at) --s->shown;
      if (s->tracking == at) s->tracking = -1;
      else if (s->tracking > at) --s->tracking;
      s->tools.erase(s->tools.begin() + at);
      return 0;
    }
    case TTM_UPDATETIPTEXTA: {
      int at = toolOf();
      if (at < 0) return 0;
      SetText(s->tools[at], ti->hinst, ti->lpszText);
      if (s->shown == at) SetWindowTextA(hwnd, TextOf(hwnd, s, at).c_str());
      return 0;
    }
    case TTM_NEWTOOLRECTA: {
      int at = toolOf();
      if (at >= 0) s->tools[at].rect = ti->rect;
      return 0;
    }
    case TTM_GETTOOLINFOA: {
      int at = toolOf();
      if (at < 0) return FALSE;
      ToInfo(s->tools[at], ti, true);
      return TRUE;
    }
    case TTM_SETTOOLINFOA: {
      int at = toolOf();
      if (at < 0) return 0;
      FromInfo(s->tools[at], *ti);
      return 0;
    }
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(s->tools.size());
    case TTM_ENUMTOOLSA: {
      int at = static_cast<int>(wParam);
      if (!ti || at < 0 || at >= static_cast<int>(s->tools.size())) return FALSE;
      ToInfo(s->tools[at], ti, true);
      return TRUE;
    }
    case TTM_GETCURRENTTOOLA:
      if (s->shown < 0) return FALSE;
      if (ti) ToInfo(s->tools[s->shown], ti, true);
      return TRUE;
    case TTM_GETTEXTA: {
      int at = toolOf();
      if (at < 0 || !ti->lpszText) return 0;
      int size = wParam ? static_cast<int>(wParam) : 80;
      return CopyOut(TextOf(hwnd, s, at), ti->lpszText, size);
    }
    case TTM_HITTESTA: {
      TTHITTESTINFOA* hit = reinterpret_cast<TTHITTESTINFOA*>(lParam);
      if (!hit) return FALSE;
      int at = HitTool(s, hit->hwnd, hit->pt);
      if (at < 0) return FALSE;
      ToInfo(s->tools[at], &hit->ti, false);
      return TRUE;
    }
    case TTM_ACTIVATE:
      s->active = wParam != 0;
      if (!s->active) Pop(hwnd, s);
      return 0;
    case TTM_SETDELAYTIME: {
      int t = static_cast<short>(LOWORD(lParam));
      switch (wParam) {
        case TTDT_AUTOMATIC:
          if (t < 0) t = 500;
          s->initial = t;
          s->autopop = t * 10;
          s->reshow = t / 5;
          break;
        case TTDT_INITIAL: s->initial = t < 0 ? 500 : t; break;
        case TTDT_AUTOPOP: s->autopop = t < 0 ? 5000 : t; break;
        case TTDT_RESHOW: s->reshow = t < 0 ? 100 : t; break;
        default: break;
      }
      return 0;
    }
    case TTM_GETDELAYTIME:
      switch (wParam) {
        case TTDT_INITIAL:
        case TTDT_AUTOMATIC: return s->initial;
        case TTDT_AUTOPOP: return s->autopop;
        case TTDT_RESHOW: return s->reshow;
        default: return 0;
      }
    case TTM_RELAYEVENT: {
      const MSG* m = reinterpret_cast<const MSG*>(lParam);
      if (!m || !s->active) return 0;
      if (m->message == WM_MOUSEMOVE) {
        POINT pt{GET_X_LPARAM(m->lParam), GET_Y_LPARAM(m->lParam)};
        int at = HitTool(s, m->hwnd, pt);
        if (at < 0) {
          Pop(hwnd, s);
        } else if (at != s->shown && at != s->pending) {
          s->pending = at;
          SetTimer(hwnd, kInitialTimer, static_cast<UINT>(std::max(1, s->shown >= 0 ? s->reshow : s->initial)), nullptr);
        }
      } else if (m->message == WM_LBUTTONDOWN || m->message == WM_RBUTTONDOWN || m->message == WM_MBUTTONDOWN) {
        Pop(hwnd, s);
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam == kInitialTimer) {
        KillTimer(hwnd, kInitialTimer);
        int at = s->pending;
        s->pending = -1;
        POINT cursor;
        GetCursorPos(&cursor);
        Show(hwnd, s, at, POINT{cursor.x, cursor.y + 20});
        if (s->shown >= 0 && s->autopop > 0) SetTimer(hwnd, kPopTimer, static_cast<UINT>(s->autopop), nullptr);
      } else if (wParam == kPopTimer) {
        Pop(hwnd, s);
      }
      return 0;
    case TTM_TRACKACTIVATE: {
      int at = toolOf();
      if (!wParam) {
        if (s->tracking >= 0 && s->shown == s->tracking) Pop(hwnd, s);
        s->tracking = -1;
        return 0;
      }
      if (at < 0) return 0;
      s->tracking = at;
      if (s->active) Show(hwnd, s, at, s->trackAt);
      return 0;
    }
    case TTM_TRACKPOSITION:
      s->trackAt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (s->tracking >= 0 && s->shown == s->tracking)
        SetWindowPos(hwnd, nullptr, s->trackAt.x, s->trackAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    case TTM_POP: Pop(hwnd, s); return 0;
    case TTM_POPUP: {
      POINT cursor;
      GetCursorPos(&cursor);
      HWND under = WindowFromPoint(cursor);
      POINT local = cursor;
      if (under) ScreenToClient(under, &local);
      int at = under ? HitTool(s, under, local) : -1;
      if (at >= 0 && s->active) Show(hwnd, s, at, POINT{cursor.x, cursor.y + 20});
      return 0;
    }
    case TTM_UPDATE:
      if (s->shown >= 0) SetWindowTextA(hwnd, TextOf(hwnd, s, s->shown).c_str());
      return 0;
    case TTM_SETMAXTIPWIDTH: {
      int old = s->maxWidth;
      s->maxWidth = static_cast<int>(lParam);
      return old;
    }
    case TTM_GETMAXTIPWIDTH: return s->maxWidth;
    case TTM_SETTIPBKCOLOR: s->bk = static_cast<COLORREF>(wParam); return 0;
    case TTM_GETTIPBKCOLOR: return static_cast<LRESULT>(s->bk);
    case TTM_SETTIPTEXTCOLOR: s->textColor = static_cast<COLORREF>(wParam); return 0;
    case TTM_GETTIPTEXTCOLOR: return static_cast<LRESULT>(s->textColor);
    case TTM_SETMARGIN:
      if (lParam) s->margin = *reinterpret_cast<const RECT*>(lParam);
      return 0;
    case TTM_GETMARGIN:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = s->margin;
      return 0;
    case TTM_SETTITLEA: s->title = lParam ? reinterpret_cast<const char*>(lParam) : ""; return TRUE;
    case TTM_WINDOWFROMPOINT: return 0;
    case TTM_ADJUSTRECT: return lParam != 0;
    case TTM_GETBUBBLESIZE: {
      RECT r;
      GetWindowRect(hwnd, &r);
      return MAKELRESULT(r.right - r.left, r.bottom - r.top);
    }
    case WM_SETFONT: s->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
