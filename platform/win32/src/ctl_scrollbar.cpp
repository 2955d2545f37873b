// Scroll bars: the "SCROLLBAR" control (SB_CTL) and the two bars of any window (SB_HORZ,
// SB_VERT), with the range, page, position and enabled arrows that SetScrollInfo and the SBM_*
// messages keep. A scroll bar does not move itself: a click or key sends WM_HSCROLL/WM_VSCROLL
// (SB_LINEUP ...) to the owner, which sets the position, as on Windows.

#include <algorithm>
#include <map>
#include <mutex>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

// Holds a scroll bar as a Bar record, kept either in the control's own window state or in a
// process-wide map for the horizontal and vertical bars of ordinary windows. The SetScrollInfo
// family reaches both through WithBar, which picks the record and locks the map, while
// ScrollBarProc works on the control's record directly. The setters share MaxPos, so that the
// position stops where the last page ends at the end of the range. Mouse and keyboard input
// becomes messages to the parent and leaves the position alone.
struct Bar {
  int min = 0;
  int max = 0;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  bool shown = false;
  UINT disabledArrows = 0;
};

// The bars of ordinary windows, by window (a window's bars live as long as the process: window
// handles are never reused).
struct WindowBars {
  // Guards the map and the bars in it; the record of a scroll bar control lies in its window state
  // and is used without this lock.
  std::mutex mutex;
  // The pair is indexed by the SB_ constant itself: SB_HORZ is 0 and SB_VERT is 1.
  std::map<HWND, Bar[2]> bars;
};
WindowBars& Bars() {
  static WindowBars b;
  return b;
}

struct ScrollBarState {
  Bar bar;
};

// The highest position that still shows a full page: with range 0 to 99 and page 10 it is 99 - 9 =
// 90, and with page 0 or 1 it is 99. A page larger than the range would give a value below min, so
// min is the floor; std::clamp in the callers relies on that.
int MaxPos(const Bar& b) {
  int top = b.max - std::max(0, static_cast<int>(b.page) - 1);
  return std::max(b.min, top);
}

// The order matters: the range comes first because the page is limited by it, and the position
// comes last because its limit depends on both. Returns the position as finally stored, not the
// one asked for.
int Apply(Bar& b, const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    b.min = info.nMin;
    b.max = std::max(info.nMin, info.nMax);
  }
  // The range counts both ends, so 0 to 99 allows a page of up to 100.
  if (info.fMask & SIF_PAGE) b.page = std::min<UINT>(info.nPage, static_cast<UINT>(b.max - b.min + 1));
  if (info.fMask & SIF_POS) b.pos = info.nPos;
  // Done even without SIF_POS, since a new range or page alone can leave the old position out of
  // bounds.
  b.pos = std::clamp(b.pos, b.min, MaxPos(b));
  return b.pos;
}

// Writes just the fields whose SIF_ bits the caller set in fMask; the others keep what the caller
// had in them.
void Fill(const Bar& b, SCROLLINFO* info) {
  if (info->fMask & SIF_RANGE) {
    info->nMin = b.min;
    info->nMax = b.max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = b.page;
  if (info->fMask & SIF_POS) info->nPos = b.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = b.trackPos;
}

bool IsControlBar(HWND hwnd, int bar) { return bar == SB_CTL && KindOf(hwnd) == Kind::ScrollBar; }

// Runs fn on the bar (the control's own, or the window's); false for a bad window or bar.
template <class Fn>
bool WithBar(HWND hwnd, int bar, Fn fn) {
  if (!IsWindow(hwnd)) return false;
  if (bar == SB_CTL) {
    if (!IsControlBar(hwnd, bar)) return false;
    fn(StateOf<ScrollBarState>(hwnd)->bar);
    return true;
  }
  if (bar != SB_HORZ && bar != SB_VERT) return false;
  // The lock is held while fn runs and std::mutex is not recursive, so fn must not call WithBar or
  // a function that uses it for a window's bar.
  std::lock_guard<std::mutex> lock(Bars().mutex);
  // The first access creates a zeroed pair for the window, so reading a bar that was not set yet
  // succeeds and gives 0.
  fn(Bars().bars[hwnd][bar]);
  return true;
}

// Tells the parent twice, first the action and then SB_ENDSCROLL, as one finished scroll. The
// bar's handle in lParam lets the parent tell several bars apart; without a parent nothing
// happens.
void Scroll(HWND hwnd, int code) {
  HWND owner = GetParent(hwnd);
  if (!owner) return;
  UINT msg = (GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  SendMessageA(owner, msg, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(hwnd));
  SendMessageA(owner, msg, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ScrollBarState* s = StateOf<ScrollBarState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE:
      AttachState<ScrollBarState>(hwnd)->bar.shown = true;
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<ScrollBarState>(hwnd); return 0;
    case SBM_SETPOS: {
      int old = s->bar.pos;
      s->bar.pos = std::clamp(static_cast<int>(wParam), s->bar.min, MaxPos(s->bar));
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case SBM_GETPOS: return s->bar.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      int old = s->bar.pos;
      s->bar.min = static_cast<int>(wParam);
      s->bar.max = std::max(s->bar.min, static_cast<int>(lParam));
      // The page stays as it was, so MaxPos is computed again for the new range before the
      // position is limited.
      s->bar.pos = std::clamp(s->bar.pos, s->bar.min, MaxPos(s->bar));
      return old;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->bar.min;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->bar.max;
      return 0;
    case SBM_ENABLE_ARROWS: s->bar.disabledArrows = static_cast<UINT>(wParam); return TRUE;
    case SBM_SETSCROLLINFO: {
      const SCROLLINFO* info = reinterpret_cast<const SCROLLINFO*>(lParam);
      return info ? Apply(s->bar, *info) : 0;
    }
    case SBM_GETSCROLLINFO: {
      SCROLLINFO* info = reinterpret_cast<SCROLLINFO*>(lParam);
      if (!info) return FALSE;
      Fill(s->bar, info);
      return TRUE;
    }
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_UP:
        case VK_LEFT: Scroll(hwnd, SB_LINEUP); break;
        case VK_DOWN:
        case VK_RIGHT: Scroll(hwnd, SB_LINEDOWN); break;
        case VK_PRIOR: Scroll(hwnd, SB_PAGEUP); break;
        case VK_NEXT: Scroll(hwnd, SB_PAGEDOWN); break;
        case VK_HOME: Scroll(hwnd, SB_TOP); break;
        case VK_END: Scroll(hwnd, SB_BOTTOM); break;
        default: break;
      }
      return 0;
    case WM_LBUTTONDOWN: {
      // The arrows at both ends (one bar width each), the page areas between.
      RECT rc;
      GetClientRect(hwnd, &rc);
      bool vert = (GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT) != 0;
      int at = vert ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
      int len = vert ? rc.bottom : rc.right;
      int arrow = GetSystemMetrics(vert ? SM_CYVSCROLL : SM_CXHSCROLL);
      // Tested from the ends inwards: in a bar 200 pixels long with 16-pixel arrows, 0 to 15 is a
      // line up, 184 and beyond a line down, 16 to 99 a page up and 100 to 183 a page down.
      Scroll(hwnd, at < arrow ? SB_LINEUP : at >= len - arrow ? SB_LINEDOWN : at < len / 2 ? SB_PAGEUP : SB_PAGEDOWN);
      return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl

using namespace standin::ctl;

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (!info) return 0;
  int pos = 0;
  if (!WithBar(hwnd, bar, [&](Bar& b) {
        pos = Apply(b, *info);
        // For a window's own bar a new range also decides visibility: an empty one such as 0 to 0
        // hides the bar unless SIF_DISABLENOSCROLL asks to keep it. A control's visibility is left
        // alone here.
        if (bar != SB_CTL && (info->fMask & SIF_RANGE)) b.shown = b.max > b.min || (info->fMask & SIF_DISABLENOSCROLL);
      }))
    return 0;
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  if (!info) return FALSE;
  return WithBar(hwnd, bar, [&](Bar& b) { Fill(b, info); });
}

// Returns the previous position, unlike SetScrollInfo, which returns the new one. A bad window or
// bar gives 0, which is also a valid position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  int old = 0;
  if (!WithBar(hwnd, bar, [&](Bar& b) {
        old = b.pos;
        b.pos = std::clamp(pos, b.min, MaxPos(b));
      }))
    return 0;
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  int pos = 0;
  WithBar(hwnd, bar, [&](Bar& b) { pos = b.pos; });
  return pos;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (!WithBar(hwnd, bar, [&](Bar& b) {
        b.min = minPos;
        b.max = std::max(minPos, maxPos);
        b.pos = std::clamp(b.pos, b.min, MaxPos(b));
        if (bar != SB_CTL) b.shown = b.max > b.min;
      }))
    return FALSE;
  if (redraw) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  return WithBar(hwnd, bar, [&](Bar& b) {
    if (minPos) *minPos = b.min;
    if (maxPos) *maxPos = b.max;
  });
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  // A control is a window of its own, so the window is shown or hidden and the answer is TRUE
  // whatever its previous state.
  if (bar == SB_CTL) return ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE), TRUE;
  // Two calls in turn, each taking and releasing the lock by itself; if the first fails the second
  // is not tried.
  if (bar == SB_BOTH) return ShowScrollBar(hwnd, SB_HORZ, show) && ShowScrollBar(hwnd, SB_VERT, show);
  return WithBar(hwnd, bar, [&](Bar& b) { b.shown = show != FALSE; });
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  if (bar == SB_BOTH) return EnableScrollBar(hwnd, SB_HORZ, arrows) && EnableScrollBar(hwnd, SB_VERT, arrows);
  if (bar == SB_CTL) {
    if (!IsControlBar(hwnd, SB_CTL)) return FALSE;
    // The control still takes input while one arrow works; the window is disabled when both are
    // off and enabled again by any other value.
    EnableWindow(hwnd, arrows != ESB_DISABLE_BOTH);
  }
  return WithBar(hwnd, static_cast<int>(bar), [&](Bar& b) { b.disabledArrows = arrows; });
}
