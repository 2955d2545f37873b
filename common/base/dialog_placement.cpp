// Dialog placement next to an anchor control, over another window, at remembered places, and the
// tracking size of resizable dialogs.
#include "common/base/dialog_placement.h"

#include <drawcore.h>

namespace {

HWND& Anchor() {
  static HWND anchor = nullptr;
  return anchor;
}

// The window size that holds the dialog's client area with a dialog frame, a sizing frame and a
// caption.
bool FramedSize(HWND window, SIZE* size) {
  RECT client;
  if (!window || !GetClientRect(window, &client)) return false;
  size->cx = client.right - client.left + 2 * (GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CXFRAME));
  size->cy = client.bottom - client.top + GetSystemMetrics(SM_CYCAPTION) +
             2 * (GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYFRAME));
  return true;
}

void MoveKeptOnScreen(HWND window, POINT point, SIZE size) {
  MoveDialogBoxToPoint(&point, &size);
  MoveWindow(window, point.x, point.y, size.cx, size.cy, TRUE);
}

// Places the dialog at the point that `corner` picks from the anchor's rectangle and the size.
template <class Corner>
int PlaceByAnchor(HWND dialog, Corner corner) {
  SIZE size;
  RECT anchor;
  if (!Anchor() || !FramedSize(dialog, &size) || !GetWindowRect(Anchor(), &anchor)) return 0;
  MoveKeptOnScreen(dialog, corner(anchor, size), size);
  return 1;
}

int Sum(const int* values, int count) {
  int sum = 0;
  for (int i = 0; values && i < count; ++i) sum += values[i];
  return sum;
}

void TrackSize(HWND window, int width, int height, POINT* size) {
  if (!size) return;
  RECT current = {0, 0, 0, 0};
  if (window) GetWindowRect(window, &current);
  int currentWidth = current.right - current.left, currentHeight = current.bottom - current.top;
  size->x = width > currentWidth ? width : currentWidth;
  size->y = height > currentHeight ? height : currentHeight;
}

}  // namespace

void SetDialogAnchor(HWND control) { Anchor() = control; }
HWND GetDialogAnchor(void) { return Anchor(); }

int PlaceDialogBelowAnchor(HWND dialog) {
  return PlaceByAnchor(dialog, [](const RECT& anchor, SIZE) { return POINT{anchor.left, anchor.bottom}; });
}

int PlaceDialogRightOfAnchor(HWND dialog) {
  return PlaceByAnchor(dialog, [](const RECT& anchor, SIZE size) {
    return POINT{anchor.right, anchor.top + (anchor.bottom - anchor.top) / 2 - size.cy / 2};
  });
}

void MoveDialogBelowAnchor(HWND dialog) { PlaceDialogBelowAnchor(dialog); }

void CenterWindowOverWindow(HWND other, HWND window, BOOL repaint) {
  SIZE size;
  RECT over;
  if (!FramedSize(window, &size) || !other || !GetWindowRect(other, &over)) return;
  int x = over.left + (over.right - over.left - size.cx) / 2;
  int y = over.top + (over.bottom - over.top - size.cy) / 2;
  MoveWindow(window, x, y, size.cx, size.cy, repaint);
}

void MoveDialogToSavedPoint(HWND window, int x, int y) {
  if (x == kUnsetWindowPosition || y == kUnsetWindowPosition) return;
  RECT rect;
  if (!window || !GetWindowRect(window, &rect)) return;
  MoveKeptOnScreen(window, POINT{x, y}, SIZE{rect.right - rect.left, rect.bottom - rect.top});
}

void GetWindowTopLeft(HWND window, int* left, int* top) {
  RECT rect;
  if (!window || !GetWindowRect(window, &rect)) return;
  if (left) *left = rect.left;
  if (top) *top = rect.top;
}

void MeasureControlInDialog(HWND dialog, int controlId, int* width, int* height, int* right, int* bottom) {
  RECT frame, control;
  HWND item = GetDlgItem(dialog, controlId);
  if (!item || !GetWindowRect(dialog, &frame) || !GetWindowRect(item, &control)) return;
  if (width) *width = control.right - control.left;
  if (height) *height = control.bottom - control.top;
  if (right) *right = control.right - frame.left;
  if (bottom) *bottom = control.bottom - frame.top;
}

int PlaceDialogAtRememberedRect(HWND dialog, int x, int y, int width, int height) {
  if (!dialog || width == kUnsetWindowPosition || height == kUnsetWindowPosition) return 0;
  MoveDialogBoxToPoint_EX(dialog, x, y, width, height);
  return 1;
}

void PlaceWindowBesidePoint(HWND window, POINT point) {
  RECT rect;
  if (!window || !GetWindowRect(window, &rect)) return;
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  MONITORINFO info;
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) return;
  int x = point.x, y = point.y;
  if (x + width > info.rcMonitor.right) x = point.x - width;
  if (y + height > info.rcMonitor.bottom) y = point.y - height;
  MoveWindow(window, x, y, width, height, TRUE);
}

void GetDialogMinTrackSize(HWND window, const int* firstValues, int firstCount, const int* secondValues,
                           int secondCount, POINT* size) {
  TrackSize(window, Sum(firstValues, firstCount), Sum(secondValues, secondCount), size);
}

void GetMinTrackSizeFromRect(HWND window, int left, int top, int right, int bottom, POINT* size) {
  TrackSize(window, right - left, bottom - top, size);
}
