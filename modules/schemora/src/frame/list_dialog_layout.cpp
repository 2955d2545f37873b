// The list dialog re-layout, the visible-row redraw and the drop cursors (list_dialog_layout.h).
#include "frame/list_dialog_layout.h"

#include "common/lists/list_control.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

// Resizes a list dialog around a new list height and keeps the two drag cursors for the module.
// The layout first measures the controls relative to the dialog window, then works out the new box
// size and button row, moves the controls and finally centres the box on the main window. Nothing
// is repainted by these moves, so the caller has to show or redraw the dialog. The cursor getters
// give null until LoadDropCursors has run.
constexpr int kList = 32102, kHelp = 2082, kRemember = 1810, kBack = 7;

struct DropCursors {
  bool loaded = false;
  HCURSOR accept = nullptr, refuse = nullptr;
};
DropCursors& Cursors() {
  static DropCursors cursors;
  return cursors;
}

// The control's rectangle relative to the dialog's window rectangle.
bool ControlRect(HWND dialog, int id, const RECT& window, RECT* out) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return false;
  // GetWindowRect answers in screen coordinates; the shift makes them relative to the window's
  // outer corner, caption and frame included.
  GetWindowRect(control, out);
  OffsetRect(out, -window.left, -window.top);
  return true;
}

void Place(HWND dialog, int id, int x, int y, int width, int height) {
  // A control the dialog lacks is skipped, so optional buttons need no test by the caller.
  if (HWND control = GetDlgItem(dialog, id))
    MoveWindow(control, x, y, width, height, FALSE);
}

}  // namespace

void LayoutListDialogHeight(HWND dialog, int listHeight, int flag) {
  RECT window{};
  if (!dialog || !GetWindowRect(dialog, &window)) return;
  const int cxDlgFrame = GetSystemMetrics(SM_CXDLGFRAME), cyDlgFrame = GetSystemMetrics(SM_CYDLGFRAME);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  const int cyFrame = GetSystemMetrics(SM_CYFRAME), cxFrame = GetSystemMetrics(SM_CXFRAME);
  RECT list{}, help{}, ok{};
  // List, help and OK are all required. If one is missing, the function leaves before anything has
  // moved.
  if (!ControlRect(dialog, kList, window, &list) || !ControlRect(dialog, kHelp, window, &help) ||
      !ControlRect(dialog, IDOK, window, &ok))
    return;
  const int width = window.right - window.left + 2 * (2 * cyFrame - cyDlgFrame);
  // The box grows by the difference in list height plus a frame allowance. With a 400 high window,
  // a list going from 200 to 260, cxFrame 4 and cxDlgFrame 3, this gives 400 + 10 + 60 = 470.
  int height = window.bottom - window.top + 2 * (2 * cxFrame - cxDlgFrame) + (listHeight - (list.bottom - list.top));
  // MoveWindow wants client coordinates for a child, while list.top counts from the window's outer
  // edge, hence the caption and frame deduction.
  Place(dialog, kList, list.left, list.top - caption - 4 * cyFrame, list.right - list.left, listHeight);
  const int buttonHeight = help.bottom - help.top;
  // Continuing from 470 with cyFrame 4, cyDlgFrame 3, buttons 24 and caption 20, y is 410. With
  // the flag the height becomes 497 and y 434, which leaves 410 for control 1810; without it y is
  // 407.
  int y = height - 4 * cyFrame - buttonHeight - caption;
  if (flag) {
    height += buttonHeight + cyDlgFrame;
    y += buttonHeight;
  } else {
    y -= cyDlgFrame;
  }
  Place(dialog, kHelp, help.left, y, help.right - help.left, buttonHeight);
  const int okWidth = ok.right - ok.left, okHeight = ok.bottom - ok.top;
  Place(dialog, IDOK, ok.left, y, okWidth, okHeight);
  RECT other{};
  if (flag && ControlRect(dialog, kRemember, window, &other))
    Place(dialog, kRemember, ok.left, y - buttonHeight, other.right - other.left, other.bottom - other.top);
  // Both keep their own left edge but take the OK button's size, so the row ends up uniform.
  for (int id : {kBack, static_cast<int>(IDCANCEL)})
    if (ControlRect(dialog, id, window, &other)) Place(dialog, id, other.left, y, okWidth, okHeight);
  RECT host{};
  HWND main = MainWindow();
  // With no main window the rectangle equals the box itself, so the centring terms are 0 and the
  // box lands at the screen origin.
  if (!main || !GetClientRect(main, &host)) SetRect(&host, 0, 0, width, height);
  POINT origin{host.left, host.top};
  if (main) ClientToScreen(main, &origin);
  const int x = origin.x + (host.right - host.left - width) / 2, top = origin.y + (host.bottom - host.top - height) / 2;
  MoveWindow(dialog, x, top, width, height, FALSE);
}


void LoadDropCursors() {
  DropCursors& c = Cursors();
  if (c.loaded) return;
  // Set before loading, so a cursor that fails to load stays null and is not tried again.
  c.loaded = true;
  c.accept = LoadCursorA(Resources(), "OkCursor");
  c.refuse = LoadCursorA(Resources(), "BadCursor");
}
HCURSOR AcceptCursor() { return Cursors().accept; }
HCURSOR RefuseCursor() { return Cursors().refuse; }

}  // namespace schemora
