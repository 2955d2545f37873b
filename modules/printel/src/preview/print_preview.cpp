// The print preview of the one-page settings dialog.
#include "preview/print_preview.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "preview/print_toolbar.h"
#include "records/appl_dll_vez_mu.h"
#include "settings/print_dialog_state.h"

namespace printel {

namespace {

// Shows the page in a child window that borrows the host's drawing state: on WM_CREATE the window
// puts its own handle, DC and rectangles into the host record, and on WM_DESTROY the loan ends.
// RedrawPrintPreview sets the view and the colours and lets the host draw, with DrawPaperFrame as
// the hook that adds the paper's outline. The hook also stores the outline's corners in pixels,
// and the mouse code tests the pointer against them, so grabbing follows the last drawing. A drag
// changes Working(), then the dialog's fields, then the picture.
constexpr char kExampleClass[] = "Example";
constexpr int32_t kPreviewFlag = 0x100;     // host flags +8890 while the preview lives
constexpr int32_t kExampleFlag = 0x4;       // host flags +8890 while the preview window exists
constexpr COLORREF kFrameColour = RGB(255, 128, 64);
constexpr int kFrameWidth = 5;
constexpr int kZone = 2;  // pixels around a frame edge that grab it

ApplDllVezMu* Host() { return common::Module().host; }
// Null without a host or without its drawing settings, so callers test the result before they use
// it.
DrawingSettingsBlock* Settings() { return Host() ? Host()->drawing_settings : nullptr; }

// What the preview window took from the host when it was made, given back when it goes.
struct ExampleLoan {
  // The host holds a pointer to a window handle, not the handle itself, so the handle needs an
  // address that outlives one call of the window procedure; the static in Lent() gives it one.
  HWND handle = nullptr;  // the host's drawing-window slot points here while the window lives
  HWND* drawingWindow = nullptr;
  HDC dc = nullptr;
  RECT windowRect{}, viewRect{};
};
ExampleLoan& Lent() {
  static ExampleLoan loan;
  return loan;
}

// A drawing scale of zero or less counts as 1, so the conversions between paper and drawing get a
// positive scale.
FrameGeometry Geometry() {
  FrameGeometry g;
  g.paperWidth = PrintDialog().paperWidth;
  g.paperHeight = PrintDialog().paperHeight;
  if (const DrawingSizeBlock* z = Host() ? Host()->drawing_size : nullptr) {
    g.drawingScale = z->drawingScale > 0 ? z->drawingScale : 1;
    g.originX = z->originX;
    g.originY = z->originY;
  }
  return g;
}

// The paper's corners 0,0 and paperWidth,paperHeight go through the working offsets and scales
// into drawing units. Nothing is cached, so a changed value shows in the next redraw.
DrawingView PaperFrame() {
  const FrameGeometry g = Geometry();
  DrawingView frame;
  PaperToDrawingPoint(Working(), g.drawingScale, g.originX, g.originY, 0, 0, &frame.xmin, &frame.ymin);
  PaperToDrawingPoint(Working(), g.drawingScale, g.originX, g.originY, g.paperWidth, g.paperHeight, &frame.xmax,
                      &frame.ymax);
  return frame;
}

// The host's client and window rectangles follow the preview window.
void FollowWindow(HWND window) {
  ApplDllVezMu* host = Host();
  if (!host) return;
  RECT client{};
  GetClientRect(window, &client);
  // The host's rectangle is one pixel larger each way than the one in the settings: a client area
  // of 400 by 300 gives 0,0,401,301 here and 0,0,400,300 below.
  host->view_rect = RECT{0, 0, client.right + 1, client.bottom + 1};
  GetWindowRect(window, &host->window_rect);
  if (DrawingSettingsBlock* s = Settings()) {
    s->viewRect[0] = 0;
    s->viewRect[1] = 0;
    s->viewRect[2] = client.right;
    s->viewRect[3] = client.bottom;
  }
  SetCursorRect(0);
}

void PointerPosition(int x, int y, double* dx, double* dy) {
  const POINT at{x, y};
  PointFromSreenToUser(&at, dx, dy);
}

// The grab point of the running drag, in drawing units.
struct DragStart {
  double x = 0, y = 0;
};
DragStart& Grabbed() {
  static DragStart start;
  return start;
}

// Drawing y grows upwards and window y downwards, so high y with low x is the top left corner and
// takes the NWSE arrow.
LPCSTR CursorOf(int zone) {
  switch (zone) {
    case kGrabHighYLowX:
    case kGrabLowYHighX: return IDC_SIZENWSE;
    case kGrabHighYHighX:
    case kGrabLowYLowX: return IDC_SIZENESW;
    case kGrabHighY:
    case kGrabLowY: return IDC_SIZENS;
    case kGrabHighX:
    case kGrabLowX: return IDC_SIZEWE;
    case kGrabWhole: return IDC_SIZEALL;
    default: return IDC_ARROW;
  }
}

void MouseTrack(HWND window, UINT message, int x, int y) {
  PrintDialogData& d = PrintDialog();
  switch (message) {
    case WM_MOUSEMOVE:
      // A range test and not a test for nonzero: the toolbar code puts 100 into dragState while it
      // refills the fields, and that is no drag.
      if (d.dragState >= kGrabHighYLowX && d.dragState <= kGrabWhole) {
        DragPaperFrame(0, x, y);
      } else {
        SetCursor(LoadCursorA(nullptr, CursorOf(FrameZone(d.frameCorners, x, y))));
      }
      return;
    case WM_LBUTTONDOWN:
      d.dragState = FrameZone(d.frameCorners, x, y);
      if (d.dragState) {
        // With the capture the moves and the button release still arrive when the pointer leaves
        // the window during the drag.
        SetCapture(window);
        DragPaperFrame(1, x, y);
      }
      return;
    case WM_LBUTTONUP:
      // A drag that DragPaperFrame broke off has already set the state to 0 and released the
      // capture, so nothing is released here a second time.
      if (d.dragState) ReleaseCapture();
      d.dragState = 0;
      RedrawPrintPreview(0);
      return;
    default: return;
  }
}

}  // namespace

// The corners may come in either order, as min and max sort them first. With corners 100,200 and
// 300,50 the pointer 101,49 is within 2 pixels of left and top and gives kGrabHighYLowX, 200,51
// gives kGrabHighY, 200,120 gives kGrabWhole and 305,120 gives kGrabNone. The order of the tests
// matters: a corner also satisfies both of its edges, and points just inside an edge also lie
// within the frame.
int FrameZone(const POINT corners[2], int x, int y) {
  const int left = std::min(corners[0].x, corners[1].x), right = std::max(corners[0].x, corners[1].x);
  const int top = std::min(corners[0].y, corners[1].y), bottom = std::max(corners[0].y, corners[1].y);
  const auto near = [](int a, int b) { return abs(a - b) <= kZone; };
  const bool inX = x >= left - kZone && x <= right + kZone, inY = y >= top - kZone && y <= bottom + kZone;
  // Corners first, then the edges, then the inside.
  if (near(x, left) && near(y, top)) return kGrabHighYLowX;
  if (near(x, right) && near(y, top)) return kGrabHighYHighX;
  if (near(x, right) && near(y, bottom)) return kGrabLowYHighX;
  if (near(x, left) && near(y, bottom)) return kGrabLowYLowX;
  if (near(y, top) && inX) return kGrabHighY;
  if (near(x, right) && inY) return kGrabHighX;
  if (near(y, bottom) && inX) return kGrabLowY;
  if (near(x, left) && inY) return kGrabLowX;
  if (x > left && x < right && y > top && y < bottom) return kGrabWhole;
  return kGrabNone;
}

void DragPaperFrame(int start, int x, int y) {
  PrintDialogData& d = PrintDialog();
  double px = 0, py = 0;
  PointerPosition(x, y, &px, &py);
  if (start) {
    // The moves that follow are reckoned from these kept values and the grab point, not from the
    // move before, so rounding does not add up along the drag.
    d.dragStart = Working();
    Grabbed() = DragStart{px, py};
    return;
  }
  const int grab = d.dragState;
  const bool ok = DragFrame(Working(), d.dragStart, grab, Geometry(), d.set.xyRate != 0, px, py, Grabbed().x,
                            Grabbed().y);
  // Moving the whole frame refreshes only the offset fields. The fields are written while
  // dragState is still set, because the edit handlers keep still on that state.
  ShowPrintScaleFields(grab == kGrabWhole);
  // A refused move ends the drag at once; later moves then only change the cursor until the button
  // is pressed again.
  if (!ok) {
    d.dragState = 0;
    ReleaseCapture();
  }
  RedrawPrintPreview(0);
}

// The aspect is the window's width over its height, 600 by 400 giving 1.5. Without a window, or
// with one of no height, it stays 1, which also avoids a division by zero.
DrawingView PreviewFitView() {
  DrawingView extents;
  if (const DrawingSizeBlock* z = Host() ? Host()->drawing_size : nullptr)
    extents = DrawingView{z->originX, z->originY, z->originX + z->sheetWidth, z->originY + z->sheetHeight};
  double aspect = 1;
  if (HWND example = PrintDialog().example) {
    RECT client{};
    GetClientRect(example, &client);
    if (client.bottom > 0) aspect = static_cast<double>(client.right) / client.bottom;
  }
  return FitPreviewView(extents, PaperFrame(), aspect);
}

void RedrawPrintPreview(int paint) {
  (void)paint;
  PrintDialogData& d = PrintDialog();
  DrawingSettingsBlock* s = Settings();
  ApplDllVezMu* host = Host();
  // Calls that come before the window exists or after it is gone end here.
  if (!d.example || !s || !host) return;
  FollowWindow(d.example);
  if (d.newViewDue) {
    // The saved view goes before the start view, and with neither switch set the view is fitted.
    // It is chosen once for each request; later redraws keep shownView, so a drag or zoom does not
    // jump back.
    d.shownView = d.set.oldSize ? d.set.view : d.set.workSize ? d.startView : PreviewFitView();
    d.newViewDue = false;
  }
  s->viewWindowMin = DrawPoint{d.shownView.xmin, d.shownView.ymin};
  s->viewWindowMax = DrawPoint{d.shownView.xmax, d.shownView.ymax};
  ViewSet();
  // The host's colours come back before each redraw and the switches are applied on top, so
  // turning black texts off or fill on restores what an earlier redraw had overwritten.
  if (d.loan) d.loan->GiveBackColours();
  if (Working().blackText) {
    memset(s->colourTable, 0, sizeof s->colourTable);
    s->displayColours[1] = 0;
    s->displayColours[5] = RGB(255, 255, 255);
  }
  if (!host->fill_switch) s->displayColours[2] = 0;
  host->redraw_hook = DrawPaperFrame;
  if (d.loan) d.loan->MarkScreenLent();
  WindowRedrawExt();
}

// Works in drawing units through the host's line calls, so it needs the view that
// RedrawPrintPreview has set.
void DrawPaperFrame(HDC dc) {
  (void)dc;
  const DrawingView frame = PaperFrame();
  // The first corner is repeated as the fifth point, which closes the outline.
  const DrawPoint corners[5] = {{frame.xmin, frame.ymin}, {frame.xmax, frame.ymin}, {frame.xmax, frame.ymax},
                                {frame.xmin, frame.ymax}, {frame.xmin, frame.ymin}};
  const LineStyleData style = {0, static_cast<int32_t>(kFrameColour), kFrameWidth};
  SetLine(&style, 5, corners);
  set_draw_maszk(1);
  LineDraw(0);
  // FrameZone needs the corners in window pixels, and these change with the view as well as with
  // the paper, so they are stored anew with each drawing.
  PointFromUserToSreen(frame.xmin, frame.ymin, &PrintDialog().frameCorners[0]);
  PointFromUserToSreen(frame.xmax, frame.ymax, &PrintDialog().frameCorners[1]);
}

bool RegisterPreviewClass(HWND dialog, const char* name, WNDPROC proc, const char* what) {
  WNDCLASSA kind{};
  kind.lpfnWndProc = proc;
  kind.hInstance = common::Module().instance;
  kind.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  kind.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  kind.lpszClassName = name;
  if (RegisterClassA(&kind)) return true;
  // A class left by an earlier load of this library names a procedure that is gone.
  UnregisterClassA(name, kind.hInstance);
  if (RegisterClassA(&kind)) return true;
  BaseMessageBox(dialog, what, "Dlg ERROR!!!", MB_OK);
  return false;
}

void ShowPrintScaleFields(bool offsetsOnly) {
  HWND dialog = PrintDialog().dialog;
  if (!dialog) return;
  const OnePrintValues& v = Working();
  char text[32];
  snprintf(text, sizeof text, "%dmm", v.paperX);
  SetDlgItemTextA(dialog, 32007, text);
  snprintf(text, sizeof text, "%dmm", v.paperY);
  SetDlgItemTextA(dialog, 32008, text);
  if (offsetsOnly) return;
  snprintf(text, sizeof text, "%9.6f", v.rateX);
  SetDlgItemTextA(dialog, 29036, text);
  snprintf(text, sizeof text, "%9.6f", v.rateY);
  SetDlgItemTextA(dialog, 29039, text);
}

bool CreatePrintPreviewWindows(HWND dialog) {
  ApplDllVezMu* host = Host();
  if (!host) return false;
  ClearGrafikAreaTools();
  host->host_flags |= kPreviewFlag;
  if (!RegisterPreviewClass(dialog, kExampleClass, ExampleWndProc, "Create ExampleWindow")) return false;
  const HINSTANCE instance = common::Module().instance;
  HWND frame = GetDlgItem(dialog, kPreviewFrame);
  RECT area{};
  GetClientRect(frame, &area);
  // Child windows are placed in the dialog's client coordinates, while GetClientRect gave the
  // frame's own, which start at 0,0.
  MapWindowPoints(frame, dialog, reinterpret_cast<POINT*>(&area), 2);
  // The toolbar strip takes the area's bottom.
  HWND example = CreateWindowExA(0, kExampleClass, "", WS_CHILD | WS_VISIBLE, area.left, area.top,
                                 area.right - area.left, area.bottom - area.top - kToolbarHeight, dialog, nullptr,
                                 instance, nullptr);
  if (!example) {
    BaseMessageBox(dialog, "Create ExampleWindow", "Dlg ERROR!!!", MB_OK);
    UnregisterClassA(kExampleClass, instance);
    return false;
  }
  // WM_CREATE has already run inside CreateWindowExA, so d.example and the host's loan are in
  // place from here on.
  host->redraw_hook = DrawPaperFrame;
  CreatePrintToolbarWindow(dialog, area);
  return true;
}

// DestroyWindow runs WM_DESTROY before it returns, which ends the loan. The class goes last, since
// Windows refuses to unregister a class that still has a window.
void DestroyExampleWindow() {
  DestroyPrintToolbarWindow();
  PrintDialogData& d = PrintDialog();
  if (d.example) DestroyWindow(d.example);
  d.example = nullptr;
  UnregisterClassA(kExampleClass, common::Module().instance);
}

LRESULT CALLBACK ExampleWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ApplDllVezMu* host = Host();
  PrintDialogData& d = PrintDialog();
  ExampleLoan& lent = Lent();
  // The cast to short keeps the sign: a captured pointer five pixels left of the window comes as
  // 65531 and must be read as -5.
  const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_CREATE:
      if (!host) return 0;
      host->host_flags |= kExampleFlag;
      lent.handle = window;
      lent.drawingWindow = host->command_window;
      lent.dc = host->drawing_dc;
      lent.windowRect = host->window_rect;
      lent.viewRect = host->view_rect;
      host->command_window = &lent.handle;
      host->drawing_dc = GetDC(window);
      d.example = window;
      FollowWindow(window);
      return 0;
    case WM_DESTROY:
      if (!host) return 0;
      host->host_flags &= ~kExampleFlag;
      // The DC is released while the host record still holds it; the next lines put the host's own
      // DC in its place.
      if (host->drawing_dc) ReleaseDC(window, host->drawing_dc);
      host->command_window = lent.drawingWindow;
      host->drawing_dc = lent.dc;
      host->window_rect = host->window_rect_copy;
      host->view_rect = host->view_rect_copy;
      SetCursorRect(host->cursor_rect_value);
      lent = ExampleLoan();
      if (d.example == window) d.example = nullptr;
      return 0;
    case WM_MOVE:
    case WM_SIZE:
      FollowWindow(window);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The empty paint pair only validates the window, without which Windows would send WM_PAINT
      // again and again. The drawing itself goes through the host's DC.
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      RedrawPrintPreview(1);
      return 0;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return host ? SendMessageA(host->main_window, message, wParam, lParam) : 0;
    case WM_MOUSEWHEEL:
    case WM_MBUTTONDOWN:
      if (host && host->input_mode_flag) return SendMessageA(host->main_window, message, wParam, lParam);
      return 0;
    case WM_MBUTTONUP:
      if (host && !host->input_mode_flag && d.set.setMod == 1) {
        // The view is set directly in the next line, and a view still due would replace it during
        // the redraw.
        d.newViewDue = false;
        d.shownView = PreviewFitView();
        RedrawPrintPreview(0);
      }
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      // Shift or the space bar held during a move lends the mouse to the host for that move, even
      // in frame mode. GetKeyState is negative while the key is down.
      if (d.set.setMod == 0 || (message == WM_MOUSEMOVE && (wParam & MK_SHIFT || GetKeyState(VK_SPACE) < 0))) {
        // The host zooms and pans; the view it leaves is the preview's.
        if (host) SendMessageA(host->main_window, message, wParam, lParam);
        // Without this copy the next redraw would put the old shownView back over the host's zoom
        // or pan.
        if (const DrawingSettingsBlock* s = Settings())
          d.shownView = DrawingView{s->viewWindowMin.x, s->viewWindowMin.y, s->viewWindowMax.x, s->viewWindowMax.y};
        return 0;
      }
      MouseTrack(window, message, x, y);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace printel
