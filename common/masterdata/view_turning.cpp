/*
 * Turns points between views by swapping coordinates and changing signs, so no rounding arises.
 */
#include "common/masterdata/view_turning.h"

namespace common {

void RotatePointByView(int view, double x, double y, double* outX, double* outY) {
  double rx = x, ry = y;
  switch (view) {
    case 1: rx = -y; ry = x; break;
    case 2: rx = -x; ry = -y; break;
    case 3: rx = y; ry = -x; break;
    default: break;
  }
  if (outX) *outX = rx;
  if (outY) *outY = ry;
}

void UnrotatePointByView(int view, double* x, double* y) {
  if (!x || !y) return;
  // Copied first because *y needs the old *x: view 1 takes (-2, 3) back to (3, 2).
  const double px = *x, py = *y;
  switch (view) {
    case 1: *x = py; *y = -px; break;
    case 2: *x = -px; *y = -py; break;
    case 3: *x = -py; *y = px; break;
    default: break;
  }
}

}  // namespace common
