// The JPEG picture viewer (see jpeg_viewer.h).
#include "libs/masterdialogs/jpeg_viewer.h"

#include <string.h>

#include <drawcore.h>
#include <gdiplus_flat.h>

namespace datora {

namespace {

JpegViewerState& V() { return JpegViewer(); }

// Loads the picture to learn its size and, with a device context, draws it unscaled inside the
// window's border. The file is read again for every paint.
void LoadAndDraw(HDC dc) {
  JpegViewerState& v = V();
  GpImage* image = nullptr;
  const GpStatus status = GdipLoadImageFromFile(v.path, &image);
  UINT width = 0, height = 0;
  if (status == GP_OK && image) {
    GdipGetImageWidth(image, &width);
    GdipGetImageHeight(image, &height);
  }
  v.width = static_cast<int32_t>(width);
  v.height = static_cast<int32_t>(height);
  v.measure = 0;
  if (!image) return;
  if (dc) {
    GpGraphics* graphics = nullptr;
    if (GdipCreateFromHDC(dc, &graphics) == GP_OK && graphics) {
      GdipDrawImageRectI(graphics, image, GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER), v.width,
                         v.height);
      GdipDeleteGraphics(graphics);
    }
  }
  GdipDisposeImage(image);
}

void SizeToPicture(HWND dialog) {
  JpegViewerState& v = V();
  if (v.measure) LoadAndDraw(nullptr);
  const int border = GetSystemMetrics(SM_CXBORDER);
  const int borderY = GetSystemMetrics(SM_CYBORDER);
  RECT window = {}, button = {};
  GetWindowRect(dialog, &window);
  HWND ok = GetDlgItem(dialog, IDOK);
  if (ok) GetWindowRect(ok, &button);
  const int buttonWidth = button.right - button.left;
  const int buttonHeight = button.bottom - button.top;
  const SIZE size = JpegViewerWindowSize(v.width, v.height, buttonHeight);
  POINT at = {window.left, window.top};
  MoveDialogBoxToPoint(&at, &size);
  MoveWindow(dialog, at.x, at.y, size.cx, size.cy, TRUE);
  if (ok) MoveWindow(ok, v.width + border - buttonWidth, v.height + 3 * borderY, buttonWidth, buttonHeight, TRUE);
}

INT_PTR CALLBACK PictureDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      if (V().caption[0]) SetWindowTextA(dialog, V().caption);
      V().measure = 1;
      // The window takes the picture's size once it is set up, whenever the first WM_SIZE came.
      SizeToPicture(dialog);
      return 1;
    case WM_SIZE: SizeToPicture(dialog); return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      LoadAndDraw(dc);
      EndPaint(dialog, &paint);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return 0;
    default: return 0;
  }
}

}  // namespace

JpegViewerState& JpegViewer() {
  static JpegViewerState state;
  return state;
}

SIZE JpegViewerWindowSize(int pictureWidth, int pictureHeight, int buttonHeight) {
  const int border = GetSystemMetrics(SM_CXBORDER), borderY = GetSystemMetrics(SM_CYBORDER);
  const int frame = GetSystemMetrics(SM_CXDLGFRAME), frameY = GetSystemMetrics(SM_CYDLGFRAME);
  const int sizing = GetSystemMetrics(SM_CXFRAME), sizingY = GetSystemMetrics(SM_CYFRAME);
  SIZE size;
  size.cx = pictureWidth + 2 * (border + frame) + 2 * (sizing + border);
  size.cy = pictureHeight + buttonHeight + GetSystemMetrics(SM_CYCAPTION) + 2 * frameY + 6 * borderY + 2 * sizingY;
  return size;
}

int ShowJpegPicture(HINSTANCE resources, HWND owner, const char* path, const char* caption) {
  if (!path || strlen(path) > kViewerTextChars || (caption && strlen(caption) > kViewerTextChars)) return 0;
  JpegViewerState& v = V();
  GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
  v.token = 0;
  GdiplusStartup(&v.token, &input, nullptr);
  // The texts are in the code page of the system (the ANSI code page): the path becomes its
  // Unicode form, so that a folder with accented letters is found.
  memset(v.path, 0, sizeof v.path);
  if (path[0] && MultiByteToWideChar(CP_ACP, 0, path, -1, v.path, kViewerTextChars + 1) == 0) memset(v.path, 0, sizeof v.path);
  memset(v.caption, 0, sizeof v.caption);
  if (caption) memcpy(v.caption, caption, strlen(caption));
  DialogBoxParamA(resources, "PictureJPEGBox", owner, PictureDlgProc, 0);
  GdiplusShutdown(v.token);
  v.token = 0;
  return 1;
}

}  // namespace datora
