// The element fields of the logical grid's cell words, for the code that reads and writes the
// elements of a sheet: LOG_Halo bit 0 (an element cell), bit 16 (a connection point), bit 17 (the
// origin), bits 18-19 (the rotation); LOG_Leir the device (bits 9-20), the part (bits 1-8), the box
// and edge flags (bits 22, 23). With the rectangles of sheet units the elements cover.
#pragma once

#include <math.h>
#include <stdint.h>

#include "common/masterdata/symbol_records.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"

namespace schemora::cellwords {

using namespace sheet;

// The element, connection-point and origin bits and the box and edge flags are cell_bits.h's.

constexpr uint32_t kHaloElementBits = 0x1F0000u;  // bits 16-20
constexpr uint32_t kLeirDeviceMask = 0xFFFu << 9;
constexpr uint32_t kLeirPartMask = 0xFFu << 1;

inline bool IsElement(int c, int r) { return OnGrid(c, r) && (CellWord(Plane::Halo, c, r) & kHaloElement) != 0; }
inline bool IsOrigin(int c, int r) { return OnGrid(c, r) && (CellWord(Plane::Halo, c, r) & kHaloOrigin) != 0; }
inline int DeviceOf(int c, int r) { return static_cast<int>((CellWord(Plane::Leir, c, r) >> 9) & 0xFFF); }
inline int PartOf(int c, int r) { return static_cast<int>((CellWord(Plane::Leir, c, r) >> 1) & 0xFF); }
inline bool BoxOf(int c, int r) { return (CellWord(Plane::Leir, c, r) & kLeirBox) != 0; }
inline bool EdgeOf(int c, int r) { return (CellWord(Plane::Leir, c, r) & kLeirEdge) != 0; }
inline int RotationOf(int c, int r) { return static_cast<int>((CellWord(Plane::Halo, c, r) >> 18) & 3); }

// An element cell of the given device, part and box flag.
inline bool SameElement(int c, int r, int device, int part, bool box) {
  return IsElement(c, r) && DeviceOf(c, r) == device && PartOf(c, r) == part && BoxOf(c, r) == box;
}

// A rectangle in sheet units, ordered: (xl, yl) the lower left corner.
struct SheetRect {
  double xl, yl, xr, yu;
};
inline SheetRect Ordered(double x1, double y1, double x2, double y2) {
  return SheetRect{fmin(x1, x2), fmin(y1, y2), fmax(x1, x2), fmax(y1, y2)};
}
inline int Steps(double from, double to) { return static_cast<int>(floor((to - from) / kCellPitch + 0.5)); }

// Calls visit(x, y, onBorder) for every 5-unit point of the rectangle, borders included; stops
// and answers true when visit does.
template <typename Visit>
bool WalkRect(const SheetRect& rc, Visit visit) {
  const int nx = Steps(rc.xl, rc.xr), ny = Steps(rc.yl, rc.yu);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i)
      if (visit(rc.xl + i * kCellPitch, rc.yl + j * kCellPitch, i == 0 || i == nx || j == 0 || j == ny)) return true;
  return false;
}

inline SheetRect FrameRect(const SymbolFrameRecord& frame, int rotation, double x, double y) {
  const int v = rotation & 3;
  return Ordered(x + frame.frame.left[v], y + frame.frame.lower[v], x + frame.frame.right[v], y + frame.frame.upper[v]);
}

}  // namespace schemora::cellwords
