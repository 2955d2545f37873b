// The "msctls_progress32" class: range (16- and 32-bit), position, step and colours.

#include <algorithm>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {
// Keeps the range, position, step and colours of one progress bar and answers the PBM_* messages
// on them. ProgressProc attaches this state on WM_NCCREATE and drops it on WM_NCDESTROY. The range
// messages and those that move the position go through Set, which holds the position inside the
// range and asks for a repaint when it changes.
struct ProgressState {
  int low = 0, high = 100, pos = 0, step = 10;
  COLORREF bar = CLR_DEFAULT, bk = CLR_DEFAULT;
};

// The bounds are sorted because low may exceed high and std::clamp needs them ascending: a range
// of 100 to 0 still admits 0 to 100. Returns the position before the call.
int Set(HWND hwnd, ProgressState* s, int pos) {
  int old = s->pos;
  s->pos = std::clamp(pos, std::min(s->low, s->high), std::max(s->low, s->high));
  if (s->pos != old) InvalidateRect(hwnd, nullptr, FALSE);
  return old;
}
}  // namespace

LRESULT CALLBACK ProgressProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ProgressState* s = StateOf<ProgressState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: AttachState<ProgressState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<ProgressState>(hwnd); return 0;
    case PBM_SETRANGE: {
      LRESULT old = MAKELRESULT(s->low, s->high);
      s->low = LOWORD(lParam);
      s->high = HIWORD(lParam);
      // Setting the same position again pulls it into the new range: 80 becomes 50 when the range
      // shrinks to 0 to 50.
      Set(hwnd, s, s->pos);
      return old;
    }
    case PBM_SETRANGE32: {
      LRESULT old = MAKELRESULT(s->low, s->high);
      s->low = static_cast<int>(wParam);
      s->high = static_cast<int>(lParam);
      Set(hwnd, s, s->pos);
      return old;
    }
    case PBM_GETRANGE: {
      PBRANGE* r = reinterpret_cast<PBRANGE*>(lParam);
      if (r) *r = PBRANGE{s->low, s->high};
      return wParam ? s->low : s->high;
    }
    case PBM_SETPOS: return Set(hwnd, s, static_cast<int>(wParam));
    case PBM_DELTAPOS: return Set(hwnd, s, s->pos + static_cast<int>(wParam));
    case PBM_SETSTEP: {
      int old = s->step;
      s->step = static_cast<int>(wParam);
      return old;
    }
    case PBM_STEPIT: {
      // Past the end the bar starts again from the beginning, as Windows does.
      int old = s->pos;
      int next = s->pos + s->step;
      // The overshoot carries over: in 0 to 100 with step 10, 95 gives 105 and restarts at 5,
      // while 90 stops at exactly 100.
      if (next > std::max(s->low, s->high)) next = std::min(s->low, s->high) + (next - std::max(s->low, s->high));
      Set(hwnd, s, next);
      return old;
    }
    case PBM_GETPOS: return s->pos;
    case PBM_SETBARCOLOR: {
      COLORREF old = s->bar;
      s->bar = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case PBM_SETBKCOLOR: {
      COLORREF old = s->bk;
      s->bk = static_cast<COLORREF>(lParam);
      return static_cast<LRESULT>(old);
    }
    case PBM_SETMARQUEE: return TRUE;
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
