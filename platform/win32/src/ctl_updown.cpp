// The "msctls_updown32" class: range, position, base, buddy window (UDS_AUTOBUDDY takes the
// previous sibling; UDS_SETBUDDYINT keeps the buddy's text at the position, thousands
// separated unless UDS_NOTHOUSANDS). A click on the upper or lower half (left or right half
// for UDS_HORZ) or an arrow key steps the position: UDN_DELTAPOS first (a non-zero answer
// refuses the step), then WM_VSCROLL (WM_HSCROLL) with SB_THUMBPOSITION to the parent.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ctl_internal.h"

namespace standin::ctl {
namespace {

// Keeps a number within a range, moves it by clicks, arrow keys or messages, and mirrors it as
// text in a buddy window. UpDownProc attaches one state per window at WM_NCCREATE and passes it to
// the helpers. With UDS_SETBUDDYINT the buddy's text is also an input: Step and the position
// queries read it back first, so what a user typed counts, and ShowInBuddy rewrites it after a
// change.
struct UpDownState {
  int low = 100, high = 0;  // the default range runs downwards, as on Windows
  int pos = 0;
  int base = 10;
  HWND buddy = nullptr;
};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

void ShowInBuddy(HWND hwnd, UpDownState* s) {
  if (!s->buddy || !(StyleOf(hwnd) & UDS_SETBUDDYINT)) return;
  char text[32];
  if (s->base == 16) {
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(s->pos));
  } else {
    // Digits are grouped without the sign, so that it never counts as a place. A space goes in
    // wherever a multiple of three digits remains: 1234567 has 7 digits, so spaces come before
    // index 1 and index 4, giving "1 234 567". The test on i keeps "123" from starting with a
    // space.
    char digits[16];
    snprintf(digits, sizeof digits, "%d", s->pos < 0 ? -s->pos : s->pos);
    std::string grouped;
    int n = static_cast<int>(strlen(digits));
    for (int i = 0; i < n; ++i) {
      if (i && (n - i) % 3 == 0 && !(StyleOf(hwnd) & UDS_NOTHOUSANDS)) grouped += ' ';
      grouped += digits[i];
    }
    snprintf(text, sizeof text, "%s%s", s->pos < 0 ? "-" : "", grouped.c_str());
  }
  SetWindowTextA(s->buddy, text);
}

// Drops the separators and parses in the current base; base 16 also accepts the "0x" that
// ShowInBuddy writes. Text that doesn't start with a number gives the stored position, while
// "12ab" gives 12. The result may lie outside the range, so callers must check or clamp it.
int ReadBuddy(UpDownState* s) {
  if (!s->buddy) return s->pos;
  std::string t = WindowText(s->buddy);
  std::string digits;
  for (char c : t)
    if (c != ' ' && c != '.' && c != ',') digits += c;
  char* end = nullptr;
  long v = strtol(digits.c_str(), &end, s->base == 16 ? 16 : 10);
  return (end && end != digits.c_str()) ? static_cast<int>(v) : s->pos;
}

bool InRange(UpDownState* s, int v) { return v >= std::min(s->low, s->high) && v <= std::max(s->low, s->high); }

void Step(HWND hwnd, UpDownState* s, int delta) {
  // The typed value becomes the stored position before the parent is asked, and stays so even if
  // the step is refused.
  if (StyleOf(hwnd) & UDS_SETBUDDYINT) s->pos = ReadBuddy(s);
  if (s->high < s->low) delta = -delta;  // "up" moves towards the high end
  NMUPDOWN nm{};
  nm.iPos = s->pos;
  nm.iDelta = delta;
  if (NotifyParent(hwnd, &nm.hdr, UDN_DELTAPOS)) return;
  // The delta is read back from nm, so a parent that changed iDelta in its handler decides the
  // size of the step.
  int to = s->pos + nm.iDelta;
  int lo = std::min(s->low, s->high), hi = std::max(s->low, s->high);
  if (to < lo || to > hi) {
    // Wrapping jumps to the opposite end and doesn't carry the excess: in 0 to 10, a step of 5
    // from 8 lands on 0. Without UDS_WRAP it stops at 10.
    if (!(StyleOf(hwnd) & UDS_WRAP)) to = std::clamp(to, lo, hi);
    else to = to < lo ? hi : lo;
  }
  s->pos = to;
  ShowInBuddy(hwnd, s);
  HWND parent = GetParent(hwnd);
  if (parent) {
    UINT msg = (StyleOf(hwnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    // Only 16 bits of the position fit here: 70000 arrives as 4464. The buddy already shows the
    // new value when the parent gets this.
    SendMessageA(parent, msg, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(s->pos)), reinterpret_cast<LPARAM>(hwnd));
    SendMessageA(parent, msg, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(s->pos)), reinterpret_cast<LPARAM>(hwnd));
  }
}

}  // namespace

LRESULT CALLBACK UpDownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  UpDownState* s = StateOf<UpDownState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // F1 is the help key of every control: DefWindowProc turns it into WM_HELP for the dialog.
  if (msg == WM_KEYDOWN && wParam == VK_F1) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: AttachState<UpDownState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_CREATE:
      if (StyleOf(hwnd) & UDS_AUTOBUDDY) {
        s->buddy = GetWindow(hwnd, GW_HWNDPREV);
        ShowInBuddy(hwnd, s);
      }
      return 0;
    case WM_NCDESTROY: DetachState<UpDownState>(hwnd); return 0;
    case UDM_SETRANGE:
      // Signed 16-bit halves, low end in the high word: MAKELPARAM(100, 0) means 0 to 100.
      s->low = static_cast<short>(HIWORD(lParam));
      s->high = static_cast<short>(LOWORD(lParam));
      return 0;
    case UDM_GETRANGE: return MAKELRESULT(static_cast<WORD>(s->high), static_cast<WORD>(s->low));
    case UDM_SETRANGE32: s->low = static_cast<int>(wParam); s->high = static_cast<int>(lParam); return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->low;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->high;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int old = s->pos;
      int v = msg == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
      s->pos = std::clamp(v, std::min(s->low, s->high), std::max(s->low, s->high));
      ShowInBuddy(hwnd, s);
      return old;
    }
    case UDM_GETPOS: {
      int v = (StyleOf(hwnd) & UDS_SETBUDDYINT) ? ReadBuddy(s) : s->pos;
      // The high word is an error flag: 1 means the buddy's value was out of range and the low
      // word holds the stored position instead.
      return InRange(s, v) ? MAKELRESULT(static_cast<WORD>(v), 0) : MAKELRESULT(static_cast<WORD>(s->pos), 1);
    }
    case UDM_GETPOS32: {
      int v = (StyleOf(hwnd) & UDS_SETBUDDYINT) ? ReadBuddy(s) : s->pos;
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = !InRange(s, v);
      return InRange(s, v) ? v : s->pos;
    }
    case UDM_SETBUDDY: {
      HWND old = s->buddy;
      s->buddy = reinterpret_cast<HWND>(wParam);
      ShowInBuddy(hwnd, s);
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s->buddy);
    case UDM_SETBASE: {
      int old = s->base;
      // Other bases are refused with 0, which no valid old base can equal.
      if (wParam != 10 && wParam != 16) return 0;
      s->base = static_cast<int>(wParam);
      ShowInBuddy(hwnd, s);
      return old;
    }
    case UDM_GETBASE: return s->base;
    case UDM_SETACCEL: return TRUE;
    case UDM_GETACCEL: return 0;
    case WM_LBUTTONDOWN: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      bool horz = (StyleOf(hwnd) & UDS_HORZ) != 0;
      bool up = horz ? GET_X_LPARAM(lParam) >= rc.right / 2 : GET_Y_LPARAM(lParam) < rc.bottom / 2;
      Step(hwnd, s, up ? 1 : -1);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_RIGHT) Step(hwnd, s, 1);
      else if (wParam == VK_DOWN || wParam == VK_LEFT) Step(hwnd, s, -1);
      return 0;
    case WM_PAINT: PaintControl(hwnd, [](HDC, const RECT&) {}); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace standin::ctl
