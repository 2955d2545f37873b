// A circuit symbol frame as the tests, the fuzz seeds and the test facility give their symbols:
// alike in all four rotations, an upright outline with one connection point at its top and one at
// its bottom.
#pragma once

#include <string.h>

#include "common/masterdata/symbol_records.h"

namespace testsupport {

// The outline from (-halfWidth, -halfHeight) to (halfWidth, halfHeight), the connection points at
// (0, halfHeight) and (0, -halfHeight).
inline SymbolFrameRecord UprightTwoPointFrame(float halfWidth, float halfHeight) {
  SymbolFrameRecord frame;
  memset(&frame, 0, sizeof frame);
  frame.connectPointCount = 2;
  for (int r = 0; r < 4; ++r) {
    frame.frame.left[r] = -halfWidth;
    frame.frame.lower[r] = -halfHeight;
    frame.frame.right[r] = halfWidth;
    frame.frame.upper[r] = halfHeight;
    frame.connectPoints[0].position[r][1] = halfHeight;
    frame.connectPoints[1].position[r][1] = -halfHeight;
  }
  return frame;
}

}  // namespace testsupport
