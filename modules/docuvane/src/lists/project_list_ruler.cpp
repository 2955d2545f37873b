// The column ruler "TabSetWindow" (see project_list_ruler.h).
#include "lists/project_list_ruler.h"

#include "lists/project_list_settings.h"

namespace docuvane {
namespace {

// Paints the column ruler and turns a mouse drag into a new tab stop. One shared state holds the
// dialog's callbacks and the drag in progress; unit, stops and mode are asked of the callbacks
// anew for each message. Button down picks a stop, moves change only the position kept here, and
// button up hands the result to the dialog, which owns the stops.
struct RulerState {
  RulerHost host{};
  bool registered = false;
  int dragged = -1;  // the stop being dragged, -1 none
  int dragStop = 0;
};
RulerState& Ruler() {
  static RulerState state;
  return state;
}

int Pixels(int units, int unit) { return units * unit / 4; }

void PaintRuler(HWND window) {
  RulerState& r = Ruler();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT area;
  GetClientRect(window, &area);
  const bool tabs = r.host.tabs && r.host.tabs();
  HBRUSH back = CreateSolidBrush(tabs ? RGB(255, 255, 255) : RGB(210, 208, 200));
  FillRect(dc, &area, back);
  DeleteObject(back);
  const int unit = r.host.unit ? r.host.unit() : 6;
  HPEN tick = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(dc, tick);
  for (int units = 0, n = 0; Pixels(units, unit) < area.right; units += 10, ++n) {
    const int x = Pixels(units, unit);
    MoveToEx(dc, x, area.bottom - 1, nullptr);
    LineTo(dc, x, area.bottom - 1 - (n % 5 == 0 ? (area.bottom * 2) / 3 : area.bottom / 3));
  }
  SelectObject(dc, old);
  DeleteObject(tick);
  HBRUSH marker = CreateSolidBrush(tabs ? RGB(0, 0, 160) : RGB(128, 128, 128));
  const int32_t* stops = r.host.stops ? r.host.stops() : nullptr;
  for (int k = 0; stops && k < kTabStops; ++k) {
    // The dragged stop is drawn from the state, because the dialog's stops keep the old value
    // until the button is released.
    const int x = Pixels(r.dragged == k ? r.dragStop : stops[k], unit);
    RECT m{x - 2, 0, x + 3, area.bottom / 2};
    FillRect(dc, &m, marker);
  }
  DeleteObject(marker);
  EndPaint(window, &ps);
}

LRESULT CALLBACK RulerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RulerState& r = Ruler();
  const int unit = r.host.unit ? r.host.unit() : 6;
  // Signed, because under mouse capture x goes negative left of the window; DraggedStop then holds
  // the stop at its lower limit.
  const int x = static_cast<short>(LOWORD(lParam));
  switch (message) {
    case WM_PAINT:
      PaintRuler(window);
      return 0;
    case WM_LBUTTONDOWN: {
      if (!r.host.dragAllowed || !r.host.dragAllowed() || !r.host.tabs || !r.host.tabs()) {
        if (r.host.switchToLayoutPage) r.host.switchToLayoutPage();
        return 0;
      }
      const int32_t* stops = r.host.stops();
      r.dragged = PickedStop(x, unit, stops);
      r.dragStop = stops[r.dragged];
      SetCapture(window);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (r.dragged >= 0) {
        const int32_t* stops = r.host.stops();
        bool held = false;
        const int next = DraggedStop(x, unit, r.dragged ? stops[r.dragged - 1] : 0, &held);
        // Beeps on arriving at the limit; further moves against it leave the position unchanged
        // and are silent.
        if (held && next != r.dragStop) MessageBeep(MB_OK);
        r.dragStop = next;
        InvalidateRect(window, nullptr, TRUE);
      }
      return 0;
    case WM_LBUTTONUP:
      if (r.dragged >= 0) {
        // Both values are copied and the drag ended before the callback, so a repaint it causes
        // already uses the dialog's stops.
        const int index = r.dragged, stop = r.dragStop;
        r.dragged = -1;
        ReleaseCapture();
        if (r.host.stopMoved) r.host.stopMoved(index, stop);
        InvalidateRect(window, nullptr, TRUE);
      }
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// At unit 6, x 100 gives (400 + 3) / 6 = 67 units, snapped to 65. After a previous stop at 55 that
// stands; after one at 65 it becomes 70 and held is set.
int DraggedStop(int x, int unit, int previousStop, bool* held) {
  const int units = unit > 0 ? (x * 4 + unit / 2) / unit : 0;
  int snapped = (units + 2) / 5 * 5;
  if (held) *held = false;
  if (snapped < previousStop + 5) {
    snapped = previousStop + 5;
    if (held) *held = true;
  }
  return snapped;
}

// Stops 20 and 55 at unit 6 lie at pixels 30 and 82, so their middle is 56: x 55 picks stop 0, x
// 56 the next. Right of the last middle the last stop is picked, so the result is a valid index
// for any x.
int PickedStop(int x, int unit, const int32_t* stops) {
  for (int k = 0; k < kTabStops - 1; ++k) {
    const int middle = Pixels(stops[k], unit) + (Pixels(stops[k + 1], unit) - Pixels(stops[k], unit)) / 2;
    if (x < middle) return k;
  }
  return kTabStops - 1;
}

bool RegisterRulerClass(HINSTANCE instance, const RulerHost& host) {
  RulerState& r = Ruler();
  // The callbacks are replaced even when the class is already registered.
  r.host = host;
  if (r.registered) return true;
  WNDCLASSA c{};
  c.lpfnWndProc = RulerProc;
  c.hInstance = instance;
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  c.lpszClassName = kRulerClass;
  for (int attempt = 0; attempt < 2 && !r.registered; ++attempt) r.registered = RegisterClassA(&c) != 0;
  return r.registered;
}

void UnregisterRulerClass(HINSTANCE instance) {
  RulerState& r = Ruler();
  if (r.registered) UnregisterClassA(kRulerClass, instance);
  r.registered = false;
  r.dragged = -1;
}

}  // namespace docuvane
