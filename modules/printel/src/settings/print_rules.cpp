// The rules of the one-page print settings that need no window.
#include "settings/print_rules.h"

#include <math.h>

#include <algorithm>
#include <cmath>

namespace printel {

namespace {

constexpr double kSmallestExtent = 0.001;

bool Sized(double a, double b) { return a > 0 && b > 0; }

// The drawing wider than the paper, each width over its height.
bool DrawingWider(double paperWidth, double paperHeight, double drawingWidth, double drawingHeight) {
  return drawingWidth / drawingHeight > paperWidth / paperHeight;
}

}  // namespace

void FitToPaper(OnePrintValues& v, bool oneScale, double paperWidth, double paperHeight, double drawingWidth,
                double drawingHeight) {
  if (!Sized(paperWidth, paperHeight) || !Sized(drawingWidth, drawingHeight)) return;
  v.paperX = v.paperY = 0;
  const double byWidth = paperWidth / drawingWidth, byHeight = paperHeight / drawingHeight;
  if (DrawingWider(paperWidth, paperHeight, drawingWidth, drawingHeight)) {
    v.rateX = byWidth;
    v.rateY = oneScale ? byWidth : byHeight;
  } else {
    v.rateY = byHeight;
    v.rateX = oneScale ? byHeight : byWidth;
  }
}

void TakeOneScale(OnePrintValues& v, double paperWidth, double paperHeight, double drawingWidth,
                  double drawingHeight) {
  if (v.rateX == v.rateY) return;
  if (Sized(paperWidth, paperHeight) && Sized(drawingWidth, drawingHeight) &&
      !DrawingWider(paperWidth, paperHeight, drawingWidth, drawingHeight))
    v.rateX = v.rateY;
  else
    v.rateY = v.rateX;
}

void FitRatesToView(OnePrintValues& v, bool oneScale, double paperWidth, double paperHeight,
                    const DrawingView& view, double drawingScale, double originX, double originY) {
  const double width = view.width() * drawingScale, height = view.height() * drawingScale;
  if (width > kSmallestExtent) v.rateX = paperWidth / width;
  if (oneScale) v.rateY = v.rateX;
  else if (height > kSmallestExtent) v.rateY = paperHeight / height;
  v.paperX = static_cast<int32_t>(std::lround(-(view.xmin - originX) * drawingScale * v.rateX));
  v.paperY = static_cast<int32_t>(std::lround(-(view.ymin - originY) * drawingScale * v.rateY));
}

void PaperToDrawingPoint(const OnePrintValues& v, double drawingScale, double originX, double originY,
                         double paperX, double paperY, double* x, double* y) {
  const double sx = v.rateX * drawingScale, sy = v.rateY * drawingScale;
  if (x) *x = sx != 0 ? (paperX - v.paperX) / sx + originX : originX;
  if (y) *y = sy != 0 ? (paperY - v.paperY) / sy + originY : originY;
}

DrawingView FitPreviewView(const DrawingView& extents, const DrawingView& paper, double windowAspect) {
  DrawingView v;
  v.xmin = std::min({extents.xmin, extents.xmax, paper.xmin, paper.xmax});
  v.xmax = std::max({extents.xmin, extents.xmax, paper.xmin, paper.xmax});
  v.ymin = std::min({extents.ymin, extents.ymax, paper.ymin, paper.ymax});
  v.ymax = std::max({extents.ymin, extents.ymax, paper.ymin, paper.ymax});
  if (!(windowAspect > 0) || v.width() <= 0 || v.height() <= 0) return v;
  if (v.width() / v.height() < windowAspect) {
    const double grow = (v.height() * windowAspect - v.width()) / 2;
    v.xmin -= grow;
    v.xmax += grow;
  } else {
    const double grow = (v.width() / windowAspect - v.height()) / 2;
    v.ymin -= grow;
    v.ymax += grow;
  }
  return v;
}

}  // namespace printel
