// The "msctls_trackbar32" class: range, position, page and line sizes, ticks (TBS_AUTOTICKS
// with a frequency, or ticks set one by one), selection range and buddies. Keys and clicks move
// the thumb and send WM_HSCROLL (WM_VSCROLL for TBS_VERT) with TB_* codes to the parent, the
// trackbar as lParam, then TB_ENDTRACK; TBM_SETPOS moves it silently.

#include <algorithm>
#include <vector>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

struct TrackBarState {
  int min = 0, max = 100, pos = 0;
  int page = 20, line = 1;
  int freq = 1;
  std::vector<int> ticks;
  int selStart = 0, selEnd = 0;
  int thumbLength = 20;
  HWND buddies[2] = {};
  HWND tips = nullptr;
};

void Clamp(TrackBarState* s) { s->pos = std::clamp(s->pos, s->min, std::max(s->min, s->max)); }

void Scroll(HWND hwnd, int code) {
  TrackBarState* s = StateOf<TrackBarState>(hwnd);
  UINT msg = (GetWindowLongA(hwnd, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  WPARAM w = (code == TB_THUMBPOSITION || code == TB_THUMBTRACK) ? MAKEWPARAM(code, s->pos) : code;
  SendMessageA(parent, msg, w, reinterpret_cast<LPARAM>(hwnd));
  if (IsWindow(hwnd)) SendMessageA(parent, msg, TB_ENDTRACK, reinterpret_cast<LPARAM>(hwnd));
}

void Move(HWND hwnd, TrackBarState* s, int to, int code) {
  s->pos = to;
  Clamp(s);
  InvalidateRect(hwnd, nullptr, FALSE);
  Scroll(hwnd, code);
}

// Ticks between the ends: the ones set one by one and, with TBS_AUTOTICKS, every freq steps.
std::vector<int> Ticks(HWND hwnd, const TrackBarState* s) {
  std::vector<int> t = s->ticks;
  if ((GetWindowLongA(hwnd, GWL_STYLE) & TBS_AUTOTICKS) && s->freq > 0)
    for (int v = s->min + s->freq; v < s->max; v += s->freq) t.push_back(v);
  std::sort(t.begin(), t.end());
  t.erase(std::unique(t.begin(), t.end()), t.end());
  return t;
}

}  // namespace

LRESULT CALLBACK TrackBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TrackBarState* s = StateOf<TrackBarState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  auto redraw = [&] {
    if (wParam) InvalidateRect(hwnd, nullptr, FALSE);
  };
  switch (msg) {
    case WM_NCCREATE: AttachState<TrackBarState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<TrackBarState>(hwnd); return 0;
    case TBM_GETPOS: return s->pos;
    case TBM_SETPOS: s->pos = static_cast<int>(lParam); Clamp(s); redraw(); return 0;
    case TBM_GETRANGEMIN: return s->min;
    case TBM_GETRANGEMAX: return s->max;
    case TBM_SETRANGE:
      s->min = static_cast<short>(LOWORD(lParam));
      s->max = static_cast<short>(HIWORD(lParam));
      Clamp(s);
      redraw();
      return 0;
    case TBM_SETRANGEMIN: s->min = static_cast<int>(lParam); Clamp(s); redraw(); return 0;
    case TBM_SETRANGEMAX: s->max = static_cast<int>(lParam); Clamp(s); redraw(); return 0;
    case TBM_SETTIC: {
      int v = static_cast<int>(lParam);
      if (v <= s->min || v >= s->max) return FALSE;
      s->ticks.push_back(v);
      return TRUE;
    }
    case TBM_CLEARTICS: s->ticks.clear(); redraw(); return 0;
    case TBM_SETTICFREQ: s->freq = static_cast<int>(wParam); return 0;
    case TBM_GETNUMTICS:
      if (GetWindowLongA(hwnd, GWL_STYLE) & TBS_NOTICKS) return 0;
      return static_cast<LRESULT>(Ticks(hwnd, s).size()) + 2;  // with the two ends
    case TBM_GETTIC: {
      std::vector<int> t = Ticks(hwnd, s);
      int i = static_cast<int>(wParam);
      return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : -1;
    }
    case TBM_GETTICPOS: {
      std::vector<int> t = Ticks(hwnd, s);
      int i = static_cast<int>(wParam);
      if (i < 0 || i >= static_cast<int>(t.size()) || s->max <= s->min) return -1;
      RECT rc;
      GetClientRect(hwnd, &rc);
      int len = ((GetWindowLongA(hwnd, GWL_STYLE) & TBS_VERT) ? rc.bottom : rc.right) - s->thumbLength;
      return s->thumbLength / 2 + (t[i] - s->min) * len / (s->max - s->min);
    }
    case TBM_SETPAGESIZE: {
      int old = s->page;
      s->page = static_cast<int>(lParam);
      return old;
    }
    case TBM_GETPAGESIZE: return s->page;
    case TBM_SETLINESIZE: {
      int old = s->line;
      s->line = static_cast<int>(lParam);
      return old;
    }
    case TBM_GETLINESIZE: return s->line;
    case TBM_SETSEL:
      s->selStart = static_cast<short>(LOWORD(lParam));
      s->selEnd = static_cast<short>(HIWORD(lParam));
      redraw();
      return 0;
    case TBM_SETSELSTART: s->selStart = static_cast<int>(lParam); redraw(); return 0;
    case TBM_SETSELEND: s->selEnd = static_cast<int>(lParam); redraw(); return 0;
    case TBM_GETSELSTART: return s->selStart;
    case TBM_GETSELEND: return s->selEnd;
    case TBM_CLEARSEL: s->selStart = s->selEnd = 0; redraw(); return 0;
    case TBM_SETTHUMBLENGTH: s->thumbLength = static_cast<int>(wParam); return 0;
    case TBM_GETTHUMBLENGTH: return s->thumbLength;
    case TBM_SETBUDDY: {
      int side = wParam ? 0 : 1;
      HWND old = s->buddies[side];
      s->buddies[side] = reinterpret_cast<HWND>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TBM_GETBUDDY: return reinterpret_cast<LRESULT>(s->buddies[wParam ? 0 : 1]);
    case TBM_GETPTICS: return 0;
    case TBM_GETTHUMBRECT:
    case TBM_GETCHANNELRECT:
      if (lParam) GetClientRect(hwnd, reinterpret_cast<RECT*>(lParam));
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT:
        case VK_UP: Move(hwnd, s, s->pos - s->line, TB_LINEUP); break;
        case VK_RIGHT:
        case VK_DOWN: Move(hwnd, s, s->pos + s->line, TB_LINEDOWN); break;
        case VK_PRIOR: Move(hwnd, s, s->pos - s->page, TB_PAGEUP); break;
        case VK_NEXT: Move(hwnd, s, s->pos + s->page, TB_PAGEDOWN); break;
        case VK_HOME: Move(hwnd, s, s->min, TB_TOP); break;
        case VK_END: Move(hwnd, s, s->max, TB_BOTTOM); break;
        default: break;
      }
      return 0;
    case WM_LBUTTONDOWN: {
      // A click moves the thumb straight to the point.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      RECT rc;
      GetClientRect(hwnd, &rc);
      bool vert = (GetWindowLongA(hwnd, GWL_STYLE) & TBS_VERT) != 0;
      int len = std::max(1, static_cast<int>((vert ? rc.bottom : rc.right)) - s->thumbLength);
      int at = (vert ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam)) - s->thumbLength / 2;
      Move(hwnd, s, s->min + at * (s->max - s->min) / len, TB_THUMBPOSITION);
      return 0;
    }
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
