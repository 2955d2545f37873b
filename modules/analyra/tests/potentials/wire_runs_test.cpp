// The grid wire runs of the connection walk: where a run starts, where it ends, its corner points,
// the cable mark on the way, and a run with more corners than the trace buffer holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <testsupport/sheet_fixture.h>

#include "potentials/wire_runs.h"

namespace analyra {
namespace {

class WireRunsTest : public testsupport::SheetFixture {
 protected:
  void ConnectPoint(int c, int r) { Halo(c, r) |= 1u << 16; }
  // The direction flag between two neighbouring cells, held by the cell it leaves in a positive
  // direction.
  void Link(int c1, int r1, int c2, int r2) {
    if (c2 == c1 && r2 == r1 + 1) Kieg(c1, r1) |= 1;
    if (c2 == c1 && r2 == r1 - 1) Kieg(c2, r2) |= 1;
    if (r2 == r1 && c2 == c1 + 1) Kieg(c1, r1) |= 2;
    if (r2 == r1 && c2 == c1 - 1) Kieg(c2, r2) |= 2;
    if (c2 == c1 + 1 && r2 == r1 + 1) Kieg(c1, r1) |= 4;
    if (c2 == c1 + 1 && r2 == r1 - 1) Kieg(c1, r1) |= 8;
  }
  void Path(const std::vector<std::pair<int, int>>& cells) {
    for (size_t i = 1; i < cells.size(); ++i) Link(cells[i - 1].first, cells[i - 1].second, cells[i].first, cells[i].second);
  }
  std::vector<std::pair<double, double>> Points() const {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < TracePoints().count; ++i) out.push_back({TracePoints().points[i].x, TracePoints().points[i].y});
    return out;
  }
  static std::pair<double, double> At(int c, int r) { return {c * 5.0, (49 - r) * 5.0}; }
};

TEST_F(WireRunsTest, AStraightRunBetweenTwoConnectionPointsRecordsItsTwoEnds) {
  ConnectPoint(2, 5);
  ConnectPoint(9, 5);
  Path({{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}});
  bool mark = false;
  ASSERT_TRUE(TraceWireRun(2, 5, 2, &mark));
  EXPECT_EQ(Points(), (std::vector<std::pair<double, double>>{At(2, 5), At(9, 5)}));
  EXPECT_FALSE(mark);
  ASSERT_TRUE(TraceWireRun(9, 5, -2, &mark)) << "the neighbour's flag leads back";
  EXPECT_EQ(Points(), (std::vector<std::pair<double, double>>{At(9, 5), At(2, 5)}));
  EXPECT_FALSE(TraceWireRun(2, 5, 1, &mark)) << "no wire leaves downwards";
  EXPECT_FALSE(TraceWireRun(2, 5, -2, &mark));
  EXPECT_EQ(TracePoints().count, 0);
}

TEST_F(WireRunsTest, ABendAndADiagonalAreCornersAndACableMarkOnTheWayIsReported) {
  ConnectPoint(2, 5);
  ConnectPoint(6, 10);
  // Right to (4, 5), down to (4, 8), then down-right to (6, 10).
  Path({{2, 5}, {3, 5}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {5, 9}, {6, 10}});
  Halo(4, 6) |= 1u | (1u << 17);
  Leir(4, 6) = 504;
  bool mark = false;
  ASSERT_TRUE(TraceWireRun(2, 5, 2, &mark));
  EXPECT_EQ(Points(), (std::vector<std::pair<double, double>>{At(2, 5), At(4, 5), At(4, 8), At(5, 9), At(6, 10)}));
  EXPECT_TRUE(mark);
  Leir(4, 6) = 502;
  mark = false;
  ASSERT_TRUE(TraceWireRun(6, 10, -4, &mark));
  EXPECT_TRUE(mark) << "a device cable mark counts too";
  Leir(4, 6) = 506;
  mark = false;
  ASSERT_TRUE(TraceWireRun(2, 5, 2, &mark));
  EXPECT_FALSE(mark) << "a page connection is no cable mark";
}

TEST_F(WireRunsTest, ARunEndingAtABranchingRecordsItsLastCellTwice) {
  ConnectPoint(2, 5);
  Path({{2, 5}, {3, 5}, {4, 5}});
  Path({{4, 4}, {4, 5}, {4, 6}});
  bool mark = false;
  ASSERT_TRUE(TraceWireRun(2, 5, 2, &mark));
  EXPECT_EQ(Points(), (std::vector<std::pair<double, double>>{At(2, 5), At(4, 5), At(4, 5)}));
}

TEST_F(WireRunsTest, NoRunHorizontallyFromABusWireCellNorForAWireThatComesBack) {
  ConnectPoint(2, 5);
  ConnectPoint(8, 5);
  ConnectPoint(2, 9);
  Path({{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}});
  Path({{2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}});
  Kieg(2, 5) |= 1u << 4;  // the bus-wire flag
  bool mark = false;
  EXPECT_FALSE(TraceWireRun(2, 5, 2, &mark));
  EXPECT_TRUE(TraceWireRun(2, 5, 1, &mark)) << "downwards it is traced";

  // A loop from (20, 20) round a square back to it.
  Path({{20, 20}, {21, 20}, {22, 20}, {22, 21}, {22, 22}, {21, 22}, {20, 22}, {20, 21}, {20, 20}});
  EXPECT_FALSE(TraceWireRun(20, 20, 2, &mark));
}

TEST_F(WireRunsTest, ARunOfMoreCornersThanTheBufferKeepsItsLastCellLast) {
  // A zigzag over two rows from left to right, down into the next two rows and back: every cell a
  // corner, over 300 cells.
  std::vector<std::pair<int, int>> cells;
  for (int c = 0; c < 80; ++c) {
    cells.push_back({c, c % 2 ? 0 : 1});
    cells.push_back({c, c % 2 ? 1 : 0});
  }
  for (int c = 79; c >= 0; --c) {
    cells.push_back({c, c % 2 ? 2 : 3});
    cells.push_back({c, c % 2 ? 3 : 2});
  }
  ASSERT_EQ(cells.size(), 320u);
  Path(cells);
  ConnectPoint(cells.front().first, cells.front().second);
  ConnectPoint(cells.back().first, cells.back().second);
  bool mark = false;
  ASSERT_TRUE(TraceWireRun(cells.front().first, cells.front().second, -1, &mark));
  ASSERT_EQ(TracePoints().count, 256);
  EXPECT_TRUE(TracePoints().cut);
  const std::vector<std::pair<double, double>> points = Points();
  EXPECT_EQ(points.front(), At(cells.front().first, cells.front().second));
  EXPECT_EQ(points.back(), At(cells.back().first, cells.back().second));
  // Every cell is a corner but (79, 1) and (79, 2), where the run goes straight down into the
  // second band.
  EXPECT_EQ(points[158], At(cells[158].first, cells[158].second));
  EXPECT_EQ(points[254], At(cells[256].first, cells[256].second)) << "the corners before the cut stay in order";
}

TEST_F(WireRunsTest, ALinkIsAnsweredByItsOwnDirectionAndNeverOffTheGrid) {
  // Every cell carries all four links it can hold, so that only the grid's edges say no.
  for (int r = 0; r < 50; ++r)
    for (int c = 0; c < 80; ++c) Kieg(c, r) |= 1 | 2 | 4 | 8;
  struct Case {
    int column, row;
    std::vector<int> answered;  // of 1, 2, 4, 8, -1, -2, -4, -8
  };
  const Case cases[] = {
      {40, 25, {1, 2, 4, 8, -1, -2, -4, -8}},
      {0, 0, {1, 2, 4}},        // top left: nothing up, nothing left
      {79, 0, {1, -2, -8}},     // top right
      {0, 49, {2, 8, -1}},      // bottom left
      {79, 49, {-1, -2, -4}},   // bottom right
      {40, 0, {1, 2, 4, -2, -8}},
      {40, 49, {2, 8, -1, -2, -4}},
  };
  for (const Case& k : cases)
    for (int d : {1, 2, 4, 8, -1, -2, -4, -8}) {
      const bool expected = std::find(k.answered.begin(), k.answered.end(), d) != k.answered.end();
      EXPECT_EQ(GetWireLinkInDirection(k.column, k.row, d), expected ? d : 0)
          << "cell (" << k.column << ", " << k.row << ") direction " << d;
    }
  for (int d : {0, 3, 16, -3}) EXPECT_EQ(GetWireLinkInDirection(40, 25, d), 0) << d;
  // A link is held by the cell it leaves in a positive direction: a bare cell answers the
  // opposite directions from its neighbours' words.
  for (int r = 0; r < 50; ++r)
    for (int c = 0; c < 80; ++c) Kieg(c, r) = 0;
  Kieg(10, 9) |= 1;   // (10, 9) down to (10, 10)
  Kieg(9, 11) |= 8;   // (9, 11) up-right to (10, 10)
  EXPECT_EQ(GetWireLinkInDirection(10, 10, -1), -1);
  EXPECT_EQ(GetWireLinkInDirection(10, 10, -8), -8);
  EXPECT_EQ(GetWireLinkInDirection(10, 10, 1), 0);
  EXPECT_EQ(GetWireLinkInDirection(10, 10, -4), 0);
}

}  // namespace
}  // namespace analyra
