// The "SysAnimate32" class: an animation clip (an AVI resource of an instance, or a file) that
// is opened, played and stopped. There are no frames here: each step is recorded in the call
// log ("ACM_OPEN #1002", "ACM_PLAY #1002 0..-1 x-1", "ACM_STOP #1002") and the parent gets
// ACN_START / ACN_STOP through WM_COMMAND. A clip plays until it is stopped, closed or the
// control goes.

#include <string>

#include "ctl_internal.h"
#include "ctl_links.h"

namespace standin::ctl {
namespace {

struct AnimateState {
  std::string clip;  // "" when none is open
  bool playing = false;
};

void Stop(HWND hwnd, AnimateState* s) {
  if (!s->playing) return;
  s->playing = false;
  links::RecordCall("ACM_STOP " + s->clip);
  NotifyCommand(hwnd, ACN_STOP);
}

bool Play(HWND hwnd, AnimateState* s, int from, int to, int repeat) {
  if (s->clip.empty()) return false;
  s->playing = true;
  links::RecordCall("ACM_PLAY " + s->clip + " " + std::to_string(from) + ".." + std::to_string(to) + " x" +
                    std::to_string(repeat));
  NotifyCommand(hwnd, ACN_START);
  return true;
}

}  // namespace

LRESULT CALLBACK AnimateProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  AnimateState* s = StateOf<AnimateState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: AttachState<AnimateState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_DESTROY: Stop(hwnd, s); return 0;
    case WM_NCDESTROY: DetachState<AnimateState>(hwnd); return 0;
    case ACM_OPENA: {
      Stop(hwnd, s);
      LPCSTR name = reinterpret_cast<LPCSTR>(lParam);
      if (!name) {
        if (!s->clip.empty()) links::RecordCall("ACM_CLOSE " + s->clip);
        s->clip.clear();
        return TRUE;
      }
      s->clip = IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<uintptr_t>(name)) : std::string(name);
      links::RecordCall("ACM_OPEN " + s->clip);
      if (GetWindowLongA(hwnd, GWL_STYLE) & ACS_AUTOPLAY) Play(hwnd, s, 0, -1, -1);
      return TRUE;
    }
    case ACM_PLAY:
      return Play(hwnd, s, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)),
                  static_cast<int>(wParam));
    case ACM_STOP: Stop(hwnd, s); return TRUE;
    case ACM_ISPLAYING: return s->playing;
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
