// Resizing a placed box: the new rectangle and the terminal points that follow it.
#include "box_resize.h"

#include "common/devices/device_model.h"

namespace schemora {

namespace {

// For these two values side is a mark for a point on a vertical edge, not a distance from the
// left, so it must not be shifted; position alone gives the height.
bool OnSide(const DeviceTerminalPoint& p) { return p.side == -1 || p.side == 32000; }

// Kept within the point table, so a bad count in the record cannot lead the loops outside it.
int PointCount() {
  const int n = common::CurrentDevice().terminalPointCount;
  return n < 0 ? 0 : n > DEVICE_TERMINAL_POINTS ? DEVICE_TERMINAL_POINTS : n;
}

// The one rule of what falls off and where the rest goes, for a point of the owner: false when it
// falls off, else its new x and y.
bool Follow(int side, const BoxCells& before, const BoxCells& after, const DeviceTerminalPoint& p, int* x, int* y) {
  *x = p.side;
  *y = p.position;
  const int newWidth = (after.right - after.left) * 5;
  const int newHeight = (after.bottom - after.top) * 5;
  switch (side) {
    case kSideLeft: {
      const int grow = (before.left - after.left) * 5;  // negative: shrinking
      if (OnSide(p)) return true;
      // Left edge from column 10 to 12: grow is -10, a point at 10 falls off and one at 15 moves
      // to 5.
      if (grow < 0 && p.side <= -grow) return false;
      *x = p.side + grow;
      return true;
    }
    case kSideRight:
      return OnSide(p) || p.side < newWidth;
    case kSideTop:
      if (OnSide(p)) return p.position < newHeight;
      // Points this high lie on the top edge and go with it; lower ones stay at the bottom.
      if (p.position >= kBoxMinimumHeight) *y = newHeight;
      return true;
    case kSideBottom: {
      const int grow = (after.bottom - before.bottom) * 5;
      // Positions count from the bottom. With the bottom raised two rows a side point at 10 falls
      // off and one at 15 goes to 5.
      if (grow < 0 && OnSide(p) && p.position <= -grow) return false;
      if (p.position >= 5) *y = p.position + grow;
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

BoxCells ApplyDraggedBoxSide(int side, const BoxCells& box, int column, int row) {
  BoxCells b = box;
  switch (side) {
    // With the right side at column 10, a cursor at column 9 or beyond gives left 8.
    case kSideLeft: b.left = column < box.right - 2 ? column : box.right - 2; break;
    case kSideRight: b.right = column > box.left + 2 ? column : box.left + 2; break;
    case kSideTop: b.top = box.bottom - row < kBoxMinimumRows ? box.bottom - kBoxMinimumRows : row; break;
    case kSideBottom: b.bottom = row - box.top < kBoxMinimumRows ? box.top + kBoxMinimumRows : row; break;
    default: break;
  }
  return b;
}

// A trial run of the same rule that the move uses, so the count matches what it takes off.
int CountPointsLostByResize(int side, const BoxCells& before, const BoxCells& after, int owner) {
  const DeviceTerminalPoint* points = common::CurrentBoxes().points;
  int lost = 0, x, y;
  for (int i = 0; i < PointCount(); ++i)
    if (points[i].ownerBox == owner && !Follow(side, before, after, points[i], &x, &y)) ++lost;
  return lost;
}

// To be called once per resize: the places are changed in the table, and a second call would shift
// them again.
void MovePointsForResize(int side, const BoxCells& before, const BoxCells& after, int owner) {
  DeviceTerminalPoint* points = common::CurrentBoxes().points;
  for (int i = 0; i < PointCount(); ++i) {
    DeviceTerminalPoint& p = points[i];
    if (p.ownerBox != owner) continue;
    int x, y;
    if (!Follow(side, before, after, p, &x, &y)) {
      p.ownerBox = 0;
      p.side = 0;
      p.position = 0;
      continue;
    }
    p.side = static_cast<int16_t>(x);
    p.position = static_cast<int16_t>(y);
  }
}

}  // namespace schemora
