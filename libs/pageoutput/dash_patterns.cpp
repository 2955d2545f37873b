// The dash patterns of the printer output.
#include "libs/pageoutput/dash_patterns.h"

#include <math.h>

namespace pageoutput {

namespace {

// Breaks line segments into dashes and gaps and reports them through the walker's move and line
// callbacks. Each pattern alternates dash and gap and has an even number of entries, so after
// wrapping round an even index is still a dash. The walker keeps its entry and the rest of it
// between segments, so a polyline's corners do not restart the pattern.
const int kLong[] = {12, 4};
const int kShort[] = {4, 4};
const int kDashDot[] = {12, 4, 3, 4};
const int kDashDotDot[] = {12, 4, 3, 4, 3, 4};

}  // namespace

const int* DashPattern(int style, int* count) {
  const int* pattern = nullptr;
  int n = 0;
  switch (style) {
    case 1: case 6: pattern = kLong; n = 2; break;
    case 2: case 7: pattern = kShort; n = 2; break;
    case 3: pattern = kDashDot; n = 4; break;
    case 4: pattern = kDashDotDot; n = 6; break;
    default: break;
  }
  if (count) *count = n;
  return pattern;
}

void DashWalker::Segment(double x1, double y1, double x2, double y2, int style, double unit) {
  int count = 0;
  const int* pattern = DashPattern(style, &count);
  if (!pattern || unit <= 0) return;
  // The end point is compared exactly, so the caller has to pass the same values again for the
  // pattern to run on.
  const bool carries = joined_ && style == style_ && unit == unit_ && x1 == endX_ && y1 == endY_;
  if (!carries) {
    index_ = 0;
    left_ = pattern[0];
  }
  const double length = hypot(x2 - x1, y2 - y1);
  const double ux = length > 0 ? (x2 - x1) / length : 0, uy = length > 0 ? (y2 - y1) / length : 0;
  auto at = [&](double d, int* px, int* py) {
    *px = static_cast<int>(floor(x1 + ux * d + 0.5));
    *py = static_cast<int>(floor(y1 + uy * d + 0.5));
  };
  int px = 0, py = 0;
  at(0, &px, &py);
  move_(px, py);
  double walked = 0;
  // Each step ends the current entry or the segment, whichever comes first; a dash entry (even
  // index) draws, a gap entry moves.
  while (walked < length) {
    // left_ counts pattern units, walked and step count pixels. With style 2 and unit 2, a
    // 10-pixel segment draws 8 pixels and moves 2, leaving 3 units of gap, or 6 pixels, for the
    // next segment.
    const double step = left_ * unit < length - walked ? left_ * unit : length - walked;
    walked += step;
    left_ -= step / unit;
    at(walked, &px, &py);
    if (index_ % 2 == 0) line_(px, py);
    else move_(px, py);
    // The tolerance ends an entry despite the rounding left over from the division.
    if (left_ <= 1e-9) {
      index_ = (index_ + 1) % count;
      left_ = pattern[index_];
    }
  }
  joined_ = true;
  endX_ = x2;
  endY_ = y2;
  style_ = style;
  unit_ = unit;
}

}  // namespace pageoutput
