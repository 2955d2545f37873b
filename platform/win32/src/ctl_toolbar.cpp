// The "ToolbarWindow32" class: a row of buttons (separators between groups), each with its
// command, picture index and state; check buttons stay pressed until clicked again. A click sends
// the command to the parent; resting the pointer on a button asks the parent for its tool tip
// (TTN_GETDISPINFO). Painted as one framed square per button, a pressed one filled, a disabled one
// grey.

#include <string>
#include <vector>

#include "ctl_internal.h"
#include "standin/ui_script.h"

namespace standin::ctl {
namespace {

// Lays out toolbar buttons in one row and turns clicks on them into WM_COMMAND for the parent.
// ToolbarProc keeps the buttons in the window's state; IndexOf finds them by command and ButtonAt
// by point. ClickToolbarButton and ToolbarTip let a caller do the same without a mouse: they look
// for the child toolbar that holds the command and go through Press and AskTip, the functions that
// real mouse input uses.
constexpr int kButtonWidth = 23, kButtonHeight = 22, kSeparatorWidth = 8;

struct ToolbarState {
  std::vector<TBBUTTON> buttons;
  int bitmaps = 0;
  std::string tip;  // the tool tip the parent gave last
};

// Separators are passed over, so their idCommand cannot be mistaken for a command. If two buttons
// share a command the first one is found.
int IndexOf(const ToolbarState* s, int command) {
  for (size_t i = 0; i < s->buttons.size(); ++i)
    if (!(s->buttons[i].fsStyle & TBSTYLE_SEP) && s->buttons[i].idCommand == command) return static_cast<int>(i);
  return -1;
}

// Sums the widths of the entries before it, so index must be valid. After a button and a separator
// the next button starts at 23 + 8 = 31 and ends at 54, between y = 2 and y = 24.
RECT ButtonRect(const ToolbarState* s, size_t index) {
  int x = 0;
  for (size_t i = 0; i < index; ++i) x += (s->buttons[i].fsStyle & TBSTYLE_SEP) ? kSeparatorWidth : kButtonWidth;
  const int width = (s->buttons[index].fsStyle & TBSTYLE_SEP) ? kSeparatorWidth : kButtonWidth;
  return RECT{x, 2, x + width, 2 + kButtonHeight};
}

// Returns -1 on a separator and outside the row. Right and bottom edges are excluded, so
// neighbouring buttons do not both match.
int ButtonAt(const ToolbarState* s, int x, int y) {
  for (size_t i = 0; i < s->buttons.size(); ++i) {
    const RECT r = ButtonRect(s, i);
    if (!(s->buttons[i].fsStyle & TBSTYLE_SEP) && x >= r.left && x < r.right && y >= r.top && y < r.bottom)
      return static_cast<int>(i);
  }
  return -1;
}

// Changes one state bit and keeps the others, so that checking a button does not enable it.
// Returns false if no button has the command.
bool SetState(HWND hwnd, ToolbarState* s, int command, BYTE bit, bool on) {
  const int i = IndexOf(s, command);
  if (i < 0) return false;
  BYTE& state = s->buttons[static_cast<size_t>(i)].fsState;
  state = on ? static_cast<BYTE>(state | bit) : static_cast<BYTE>(state & ~bit);
  InvalidateRect(hwnd, nullptr, FALSE);
  return true;
}

void Paint(HWND hwnd, HDC dc, const ToolbarState* s) {
  (void)hwnd;
  HBRUSH pressed = CreateSolidBrush(RGB(160, 160, 160));
  HBRUSH grey = CreateSolidBrush(RGB(224, 224, 224));
  for (size_t i = 0; i < s->buttons.size(); ++i) {
    const TBBUTTON& b = s->buttons[i];
    if (b.fsStyle & TBSTYLE_SEP) continue;
    RECT r = ButtonRect(s, i);
    // The pressed look is tested first, so a button that is both checked and disabled is filled as
    // pressed.
    if (b.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED)) FillRect(dc, &r, pressed);
    else if (!(b.fsState & TBSTATE_ENABLED)) FillRect(dc, &r, grey);
    MoveToEx(dc, r.left + 1, r.top + 1, nullptr);
    LineTo(dc, r.right - 2, r.top + 1);
    LineTo(dc, r.right - 2, r.bottom - 2);
    LineTo(dc, r.left + 1, r.bottom - 2);
    // Back to the starting point, because LineTo leaves out the last pixel of each line.
    LineTo(dc, r.left + 1, r.top + 1);
  }
  DeleteObject(pressed);
  DeleteObject(grey);
}

// The command sent as a click does: a check button flips first.
void Press(HWND hwnd, ToolbarState* s, size_t index) {
  TBBUTTON& b = s->buttons[index];
  // Flipped before the command is sent, so a parent that asks TB_ISBUTTONCHECKED while handling it
  // gets the new state.
  if (b.fsStyle & TBSTYLE_CHECK) b.fsState ^= TBSTATE_CHECKED;
  InvalidateRect(hwnd, nullptr, FALSE);
  if (HWND parent = GetParent(hwnd))
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(b.idCommand, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
}

void AskTip(HWND hwnd, ToolbarState* s, size_t index) {
  // Without the tool tip style nothing is asked and the last tip stays as it was.
  if (!(GetWindowLongA(hwnd, GWL_STYLE) & TBSTYLE_TOOLTIPS)) return;
  // The notification names the button's command, not the toolbar.
  NMTTDISPINFOA info{};
  info.hdr.hwndFrom = hwnd;
  info.hdr.idFrom = static_cast<UINT_PTR>(s->buttons[index].idCommand);
  info.hdr.code = TTN_GETDISPINFOA;
  if (HWND parent = GetParent(hwnd))
    SendMessageA(parent, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
  // The parent may answer with a pointer or by filling szText. A null pointer or a resource number
  // falls back to szText, which is empty if the parent wrote nothing. The text is copied because
  // info ends with this function.
  s->tip = info.lpszText && !IS_INTRESOURCE(info.lpszText) ? info.lpszText : info.szText;
}

}  // namespace

LRESULT CALLBACK ToolbarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ToolbarState* s = StateOf<ToolbarState>(hwnd);
  if (!s && msg != WM_NCCREATE) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_NCCREATE: AttachState<ToolbarState>(hwnd); return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_NCDESTROY: DetachState<ToolbarState>(hwnd); return 0;
    case TB_BUTTONSTRUCTSIZE:
    case TB_SETBITMAPSIZE: return TRUE;
    case TB_ADDBITMAP: {
      // The answer is the number of the first new picture: after one call adding 5 pictures, the
      // next call returns 5.
      const int first = s->bitmaps;
      s->bitmaps += static_cast<int>(wParam);
      return lParam ? first : -1;
    }
    case TB_ADDBUTTONSA: {
      const TBBUTTON* add = reinterpret_cast<const TBBUTTON*>(lParam);
      if (!add) return FALSE;
      // The entries are copied, so the caller's array is not needed after the message.
      for (WPARAM i = 0; i < wParam; ++i) s->buttons.push_back(add[i]);
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(s->buttons.size());
    case TB_CHECKBUTTON: return SetState(hwnd, s, static_cast<int>(wParam), TBSTATE_CHECKED, LOWORD(lParam) != 0);
    case TB_ENABLEBUTTON: return SetState(hwnd, s, static_cast<int>(wParam), TBSTATE_ENABLED, LOWORD(lParam) != 0);
    case TB_ISBUTTONCHECKED:
    case TB_ISBUTTONENABLED: {
      const int i = IndexOf(s, static_cast<int>(wParam));
      if (i < 0) return -1;
      const BYTE bit = msg == TB_ISBUTTONCHECKED ? TBSTATE_CHECKED : TBSTATE_ENABLED;
      return (s->buttons[static_cast<size_t>(i)].fsState & bit) ? TRUE : FALSE;
    }
    case WM_LBUTTONUP: {
      // The cast to short keeps the sign of coordinates left of or above the window: 65535 becomes
      // -1 and hits no button.
      const int i = ButtonAt(s, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      // The command goes out on release, and a disabled button swallows the click.
      if (i >= 0 && (s->buttons[static_cast<size_t>(i)].fsState & TBSTATE_ENABLED)) Press(hwnd, s, static_cast<size_t>(i));
      return 0;
    }
    case WM_MOUSEMOVE: {
      const int i = ButtonAt(s, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (i >= 0) AskTip(hwnd, s, static_cast<size_t>(i));
      return 0;
    }
    case WM_PAINT: PaintControl(hwnd, [&](HDC dc, const RECT&) { Paint(hwnd, dc, s); }); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

namespace {

struct ToolbarSearch {
  int command;
  HWND found;
};

// Runs for each descendant window. The kind is tested before the state is read as a ToolbarState,
// and returning FALSE ends the enumeration at the first toolbar with the command.
BOOL CALLBACK FindToolbar(HWND child, LPARAM lParam) {
  ToolbarSearch* search = reinterpret_cast<ToolbarSearch*>(lParam);
  ToolbarState* s = KindOf(child) == Kind::Toolbar ? StateOf<ToolbarState>(child) : nullptr;
  if (s && IndexOf(s, search->command) >= 0) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

HWND ToolbarWith(HWND window, int command) {
  ToolbarSearch search{command, nullptr};
  // The result of the call is not used: found tells whether there was a match and stays null
  // otherwise.
  EnumChildWindows(window, FindToolbar, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

}  // namespace standin::ctl

namespace standin::ui {

bool ClickToolbarButton(HWND window, int command, std::string* why) {
  HWND toolbar = ctl::ToolbarWith(window, command);
  ctl::ToolbarState* s = toolbar ? ctl::StateOf<ctl::ToolbarState>(toolbar) : nullptr;
  if (!s) {
    if (why) *why = "no toolbar button " + std::to_string(command);
    return false;
  }
  // ToolbarWith returns only toolbars that hold the command, so IndexOf cannot give -1 here.
  const size_t i = static_cast<size_t>(ctl::IndexOf(s, command));
  // A toolbar that cannot be seen could not be clicked either; it is refused with the same message
  // as a disabled button.
  if (!(s->buttons[i].fsState & TBSTATE_ENABLED) || !IsWindowVisible(toolbar)) {
    if (why) *why = "the toolbar button " + std::to_string(command) + " is disabled";
    return false;
  }
  // SendMessage waits for the answer, so the parent has handled the command when this returns.
  ctl::Press(toolbar, s, i);
  return true;
}

// Asks the parent anew on each call, so the text reflects its present answer. An unknown command
// gives an empty string, just as a button without a tip does.
std::string ToolbarTip(HWND window, int command) {
  HWND toolbar = ctl::ToolbarWith(window, command);
  ctl::ToolbarState* s = toolbar ? ctl::StateOf<ctl::ToolbarState>(toolbar) : nullptr;
  if (!s) return std::string();
  ctl::AskTip(toolbar, s, static_cast<size_t>(ctl::IndexOf(s, command)));
  return s->tip;
}

}  // namespace standin::ui
