// The rules of the one-page print settings that need no window.
#include "settings/print_rules.h"

#include <math.h>

#include <algorithm>
#include <cmath>

namespace printel {

namespace {

// Works out how a drawing lies on the paper: a scale and a whole-number offset per direction,
// linked by paper = (drawing - origin) x drawing scale x rate + offset. The fitting functions
// derive these from sizes or a view, PaperToDrawingPoint inverts the formula, and the frame drag
// solves it again for a moved edge. Nothing is kept between calls; results go to the caller's
// values or are returned.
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
  // A 420 x 297 drawing on 200 x 287 paper has ratio 1.41 against 0.70, so the width decides: X is
  // 200 / 420 = 0.476. Y is the same with one scale, otherwise 287 / 297 = 0.966.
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
  // The sizes are checked before the ratios divide by the heights. Without usable sizes Y takes X.
  // The offsets stay as they are.
  if (Sized(paperWidth, paperHeight) && Sized(drawingWidth, drawingHeight) &&
      !DrawingWider(paperWidth, paperHeight, drawingWidth, drawingHeight))
    v.rateX = v.rateY;
  else
    v.rateY = v.rateX;
}

void FitRatesToView(OnePrintValues& v, bool oneScale, double paperWidth, double paperHeight,
                    const DrawingView& view, double drawingScale, double originX, double originY) {
  const double width = view.width() * drawingScale, height = view.height() * drawingScale;
  // A view too narrow to divide by keeps the previous scale, and the offset below is then computed
  // with that one.
  if (width > kSmallestExtent) v.rateX = paperWidth / width;
  if (oneScale) v.rateY = v.rateX;
  else if (height > kSmallestExtent) v.rateY = paperHeight / height;
  // Needs the final scales from above. With drawing scale 1, origin 0 and paper width 200, a view
  // from x 50 to 450 gives rate 0.5 and offset -25.
  v.paperX = static_cast<int32_t>(std::lround(-(view.xmin - originX) * drawingScale * v.rateX));
  v.paperY = static_cast<int32_t>(std::lround(-(view.ymin - originY) * drawingScale * v.rateY));
}

void PaperToDrawingPoint(const OnePrintValues& v, double drawingScale, double originX, double originY,
                         double paperX, double paperY, double* x, double* y) {
  const double sx = v.rateX * drawingScale, sy = v.rateY * drawingScale;
  // Either output may be null when only one direction is wanted. A zero scale cannot be inverted,
  // so the origin is returned.
  if (x) *x = sx != 0 ? (paperX - v.paperX) / sx + originX : originX;
  if (y) *y = sy != 0 ? (paperY - v.paperY) / sy + originY : originY;
}

DrawingView FitPreviewView(const DrawingView& extents, const DrawingView& paper, double windowAspect) {
  DrawingView v;
  // Taking both corners of each box makes the result independent of their order.
  v.xmin = std::min({extents.xmin, extents.xmax, paper.xmin, paper.xmax});
  v.xmax = std::max({extents.xmin, extents.xmax, paper.xmin, paper.xmax});
  v.ymin = std::min({extents.ymin, extents.ymax, paper.ymin, paper.ymax});
  v.ymax = std::max({extents.ymin, extents.ymax, paper.ymin, paper.ymax});
  if (!(windowAspect > 0) || v.width() <= 0 || v.height() <= 0) return v;
  // Only the direction that falls short grows, half on each side. A 400 x 200 box in a square
  // window gains 100 below and 100 above.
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

namespace printel {

namespace {

constexpr double kLargestDragScale = 10;
constexpr double kNarrowestFrame = 1;  // millimetres

// One direction's edge dragged to the pointer: false when the scale or the frame is refused.
bool DragEdge(double startScale, int32_t startOffset, bool high, double pointer, double paper, double drawingScale,
              double origin, double* scale, int32_t* offset) {
  if (!(startScale > 0) || !(drawingScale > 0)) return false;
  // The frame's two edges at the start of the drag, in drawing units: where paper positions 0 and
  // paper land under the start values.
  const double low = -startOffset / (startScale * drawingScale) + origin;
  const double highEdge = (paper - startOffset) / (startScale * drawingScale) + origin;
  const double span = high ? pointer - low : highEdge - pointer;
  // The span is negative once the pointer passes the opposite edge, so this test also stops the
  // frame turning over. Written negated, it refuses NaN too.
  if (!(span * drawingScale >= kNarrowestFrame)) return false;
  // With paper 200, start scale 0.5, offset 0, drawing scale 1 and origin 0 the frame runs from 0
  // to 400. Dragging the low edge to 100 leaves a span of 300, so the scale becomes 0.667 and the
  // offset -67.
  const double next = paper / (span * drawingScale);
  if (!(next > 0) || next > kLargestDragScale) return false;
  *scale = next;
  *offset = static_cast<int32_t>(lround(-((high ? low : pointer) - origin) * next * drawingScale));
  return true;
}

}  // namespace

bool DragFrame(OnePrintValues& values, const OnePrintValues& start, int grab, const FrameGeometry& g, bool oneScale,
               double pointerX, double pointerY, double grabX, double grabY) {
  // Each step is computed from start and not from values, so rounded offsets do not add up while
  // the caller passes the same start throughout a drag.
  OnePrintValues next = start;
  if (grab == kGrabWhole) {
    // The offset moves against the pointer: 20 drawing units to the right at rate 0.5 and drawing
    // scale 1 lower it by 10.
    next.paperX = static_cast<int32_t>(lround(start.paperX - (pointerX - grabX) * start.rateX * g.drawingScale));
    next.paperY = static_cast<int32_t>(lround(start.paperY - (pointerY - grabY) * start.rateY * g.drawingScale));
    values = next;
    return true;
  }
  const bool lowX = grab == kGrabHighYLowX || grab == kGrabLowYLowX || grab == kGrabLowX;
  const bool highX = grab == kGrabHighYHighX || grab == kGrabLowYHighX || grab == kGrabHighX;
  const bool lowY = grab == kGrabLowYHighX || grab == kGrabLowY || grab == kGrabLowYLowX;
  const bool highY = grab == kGrabHighYLowX || grab == kGrabHighY || grab == kGrabHighYHighX;
  bool ok = lowX || highX || lowY || highY;
  if (ok && (lowX || highX))
    ok = DragEdge(start.rateX, start.paperX, highX, pointerX, g.paperWidth, g.drawingScale, g.originX, &next.rateX,
                  &next.paperX);
  // With one scale a corner follows the pointer's X alone; its Y is ignored, and paperY keeps its
  // start value.
  if (ok && (lowY || highY) && !(oneScale && (lowX || highX)))
    ok = DragEdge(start.rateY, start.paperY, highY, pointerY, g.paperHeight, g.drawingScale, g.originY, &next.rateY,
                  &next.paperY);
  if (ok && oneScale) {
    if (lowX || highX)
      next.rateY = next.rateX;
    else
      next.rateX = next.rateY;
  }
  values = ok ? next : start;
  return ok;
}

}  // namespace printel
