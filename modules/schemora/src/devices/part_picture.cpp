// The picture of one symbol part in small form (see part_picture.h).
#include "part_picture.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

namespace schemora {

int SymbolPartTurnDegrees(int turn) {
  switch (turn) {
    case 0: return 0;
    case 1: return 90;
    case 2: return 180;
    default: return 270;
  }
}

namespace {

// (x, y) turned by q quarter turns about the origin.
void QuarterTurn(int q, double* x, double* y) {
  const double a = *x, b = *y;
  switch (q) {
    case 1: *x = -b; *y = a; break;
    case 2: *x = -a; *y = -b; break;
    case 3: *x = b; *y = -a; break;
    default: break;
  }
}

}  // namespace

// The corners are turned one by one and the box taken again from both, since a turn swaps which
// corner is the lower-left one.
double FitSymbolPartPreviewBox(int turn, const float labelBox[4], double* x1, double* y1, double* x2, double* y2) {
  const int q = turn >= 1 && turn <= 3 ? turn : 0;
  double ax = *x1, ay = *y1, bx = *x2, by = *y2;
  QuarterTurn(q, &ax, &ay);
  QuarterTurn(q, &bx, &by);
  *x1 = std::min(ax, bx);
  *y1 = std::min(ay, by);
  *x2 = std::max(ax, bx);
  *y2 = std::max(ay, by);
  const double h = kSymbolPreviewHalf;
  if (*x1 > -h && *y1 > -h && *x2 < h && *y2 < h) {
    *x1 = -h;
    *y1 = -h;
    *x2 = h;
    *y2 = h;
  }
  *x1 = std::min<double>(*x1, labelBox[0]);
  *y1 = std::min<double>(*y1, labelBox[1]);
  *x2 = std::max<double>(*x2, labelBox[2]);
  *y2 = std::max<double>(*y2, labelBox[3]);
  return q == 0 ? 0 : -90.0 * q;
}

SignedPartText SignedSymbolPartText(char sign, const char* text, int baseLimit) {
  SignedPartText out{std::string(), baseLimit};
  if (static_cast<unsigned char>(sign) > ' ') {
    out.text.push_back(sign);
    ++out.limit;
  }
  out.text += text ? text : "";
  return out;
}

std::string SymbolPartTableMarkText(const char* prefix, int page, const char* suffix) {
  char text[64];
  snprintf(text, sizeof text, "%.8s%i%.8s", prefix ? prefix : "", page, suffix ? suffix : "");
  return text;
}

// The offsets left, down, right, up; the flags choose where side 0 starts in that ring.
void ShiftSymbolFrameSides(SymbolFrameRecord* frame, int flags) {
  static const float kOffsets[4][2] = {{-5, 0}, {0, -5}, {5, 0}, {0, 5}};
  const int start = (flags & 0x10) ? 0 : (flags & 0x40) ? 3 : (flags & 0x20) ? 2 : 1;
  const int count = std::max(0, std::min<int>(frame->connectPointCount, FRAME_CONNECT_POINTS));
  for (int i = 0; i < 4; ++i) {
    const float* o = kOffsets[(start + i) % 4];
    frame->frame.left[i] += o[0];
    frame->frame.right[i] += o[0];
    frame->frame.lower[i] += o[1];
    frame->frame.upper[i] += o[1];
    for (int c = 0; c < count; ++c) {
      frame->connectPoints[c].position[i][0] += o[0];
      frame->connectPoints[c].position[i][1] += o[1];
    }
  }
}

}  // namespace schemora
