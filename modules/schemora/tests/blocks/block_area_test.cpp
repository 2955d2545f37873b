// The block area grid operations: border wire runs, the bus-wire join at an area border, the
// stretch of an area's cells and the cell tests.
#include <gtest/gtest.h>

#include "block_fixture.h"
#include "blocks/block_area.h"
#include "blocks/block_commands.h"

namespace {

using namespace schemora;

class BlockArea : public schemoratest::BlockFixture {};

TEST_F(BlockArea, AnAreaInTheTopLeftCornerRedrawsNoRunsAcrossItsTopAndLeftEdges) {
  // Runs along row 0 and column 0 leave the area only across its right and bottom edges.
  LayRun(0, 0, 2, 8);
  LayRun(0, 0, 1, 8);
  int drawn = 0;
  for (int c = 0; c <= 3; ++c) drawn += RedrawCellBorderWires(3, c, 0, kEdgeTop, 0);
  for (int r = 0; r <= 3; ++r) drawn += RedrawCellBorderWires(3, 0, r, kEdgeLeft, 0);
  EXPECT_EQ(drawn, 0) << "nothing comes from above row 0 or left of column 0";
  drawcore::ClearDisplayList();
  RedrawAreaBorderWires(0, 3, 0, 0, 3, 3, 0);
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  for (const auto& l : lines) EXPECT_TRUE(l[1] == Y(0) || l[0] == X(0)) << "only the two runs are drawn";
  // The same picture one cell further in: the run coming from the left is drawn too.
  drawcore::ClearDisplayList();
  EXPECT_EQ(RedrawCellBorderWires(3, 1, 0, kEdgeLeft, 0), 1);
}

TEST_F(BlockArea, ABusWireCutByABlockIsJoinedOnlyAcrossEmptyCells) {
  struct Case {
    const char* between;
    bool joined;
  };
  const Case kCases[] = {{"nothing", true}, {"element", false}, {"connection point", false}, {"wire", false}};
  for (const Case& k : kCases) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    // Bus wire 3 runs from column 2 to the gap at column 6; the block's part starts at 10.
    for (int c = 2; c < 6; ++c) Bus(c, 20, false, 4), Lay(c, 20, 2);
    for (int c = 10; c < 14; ++c) Bus(c, 20, false, 4), Lay(c, 20, 2);
    const std::string between = k.between;
    if (between == "element") Element(8, 20, 252);
    if (between == "connection point") Junction(8, 20);
    if (between == "wire") Lay(8, 20, 1);
    JoinBusWiresAtAreaBorder(10, 22, 14, 18);
    bool run = true;
    for (int c = 6; c < 10; ++c) run = run && (Kieg(c, 20) & 2) && (Kieg(c, 20) & 16) && ((Kieg(c, 20) >> 8) & 0xFF) == 4;
    EXPECT_EQ(run, k.joined) << k.between;
  }
}

TEST_F(BlockArea, OnlyTheBusWireLabelCellTakesItsElementFlagBack) {
  // Two bus wires end at the area's left border; the first border cell is a bus-wire label.
  for (int row : {20, 22}) {
    for (int c = 2; c < 6; ++c) Bus(c, row, false, 4), Lay(c, row, 2);
    Bus(10, row, false, 4);
    Lay(10, row, 2);
  }
  Element(10, 20, 255);
  JoinBusWiresAtAreaBorder(10, 22, 14, 20);
  EXPECT_EQ(Halo(10, 20) & 1u, 1u) << "the label is an element again";
  EXPECT_EQ(Halo(10, 22) & 1u, 0u) << "a later plain bus-wire cell of the same border stays one";
  EXPECT_TRUE(Kieg(7, 20) & 2) << "the label's wire is joined";
  EXPECT_TRUE(Kieg(7, 22) & 2);
}

TEST_F(BlockArea, AHorizontalStretchThroughABusWireFillsTheGapWithThatBusWire) {
  ASSERT_EQ(AllocateBlockBuffers(), 0);
  for (int c = 2; c < 20; ++c) Bus(c, 20, false, 8), Lay(c, 20, 2);
  // The area columns 10..14, rows 18..22 moves two columns right.
  StretchAreaCells(kStretchHorizontal, 12, 22, 16, 18, 10, 18, 14, 22);
  for (int c : {10, 11}) {
    EXPECT_EQ(Kieg(c, 20) & 0x12u, 0x12u) << c;
    EXPECT_EQ((Kieg(c, 20) >> 8) & 0xFF, 8u) << c << ": the same bus wire";
  }
  EXPECT_EQ((Kieg(12, 20) >> 8) & 0xFF, 8u) << "the moved area keeps its cells";
}

TEST_F(BlockArea, CellTests) {
  Part(7, 1, 20, 10, 22, 11);
  Part(7, 2, 23, 10, 24, 11);
  Element(30, 10, 0, 0);
  Leir(30, 10) |= 1u << 23;
  Element(31, 10, 0, 0);
  Leir(31, 10) |= 1u << 23;
  struct Case {
    int c1, r1, c2, r2, expected;
    const char* why;
  };
  const Case kCases[] = {
      {20, 10, 22, 11, 1, "two cells of one device part"},
      {22, 10, 23, 10, 0, "cells of two parts of one device"},
      {22, 10, 22, 12, 0, "an element cell and an empty one"},
      {40, 10, 41, 10, 1, "two empty cells"},
      {0, 0, -1, 0, 1, "a cell off the grid"},
      {30, 10, 31, 10, 0, "two part-0 edge cells"},
  };
  for (const Case& k : kCases) EXPECT_EQ(AreCellsSameElement(k.c1, k.r1, k.c2, k.r2), k.expected) << k.why;
  EXPECT_EQ(IsCellBlockedForArea(20, 10), 1);
  EXPECT_EQ(IsCellBlockedForArea(-1, 10), 1);
  Element(40, 10, 252);
  EXPECT_EQ(IsCellBlockedForArea(40, 10), 0) << "a cable mark is no symbol";
  Lay(50, 10, 1);
  Lay(51, 10, 2);
  Junction(52, 10);
  EXPECT_EQ(GetCellStretchWire(1, 50, 10), 1);
  EXPECT_EQ(GetCellStretchWire(2, 51, 10), 2);
  EXPECT_EQ(GetCellStretchWire(2, 52, 10), 0);
  EXPECT_EQ(GetCellStretchWire(2, 20, 10), 3);
  EXPECT_EQ(GetCellStretchWire(2, 53, 10), 4);
}

TEST_F(BlockArea, APlaceBorderIsFoundWhereANeighbourBelongsToAnotherPlace) {
  PlaceArea(2, 30, 30, 35, 35);
  EXPECT_EQ(UpdateCellPlaceBorder(-1, 30, 32), 1) << "its left neighbour is in place 1";
  EXPECT_EQ(UpdateCellPlaceBorder(-1, 32, 32), 0);
  EXPECT_EQ(UpdateCellPlaceBorder(200, 30, 32), 0) << "the cell's own key clears the flag";
}


// The stretch's redraw of its area: the cells of the rectangle drawn from a copy in the block
// planes, the sheet's own planes current again afterwards; a wire outside the rectangle is not
// drawn.
TEST_F(BlockArea, TheStretchRedrawDrawsTheRectanglesCellsOnly) {
  ASSERT_EQ(AllocateBlockBuffers(), 0);
  LayRun(10, 5, 2, 2);
  LayRun(30, 20, 2, 2);
  drawcore::ClearDisplayList();
  RedrawStretchArea(1, 9, 4, 13, 6);
  const auto lines = Lines();
  auto has = [&](double y) {
    for (const auto& l : lines)
      if (l[1] == y && l[3] == y) return true;
    return false;
  };
  EXPECT_TRUE(has(Y(5))) << "the run inside";
  EXPECT_FALSE(has(Y(20))) << "the run outside";
  EXPECT_EQ(sheet::Planes().halo, planes[0].data());
  EXPECT_EQ(Kieg(10, 5) & 2u, 2u) << "the sheet keeps its cells";
}

}  // namespace
