/*
 * Keeps the drag state of a splitter bar in a SizingBar that the caller supplies.
 * CreateSizeingWindow creates the window and stores the SizingBar pointer in its user data, where
 * the window procedure finds it to set and clear the dragging flag. TrackSizingSplit turns a
 * cursor position into a split and clears the same flag once the cursor leaves the accepted range.
 * The SizingBar must outlive the window, because only the window's destruction cuts the link
 * between them.
 */
#include "common/lists/sizing_bar.h"

#include <string.h>

namespace common {
namespace {

constexpr const char* kSizingClass = "ZarvoSizeingWnd";

SizingBar* BarOf(HWND window) { return reinterpret_cast<SizingBar*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

LRESULT CALLBACK SizeingWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SizingBar* bar = BarOf(window);
  switch (message) {
    case WM_LBUTTONDOWN:
      if (bar) bar->dragging = 1;
      return 0;
    case WM_MOUSEMOVE:
      // A move without the left button means the release went to another window, so the stale drag
      // ends here.
      if (bar && !(wParam & MK_LBUTTON)) bar->dragging = 0;
      return 0;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      if (bar) bar->dragging = 0;
      return 0;
    case WM_DESTROY:
      if (bar) {
        bar->window = nullptr;
        bar->dragging = 0;
      }
      // Messages that arrive after WM_DESTROY then find a null bar.
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterSizingClass(HINSTANCE instance) {
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.style = CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = SizeingWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_SIZEWE);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kSizingClass;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

void CreateSizeingWindow(HWND parent, HINSTANCE instance, SizingBar* bar) {
  // Registered once per load of the library: a class left behind by an earlier load of it
  // (with that load's window procedure) is replaced.
  static bool registered = false;
  if (!registered) {
    registered = RegisterSizingClass(instance);
    if (!registered) {
      UnregisterClassA(kSizingClass, instance);
      registered = RegisterSizingClass(instance);
    }
    if (!registered) {
      MessageBoxA(parent, "Dlg ERROR!!!", "Create SizeIngWindow", MB_ICONSTOP);
      return;
    }
  }
  HWND window = CreateWindowExA(0, kSizingClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr, instance,
                                nullptr);
  if (!window) return;
  if (bar) {
    bar->window = window;
    bar->dragging = 0;
  }
  // Messages sent during CreateWindowExA come before this line and see null user data, hence the
  // null checks in the window procedure.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bar));
  ShowWindow(window, SW_SHOW);
}

int TrackSizingSplit(int cursorX, int paneLeft, int panesWidth, int* dragging) {
  if (panesWidth <= 0) {  // nothing to share: the drag ends
    if (dragging) *dragging = 0;
    return 10000;
  }
  // The 64-bit product matters: 30000 pixels times 100000 exceeds an int. With paneLeft 100 and
  // panesWidth 500, cursorX 350 gives 50000.
  const long long split = static_cast<long long>(cursorX - paneLeft) * 100000 / panesWidth;
  if (split < 9000 || split > 91000) {
    if (dragging) *dragging = 0;
    return split < 9000 ? 10000 : 90000;
  }
  if (split < 10000) return 10000;
  if (split > 90000) return 90000;
  return static_cast<int>(split);
}

}  // namespace common
