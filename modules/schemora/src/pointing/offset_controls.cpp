// The shared text placement controls (see offset_controls.h).
#include "pointing/offset_controls.h"

#include <commctrl.h>

namespace schemora {

namespace {

// Paints the nine alignment buttons and their cross directly on the child controls, creates the
// two offset trackbars along the bottom and right edge of the preview, and converts between slider
// positions and offsets. No state is kept here: the sliders hold the position, and the caller
// supplies the same limit for both directions of the conversion. The trackbars must have been
// created before SetOffsetTrackbars can move them.
constexpr int kTrackbarThickness = 20;

int Clamp(int v) { return v < 0 ? 0 : (v > kOffsetTrackbarSteps ? kOffsetTrackbarSteps : v); }

void PaintButton(HWND dialog, int id, bool chosen) {
  HWND button = GetDlgItem(dialog, id);
  if (!button) return;
  HDC dc = GetDC(button);
  if (!dc) return;
  RECT area{0, 0, 0, 0};
  GetClientRect(button, &area);
  // Stock brushes belong to the system, so they are not deleted after use.
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(chosen ? BLACK_BRUSH : WHITE_BRUSH)));
  FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(button, dc);
}

}  // namespace

void DrawAlignmentPicker(HWND dialog, int alignment) {
  for (int i = 0; i < 9; ++i) PaintButton(dialog, kAlignmentFirstButton + i, i == alignment);
  HWND cross = GetDlgItem(dialog, kAlignmentCross);
  if (!cross) return;
  HDC dc = GetDC(cross);
  if (!dc) return;
  RECT area{0, 0, 0, 0};
  GetClientRect(cross, &area);
  const int mx = (area.left + area.right) / 2, my = (area.top + area.bottom) / 2;
  MoveToEx(dc, area.left, my, nullptr);
  LineTo(dc, area.right, my);
  MoveToEx(dc, mx, area.top, nullptr);
  LineTo(dc, mx, area.bottom);
  ReleaseDC(cross, dc);
}

void CreateTextOffsetTrackbars(HWND dialog) {
  HWND preview = GetDlgItem(dialog, kOffsetPreviewControl);
  RECT box{0, 0, 100, 100};
  if (preview) {
    GetWindowRect(preview, &box);
    // GetWindowRect answers in screen coordinates, while child windows are placed in the dialog's
    // client coordinates, so both corners are converted.
    POINT corner{box.left, box.top}, far{box.right, box.bottom};
    ScreenToClient(dialog, &corner);
    ScreenToClient(dialog, &far);
    box = RECT{corner.x, corner.y, far.x, far.y};
  }
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  const struct {
    int id;
    DWORD style;
    int x, y, w, h;
  } bars[2] = {
      {kOffsetTrackbarX, TBS_HORZ, box.left, box.bottom, box.right - box.left, kTrackbarThickness},
      {kOffsetTrackbarY, TBS_VERT, box.right, box.top, kTrackbarThickness, box.bottom - box.top},
  };
  for (const auto& b : bars) {
    HWND bar = CreateWindowExA(0, TRACKBAR_CLASS, "", WS_CHILD | WS_VISIBLE | b.style, b.x, b.y, b.w, b.h, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), instance, nullptr);
    if (bar) SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, kOffsetTrackbarSteps));
  }
}

int OffsetTrackbarPosition(double offset, double limit, bool vertical) {
  const double from = vertical ? limit - offset : limit + offset;
  // With limit 8 an offset of 4 gives (8 + 4) * 16 / 16 = 12 on the horizontal bar and 4 on the
  // vertical one, where positions count downwards. The limit must not be 0.
  const double position = from * kOffsetTrackbarSteps / (2 * limit);
  // The cast cuts towards zero, so half a step is added first to round; offsets beyond the limit
  // end at 0 or 16.
  return Clamp(static_cast<int>(position + (position >= 0 ? 0.5 : -0.5)));
}

double OffsetFromTrackbar(int position, double limit, bool vertical) {
  const double along = position * 2 * limit / kOffsetTrackbarSteps;
  return vertical ? limit - along : along - limit;
}

void SetOffsetTrackbars(HWND dialog, double limit, double x, double y) {
  SendDlgItemMessageA(dialog, kOffsetTrackbarX, TBM_SETPOS, TRUE, OffsetTrackbarPosition(x, limit, false));
  SendDlgItemMessageA(dialog, kOffsetTrackbarY, TBM_SETPOS, TRUE, OffsetTrackbarPosition(y, limit, true));
}

}  // namespace schemora
