// The embedded example "BoxExample": a child window over a placeholder control of a dialog into
// which the host's view is redirected while the dialog lives, so that the host's own drawing,
// zooming and panning act inside the dialog. Everything it takes over it gives back.
#include <math.h>
#include <string.h>

#include <vector>

#include "common/base/module_state.h"
#include "common/lists/example_window.h"

namespace common::example {

BoxExampleState& BoxExample() {
  static BoxExampleState state;
  return state;
}

namespace {

constexpr char kClassName[] = "BoxExample";
constexpr int32_t kHostBit2 = 0x2;
constexpr int32_t kHostExampleBit = 0x100;
constexpr double kOpenLimit = 32000.0;

// Commands of the example view.
constexpr int kViewUp = 29250;
constexpr int kViewDown = 29256;
constexpr int kViewLeft = 29252;
constexpr int kViewRight = 29254;
constexpr int kZoomOut = 29004;
constexpr int kZoomIn = 29005;

void Fit() {
  BoxExampleState& b = BoxExample();
  if (b.fit) b.fit();
}

void Redraw() { RedrawBoxExample(0); }

// The host's view rectangles: the client and window rectangles of the example window.
void ViewRectanglesFromWindow(HWND window) {
  ApplDllVezMu* host = Module().host;
  HostView v;
  if (!host || !GetHostView(&v)) return;
  RECT client, frame;
  GetClientRect(window, &client);
  GetWindowRect(window, &frame);
  memcpy(&host->view_rect, &client, sizeof client);
  memcpy(&host->window_rect, &frame, sizeof frame);
  v.screen[0] = client.left;
  v.screen[1] = client.top;
  v.screen[2] = client.right;
  v.screen[3] = client.bottom;
}

// What the host gives up while the example holds its view; saved at creation.
void SaveHostState() {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = Module().host;
  HostView v;
  if (!host || !GetHostView(&v)) return;
  b.hadBit2 = (host->host_flags & kHostBit2) != 0;
  b.savedInput[0] = host->rubber_redraw_callback;
  b.savedInput[1] = host->point_input_callback;
  b.savedViewWindow = host->command_window ? *host->command_window : nullptr;
  b.savedLimits[0] = *v.limitsMin;
  b.savedLimits[1] = *v.limitsMax;
  memcpy(b.savedSizeSwitches, v.sizeSwitches, sizeof b.savedSizeSwitches);
  memcpy(b.savedSettingsSwitches, v.settingsSwitches, sizeof b.savedSettingsSwitches);
  b.savedDc = host->drawing_dc;
}

void TakeHostView(HWND window) {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = Module().host;
  HostView v;
  if (!host || !GetHostView(&v)) return;
  host->host_flags |= kHostBit2;
  host->rubber_redraw_callback = nullptr;
  host->point_input_callback = nullptr;
  if (host->command_window) *host->command_window = window;
  *v.limitsMin = DrawPoint{-kOpenLimit, -kOpenLimit};
  *v.limitsMax = DrawPoint{kOpenLimit, kOpenLimit};
  v.sizeSwitches[0] = v.sizeSwitches[1] = 0;
  v.settingsSwitches[0] = v.settingsSwitches[1] = 1;
  if (!b.dc) b.dc = GetDC(window);
  host->drawing_dc = b.dc;
  ViewRectanglesFromWindow(window);
  b.attached = true;
}

void GiveHostViewBack() {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = Module().host;
  HostView v;
  if (!b.attached || !host || !GetHostView(&v)) return;
  if (!b.hadBit2) host->host_flags &= ~kHostBit2;
  host->rubber_redraw_callback = b.savedInput[0];
  host->point_input_callback = b.savedInput[1];
  if (host->command_window) *host->command_window = b.savedViewWindow;
  *v.limitsMin = b.savedLimits[0];
  *v.limitsMax = b.savedLimits[1];
  memcpy(v.sizeSwitches, b.savedSizeSwitches, sizeof b.savedSizeSwitches);
  memcpy(v.settingsSwitches, b.savedSettingsSwitches, sizeof b.savedSettingsSwitches);
  host->drawing_dc = b.savedDc;
  // The host keeps copies of its view rectangles.
  memcpy(&host->view_rect, &host->view_rect_copy, sizeof host->view_rect);
  memcpy(&host->window_rect, &host->window_rect_copy, sizeof host->window_rect);
  SetCursorRect(host->cursor_rect_value);
  b.attached = false;
}

// The host's world window, screen rectangle (its own view rectangle), view and pen widths.
void RestoreHostWorld() {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = Module().host;
  HostView v;
  if (!host || !GetHostView(&v)) return;
  *v.worldMin = b.savedWorld[0];
  *v.worldMax = b.savedWorld[1];
  v.screen[0] = host->view_rect.left;
  v.screen[1] = host->view_rect.top;
  v.screen[2] = host->view_rect.right;
  v.screen[3] = host->view_rect.bottom;
  ViewSet();
  RecomputePenPixels(host->drawing_settings->unitsPerPixel);
}

bool IsForwardedMouse(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: case WM_MOUSEWHEEL: case WM_NCMOUSEMOVE: case WM_NCLBUTTONUP: case kNcRightButtonUp:
      return true;
    default:
      return false;
  }
}

// The view commands of a key, in order; empty for keys the example does not know.
std::vector<int> KeyCommands(WPARAM key) {
  switch (key) {
    case VK_LEFT: case Numpad(4): return {kViewLeft};
    case VK_RIGHT: case Numpad(6): return {kViewRight};
    case VK_UP: case Numpad(8): return {kViewUp};
    case VK_DOWN: case Numpad(2): return {kViewDown};
    case Numpad(1): return {kViewDown, kViewLeft};
    case Numpad(3): return {kViewRight, kViewDown};
    case Numpad(7): return {kViewLeft, kViewUp};
    case Numpad(9): return {kViewUp, kViewRight};
    case VK_MULTIPLY: case VK_F7: return {kZoomOut};
    case VK_DIVIDE: case VK_F6: return {kZoomIn};
    default: return {};
  }
}

bool IsFitKey(WPARAM key) {
  switch (key) {
    case VK_END: case VK_HOME: case VK_DELETE: case VK_NUMPAD0: case Numpad(5): case VK_F8: case VK_F10:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK BoxExampleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = Module().host;
  switch (message) {
    case WM_CREATE:
      b.window = window;
      SaveHostState();
      TakeHostView(window);
      return 0;
    case WM_DESTROY:
      GiveHostViewBack();
      if (b.dc) ReleaseDC(window, b.dc);
      b.dc = nullptr;
      b.window = nullptr;
      return 0;
    case WM_MOVE:
    case WM_SIZE:
      if (b.attached) {
        ViewRectanglesFromWindow(window);
        HostView v;
        if (GetHostView(&v)) {
          v.viewCounters[0] += 1;
          v.viewCounters[1] += 1;
        }
        SetCursorRect(0);
      }
      return 0;
    case WM_PAINT:
      RedrawBoxExample(1);
      return 0;
    case WM_ACTIVATEAPP:
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return 0;
    case WM_LBUTTONDBLCLK:
      Fit();
      Redraw();
      return 0;
    case WM_RBUTTONUP:
      Redraw();
      return 0;
    case WM_RBUTTONDBLCLK:
      ExampleViewCommand(kZoomIn);
      Redraw();
      return 0;
    case kMiddleButtonDoubleClick:
      ExampleViewCommand(kZoomOut);
      Redraw();
      return 0;
    case WM_KEYDOWN: {
      if (IsFitKey(wParam)) {
        Fit();
      } else {
        std::vector<int> commands = KeyCommands(wParam);
        if (commands.empty()) break;
        for (int command : commands) ExampleViewCommand(command);
      }
      Redraw();
      // A held key does not pile up redraws.
      MSG pending;
      PeekMessageA(&pending, window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
      return 0;
    }
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_KEYMENU) {
        Fit();
        Redraw();
      }
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
      return 0;
    default:
      break;
  }
  if (IsForwardedMouse(message) && IsWindowEnabled(window) && host) {
    // The host's own mouse zoom and pan act on the example.
    SetFocus(window);
    HostView v;
    if (GetHostView(&v)) {
      b.view[0] = v.worldMin->x;
      b.view[1] = v.worldMin->y;
      b.view[2] = v.worldMax->x;
      b.view[3] = v.worldMax->y;
    }
    host->drawing_dc = b.dc;
    return SendMessageA(host->main_window, message, wParam, lParam);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterBoxExampleClass() {
  return EnsureExampleClass(kClassName, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS, BoxExampleProc);
}

}  // namespace
}  // namespace common::example

using namespace common::example;

void CreateBoxExampleWindow(HWND dialog, int placeholderId, BoxExampleCallback draw, BoxExampleCallback fit) {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = common::Module().host;
  HostView v;
  if (!RegisterBoxExampleClass()) {
    BaseMessageBox(dialog, "Dlg ERROR!!!", "Create ExampleWindow", MB_ICONSTOP);
    return;
  }
  if (b.window || !host || !GetHostView(&v)) return;
  b.savedWorld[0] = *v.worldMin;
  b.savedWorld[1] = *v.worldMax;
  *v.exampleActive = 0;
  b.dialog = dialog;
  b.draw = draw;
  b.fit = fit;
  if (fit) fit();
  CreateWindowExA(0, "BoxExample", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 10, 10, dialog, nullptr,
                  common::Module().resources, nullptr);
  PlaceBoxExampleOverControl(dialog, placeholderId);
  if (!(host->host_flags & 0x100)) {
    ClearGrafikAreaTools();
    host->host_flags |= 0x100;
    b.setBit100 = true;
  } else {
    b.setBit100 = false;
  }
}

void DestroyBoxExampleWindow(void) {
  BoxExampleState& b = BoxExample();
  ApplDllVezMu* host = common::Module().host;
  HostView v;
  if (b.window) DestroyWindow(b.window);
  if (!host || !GetHostView(&v)) return;
  *v.exampleActive = 1;
  RestoreHostWorld();
  if (b.setBit100) host->host_flags &= ~0x100;
  b.setBit100 = false;
  b.draw = nullptr;
  b.fit = nullptr;
  b.dialog = nullptr;
}

void RedrawBoxExample(int validate) {
  BoxExampleState& b = BoxExample();
  if (!b.window) return;
  if (validate) ValidateRect(b.window, nullptr);
  const double zero = 0.0;
  SetTranszform(0, &zero, &zero, &zero);
  FitExampleViewToSize(b.view[0], b.view[1], b.view[2], b.view[3]);
  if (b.draw) b.draw();
  else WindowRedrawExt();
}

// The example view fitted into the host's screen rectangle with the pixel aspect ratio: the axis
// with room to spare is widened on both sides so that the drawing stays centred.
void FitExampleViewToSize(double leftX, double bottomY, double rightX, double topY) {
  HostView v;
  if (!GetHostView(&v)) return;
  const int left = v.screen[0], top = v.screen[1], right = v.screen[2], bottom = v.screen[3];
  const double aspect = *v.aspect > 0 ? *v.aspect : 1.0;
  DrawPoint lo = {leftX, bottomY}, hi = {rightX, topY};
  double xPerPixel = 0;
  double yPerPixel = 0;
  // A screen rectangle of one pixel or less divides by nothing: the world window is taken as it is.
  if (right - left - 1 > 0) {
    xPerPixel = (rightX - leftX) / (right - left - 1);
    yPerPixel = xPerPixel * aspect;
  }
  const double yTop = (bottom - top) * yPerPixel + bottomY;
  if (xPerPixel > 0 && yTop > topY) {
    const double surplus = yTop - topY;
    lo.y = bottomY - surplus / 2;
    hi.y = yTop - surplus / 2;
  } else if (bottom - top - 1 > 0) {
    yPerPixel = (topY - bottomY) / (bottom - top - 1);
    xPerPixel = yPerPixel / aspect;
    const double xRight = (right - left) * xPerPixel + leftX;
    const double surplus = xRight - rightX;
    lo.x = leftX - surplus / 2;
    hi.x = xRight - surplus / 2;
  }
  *v.worldMin = lo;
  *v.worldMax = hi;
  ViewSet();
  if (xPerPixel > 0) RecomputePenPixels(xPerPixel);
}

void ExampleViewCommand(int command) {
  double* v = BoxExample().view;
  const double w = v[2] - v[0];
  const double h = v[3] - v[1];
  const double cx = (v[0] + v[2]) / 2, cy = (v[1] + v[3]) / 2;
  switch (command) {
    case kViewUp: v[1] += h / 4; v[3] += h / 4; break;
    case kViewDown: v[1] -= h / 4; v[3] -= h / 4; break;
    case kViewLeft: v[0] -= w / 4; v[2] -= w / 4; break;
    case kViewRight: v[0] += w / 4; v[2] += w / 4; break;
    case kZoomOut:
    case kZoomIn: {
      const double f = command == kZoomOut ? 1.25 : 1 / 1.25;
      v[0] = cx - w / 2 * f;
      v[2] = cx + w / 2 * f;
      v[1] = cy - h / 2 * f;
      v[3] = cy + h / 2 * f;
      break;
    }
    default: break;
  }
}

void PlaceBoxExampleOverControl(HWND dialog, int controlId) {
  BoxExampleState& b = BoxExample();
  HWND control = GetDlgItem(dialog, controlId);
  if (!b.window || !control) return;
  RECT c, d;
  GetWindowRect(control, &c);
  GetWindowRect(dialog, &d);
  const int left = c.left - d.left - 2 * GetSystemMetrics(SM_CXFRAME);
  const int top = c.top - d.top - 2 * GetSystemMetrics(SM_CYFRAME) - GetSystemMetrics(SM_CYCAPTION);
  MoveWindow(b.window, left, top, c.right - c.left, c.bottom - c.top, TRUE);
}

void DetachBoxExampleView(void) {
  GiveHostViewBack();
  RestoreHostWorld();
}

void AttachBoxExampleView(void) {
  BoxExampleState& b = BoxExample();
  if (!b.window || b.attached) return;
  TakeHostView(b.window);
  HostView v;
  if (GetHostView(&v)) {
    v.viewCounters[0] += 1;
    v.viewCounters[1] += 1;
  }
  SetCursorRect(0);
  FitExampleViewToSize(b.view[0], b.view[1], b.view[2], b.view[3]);
}
