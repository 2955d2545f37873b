// The hover preview "ExampleWnd": a square popup over a picture cell that draws the cell's record
// enlarged through the host's graphics library, zoomed and panned by keys.
#include "common/lists/example_window.h"

#include <math.h>
#include <string.h>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/masterdata/masterdata_files.h"

namespace common::example {

HoverState& Hover() {
  static HoverState state;
  return state;
}

void HoverWorldWindow(double lowest, double highest, double zoom, int pan, double* from, double* to) {
  const double half = fabs(highest - lowest) * zoom * 0.65;
  const double centre = (lowest + highest) / 2 + half * 0.25 * pan;
  *from = centre - half;
  *to = centre + half;
}

namespace {

constexpr char kClassName[] = "ExampleWnd";
constexpr int kLastRecord = 31999;

bool Shows(int record) { return record >= 1 && record <= kLastRecord; }

bool SamePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

POINT CursorNow() {
  POINT p = {0, 0};
  GetCursorPos(&p);
  return p;
}

void ClosePopup() {
  if (Hover().popup) DestroyWindow(Hover().popup);
}

void IgnoreDatabaseError(int, const char*) {}

void ReadZoomSettings() {
  HoverState& h = Hover();
  if (h.settingsRead) return;
  double zoomDefault = 1.0;
  int32_t drawDefault = 1;
  double zoom = 1.0;
  int32_t draw = 1;
  ReadUserIniDouble(kExampleZoomSection, "Zoom", &zoom, &zoomDefault, 0.05, 100.0);
  ReadUserIniInt(kExampleZoomSection, "Draw", &draw, &drawDefault, 0, 1);
  h.zoom = h.storedZoom = zoom;
  h.drawSwitch = h.storedDraw = draw;
  h.settingsRead = true;
}

// Paints the popup: a grey frame, the sheet background, and the tracked record through the
// host's secondary drawing store, with the host's view given back afterwards.
void PaintPopup(HWND popup, HDC dc) {
  HoverState& h = Hover();
  ApplDllVezMu* host = Module().host;
  RECT client;
  GetClientRect(popup, &client);
  HBRUSH frame = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc, &client, frame);
  DeleteObject(frame);
  RECT inner = {client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
  const COLORREF sheet = host && host->drawing_settings
                             ? static_cast<COLORREF>(host->drawing_settings->backgroundColour)
                             : RGB(255, 255, 255);
  HBRUSH background = CreateSolidBrush(sheet & 0xFFFFFF);
  FillRect(dc, &inner, background);
  DeleteObject(background);
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  HostView v;
  if (!h.cell || !GetHostView(&v)) return;

  DataBaseSetErrorMapping(IgnoreDatabaseError);
  DrawingDataAdress(0);
  const DrawPoint world[2] = {*v.worldMin, *v.worldMax};
  const double lineScale = *v.lineScale;
  int32_t screen[4];
  memcpy(screen, v.screen, sizeof screen);
  const HDC hostDc = host->drawing_dc;
  if (h.record > 0 && h.prepare) h.prepare(h.record, MasterData().currentUnit);
  const int kind = MasterData().currentKind;
  *v.lineScale = kind == 4 || kind == 5 ? 0.1 : 1.0;
  v.screen[0] = inner.left;
  v.screen[1] = inner.top;
  v.screen[2] = inner.right;
  v.screen[3] = inner.bottom;

  DrawPoint lowest = {1, 1}, highest = {-1, -1};
  if (!RajzHatarKeres(&lowest, &highest, 0, 0)) lowest = highest = DrawPoint{0, 0};
  HoverWorldWindow(lowest.x, highest.x, h.zoom, h.panX, &v.worldMin->x, &v.worldMax->x);
  HoverWorldWindow(lowest.y, highest.y, h.zoom, h.panY, &v.worldMin->y, &v.worldMax->y);

  host->drawing_dc = dc;
  set_draw_maszk(1);
  ScreenON();
  ViewSet();
  if (h.record > 0 && h.draw) h.draw(h.record, h.drawSwitch, h.cell - 1);

  host->drawing_dc = hostDc;
  DataBaseSetErrorMapping(nullptr);
  *v.worldMin = world[0];
  *v.worldMax = world[1];
  memcpy(v.screen, screen, sizeof screen);
  *v.lineScale = lineScale;
  ViewSet();
  DrawingDataAdress(1);
}

void RedrawNow(HWND popup) {
  HDC dc = GetDC(popup);
  PaintPopup(popup, dc);
  ReleaseDC(popup, dc);
}

// The keys of the popup; false for a key it does not know.
bool HandleKey(HWND popup, WPARAM key) {
  HoverState& h = Hover();
  auto pan = [&](int dx, int dy) {
    h.panX += dx;
    h.panY += dy;
  };
  switch (key) {
    case VK_ESCAPE:
      DestroyWindow(popup);
      return true;
    case VK_END: case VK_HOME: case VK_DELETE: case VK_NUMPAD0: case VK_F8: case VK_F10:
      h.zoom = 1.0;
      h.drawSwitch = 1;
      h.panX = h.panY = 0;
      break;
    case Numpad(5): h.panX = h.panY = 0; break;
    case VK_INSERT: case VK_F2: case VK_F5: h.drawSwitch = h.drawSwitch ? 0 : 1; break;
    case VK_LEFT: case Numpad(4): pan(-1, 0); break;
    case VK_RIGHT: case Numpad(6): pan(1, 0); break;
    case VK_DOWN: case Numpad(2): pan(0, -1); break;
    case VK_UP: case Numpad(8): pan(0, 1); break;
    case Numpad(1): pan(-1, -1); break;
    case Numpad(3): pan(1, -1); break;
    case Numpad(7): pan(-1, 1); break;
    case Numpad(9): pan(1, 1); break;
    case VK_MULTIPLY: case VK_F7: h.zoom *= 1.25; break;
    case VK_DIVIDE: case VK_F6: h.zoom *= 0.75; break;
    default: return false;
  }
  RedrawNow(popup);
  return true;
}

LRESULT CALLBACK PopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
  HoverState& h = Hover();
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(popup, &ps);
      PaintPopup(popup, dc);
      EndPaint(popup, &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      if (!SamePoint(CursorNow(), h.start)) DestroyWindow(popup);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: {
      // The same command as choosing the cell.
      HWND owner = h.owner;
      const int cell = h.cell - 1;
      DestroyWindow(popup);
      if (owner && cell >= 0) SendMessageA(owner, WM_COMMAND, static_cast<WPARAM>(kExampleCellCommandBase + cell), 0);
      return 0;
    }
    case WM_KEYDOWN:
      if (HandleKey(popup, wParam)) return 0;
      break;
    case WM_DESTROY:
      WriteUserIniDouble(kExampleZoomSection, "Zoom", h.storedZoom, h.zoom);
      WriteUserIniInt(kExampleZoomSection, "Draw", h.storedDraw, h.drawSwitch);
      h.storedZoom = h.zoom;
      h.storedDraw = h.drawSwitch;
      h.popup = nullptr;
      h.cell = 0;
      return 0;
    default:
      break;
  }
  return DefWindowProcA(popup, message, wParam, lParam);
}

bool RegisterPopupClass() {
  return EnsureExampleClass(kClassName, CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS, PopupProc);
}

}  // namespace
}  // namespace common::example

using namespace common::example;

void TrackExampleWindowHover(HWND owner, HWND picture, int cellIndex, int recordNumber) {
  HoverState& h = Hover();
  if (!picture) {
    KillTimer(owner, kExampleHoverTimer);
    ClosePopup();
    h.cell = 0;
    h.picture = nullptr;
    h.record = 0;
    return;
  }
  const POINT now = CursorNow();
  const ApplDllVezMu* host = common::Module().host;
  const UINT delay = host && host->tooltip_delay > 0 ? static_cast<UINT>(host->tooltip_delay) : 0;
  if (h.cell == cellIndex + 1 && h.picture == picture) {
    if (SamePoint(now, h.start)) return;
    h.start = now;
    KillTimer(owner, kExampleHoverTimer);
    if (Shows(recordNumber)) SetTimer(owner, kExampleHoverTimer, delay, nullptr);
    return;
  }
  ClosePopup();
  h.start = now;
  KillTimer(owner, kExampleHoverTimer);
  h.cell = 0;
  h.picture = nullptr;
  h.record = 0;
  if (!Shows(recordNumber)) return;
  SetTimer(owner, kExampleHoverTimer, delay, nullptr);
  h.owner = owner;
  h.cell = cellIndex + 1;
  h.picture = picture;
  h.record = recordNumber;
}

void ShowExampleWindowOnTimer(HWND owner, ExampleHoverDrawCallback draw) {
  KillTimer(owner, kExampleHoverTimer);
  HoverState& h = Hover();
  if (h.cell && SamePoint(CursorNow(), h.start)) CreateExampleWindow(owner, draw);
}

void CreateExampleWindow(HWND owner, ExampleHoverDrawCallback draw) {
  HoverState& h = Hover();
  ReadZoomSettings();
  if (!RegisterPopupClass()) {
    BaseMessageBox(owner, "Dlg ERROR!!!", "Create ExampleWnd", MB_ICONSTOP);
    return;
  }
  if (h.popup || !h.picture) return;
  RECT picture;
  if (!GetWindowRect(h.picture, &picture)) return;
  h.owner = owner;
  h.panX = h.panY = 0;
  const int half = static_cast<int>((picture.right - picture.left) * 1.66);
  POINT corner = {(picture.left + picture.right) / 2 - half, (picture.top + picture.bottom) / 2 - half};
  SIZE size = {2 * half, 2 * half};
  h.draw = draw;
  MoveDialogBoxToPoint(&corner, &size);
  h.popup = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_BORDER, corner.x, corner.y, size.cx, size.cy, owner,
                            nullptr, common::Module().resources, nullptr);
  if (h.popup) ShowWindow(h.popup, SW_SHOW);
}

int GetExampleHoverTarget(HWND* picture, int* recordNumber) {
  const HoverState& h = Hover();
  if (picture) *picture = h.picture;
  if (recordNumber) *recordNumber = h.record;
  return h.record;
}

void SetExampleRecordPreparation(ExampleRecordPrepareCallback prepare) { Hover().prepare = prepare; }
