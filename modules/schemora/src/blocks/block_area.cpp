// Block area grid operations (see block_area.h).
#include "block_area.h"

#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "blocks/block_commands.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_placement.h"
#include "blocks/block_state.h"
#include "common/pages/page_manager.h"
#include "libs/sheet/cell_bits.h"
#include "wires/wire_engine.h"

namespace schemora {
namespace {

// Copies, clears and redraws cells of the sheet's planes for a marked rectangle. A straight run is
// stored once, on its upper or left cell (bit 1 down, bit 2 right), so a routine working at a
// border must also read the cell above or to the left to find the runs that enter. Shifting an
// area goes through the block planes as an intermediate copy, after which the gap is emptied, the
// places and their borders are rebuilt, and crossing wires are continued through the gap. The
// joining of bus wires is a separate pass over the edges of an area.
constexpr uint32_t kKiegDown = 1, kKiegRight = 2;
constexpr uint32_t kBusRun = 0xFF00u | kKiegBusWire | kKiegBusVertical;  // flag, direction, number
// The part code sits in bits 1 to 8 of the Leir word, so the constant is shifted once to compare
// directly with word & 0x1FE.
constexpr int kBusWireLabelCode = sheet::kPartBusWireLabel << 1;          // 510

bool IsBusCell(int c, int r) { return (KiegOf(c, r) & kKiegBusWire) != 0; }
bool BusVertical(int c, int r) { return (KiegOf(c, r) & kKiegBusVertical) != 0; }
uint32_t BusNumber(int c, int r) { return (KiegOf(c, r) >> 8) & 0xFF; }
bool IsBusLabel(int c, int r) {
  return IsElementCell(c, r) && static_cast<int>(LeirOf(c, r) & 0x1FE) == kBusWireLabelCode;
}

// Draws the run in the mode; an erased run (mode 0 or below) also takes a cable mark off the cell
// it ends at.
void RedrawRun(int mode, int column, int row, int direction) {
  DrawWireRun(mode, 0, column, row, direction);
  if (mode > 0) return;
  int c = column, r = row;
  FollowWireToEnd(&c, &r, direction);
  const int code = static_cast<int>(LeirOf(c, r) & 0x1FE);
  if (IsElementCell(c, r) && (code == 502 || code == 504)) {
    sheet::SetCellBits(sheet::Plane::Halo, c, r, 0x1F0001u, 0);
    sheet::SetCellBits(sheet::Plane::Leir, c, r, 0x1FFFFEu, 0);
  }
}

// One border: from the border cell outwards by (dc, dr) until the scan meets the same bus wire
// (a find) or anything else.
void JoinOutwards(int column, int row, int dc, int dr, bool vertical) {
  const uint32_t number = BusNumber(column, row);
  int c = column + dc, r = row + dr;
  for (; sheet::OnGrid(c, r); c += dc, r += dr) {
    // This test must come before the next one: the matching bus cell has a non-zero Kieg word
    // itself and would otherwise count as an obstacle.
    if (IsBusCell(c, r) && BusNumber(c, r) == number) break;
    if ((HaloOf(c, r) & (kHaloPlaceBorder | kHaloElement | kHaloConnectPoint)) || KiegOf(c, r)) return;
  }
  // Nothing is joined when the scan ran off the sheet or met the same bus number running the other
  // way.
  if (!sheet::OnGrid(c, r) || BusVertical(c, r) != vertical) return;
  // A bus-wire label on the border cell would stop the segment as an element: its element flag is
  // taken off for the segment and put back on that cell alone.
  const bool label = IsBusLabel(column, row) && CellDevice(column, row) == 0;
  if (label) sheet::SetCellBits(sheet::Plane::Halo, column, row, kHaloElement, 0);
  const int numberPlus1 = static_cast<int>(number);
  // The segment runs from the border cell to the cell found, whichever way that lies: a cell in
  // column 10 that finds its bus in column 6 passes 10 and 6.
  if (vertical) DrawVerticalWireSegment(3, column, row, r, 1, 16, numberPlus1, 1);
  else DrawHorizontalWireSegment(3, column, c, row, 1, 16, numberPlus1, 1);
  if (label) sheet::SetCellBits(sheet::Plane::Halo, column, row, kHaloElement, kHaloElement);
}

// The place key of a cell: place * 100 + panel.
int PlaceKey(int column, int row) {
  int border = 0, panel = 0;
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, &panel);
  // UpdateCellPlaceBorder splits the key again with / 100 and % 100, so the panel must stay below
  // 100: place 3, panel 7 gives 307.
  return place * 100 + panel;
}

}  // namespace

// The old buffers are released before the new bounds are written, and the capture comes after all
// fields because it reads them.
void SetBlockAreaState(int redraw, int left, int top, int right, int bottom) {
  ReleaseLogicalBlockBuffers();
  BlockState& b = Blocks();
  BlockSelection& s = b.selection;
  s.firstColumn = left;
  s.firstRow = top;
  s.lastColumnOnSheet = right;
  s.lastRowOnSheet = bottom;
  // Both hold the last index relative to the area, not a count: columns 10 to 14 give 4, which is
  // why loops over the block run with <=.
  s.lastColumn = right - left;
  s.lastRow = bottom - top;
  s.mode = b.mode;
  // Start values only: CaptureBlockSelection replaces them with the place and panel of cell (0, 0)
  // when it goes ahead.
  s.placeNumber = 1;
  s.placeSubNumber = 0;
  if (redraw) s.page = static_cast<int16_t>(common::CurrentPlanPage());
  else if (b.mode == kBlockStretch) s.page = kStretchSelectionPage;
  CaptureBlockSelection();
  if (redraw) WindowRedraw();
}

void RedrawBlockAreaMarker(int mode) {
  const BlockSelection& s = Blocks().selection;
  if (!SelectionOnCurrentPage()) return;
  DrawCellRectangle(s.firstColumn, s.firstRow, s.lastColumnOnSheet, s.lastRowOnSheet, mode);
}

// Runs that start in the cell are read from its own bits (1 down, 2 right, 4 down-right, 8
// up-right); runs that enter it are read from the neighbour that stores them and drawn with the
// negative direction. A stretch direction suppresses only straight runs on its own axis, never the
// diagonals. A bus wire's run along its own direction is left out too, while an ordinary wire
// branching from a bus cell is drawn.
int RedrawCellBorderWires(int mode, int column, int row, int mask, int direction) {
  int drawn = 0;
  const uint32_t k = KiegOf(column, row);
  auto run = [&](int d) {
    RedrawRun(mode, column, row, d);
    drawn = 1;
  };
  const bool bus = IsBusCell(column, row);
  if ((k & kKiegDown) && direction != 1 && (mask & (8 | 16)) && (!bus || !BusVertical(column, row))) run(1);
  if ((k & kKiegRight) && direction != 2 && (mask & (2 | 16)) && (!bus || BusVertical(column, row))) run(2);
  if ((k & 4) && (mask & (2 | 8 | 16))) run(4);
  if ((k & 8) && (mask & (1 | 2 | 16))) run(8);
  if (direction != 1 && row > 0 && (mask & (1 | 16)) && (KiegOf(column, row - 1) & kKiegDown) &&
      (!IsBusCell(column, row - 1) || !BusVertical(column, row - 1)))
    run(-1);
  if (direction != 2 && column > 0 && (mask & (16 | 128)) && (KiegOf(column - 1, row) & kKiegRight) &&
      (!IsBusCell(column - 1, row) || BusVertical(column - 1, row)))
    run(-2);
  if (row > 0 && column > 0 && (mask & (1 | 16 | 128)) && (KiegOf(column - 1, row - 1) & 4)) run(-4);
  // The limit keeps row + 1 on the 50-row sheet.
  if (row <= 48 && column > 0 && (mask & (8 | 16 | 128)) && (KiegOf(column - 1, row + 1) & 8)) run(-8);
  return drawn;
}

// A side lying on the sheet's edge is skipped because no run can leave there. Corner cells are
// visited once for each of their two sides, as each mask selects different runs.
void RedrawAreaBorderWires(int inside, int mode, int left, int top, int right, int bottom, int direction) {
  if (top > 0)
    for (int c = left; c <= right; ++c) RedrawCellBorderWires(mode, c, top, kEdgeTop, direction);
  if (bottom < kGridRows - 1)
    for (int c = left; c <= right; ++c) RedrawCellBorderWires(mode, c, bottom, kEdgeBottom, direction);
  if (left > 0)
    for (int r = top; r <= bottom; ++r) RedrawCellBorderWires(mode, left, r, kEdgeLeft, direction);
  if (right < kGridColumns - 1)
    for (int r = top; r <= bottom; ++r) RedrawCellBorderWires(mode, right, r, kEdgeRight, direction);
  if (inside)
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) RedrawCellBorderWires(mode, c, r, kEdgeInside, direction);
}

// The bounds come as left, bottom, right, top here, unlike the left, top, right, bottom of the
// redraw routines.
void JoinBusWiresAtAreaBorder(int left, int bottom, int right, int top) {
  auto horizontalBus = [](int c, int r) {
    return IsBusCell(c, r) && !BusVertical(c, r) && !(HaloOf(c, r) & kHaloPlaceBorder);
  };
  auto verticalBus = [](int c, int r) { return IsBusCell(c, r) && BusVertical(c, r); };
  for (int r = top; r <= bottom; ++r)
    if (sheet::OnGrid(left, r) && horizontalBus(left, r)) JoinOutwards(left, r, -1, 0, false);
  for (int r = top; r <= bottom; ++r)
    if (sheet::OnGrid(right, r) && horizontalBus(right, r)) JoinOutwards(right, r, 1, 0, false);
  for (int c = left; c <= right; ++c)
    if (sheet::OnGrid(c, top) && verticalBus(c, top)) JoinOutwards(c, top, 0, -1, true);
  for (int c = left; c <= right; ++c)
    if (sheet::OnGrid(c, bottom) && verticalBus(c, bottom)) JoinOutwards(c, bottom, 0, 1, true);
}

// The new bounds are passed as left, bottom, right, top and the old ones as left, top, right,
// bottom. The block planes must be allocated beforehand, otherwise nothing happens.
void StretchAreaCells(int direction, int newLeft, int newBottom, int newRight, int newTop, int oldLeft, int oldTop,
                      int oldRight, int oldBottom) {
  BlockState& b = Blocks();
  if (!b.blockPlanes.present() || !sheet::Planes().usable()) return;
  const int width = oldRight - oldLeft, height = oldBottom - oldTop;
  // The gap the area leaves behind.
  int gapFirst, gapLast;
  const bool horizontal = direction == kStretchHorizontal;
  if (horizontal) {
    // Columns 10 to 14 moved to 13 to 17 leave the gap 10 to 12; moved to 7 to 11 they leave 12 to
    // 14. A shift wider than the area also takes in the columns between: moved to 20 to 24 the gap
    // is 10 to 19.
    gapFirst = newLeft > oldLeft ? oldLeft : newRight + 1;
    gapLast = newLeft > oldLeft ? newLeft - 1 : oldRight;
  } else {
    gapFirst = newTop > oldTop ? oldTop : newBottom + 1;
    gapLast = newTop > oldTop ? newTop - 1 : oldBottom;
  }

  // 1. The old area into the block planes; its bus wires leaving across the bottom and right
  // edges stay behind.
  uint32_t* const* bp = b.blockPlanes.plane;
  // The old and new areas overlap on short shifts, so the cells cannot be moved in place without
  // overwriting some that are still to be read.
  for (int r = 0; r <= height; ++r)
    for (int c = 0; c <= width; ++c) {
      const int from = sheet::CellIndex(oldLeft + c, oldTop + r), to = sheet::CellIndex(c, r);
      const LogicalGridPlanes& g = sheet::Planes();
      bp[0][to] = g.halo[from];
      bp[1][to] = g.leir[from];
      bp[2][to] = g.wire[from];
      bp[3][to] = g.kieg[from];
      bp[4][to] = g.term[from];
      uint32_t& kieg = bp[3][to];
      const bool bus = (kieg & kKiegBusWire) != 0, vertical = (kieg & kKiegBusVertical) != 0;
      const bool cut = (r == height && bus && vertical && (kieg & kKiegDown)) ||
                       (c == width && bus && !vertical && (kieg & kKiegRight));
      if (!cut) continue;
      // Only the copy changes. The run bit goes together with the bus flag, direction and number,
      // so that no bus cell without a continuation arrives at the new place; other runs of the
      // cell stay.
      kieg &= ~(kBusRun | (vertical ? kKiegDown : kKiegRight));
      // A label without its bus wire would remain as a stray element, so it leaves the copy as
      // well.
      if ((bp[0][to] & kHaloElement) && static_cast<int>(bp[1][to] & 0x1FE) == kBusWireLabelCode) {
        bp[0][to] &= ~kHaloElement;
        bp[1][to] &= ~0x1FFFFEu;
      }
      // The wire word is kept for a connection point, which needs it even without the bus.
      if (!(bp[0][to] & kHaloConnectPoint)) bp[2][to] = 0;
    }

  // 2. The gap emptied; the place fields stay.
  auto forGap = [&](auto&& f) {
    for (int i = gapFirst; i <= gapLast; ++i) {
      if (horizontal)
        for (int r = oldTop; r <= oldBottom; ++r) f(i, r);
      else
        for (int c = oldLeft; c <= oldRight; ++c) f(c, i);
    }
  };
  forGap([](int c, int r) {
    if (!sheet::OnGrid(c, r)) return;
    for (sheet::Plane p : {sheet::Plane::Leir, sheet::Plane::Kieg, sheet::Plane::Wire, sheet::Plane::Term})
      sheet::SetCellWord(p, c, r, 0);
    sheet::SetCellBits(sheet::Plane::Halo, c, r, 0x7F0001u, 0);
  });

  // 3. The area at its new place.
  for (int r = 0; r <= height; ++r)
    for (int c = 0; c <= width; ++c) {
      const int from = sheet::CellIndex(c, r);
      const int tc = newLeft + c, tr = newTop + r;
      if (!sheet::OnGrid(tc, tr)) continue;
      // The whole halo word is written, so the cells bring their former place and border flag
      // along. That is why the borders of the range are recomputed below.
      sheet::SetCellWord(sheet::Plane::Halo, tc, tr, bp[0][from]);
      sheet::SetCellWord(sheet::Plane::Leir, tc, tr, bp[1][from]);
      sheet::SetCellWord(sheet::Plane::Wire, tc, tr, bp[2][from]);
      sheet::SetCellWord(sheet::Plane::Kieg, tc, tr, bp[3][from]);
      sheet::SetCellWord(sheet::Plane::Term, tc, tr, bp[4][from]);
    }

  // 4. The gap takes the place of the old area's outer edge, then the borders of the range.
  const int edge = horizontal ? (newLeft > oldLeft ? oldLeft : oldRight) : (newTop > oldTop ? oldTop : oldBottom);
  forGap([&](int c, int r) {
    if (!sheet::OnGrid(c, r)) return;
    const int ec = horizontal ? edge : c, er = horizontal ? r : edge;
    int border = 0, panel = 0;
    const int place = sheet::GetCellPlaceNumber(er * kGridColumns, ec, &border, &panel);
    SetCellPlaceNumber(0, place, panel, c, r, (HaloOf(c, r) & kHaloPlaceBorder) ? 1 : 0);
  });
  const int rangeLeft = horizontal ? std::min(oldLeft, newLeft) : oldLeft;
  const int rangeRight = horizontal ? std::max(oldRight, newRight) : oldRight;
  const int rangeTop = horizontal ? oldTop : std::min(oldTop, newTop);
  const int rangeBottom = horizontal ? oldBottom : std::max(oldBottom, newBottom);
  // Each border flag depends on the places of the neighbours, so this pass starts only when every
  // place in the gap is written.
  for (int r = rangeTop; r <= rangeBottom; ++r)
    for (int c = rangeLeft; c <= rangeRight; ++c)
      if (sheet::OnGrid(c, r)) UpdateCellPlaceBorder(-1, c, r);

  // 5. The wires that crossed the gap's place run on through it.
  if (horizontal) {
    // A run into the gap is stored on the cell just before it. With the area moved right from
    // column 10 to 13, column 9 is examined, and if it runs right, columns 10 to 12 get the run
    // and meet the area again. An area that began at column 0 gives -1, which the grid test skips.
    const int from = newLeft > oldLeft ? gapFirst - 1 : newRight;
    for (int r = oldTop; r <= oldBottom; ++r) {
      if (!sheet::OnGrid(from, r) || GetCellStretchWire(2, from, r) != 2) continue;
      const uint32_t k = KiegOf(from, r);
      uint32_t add = kKiegRight;
      // A bus wire passes its flag and number on to the gap cells, so the bus stays continuous.
      if ((k & kKiegBusWire) && !(k & kKiegBusVertical)) add |= kKiegBusWire | (k & 0xFF00u);
      for (int c = gapFirst; c <= gapLast; ++c) sheet::SetCellBits(sheet::Plane::Kieg, c, r, add, add);
    }
  } else {
    const int from = newTop > oldTop ? gapFirst - 1 : newBottom;
    for (int c = oldLeft; c <= oldRight; ++c) {
      if (!sheet::OnGrid(c, from) || GetCellStretchWire(1, c, from) != 1) continue;
      const uint32_t k = KiegOf(c, from);
      uint32_t add = kKiegDown;
      if ((k & kKiegBusWire) && (k & kKiegBusVertical)) add |= kKiegBusWire | kKiegBusVertical | (k & 0xFF00u);
      for (int r = gapFirst; r <= gapLast; ++r) sheet::SetCellBits(sheet::Plane::Kieg, c, r, add, add);
    }
  }
  sheet::MarkLogicalPageChanged();
}

int IsCellBlockedForArea(int column, int row) {
  if (!sheet::OnGrid(column, row)) return 1;
  // Codes from 498 up, which include the bus-wire label (510), do not block the area.
  return IsElementCell(column, row) && (LeirOf(column, row) & 0x1FE) < 498 ? 1 : 0;
}

// Also answers 1 for a cell off the grid, and can answer 1 for two cells without any element, so
// callers test for a symbol first. When both part numbers are 0, the cells are separate only if
// both carry the edge flag.
int AreCellsSameElement(int column1, int row1, int column2, int row2) {
  if (!sheet::OnGrid(column1, row1) || !sheet::OnGrid(column2, row2)) return 1;
  const bool e1 = IsElementCell(column1, row1), e2 = IsElementCell(column2, row2);
  if (e1 != e2) return 0;
  if (CellDevice(column1, row1) != CellDevice(column2, row2)) return 0;
  const int p1 = CellPart(column1, row1), p2 = CellPart(column2, row2);
  if (p1 || p2) return p1 == p2 ? 1 : 0;
  const bool edge1 = (LeirOf(column1, row1) & kLeirEdge) != 0, edge2 = (LeirOf(column2, row2) & kLeirEdge) != 0;
  return edge1 && edge2 ? 0 : 1;
}

// A run in the asked direction wins over everything else and returns that direction; otherwise 0
// is a bare connection point, 3 an element and 4 any other cell. The direction must be 1 or 2,
// because it is compared with the masked bit itself.
int GetCellStretchWire(int direction, int column, int row) {
  const uint32_t k = KiegOf(column, row);
  if (static_cast<int>(k & kKiegDown) == direction) return 1;
  if (static_cast<int>(k & kKiegRight) == direction) return 2;
  if ((HaloOf(column, row) & kHaloConnectPoint) && !IsElementCell(column, row)) return 0;
  if (IsElementCell(column, row)) return 3;
  return 4;
}

// Any of the eight neighbours with another place or panel makes a border; neighbours off the sheet
// do not count. A key equal to the cell's own place key forces the flag off, and callers pass -1
// to leave the result to the neighbours.
int UpdateCellPlaceBorder(int key, int column, int row) {
  const int own = PlaceKey(column, row);
  int border = 0;
  for (int dr = -1; dr <= 1 && !border; ++dr)
    for (int dc = -1; dc <= 1; ++dc) {
      if ((dc || dr) && sheet::OnGrid(column + dc, row + dr) && PlaceKey(column + dc, row + dr) != own) {
        border = 1;
        break;
      }
    }
  if (key == own) border = 0;
  SetCellPlaceNumber(0, own / 100, own % 100, column, row, border);
  return border;
}

}  // namespace schemora
