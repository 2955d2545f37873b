// A preview on a dialog's device context: the view's screen rectangle, world window and mode word
// are saved by the caller, the drawing goes to the device context, and the saved view is given
// back afterwards.
#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/pages/picture_grid.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// The device context the host drew into before the preview (one preview at a time).
HDC& WindowDc() {
  static HDC dc = nullptr;
  return dc;
}

}  // namespace

void SetPreviewViewOnDc(HDC dc, COLORREF colour, const RECT* rect, double x1, double y1, double x2, double y2,
                        int32_t* savedRect, double* savedWindow, double* scale, int32_t* mode) {
  ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings || !host->drawing_size || !rect) return;
  DrawingSettingsBlock& s = *host->drawing_settings;
  DrawingSizeBlock& z = *host->drawing_size;
  for (int i = 0; i < 4; ++i)
    if (savedRect) savedRect[i] = s.viewRect[i];
  if (savedWindow) {
    savedWindow[0] = s.viewWindowMin.x;
    savedWindow[1] = s.viewWindowMin.y;
    savedWindow[2] = s.viewWindowMax.x;
    savedWindow[3] = s.viewWindowMax.y;
  }
  // The view's colour mode word: the preview draws in the plain colours.
  if (mode) *mode = s.colourMode;
  s.colourMode = 0;
  if (scale) {
    const double kept = z.drawingScale;
    z.drawingScale = *scale;
    *scale = kept;
  }
  WindowDc() = host->drawing_dc;
  host->drawing_dc = dc;
  s.viewRect[0] = rect->left;
  s.viewRect[1] = rect->top;
  s.viewRect[2] = rect->right;
  s.viewRect[3] = rect->bottom;
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  FillRect(dc, rect, brush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  if (!scale) {
    // The world window widened (or heightened) about its centre to the rectangle's aspect ratio.
    const double w = rect->right - rect->left;
    const double h = rect->bottom - rect->top;
    if (w < 1 || h < 1) return;
    double wx = x2 - x1, wy = y2 - y1;
    if (wy != 0 && w / h > wx / wy) {
      const double grow = ((w / h) * wy - wx) / 2;
      x1 -= grow;
      x2 += grow;
    } else if (w != 0) {
      const double grow = ((h / w) * wx - wy) / 2;
      y1 -= grow;
      y2 += grow;
    }
    s.viewWindowMin = DrawPoint{x1, y1};
    s.viewWindowMax = DrawPoint{x2, y2};
    ViewSet();
    ScreenON();
    return;
  }
  s.viewWindowMin = DrawPoint{x1, y1};
  s.viewWindowMax = DrawPoint{x2, y2};
  ViewSet();
  ScreenON();
  // A scaled preview keeps its vertical extent in screen measure.
  const double m = s.magnification != 0 ? s.magnification : 1.0;
  s.viewWindowMin.y = x1 / m;
  s.viewWindowMax.y = x2 / m;
}

void RestorePreviewView(const int32_t* savedRect, const double* savedWindow, double scale, int32_t mode) {
  ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings || !host->drawing_size) return;
  DrawingSettingsBlock& s = *host->drawing_settings;
  s.colourMode = mode;
  if (savedRect)
    for (int i = 0; i < 4; ++i) s.viewRect[i] = savedRect[i];
  if (savedWindow) {
    s.viewWindowMin = DrawPoint{savedWindow[0], savedWindow[1]};
    s.viewWindowMax = DrawPoint{savedWindow[2], savedWindow[3]};
  }
  if (scale > 0) host->drawing_size->drawingScale = scale;
  host->drawing_dc = WindowDc();
  ViewSet();
}
