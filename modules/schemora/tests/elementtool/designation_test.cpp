// The designation of logical elements: handle points by kind, the elements a selection window
// takes, and the walks along a wire and around a place area.
#include <string.h>

#include <gtest/gtest.h>

#include "elementtool/designation.h"
#include "elementtool/designation_walkers.h"
#include "element_tool_fixture.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Tests here build a small piece of sheet cell by cell, run one designation routine on it and read
// the outcome back from the host. Handles gives the handle points, Designated the listed elements
// and Polyline the corners gathered by a walk. Expected positions follow from the 5-unit grid with
// rows counted downwards: cell (c, r) lies at (5c, 5(49 - r)). A window needs both its corners set
// before the elements in it are taken, and handles pile up until the designation is reset.
class Designation : public ElementToolFixture {};

TEST_F(Designation, ABoxSymbolHasEightHandlesAndAPlainSymbolOne) {
  // A box from (50, 30) lower left to (65, 45): cells 10..13 by rows 40..43, its origin (10, 43).
  MarkBoxDeviceCells(0, 0, 10, 43, 50, 30, 65, 45);
  // Handles 0 to 3 are the corners, clockwise from the lower left, and 4 to 7 are the middles of
  // the left, right, top and bottom edges. Row 43 gives y = (49 - 43) * 5 = 30 and row 40 gives
  // 45.
  AddElementDesignationPoints(kKindSymbol, PackCellPosition(10, 43));
  const DrawPoint o{50, 30}, f{65, 45}, m{57.5, 37.5};
  const std::vector<Handle> expected = {
      {o.x, o.y, 0}, {50, 45, 1}, {f.x, f.y, 2}, {65, 30, 3}, {o.x, m.y, 4}, {f.x, m.y, 5}, {m.x, f.y, 6}, {m.x, o.y, 7},
  };
  EXPECT_EQ(Handles(), expected);

  // The reset drops the eight handles of the box as well, otherwise the comparison below would see
  // nine.
  DesignationElemListaReset();
  Mark(30, 20, 0);  // a one-cell library symbol
  Leir(30, 20) |= 9u << 9;  // the symbol number in the device field
  AddElementDesignationPoints(kKindSymbol, PackCellPosition(30, 20));
  EXPECT_EQ(Handles(), (std::vector<Handle>{At(30, 20, 0)}));
  DesignationElemListaReset();
  AddElementDesignationPoints(kKindDeviceSymbol, PackCellPosition(30, 20));
  EXPECT_TRUE(Handles().empty()) << "the part number does not match the kind";
}

TEST_F(Designation, AWindowTakesAConnectionPairAtItsFirstCellOnly) {
  // A two-cell terminal: first cell (20, 20), second (21, 20).
  Junction(20, 20);
  Junction(21, 20);
  Leir(20, 20) |= 1u << 30;
  Leir(21, 20) |= 1u << 29;
  Term(20, 20) = 0;
  // Column 21 is the window's left edge, so the window reaches the second cell of the pair and
  // stops short of the first.
  SetWindow(21, 19, 23, 21);
  DesignateElementsInWindow();
  EXPECT_TRUE(Designated().empty()) << "only the second cell lies inside";

  SetWindow(19, 19, 20, 21);
  // Now column 20 is the right edge: an element lying exactly on the border counts as inside. Its
  // one entry carries the first cell.
  DesignateElementsInWindow();
  ASSERT_EQ(Designated().size(), 1u);
  EXPECT_EQ(Designated()[0], std::make_pair(int(kKindConnectPoint), int(PackCellPosition(20, 20))));
  const std::vector<Handle> h = Handles();
  ASSERT_FALSE(h.empty());
  EXPECT_EQ(h[0], At(20, 20, 0));
}

TEST_F(Designation, AWindowOverABusWireNameTakesTheNameAndItsRun) {
  // The last argument is the wire number plus one, so these five cells carry number 1.
  for (int c = 10; c <= 14; ++c) Bus(c, 20, 2);
  Mark(12, 20, 255);
  SetWindow(9, 19, 16, 21);
  DesignateElementsInWindow();
  const auto d = Designated();
  bool name = false, run = false;
  for (const auto& e : d) {
    name = name || (e.first == kKindBusWireName && e.second == PackCellPosition(12, 20));
    run = run || e.first == kKindBusWireRun;
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(run);
  int runs = 0;
  // Five cells of the run lie in the window, and they must still give one entry.
  for (const auto& e : d) runs += e.first == kKindBusWireRun;
  EXPECT_EQ(runs, 1) << "the run is taken once";
}

TEST_F(Designation, PotentialSignsAreNeitherTakenNorDrawnWhilePotentialsAreOff) {
  Sign(20, 20);
  Potentials(false);
  SetWindow(18, 18, 22, 22);
  DesignateElementsInWindow();
  EXPECT_TRUE(Designated().empty());
  AddElementDesignationPoints(kKindPotentialSign, PackCellPosition(20, 20));
  EXPECT_TRUE(Handles().empty());
  // The display is switched on so that the empty display list comes from skipping the sign.
  ScreenON();
  DrawElementDesignation(kKindPotentialSign, PackCellPosition(20, 20));
  EXPECT_TRUE(drawcore::DisplayList().empty());

  Potentials(true);
  // The window is still the one set above; only the potentials have changed.
  DesignateElementsInWindow();
  ASSERT_EQ(Designated().size(), 1u);
  EXPECT_EQ(Designated()[0].first, kKindPotentialSign);
}

TEST_F(Designation, AWireInsideAWindowIsNotTaken) {
  // The run covers columns 10 to 15, well within 9 to 16, so its absence from the list is not a
  // matter of the window's size.
  LayRun(10, 20, 2, 5);
  SetWindow(9, 19, 16, 21);
  DesignateElementsInWindow();
  EXPECT_TRUE(Designated().empty());
}

TEST_F(Designation, AStraightWireFromAJunctionToASymbolGivesTwoPoints) {
  Junction(10, 20);
  LayRun(10, 20, 2, 6);
  Mark(16, 20, 3, 40);  // an element cell of a device part
  // The walk is started from the middle of the wire, cell 13, which must not become a point of its
  // own: only the ends at 10 and 16 remain.
  AddElementDesignationPoints(kKindWire, PackCellPosition(13, 20));
  EXPECT_EQ(Polyline().size(), 2u);
  const std::vector<Handle> h = Handles();
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].index, 0);
  EXPECT_EQ(h[1].index, 1);
}

TEST_F(Designation, AWireThroughACableMarkInDrawingModeRedrawsTheMarkAndNotesIt) {
  Junction(10, 20);
  LayRun(10, 20, 2, 8);
  Junction(18, 20);
  Mark(14, 20, 252);
  ScreenON();
  // The walk starts at the right-hand junction and goes in direction -2, to the left, so it meets
  // the mark at column 14 on its way to column 10.
  TraceWireDesignationPoints(3, 1, 18, 20, -2, 1);
  EXPECT_EQ(LastCableMark().kind, 1);
  EXPECT_EQ(LastCableMark().column, 14);
  EXPECT_EQ(LastCableMark().row, 20);
  const std::vector<Handle> h = Handles();
  EXPECT_NE(std::find(h.begin(), h.end(), At(14, 20, 258)), h.end());
  EXPECT_FALSE(drawcore::DisplayList().empty()) << "the mark and the wire were drawn";
}

TEST_F(Designation, AClosedLoopEndsAtItsStartCell) {
  LayRun(10, 10, 2, 5);
  LayRun(15, 10, 1, 5);
  LayRun(15, 15, -2, 5);
  LayRun(10, 15, -1, 5);
  // No junction is laid on this 5 by 5 square, so only the return to cell (10, 10) can end the
  // walk.
  TraceWireDesignationPoints(3, 0, 10, 10, 2, 0);
  const std::vector<DrawPoint> p = Polyline();
  ASSERT_GE(p.size(), 4u);
  EXPECT_LE(p.size(), 6u) << "the walk stopped once round";
  EXPECT_EQ(p[0].x, 50.0);
  EXPECT_EQ(p[0].y, 195.0);
}

TEST_F(Designation, AWireOfSeventyCornersKeepsSixtyFourPointsInsideTheBlock) {
  // A staircase: right one, down one, 35 times (70 corners).
  int c = 2, r = 2;
  Junction(c, r);
  for (int i = 0; i < 35; ++i) {
    // Lay ORs the direction into the cell, so each cell may get only one: (2, 2) gets 2, (3, 2)
    // gets 1, (3, 3) gets 2 again. Both in one cell would read as 3.
    Lay(c, r, 2);
    ++c;
    Lay(c, r, 1);
    ++r;
  }
  Junction(c, r);
  // The snapshot is taken after the wire is laid, so that differences found later come from the
  // walk alone.
  std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(host->drawing_size),
                              reinterpret_cast<uint8_t*>(host->drawing_size) + sizeof(DrawingSizeBlock));
  TraceWireDesignationPoints(0, 0, 2, 2, 2, 1);
  EXPECT_EQ(LogicalPointCount(), 64);
  EXPECT_EQ(host->drawing_size->logicalPointCount, 64);
  const uint8_t* after = reinterpret_cast<uint8_t*>(host->drawing_size);
  const size_t end = offsetof(DrawingSizeBlock, reserved_10484);
  // Bytes from logicalPointCount up to reserved_10484 may change; what lies before and after must
  // stay equal. A 65th point written past the array would show up here.
  EXPECT_EQ(memcmp(before.data() + end, after + end, sizeof(DrawingSizeBlock) - end), 0);
  EXPECT_EQ(memcmp(before.data(), after, offsetof(DrawingSizeBlock, logicalPointCount)), 0);
  EXPECT_GE(DrawcoreDesignationPointCount(), 71) << "the later corners still got their handles";
}

TEST_F(Designation, APlaceAreaOutlineHasItsCorners) {
  GivePlaces(2);
  PlaceArea(10, 20, 19, 25, 1);  // 10 x 6 cells
  PlaceArea(20, 18, 30, 27, 2);  // another place right beside it
  // The start cell lies inside the area and not on its border, yet the outline begins at the upper
  // left corner. Place 2 touches at column 20 with the same area flag, so the place number has to
  // separate the two.
  TracePlaceAreaOutline(3, 14, 23, 0);
  const std::vector<DrawPoint> p = Polyline();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].x, 50.0);
  EXPECT_EQ(p[0].y, 145.0);
  EXPECT_EQ(host->drawing_settings->elementPointCount, 4);
  // Corners are cell positions: columns 10 and 19 give x 50 and 95, rows 20 and 25 give y 145 and
  // 120.
  const DrawPoint corners[4] = {{50, 145}, {95, 145}, {95, 120}, {50, 120}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p[i].x, corners[i].x) << i;
    EXPECT_EQ(p[i].y, corners[i].y) << i;
  }

  // An L: the walk turns inwards where the region goes on sideways; drawn, every border segment
  // is a line.
  PlaceArea(40, 10, 45, 12, 1);
  // Both blocks carry place 1 and touch along rows 12 and 13, so they form a single region with
  // its inner corner at cell (42, 12).
  PlaceArea(40, 13, 42, 15, 1);
  ScreenON();
  drawcore::ClearDisplayList();
  TracePlaceAreaOutline(3, 41, 14, 1);
  const std::vector<DrawPoint> l = Polyline();
  const int cells[6][2] = {{40, 10}, {45, 10}, {45, 12}, {42, 12}, {42, 15}, {40, 15}};
  ASSERT_EQ(l.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(l[i].x, cells[i][0] * 5.0) << i;
    EXPECT_EQ(l[i].y, (49 - cells[i][1]) * 5.0) << i;
  }
  int lines = 0;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList()) lines += item.op == drawcore::DisplayOp::Line;
  EXPECT_EQ(lines, 6);

  TracePlaceAreaOutline(3, 40, 40, 0);
  // The previous walk left six points, so an empty outline also shows that the old points are
  // dropped when the start cell is refused.
  EXPECT_TRUE(Polyline().empty()) << "a cell outside any place area";
  Junction(45, 45);
  TracePlaceAreaOutline(3, 45, 45, 0);
  EXPECT_TRUE(Polyline().empty()) << "a connection point is no place-area cell";
}

}  // namespace
}  // namespace schemoratest
