// The four views of a frame or a device symbol are its turns by 0, 90, 180 and 270 degrees. A
// point of view 0 is turned into view v, and a point of view v back into view 0. Signs are turned
// by flipping the sign bit, so -0 can appear.
#pragma once

namespace common {

// View 0 keeps (x, y); 1 gives (-y, x), 2 (-x, -y), 3 (y, -x); any other view keeps the point.
void RotatePointByView(int view, double x, double y, double* outX, double* outY);
// The inverse, in place: view 1 gives (y, -x), 2 (-x, -y), 3 (-y, x); any other view keeps it.
void UnrotatePointByView(int view, double* x, double* y);

}  // namespace common
