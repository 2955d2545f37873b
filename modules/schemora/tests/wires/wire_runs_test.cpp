// Traced runs: how a run is cut into segments, drawn or removed, and the corner list it leaves.
#include "wire_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using namespace sheet;

class WireRuns : public WireFixture {
 protected:
  std::vector<std::vector<double>> Corners() {
    std::vector<std::vector<double>> out;
    const WireCorners& k = WireRunCorners();
    for (int i = 0; i < k.Count(); ++i) out.push_back({k[i].x, k[i].y});
    return out;
  }
};

TEST_F(WireRuns, ADiagonalRunIsOneSegmentPerStep) {
  LayRun(10, 10, 4, 3);
  Terminal(13, 13);
  DrawWireRun(3, 0, 10, 10, 4);
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Corners(), (std::vector<std::vector<double>>{{50, 195}, {55, 190}, {60, 185}, {65, 180}}));
}

TEST_F(WireRuns, AStraightRunIsCutWhereItTurnsAndStopsShortOfItsTerminal) {
  Lay(5, 5, 2);
  LayRun(6, 5, 1, 3);
  Terminal(6, 8);
  DrawWireRun(3, 0, 5, 5, 2);
  EXPECT_EQ(Lines(), (std::vector<std::vector<double>>{{25, 220, 30, 220}, {30, 220, 30, 205 + 0.75}}));
  EXPECT_EQ(Corners(), (std::vector<std::vector<double>>{{25, 220}, {30, 220}, {30, 205}}));
  // Removing it takes every segment off the grid up to the terminal.
  DrawWireRun(0, 1, 5, 5, 2);
  for (int r = 5; r < 8; ++r) EXPECT_EQ(Kieg(6, r), 0u) << "row " << r;
  EXPECT_EQ(Kieg(5, 5), 0u);
}

TEST_F(WireRuns, ARunEndsAtABranchAndBackAtItsStart) {
  // Right from (10, 30) to (13, 30), where wires leave up and down without a junction point.
  LayRun(10, 30, 2, 3);
  Lay(13, 30, 1);
  Lay(13, 30, -1);
  DrawWireRun(0, 0, 10, 30, 2);
  EXPECT_EQ(Corners(), (std::vector<std::vector<double>>{{50, 95}, {65, 95}}));

  // A square loop: three sides are cut off, the side back into the start is not drawn.
  for (auto& p : planes) p.assign(kGridCells, 0);
  LaySquare(40, 10, 2);
  drawcore::ClearDisplayList();
  DrawWireRun(3, 0, 40, 10, 2);
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_EQ(WireRunCorners().Count(), 4);
}

TEST_F(WireRuns, ALongStaircaseKeepsEveryCorner) {
  // 45 steps right and 45 down in turn: 91 corners, more than a point buffer holds.
  int c = 0, r = 2;
  for (int i = 0; i < 45; ++i) {
    Lay(c, r, 2);
    Lay(c + 1, r, 1);
    ++c, ++r;
  }
  Terminal(c, r);
  DrawWireRun(0, 0, 0, 2, 2);
  ASSERT_EQ(WireRunCorners().Count(), 91);
  double x, y;
  CellToPoint(c, r, &x, &y);
  EXPECT_EQ(WireRunCorners()[90].x, x);
  EXPECT_EQ(WireRunCorners()[90].y, y);
}

TEST_F(WireRuns, ABusRunIsDrawnInTheBusWireStyle) {
  settings.wire_line_style = LineStyleData{1, 1, 0};
  settings.bus_wire_line_style_b = LineStyleData{4, 3, 0};
  LayRun(10, 20, 2, 3);
  for (int c = 10; c < 13; ++c) Bus(c, 20, false, 1);
  Terminal(13, 20);
  LayRun(10, 30, 2, 3);
  Terminal(13, 30);
  DrawWireRun(3, 0, 10, 20, 2);
  DrawWireRun(3, 0, 10, 30, 2);
  const std::vector<drawcore::DisplayItem> items = drawcore::DisplayList();
  ASSERT_EQ(items.size(), 2u) << "one line per run";
  EXPECT_NE(items[0].colour, items[1].colour);
}

}  // namespace
}  // namespace schemoratest
