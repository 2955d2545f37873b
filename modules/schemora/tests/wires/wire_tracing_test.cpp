// Tracing a wire through the direction flags: the step classification, the next-direction search
// and following a wire to its end.
#include "wire_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

using WireTracing = WireFixture;

TEST_F(WireTracing, FollowsAWireAroundItsCornerToATerminal) {
  Lay(5, 5, 2);
  LayRun(6, 5, 1, 3);
  Terminal(6, 8);
  int c = 5, r = 5;
  EXPECT_EQ(FollowWireToEnd(&c, &r, 2), 1);
  EXPECT_EQ(c, 6);
  EXPECT_EQ(r, 8);
}

TEST_F(WireTracing, AClosedLoopEndsWhereItStarted) {
  LaySquare(10, 10, 2);
  int c = 10, r = 10;
  EXPECT_EQ(FollowWireToEnd(&c, &r, 2), -1);
  EXPECT_EQ(c, 10);
  EXPECT_EQ(r, 10);
}

TEST_F(WireTracing, ATraceStartedBesideALoopStillEnds) {
  // The start cell holds no wire, so the trace never comes back to it; it stops all the same.
  LaySquare(10, 10, 2);
  int c = 9, r = 10;
  FollowWireToEnd(&c, &r, 2);
  EXPECT_TRUE(OnGrid(c, r));
}

TEST_F(WireTracing, ThreeWiresWithoutAJunctionPointBranch) {
  Lay(20, 20, -2);
  Lay(20, 20, 2);
  Lay(20, 20, 1);
  EXPECT_EQ(GetNextWireDirection(20, 20, 2), 500) << "came in from the left: right and down go on";
  EXPECT_EQ(GetNextWireDirection(20, 20, 0), 1) << "no incoming direction: the first branch (down), nothing counted";
  Junction(20, 20);
  EXPECT_EQ(GetNextWireDirection(20, 20, 2), 100);
  // Along the straight wire the classification goes on through the branching cell.
  Halo(20, 20) = 0;
  EXPECT_EQ(ClassifyWireStep(20, 20, 2), 2);
}

TEST_F(WireTracing, ClassifiesWhatEndsAStraightStep) {
  Lay(30, 10, 1);   // own segment down
  Lay(31, 12, -2);  // the segment from (30, 12) seen from its right end
  Element(32, 10, kPartPageConnection);
  Element(33, 10, 248, 5);
  Element(34, 10, kPartPlaceSign);
  Junction(35, 10);
  Kieg(36, kGridRows - 1) = kWireDown;  // a flag with no room below it
  Element(37, 10, 247, 5);
  struct Case {
    int c, r, d, classified, next;
    const char* why;
  };
  const Case kCases[] = {
      {30, 10, 1, 1, 1, "own segment"},
      {31, 12, -2, -2, -2, "a neighbour's segment leaving the cell to the left"},
      {31, 12, 2, 400, 400, "came in from the left: nothing goes on"},
      {32, 10, 2, 500, 400, "page or field connection"},
      {33, 10, 2, 300, 400, "part 248 ends a step at a symbol but is no symbol to the search"},
      {37, 10, 2, 300, 300, "a symbol part"},
      {34, 10, 2, 400, 400, "another special element"},
      {35, 10, 2, 100, 100, "connection point"},
      {36, kGridRows - 1, 1, 400, 400, "no room below the bottom row"},
      {40, 40, 2, 400, 400, "empty cell"},
  };
  for (const Case& k : kCases) {
    EXPECT_EQ(ClassifyWireStep(k.c, k.r, k.d), k.classified) << k.why;
    EXPECT_EQ(GetNextWireDirection(k.c, k.r, k.d), k.next) << k.why;
  }
}

TEST_F(WireTracing, AWireEndsAtAPageConnectionWhereADrawnRunGoesOn) {
  // Right from (5, 30) to a page connection at (8, 30), on from there down to a terminal at (8, 33).
  LayRun(5, 30, 2, 3);
  LayRun(8, 30, 1, 3);
  Element(8, 30, kPartPageConnection);
  Terminal(8, 33);
  int c = 5, r = 30;
  EXPECT_EQ(FollowWireToEnd(&c, &r, 2), 2);
  EXPECT_EQ(c, 8);
  EXPECT_EQ(r, 30) << "following a wire stops at the connection";
  DrawWireRun(0, 0, 5, 30, 2);
  ASSERT_EQ(WireRunCorners().Count(), 3) << "a drawn run is cut there and goes on to the terminal";
  double x, y;
  CellToPoint(8, 33, &x, &y);
  EXPECT_EQ(WireRunCorners()[2].x, x);
  EXPECT_EQ(WireRunCorners()[2].y, y);
}

TEST_F(WireTracing, FirstDirectionTakesOwnSegmentsBeforeIncomingOnes) {
  Lay(10, 20, -8);  // from (9, 21) up-right into (10, 20)
  EXPECT_EQ(GetCellFirstWireDirection(10, 20), -8);
  Lay(10, 20, 8);
  EXPECT_EQ(GetCellFirstWireDirection(10, 20), 8);
  Lay(10, 20, 2);
  EXPECT_EQ(GetCellFirstWireDirection(10, 20), 2);
  EXPECT_EQ(GetCellFirstWireDirection(60, 30), 0);
}

}  // namespace
}  // namespace schemoratest
