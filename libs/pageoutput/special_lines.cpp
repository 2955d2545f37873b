// The special lines of the printer output.
#include "libs/pageoutput/special_lines.h"

#include <math.h>
#include <string.h>

#include <algorithm>

namespace pageoutput {

namespace {

// The stand-in definition of a style the host does not hold: short dashes with a small cross in
// every gap, so that a sheet shows where a line type is missing.
SpecialLineDefinition MakeUnknownLine() {
  SpecialLineDefinition d;
  memset(&d, 0, sizeof d);
  strcpy(d.name, "Unknown line!");
  d.elementCount = 1;
  d.elements[0] = SpecialLineElement{0, 3, 3, 6};
  SpecialLineDecoration& cross = d.decorations[0];
  cross.penWidth = 0.18;
  cross.scaleX = cross.scaleY = 1.5;
  cross.position = 4.5;
  const DrawPoint shape[] = {{-1, -1}, {1, 1}, {DC_SHAPE_STROKE_END, 0}, {-1, 1}, {1, -1}, {DC_SHAPE_SHAPE_END, 0}};
  memcpy(cross.shape, shape, sizeof shape);
  return d;
}

// A walk along one segment gives up after this many elements and draws the rest as one line (a
// definition of tiny elements on a long line).
constexpr int kMostElementsPerSegment = 20000;

int Round(double v) { return static_cast<int>(floor(v + 0.5)); }

}  // namespace

const SpecialLineDefinition& SpecialLineOf(int style) {
  static const SpecialLineDefinition unknown = MakeUnknownLine();
  const SpecialLineDefinition* d = GetSpecialLine(style - 32);
  return d ? *d : unknown;
}

void SpecialLineWalker::Decorate(const SpecialLineDecoration& d, double along, double mmPerPixel) {
  // The decoration's position on the line, and its shape around it: x along the line, y across it
  // (to the left of the direction on the sheet), both in halves of the decoration's scales.
  const double cx = x1_ + ux_ * along / mmPerPixel, cy = y1_ + uy_ * along / mmPerPixel;
  const double nx = uy_, ny = -ux_;
  const double sign = turned_ ? -1 : 1;
  std::vector<std::vector<POINT>> strokes(1);
  for (const DrawPoint& p : d.shape) {
    if (p.x == DC_SHAPE_SHAPE_END) break;
    if (p.x == DC_SHAPE_STROKE_END) {
      strokes.emplace_back();
      continue;
    }
    const double sx = sign * p.x * d.scaleX / 2, sy = sign * p.y * d.scaleY / 2;
    strokes.back().push_back(POINT{Round(cx + (ux_ * sx + nx * sy) / mmPerPixel), Round(cy + (uy_ * sx + ny * sy) / mmPerPixel)});
  }
  strokes.erase(std::remove_if(strokes.begin(), strokes.end(), [](const std::vector<POINT>& s) { return s.size() < 2; }),
                strokes.end());
  if (strokes.empty()) return;
  decoration_(std::max(1, Round(d.penWidth / mmPerPixel)), strokes);
}

void SpecialLineWalker::Segment(double x1, double y1, double x2, double y2, int style, double mmPerPixel) {
  if (mmPerPixel <= 0) return;
  const SpecialLineDefinition& d = SpecialLineOf(style);
  const int count = std::clamp(d.elementCount, 0, static_cast<int>(DC_SPECIAL_LINE_ELEMENTS));
  const bool carries = joined_ && style == style_ && x1 == endX_ && y1 == endY_;
  if (!carries) {
    index_ = 0;
    phase_ = 0;
  }
  const double pixels = hypot(x2 - x1, y2 - y1);
  const double length = pixels * mmPerPixel;
  x1_ = x1;
  y1_ = y1;
  ux_ = pixels > 0 ? (x2 - x1) / pixels : 0;
  uy_ = pixels > 0 ? (y2 - y1) / pixels : 0;
  // The segment's angle on the sheet (device y runs down); the shapes turn outside 120..300.
  double angle = atan2(-(y2 - y1), x2 - x1) * 180.0 / 3.14159265358979323846;
  if (angle < 0) angle += 360;
  turned_ = !(angle >= 120 && angle <= 300);
  auto at = [&](double mm, int* px, int* py) {
    *px = Round(x1 + ux_ * mm / mmPerPixel);
    *py = Round(y1 + uy_ * mm / mmPerPixel);
  };
  auto decorate = [&](const SpecialLineElement& e, double base, double from, double to) {
    for (const SpecialLineDecoration& decoration : d.decorations) {
      if (decoration.penWidth <= 0) break;
      const double p = decoration.position;
      if (p >= e.startOffset && p < e.startOffset + e.length && p >= from && p < to) Decorate(decoration, base + p, mmPerPixel);
    }
  };
  int px = 0, py = 0;
  at(0, &px, &py);
  move_(px, py);

  // Whole elements from where the phase left off: the dash drawn, the gap moved over, the
  // decorations of the element's window drawn where the segment passes them.
  double base = -phase_;  // where the current element starts, millimetres along the segment
  double used = phase_;
  int walked = 0;
  bool rest = count > 0;
  while (count > 0) {
    const SpecialLineElement& e = d.elements[index_ % count];
    const double advance = e.length > 0 ? e.length : e.dash + e.gap;
    if (advance <= 0 || ++walked > kMostElementsPerSegment) {
      rest = false;
      break;
    }
    if (base + advance > length) break;
    if (e.dash > used) {
      at(base + std::min(e.dash, advance), &px, &py);
      line_(px, py);
    }
    decorate(e, base, used, advance);
    at(base + advance, &px, &py);
    move_(px, py);
    base += advance;
    used = 0;
    index_ = (index_ + 1) % count;
  }
  // The rest: a line to the segment's end with the decorations that fall into it; its length,
  // at most the element's dash less half a millimetre, is the next joined segment's phase.
  at(length, &px, &py);
  line_(px, py);
  if (rest) {
    const SpecialLineElement& e = d.elements[index_ % count];
    decorate(e, base, used, length - base);
    phase_ = std::clamp(length - base, 0.0, std::max(0.0, e.dash - 0.5));
  } else {
    index_ = 0;
    phase_ = 0;
  }
  joined_ = true;
  endX_ = x2;
  endY_ = y2;
  style_ = style;
}

}  // namespace pageoutput
