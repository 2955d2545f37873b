// The wire work of the box commands (declared in devices/box_resize.h, defined here on the wire
// engine so that no include runs from devices/ to wires/): the drawn wire lines inside a box's
// rectangle deleted, the ends of the lines at a box's old border moved, and the wires that met a
// shrunk box's old border continued through the freed cells to the new one.
#include <vector>

#include <drawcore.h>

#include "devices/box_resize.h"
#include "grid/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "wires/wire_engine.h"
#include "wires/wire_lines.h"

namespace schemora {

using namespace sheet;

int DeleteWireLineRecordsInArea(double x1, double y1, double x2, double y2) {
  const double xl = x1 < x2 ? x1 : x2, xr = x1 < x2 ? x2 : x1;
  const double yl = y1 < y2 ? y1 : y2, yu = y1 < y2 ? y2 : y1;
  int count = 0;
  ForEachWireLineOnce([&](char* record) {
    if (IsLineOutsideWindow(xl, yl, xr, yu)) return false;
    if (count == 0) CommandTypeChange();
    DeleteWireLineRecord(record);
    ++count;
    return false;
  });
  return count;
}

void StretchWireEndsAtCells(int firstColumn, int lastColumn, int topRow, int bottomRow, double dx, double dy) {
  MoveWireLineEndsInArea(firstColumn, lastColumn, topRow, bottomRow, dx, dy);
}

namespace {

bool Leaves(int column, int row, int direction) {
  return OnGrid(column, row) && (CellWord(Plane::Kieg, column, row) & static_cast<uint32_t>(direction)) != 0;
}

}  // namespace

void ExtendWiresIntoFreedCells(int firstColumn, int bottomRow, int lastColumn, int topRow, int sideCode) {
  const int rows = bottomRow - topRow, columns = lastColumn - firstColumn;
  if (sideCode == 1 || sideCode == -1) {
    // The top moved down: a wire coming down onto the old top row runs on to the new top; the
    // bottom moved up: a wire leaving the old bottom row runs up to the new bottom.
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (sideCode == 1 && Leaves(c, topRow - 1, kWireDown))
        DrawVerticalWireSegment(1, c, topRow - 1, bottomRow + 1, 1, 0, 0, 1);
      else if (sideCode == -1 && Leaves(c, bottomRow, kWireDown))
        DrawVerticalWireSegment(1, c, topRow - 1, bottomRow, 1, 0, 0, 1);
    }
  } else if (sideCode == 2 || sideCode == -2) {
    for (int r = bottomRow; r >= topRow; --r) {
      if (sideCode == 2 && Leaves(firstColumn - 1, r, kWireRight))
        DrawHorizontalWireSegment(1, firstColumn - 1, lastColumn + 1, r, 1, 0, 0, 1);
      else if (sideCode == -2 && Leaves(lastColumn, r, kWireRight))
        DrawHorizontalWireSegment(1, firstColumn - 1, lastColumn, r, 1, 0, 0, 1);
    }
  } else {
    return;
  }
  // The drawn lines that ended at the old border reach the new one.
  switch (sideCode) {
    case 1: StretchWireEndsAtCells(firstColumn, lastColumn, topRow, topRow, 0, -(rows + 1) * 5.0); break;
    case -1: StretchWireEndsAtCells(firstColumn, lastColumn, bottomRow, bottomRow, 0, (rows + 1) * 5.0); break;
    case 2: StretchWireEndsAtCells(firstColumn, firstColumn, topRow, bottomRow, (columns + 1) * 5.0, 0); break;
    case -2: StretchWireEndsAtCells(lastColumn, lastColumn, topRow, bottomRow, -(columns + 1) * 5.0, 0); break;
  }
}

}  // namespace schemora
