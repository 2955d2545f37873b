// The wires of an area: erased inside a rectangle, closed around an emptied one, and taken out of
// a symbol placed with the clear flag.
#include "common/masterdata/symbol_graphics.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "wire_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

using WireAreas = WireFixture;

// The sheet rectangle of cells (left, bottom) .. (right, top).
void RectOf(int left, int bottom, int right, int top, double* x1, double* y1, double* x2, double* y2) {
  CellToPoint(left, bottom, x1, y1);
  CellToPoint(right, top, x2, y2);
}

TEST_F(WireAreas, ErasingARectangleTakesOnlySegmentsWithBothEndsInside) {
  // The rectangle of columns 10..12, rows 20..22.
  LayRun(8, 20, 2, 6);   // along the top row, in from the left and out to the right
  LayRun(11, 18, 1, 3);  // down into the top row from outside
  Lay(10, 22, 8);        // a diagonal inside
  double x1, y1, x2, y2;
  RectOf(10, 22, 12, 20, &x1, &y1, &x2, &y2);
  EraseWiresInRect(x2, y2, x1, y1);
  EXPECT_EQ(Kieg(10, 20) & kWireRight, 0u);
  EXPECT_EQ(Kieg(11, 20) & kWireRight, 0u);
  EXPECT_EQ(Kieg(9, 20) & kWireRight, static_cast<uint32_t>(kWireRight)) << "the segment coming in stays";
  EXPECT_EQ(Kieg(12, 20) & kWireRight, static_cast<uint32_t>(kWireRight)) << "the one going out too";
  EXPECT_EQ(Kieg(11, 19) & kWireDown, static_cast<uint32_t>(kWireDown)) << "the wire leaving the top row upwards";
  EXPECT_EQ(Kieg(11, 20) & kWireDown, 0u);
  EXPECT_EQ(Kieg(10, 22), 0u);
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(WireAreas, TrimmingJoinsWiresThatCrossAndRemovesThoseThatEndInside) {
  // The emptied rectangle of columns 30..33, rows 10..13: a wire comes down into column 31 and
  // leaves below; one comes down into column 32 from a terminal and stops; one runs in from the
  // left along row 12 and stops.
  LayRun(31, 5, 1, 5);
  LayRun(31, 13, 1, 4);
  Terminal(32, 6);
  LayRun(32, 6, 1, 4);
  LayRun(25, 12, 2, 5);
  TrimWiresAtRect(30, 13, 33, 10);
  for (int r = 5; r < 17; ++r) EXPECT_NE(Kieg(31, r) & kWireDown, 0u) << "column 31 entered through, row " << r;
  for (int r = 6; r < 10; ++r) EXPECT_EQ(Kieg(32, r), 0u) << "column 32 removed to the terminal, row " << r;
  for (int c = 25; c < 30; ++c) EXPECT_EQ(Kieg(c, 12), 0u) << "row 12 removed to its loose end, column " << c;
}

TEST_F(WireAreas, ASymbolPlacedWithTheClearFlagTakesTheWiresOutOfItsRectangle) {
  // A symbol 10 wide and 10 high above its placing point, connection points at the middle of its
  // bottom and top borders; placed at cell (40, 30), it covers columns 39..41, rows 28..30.
  SymbolFrameRecord saved = common::FrameWorkRecord();
  SymbolFrameRecord& f = common::FrameWorkRecord();
  f = SymbolFrameRecord{};
  for (int v = 0; v < 4; ++v) {
    f.frame.left[v] = -5;
    f.frame.lower[v] = 0;
    f.frame.right[v] = 5;
    f.frame.upper[v] = 10;
    f.connectPoints[0].position[v][1] = 0;
    f.connectPoints[1].position[v][1] = 10;
  }
  f.connectPointCount = 2;
  LayRun(40, 25, 1, 8);  // down through both connection points
  LayRun(39, 29, 2, 2);  // across the middle row
  EXPECT_EQ(MarkSymbolCells(12, 0, 0, 40, 30, 1), 2);
  for (int r = 28; r < 30; ++r) EXPECT_EQ(Kieg(40, r) & kWireDown, 0u) << "row " << r;
  EXPECT_EQ(Kieg(39, 29) | Kieg(40, 29), 0u);
  EXPECT_NE(Kieg(40, 27) & kWireDown, 0u) << "the wire still ends at the top connection point";
  EXPECT_NE(Kieg(40, 30) & kWireDown, 0u) << "and leaves the bottom one";
  EXPECT_EQ(Halo(40, 30) & 0x30001u, 0x30001u) << "the origin, a connection point";
  common::FrameWorkRecord() = saved;
}

TEST_F(WireAreas, AGridMarkerIsTheHostMarkerSymbolAtTheCellPoint) {
  DrawGridMarkerSymbol(4, 49, 12);
  const std::vector<drawcore::DisplayItem> items = drawcore::DisplayList();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].op, drawcore::DisplayOp::Symbol);
  EXPECT_EQ(items[0].points[0].x, 20);
  EXPECT_EQ(items[0].points[0].y, 0);
}

}  // namespace
}  // namespace schemoratest
