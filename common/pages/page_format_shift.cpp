// The page format shift of an enlarged page and the view window scaled to a page's own scale.
#include "common/pages/page_format_shift.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace common {
namespace {

struct ViewKeep {
  DrawPoint min{}, max{};
  bool kept = false;
};

ViewKeep& KeptView() {
  static ViewKeep view;
  return view;
}

DrawingSettingsBlock* Settings() { return Module().host ? Module().host->drawing_settings : nullptr; }

}  // namespace

PageFormatShift& PageFormat() {
  static PageFormatShift shift;
  return shift;
}

void ScalePageViewWindow(int scale) {
  DrawingSettingsBlock* s = Settings();
  const DrawingSizeBlock* z = Module().host ? Module().host->drawing_size : nullptr;
  if (!s) return;
  ViewKeep& keep = KeptView();
  if (!scale) {
    if (keep.kept) {
      s->viewWindowMin = keep.min;
      s->viewWindowMax = keep.max;
      keep.kept = false;
    }
    return;
  }
  const double factor = z && z->drawingScale > 0 ? z->drawingScale : 1.0;
  keep.min = s->viewWindowMin;
  keep.max = s->viewWindowMax;
  keep.kept = true;
  s->viewWindowMin.x *= factor;
  s->viewWindowMin.y *= factor;
  s->viewWindowMax.x *= factor;
  s->viewWindowMax.y *= factor;
}

void SetPageFormatShift() {
  PageFormatShift& f = PageFormat();
  f.active = f.horizontal != 0 || f.vertical != 0 || f.offsetX != 0 || f.offsetY != 0;
}

void ShiftPointForPageFormat(DrawPoint& p) {
  const PageFormatShift& f = PageFormat();
  if (p.x > f.frameZoneX) p.x += f.horizontal;
  if (p.y > 250.0) p.y += f.vertical;
  p.x += f.offsetX;
  p.y += f.offsetY;
}

void ShiftFrameZonePoints() {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  for (DrawPoint& p : s->elementArc) ShiftPointForPageFormat(p);
}

void ShiftRecordForPageFormat(int type) {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  switch (type) {
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      ShiftPointForPageFormat(s->elementSymbolPoint);
      break;
    case DC_REC_LINE:
    case DC_REC_FILLED: {
      int count = s->elementPointCount;
      if (count > DC_MAX_LINE_POINTS) count = DC_MAX_LINE_POINTS;
      for (int i = 0; i < count; ++i) ShiftPointForPageFormat(s->elementPoints[i]);
      break;
    }
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC:
      ShiftFrameZonePoints();
      break;
    case DC_REC_TEXT:
      ShiftPointForPageFormat(s->elementTextPoint);
      break;
    case DC_REC_BITMAP:
      ShiftPointForPageFormat(s->elementBitmapCorner);
      break;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE:
      ShiftPointForPageFormat(s->elementEllipseCentre);
      break;
    default:
      break;
  }
}

}  // namespace common
