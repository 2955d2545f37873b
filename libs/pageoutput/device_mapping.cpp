// The printer page's device factors and the drawing-to-device mapping.
#include "libs/pageoutput/device_mapping.h"

#include <math.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

// Maps drawing coordinates to printer pixels and back, and clips segments to a rectangle.
// PrepareDeviceFactors derives the shared factors from the printer state and the host's size
// block; it has to run before the mappings, and again when the printer's resolution or size
// changes. The mappings read origin, scale, paper rates and offsets afresh on each call, so only
// the factors can become stale. Without a size block the origin is 0 and the scale 1.
const DrawingSizeBlock* SizeBlock() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_size : nullptr;
}

// Keeps a coordinate in the signed 16-bit range. x and y are limited separately, so a point far
// outside leaves its line's direction; the exact mapping keeps it.
double Limited(double v) { return v < -32768 ? -32768 : v > 32767 ? 32767 : v; }

// One bit per border, with points on a border counted as inside. If two codes share a bit, both
// ends lie beyond the same border.
int Outcode(double x, double y, const RECT& r) {
  int code = 0;
  if (x < r.left) code |= 8;
  else if (x > r.right) code |= 2;
  if (y < r.top) code |= 4;
  else if (y > r.bottom) code |= 1;
  return code;
}

}  // namespace

DeviceFactors& Factors() {
  static DeviceFactors factors;
  return factors;
}

void PrepareDeviceFactors() {
  DeviceFactors& f = Factors();
  const PrinterState& p = Printer();
  f.mmPerPixelX = p.horzRes > 0 ? static_cast<double>(p.horzSize) / p.horzRes : 1;
  f.mmPerPixelY = p.vertRes > 0 ? static_cast<double>(p.vertSize) / p.vertRes : 1;
  const double pixelsPerMm = f.mmPerPixelX > 0 ? 1 / f.mmPerPixelX : 0;
  // At 24 pixels per mm the factor is 6, and a 0.25 mm line becomes 6 pixels wide; at 4 pixels per
  // mm or fewer the factor stays 1.
  f.lineWidthFactor = pixelsPerMm > 4 ? pixelsPerMm / 4 : 1;
  const DrawingSizeBlock* size = SizeBlock();
  for (int i = 0; i < 8; ++i) {
    const double mm = size ? size->lineWidths[i] : 0;
    f.lineWidths[i] = f.mmPerPixelX > 0 ? static_cast<int>(floor(mm / f.mmPerPixelX + 0.5)) : 0;
  }
  f.clip = RECT{0, 0, p.horzRes, p.vertRes};
}

void DrawingToDevicePointExact(double x, double y, double* outX, double* outY) {
  const DeviceFactors& f = Factors();
  const PrinterState& p = Printer();
  const DrawingSizeBlock* size = SizeBlock();
  const double originX = size ? size->originX : 0, originY = size ? size->originY : 0;
  const double scale = size ? size->drawingScale : 1;
  if (outX) *outX = ((x - originX) * scale * p.paperRateX + p.paperOffsetX) / f.mmPerPixelX;
  // Drawing y grows upwards and device y downwards. With 3000 rows of 0.1 mm, scale and rate 1 and
  // no offset, a point 10 mm above the origin lands on row 2999 - 100 = 2899.
  if (outY) *outY = (p.vertRes - 1) - ((y - originY) * scale * p.paperRateY + p.paperOffsetY) / f.mmPerPixelY;
}

void DrawingToDevicePoint(double x, double y, int* outX, int* outY) {
  double dx = 0, dy = 0;
  DrawingToDevicePointExact(x, y, &dx, &dy);
  if (outX) *outX = static_cast<int>(floor(Limited(dx) + 0.5));
  if (outY) *outY = static_cast<int>(floor(Limited(dy) + 0.5));
}

void DeviceToDrawingPoint(double x, double y, double* outX, double* outY) {
  const DeviceFactors& f = Factors();
  const PrinterState& p = Printer();
  const DrawingSizeBlock* size = SizeBlock();
  const double originX = size ? size->originX : 0, originY = size ? size->originY : 0;
  // A zero scale or rate cannot be inverted and is replaced by 1.
  const double scale = size && size->drawingScale != 0 ? size->drawingScale : 1;
  const double rateX = p.paperRateX != 0 ? p.paperRateX : 1, rateY = p.paperRateY != 0 ? p.paperRateY : 1;
  if (outX) *outX = (x * f.mmPerPixelX - p.paperOffsetX) / (scale * rateX) + originX;
  if (outY) *outY = (((p.vertRes - 1) - y) * f.mmPerPixelY - p.paperOffsetY) / (scale * rateY) + originY;
}

// Moves the ends in place, and a segment that is rejected in a later round has already been
// changed, so its points are of use only after true.
bool ClipSegment(double* x1, double* y1, double* x2, double* y2, const RECT& r) {
  int a = Outcode(*x1, *y1, r), b = Outcode(*x2, *y2, r);
  // Each round moves one outside end onto the border it lies beyond; at most four rounds per end.
  for (int round = 0; round < 8; ++round) {
    if (!(a | b)) return true;
    if (a & b) return false;
    const int out = a ? a : b;
    double x = 0, y = 0;
    const double dx = *x2 - *x1, dy = *y2 - *y1;
    // The divisor cannot be zero: the ends share no bit here, so the other end is not beyond this
    // border. Clipping (0,0)-(200,100) to a 100 by 100 rectangle takes the right border and moves
    // the second end to (100,50).
    if (out & 1) {
      x = *x1 + dx * (r.bottom - *y1) / dy;
      y = r.bottom;
    } else if (out & 4) {
      x = *x1 + dx * (r.top - *y1) / dy;
      y = r.top;
    } else if (out & 2) {
      y = *y1 + dy * (r.right - *x1) / dx;
      x = r.right;
    } else {
      y = *y1 + dy * (r.left - *x1) / dx;
      x = r.left;
    }
    if (out == a) {
      *x1 = x;
      *y1 = y;
      a = Outcode(x, y, r);
    } else {
      *x2 = x;
      *y2 = y;
      b = Outcode(x, y, r);
    }
  }
  return !(a | b);
}

}  // namespace pageoutput
