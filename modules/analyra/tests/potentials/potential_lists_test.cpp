// The lists of a potential analysis run: the records' layout, the same-point and same-connection
// rules of the adders, the finders' first-in-list-order answers, a failed growth, and the printed
// values of the statement texts.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/fault.h>
#include <standin/ui_script.h>

#include "modules/analyra/tests/potentials/literal_merge.h"
#include "potentials/potential_lists.h"

namespace analyra {
namespace {

PotentialPoint Point(int field, int page, double x, double y) {
  PotentialPoint p;
  memset(&p, 0, sizeof p);
  p.net = 5;
  p.field = field;
  p.page = page;
  p.x = x;
  p.y = y;
  return p;
}

class PotentialListsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearListsAtRunEnd(); }
  void TearDown() override { ClearListsAtRunEnd(); }
  PotentialRunLists& lists = RunLists();
};

TEST_F(PotentialListsTest, AConnectionKindIsZeroFilledToTwelveBytes) {
  ASSERT_TRUE(AddPotentialConnection(kConnectionTerminal, 0, 1));
  const PotentialConnection& c = lists.connections[0];
  const char expected[12] = {'T', 'E', 'R', 'M', 'I', 'N', 'A', 'L', 0, 0, 0, 0};
  EXPECT_EQ(memcmp(c.kind, expected, sizeof expected), 0);
  EXPECT_EQ(c.first, 0);
  EXPECT_EQ(c.end, 1);
}

TEST_F(PotentialListsTest, APointWithinATenthOnTheSamePageIsTheFirstOneAndAddsNoIndexEntry) {
  EXPECT_EQ(AddPotentialPoint(Point(1, 3, 10.0, 20.0)), 0);
  EXPECT_EQ(lists.points[0].net, -1) << "a new point has no net";
  EXPECT_EQ(lists.pagePoints.Count(), 1);

  EXPECT_EQ(AddPotentialPoint(Point(1, 3, 10.05, 20.0)), 0);
  EXPECT_EQ(lists.points.Count(), 1);
  EXPECT_EQ(lists.pagePoints.Count(), 1);

  EXPECT_EQ(AddPotentialPoint(Point(1, 4, 10.05, 20.0)), 1) << "another page, another point";
  EXPECT_EQ(lists.points.Count(), 2);
  ASSERT_EQ(lists.pagePoints.Count(), 2);
  EXPECT_EQ(lists.pagePoints[1].point, 1);
}

TEST_F(PotentialListsTest, TheSamePointRuleComparesFieldPageAndBothCoordinatesStrictly) {
  struct Case {
    PotentialPoint other;
    bool same;
    const char* why;
  };
  const Case cases[] = {
      {Point(1, 3, 10.0, 20.0), true, "equal"},
      {Point(1, 3, 10.09, 19.91), true, "both within 0.1"},
      {Point(1, 3, 10.1000001, 20.0), false, "x a little more than 0.1 away"},
      {Point(1, 3, 10.0, 20.11), false, "y beyond 0.1"},
      {Point(2, 3, 10.0, 20.0), false, "another field"},
      {Point(1, 4, 10.0, 20.0), false, "another page"},
  };
  const PotentialPoint base = Point(1, 3, 10.0, 20.0);
  for (const Case& c : cases) {
    EXPECT_EQ(IsSamePotentialPoint(base, c.other), c.same) << c.why;
    ClearListsAtRunEnd();
    AddPotentialPoint(base);
    EXPECT_EQ(FindPotentialPoint(c.other), c.same ? 0 : -1) << c.why;
  }
}

TEST_F(PotentialListsTest, TheFinderAnswersTheFirstOfSeveralPointsInListOrder) {
  // Points 0.15 or 0.2 apart are different points, but a point between two of them is the same
  // point as both: the one made first is the answer, also when it lies in another square of the
  // hash than the nearer one.
  const double xs[] = {0.25, 0.1, 0.45, -0.1};
  for (double x : xs) AddPotentialPoint(Point(1, 1, x, 0.0));
  ASSERT_EQ(lists.points.Count(), 4);
  struct Case {
    double x;
    int expected;
  };
  const Case cases[] = {{0.17, 0}, {0.05, 1}, {0.33, 0}, {0.38, 2}, {-0.03, 3}, {0.6, -1}};
  for (const Case& c : cases) EXPECT_EQ(FindPotentialPoint(Point(1, 1, c.x, 0.0)), c.expected) << c.x;
}

TEST_F(PotentialListsTest, PointsAroundTheHashSquaresBordersAreFoundAsTheScanFindsThem) {
  // Points on, just inside and just outside the borders of the hash's squares (0.2 wide), on both
  // axes and at negative coordinates; each asked for at offsets just within and just beyond the
  // same-point distance: the finder answers what a scan of the list from its start answers.
  const double within[] = {-0.2, -0.1, -0.0999, -0.05, 0.0, 0.05, 0.0999, 0.1, 0.2};
  for (int k = -3; k <= 3; ++k)
    for (double d : {-0.0001, 0.0, 0.0001, 0.1})
      AddPotentialPoint(Point(1, 1, k * 0.2 + d, 5.0 + k * 0.2 - d));
  for (int k = -3; k <= 3; ++k)
    for (double d : {-0.0001, 0.0, 0.0001, 0.1})
      for (double dx : within)
        for (double dy : within) {
          const PotentialPoint q = Point(1, 1, k * 0.2 + d + dx, 5.0 + k * 0.2 - d + dy);
          ASSERT_EQ(FindPotentialPoint(q), literal::FindPointAmong(lists, lists.points.Count(), q))
              << k << " " << d << " " << dx << " " << dy;
        }
}

TEST_F(PotentialListsTest, PointsNearWholeAndHalfCoordinatesAndFarOutAreFoundAsTheScanFindsThem) {
  // The lookup probes a neighbouring square only when the point lies within reach of a border:
  // points on and around whole and half coordinates (cell points, which are whole, and the
  // borders between them), around the clamp of far coordinates and beyond it, each asked for at
  // offsets just within and just beyond the same-point distance on both axes.
  const double bases[] = {0.0, 0.5, 1.0, -0.5, -1.0, 5.0, 245.0, -15.0, 999999999.5, 1000000000.0, -999999999.5,
                          2.5e9, -2.5e9};
  const double near[] = {-0.1, -0.0001, 0.0, 0.0001, 0.1};
  const double within[] = {-0.1, -0.0999, -0.05, 0.0, 0.05, 0.0999, 0.1};
  for (double b : bases)
    for (double d : near) AddPotentialPoint(Point(1, 2, b + d, 10.0 - (b + d)));
  for (double b : bases)
    for (double d : near)
      for (double dx : within)
        for (double dy : within) {
          const PotentialPoint q = Point(1, 2, b + d + dx, 10.0 - (b + d) + dy);
          ASSERT_EQ(FindPotentialPoint(q), literal::FindPointAmong(lists, lists.points.Count(), q))
              << b << " " << d << " " << dx << " " << dy;
        }
}

TEST_F(PotentialListsTest, AConnectionIsFoundInEitherOrderAndNeverAddedTwice) {
  for (int i = 0; i < 8; ++i) AddPotentialPoint(Point(1, 1, i * 5.0, 0.0));
  ASSERT_TRUE(AddPotentialConnection(kConnectionWire, 2, 7));
  ASSERT_TRUE(AddPotentialConnection(kConnectionBase, 7, 2));
  EXPECT_EQ(lists.connections.Count(), 1);
  EXPECT_STREQ(lists.connections[0].kind, "WIRE") << "the kind is not compared";
  EXPECT_EQ(FindPotentialConnection(2, 7), 0);
  EXPECT_EQ(FindPotentialConnection(7, 2), 0);
  EXPECT_EQ(FindPotentialConnection(2, 6), -1);
}

TEST_F(PotentialListsTest, ThePositionIndexComparesCoordinatesOnlyAndIsEmptiedPerPage) {
  AddPotentialPoint(Point(1, 3, 10.0, 20.0));
  AddPotentialPoint(Point(1, 7, 15.0, 225.0));  // a page connection's target, made on page 3
  EXPECT_EQ(FindPointAtPosition(15.05, 224.95), 1);
  EXPECT_EQ(FindPointAtPosition(15.0, 224.85), -1);
  ClearPagePointIndex();
  EXPECT_EQ(FindPointAtPosition(10.0, 20.0), -1);
  EXPECT_EQ(lists.points.Count(), 2) << "the points stay for the run";
}

TEST_F(PotentialListsTest, ManyPointsKeepTheirIndexesThroughTheHashGrowth) {
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(AddPotentialPoint(Point(1 + i % 3, i / 400, (i % 80) * 5.0, (i % 50) * 5.0)), i);
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(FindPotentialPoint(Point(1 + i % 3, i / 400, (i % 80) * 5.0 + 0.05, (i % 50) * 5.0)), i);
  for (int i = 1; i < 5000; ++i) ASSERT_TRUE(AddPotentialConnection(kConnectionBase, i - 1, i));
  for (int i = 1; i < 5000; ++i) EXPECT_EQ(FindPotentialConnection(i, i - 1), i - 1);
}

TEST_F(PotentialListsTest, AFailedGrowthLeavesTheListsAsTheyWereAndStopsTheRun) {
  for (int i = 0; i < 64; ++i) AddPotentialPoint(Point(1, 1, i * 5.0, 0.0));  // the first block is full
  standin::ui::ClearEvents();
  standin::FailNthAllocation(1);
  EXPECT_EQ(AddPotentialPoint(Point(1, 1, 0.0, 100.0)), -1);
  EXPECT_TRUE(lists.allocationFailed);
  const std::vector<standin::ui::Event> events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Memory Allocation Error:1");
  ASSERT_EQ(lists.points.Count(), 64);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(FindPotentialPoint(Point(1, 1, i * 5.0, 0.0)), i);
  EXPECT_EQ(AddPotentialPoint(Point(1, 1, 0.0, 100.0)), 64) << "the next growth succeeds again";
}

TEST(SqlValueTexts, PrintTheValuesAsTheStatementTextsCarryThem) {
  EXPECT_EQ(SqlIntValueText(-1), "-1,");
  EXPECT_EQ(SqlIntValueText(2147483647), "2147483647,");
  EXPECT_EQ(SqlRealValueText(2.5), "2.5,");
  EXPECT_EQ(SqlRealValueText(1234567.0), "1.23457e+06,");
  EXPECT_EQ(SqlRealValueText(245.0), "245,");
}

}  // namespace
}  // namespace analyra
