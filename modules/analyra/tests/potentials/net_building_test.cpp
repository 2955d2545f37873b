// The nets of a run's points: the two phases over small graphs (the named nets first, one
// unnamed net per part no bus wire reaches, the report where two names meet), a connection index
// outside the list, and a long chain walked on a worker thread in the order of a recursive walk.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <algorithm>
#include <vector>

#include <testsupport/sheet_fixture.h>

#include "analysis_report.h"
#include "literal_merge.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "potentials/net_building.h"
#include "potentials/potential_lists.h"
#include "records/ond.h"

namespace analyra {
namespace {

// Lays small graphs of points and connections straight into the shared run lists, has the net
// building number them, and compares the net of the points, the net names and the report lines
// with expected values. The fixture empties the lists around a test and raises the run flag,
// without which the walk assigns nothing. Points and connections must be laid before the building
// starts, and a report must be open while it runs if its lines are to be checked. Larger graphs
// are compared with a literal implementation or walked on a second thread.
struct PointSpec {
  const char* name;
  int page;
  int column;
  int row;
};

class NetBuildingTest : public testsupport::SheetFixture {
 public:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    ClearListsAtRunEnd();
    // At 0 the walk counts as cancelled and the points keep net -1, so the tests that expect nets
    // depend on this.
    ond->OperationRunFlag = 1;
    settings.current_field = 1;
    strcpy(common::Stores().fieldTable.field_ids[0], "ME001");
    common::Stores().pageOffsets.first_page[0] = 1;
  }
  void TearDown() override {
    ClearListsAtRunEnd();
    EndNetWalk();
    // The stores outlive a test, so the field name set above is wiped here and does not carry over
    // into the next one.
    memset(&common::Stores().fieldTable.field_ids[0], 0, sizeof common::Stores().fieldTable.field_ids[0]);
    testsupport::SheetFixture::TearDown();
  }

  // Appends directly instead of going through AddPotentialPoint, so points are not merged by
  // position and a point's index is its place in the braces. The connections rely on that: they
  // hold such indexes, which fit as long as the point list was empty before the call.
  static void Lay(const std::vector<PointSpec>& points, const std::vector<std::pair<int, int>>& connections) {
    PotentialRunLists& l = RunLists();
    for (const PointSpec& s : points) {
      PotentialPoint p;
      memset(&p, 0, sizeof p);
      // Zero would already mean the first net, so the cleared record needs -1 to stand for no net.
      p.net = -1;
      strncpy(p.busWireName, s.name, sizeof p.busWireName - 1);
      p.field = 1;
      p.page = s.page;
      p.x = s.column * 5.0;
      // Rows count downwards from 49 while y grows upwards, both in steps of 5: column 10, row 5
      // becomes x 50, y 220.
      p.y = (49 - s.row) * 5.0;
      ASSERT_TRUE(l.points.Append(p));
    }
    for (const auto& c : connections) {
      PotentialConnection k;
      memset(&k, 0, sizeof k);
      strcpy(k.kind, "WIRE");
      k.first = c.first;
      k.end = c.second;
      ASSERT_TRUE(l.connections.Append(k));
    }
  }
  static std::vector<int> PointNets() {
    std::vector<int> out;
    for (int i = 0; i < RunLists().points.Count(); ++i) out.push_back(RunLists().points[i].net);
    return out;
  }
  static std::vector<std::string> NetNames() {
    std::vector<std::string> out;
    for (int i = 0; i < RunLists().nets.Count(); ++i) out.push_back(RunLists().nets[i].name);
    return out;
  }
  // Builds the locator a report line should contain. Blanks at the end are cut so that a search
  // for it does not depend on padding.
  static std::string Locator(int page, int column, int row) {
    char grid[64] = {0};
    FormatGridPositionText(page, column, row, grid);
    std::string text = std::string(" =ME001 [1.] ") + grid;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

TEST_F(NetBuildingTest, SmallGraphsGiveTheirNetsAndReportWhereTwoNamesMeet) {
  // The expected nets are indexes into the net list, one per point, and the names stand in the
  // order the nets are made. A null meetingLine means that no meeting text is looked for.
  struct Case {
    const char* why;
    std::vector<PointSpec> points;
    std::vector<std::pair<int, int>> connections;
    std::vector<int> nets;
    std::vector<std::string> names;
    int meetings;
    const char* meetingLine;
  };
  // The last case shows the two phases: N on point 4 makes net 0, which passes over {3, 4} and {2,
  // 3} to points 3 and 2; then {0, 1}, listed before {3, 4} but reached by no name, gets unnamed
  // net 1. Hence the nets 1, 1, 0, 0, 0.
  const Case cases[] = {
      {"one bus wire on two pages, each cell wired to a terminal: one named net of four points",
       {{"L1", 1, 10, 5}, {"", 1, 20, 5}, {"L1", 2, 10, 5}, {"", 2, 20, 5}},
       {{1, 0}, {2, 3}},
       {0, 0, 0, 0},
       {"L1"},
       0,
       nullptr},
      {"a wire between two bus-wire points of A and B: both nets stay, one meeting",
       {{"A", 1, 10, 5}, {"B", 1, 30, 5}},
       {{0, 1}},
       {0, 1},
       {"A", "B"},
       1,
       "A - B"},
      {"a junction wired to A first and then to B takes A's net and reports A and B",
       {{"A", 1, 10, 5}, {"", 1, 20, 5}, {"B", 1, 30, 5}},
       {{1, 0}, {1, 2}},
       {0, 0, 1},
       {"A", "B"},
       1,
       "A - B"},
      {"a loop without bus wires: one unnamed net, made once",
       {{"", 1, 10, 5}, {"", 1, 20, 5}, {"", 1, 20, 15}},
       {{0, 1}, {1, 2}, {2, 0}},
       {0, 0, 0},
       {""},
       0,
       nullptr},
      {"a connection whose two ends are one point gives the point a net",
       {{"", 1, 10, 5}},
       {{0, 0}},
       {0},
       {""},
       0,
       nullptr},
      {"a part a bus wire reaches through a later connection gets the named net first, the other part after",
       {{"", 1, 10, 5}, {"", 1, 20, 5}, {"", 1, 10, 25}, {"", 1, 20, 25}, {"N", 1, 30, 25}},
       {{2, 3}, {0, 1}, {3, 4}},
       {1, 1, 0, 0, 0},
       {"N", ""},
       0,
       nullptr},
  };
  for (const Case& c : cases) {
    // SetUp runs once for the whole table, so the points and nets of the previous case have to go
    // before new indexes are laid.
    ClearListsAtRunEnd();
    OpenTestReport(settings);
    Lay(c.points, c.connections);
    BuildEqualNets();
    const std::vector<std::string> lines = CloseTestReport(*root);
    EXPECT_EQ(PointNets(), c.nets) << c.why;
    EXPECT_EQ(NetNames(), c.names) << c.why;
    EXPECT_EQ(CountLines(lines, ":[ 672]:"), c.meetings) << c.why;
    if (c.meetingLine) {
      EXPECT_TRUE(HasLine(lines, c.meetingLine)) << c.why;
      // In the cases with a meeting, the last connection is the one where the two names touch, so
      // its ends are the points the report must locate. A new case with a meeting has to keep that
      // order.
      const int first = c.connections.back().first, end = c.connections.back().second;
      EXPECT_TRUE(HasLine(lines, Locator(c.points[first].page, c.points[first].column, c.points[first].row))) << c.why;
      EXPECT_TRUE(HasLine(lines, Locator(c.points[end].page, c.points[end].column, c.points[end].row))) << c.why;
    }
  }
}

TEST_F(NetBuildingTest, TheMeetingReportHoldsTheNamesAndOneLocatorLinePerPointInOrder) {
  OpenTestReport(settings);
  // The points differ in page, column and row, so their locators differ and swapped lines would be
  // noticed.
  Lay({{"A", 1, 10, 5}, {"B", 2, 30, 7}}, {{0, 1}});
  BuildEqualNets();
  const std::vector<std::string> lines = CloseTestReport(*root);
  size_t at = 0;
  while (at < lines.size() && lines[at].find(":[ 672]:") == std::string::npos) ++at;
  // If no line holds the message number, the search ends at the size of the list; this stops the
  // test before the three lines after it are read.
  ASSERT_LT(at + 3, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[at + 1].find("A - B"), std::string::npos) << lines[at + 1];
  EXPECT_NE(lines[at + 2].find(Locator(1, 10, 5)), std::string::npos) << lines[at + 2];
  EXPECT_NE(lines[at + 3].find(Locator(2, 30, 7)), std::string::npos) << lines[at + 3];
}

TEST_F(NetBuildingTest, AConnectionIndexAtOrAboveTheCountChangesNothing) {
  Lay({{"A", 1, 10, 5}, {"", 1, 20, 5}}, {{0, 1}});
  BeginNetWalk();
  // One connection is laid, so 0 is the sole valid index: 1 equals the count, 2 lies above it and
  // -1 below the list.
  for (int index : {1, 2, -1}) {
    SeedNamedNets(index);
    PropagateNet(index);
  }
  EXPECT_EQ(PointNets(), (std::vector<int>{-1, -1}));
  EXPECT_EQ(RunLists().nets.Count(), 0);
}

// The calls build on each other: the nets A and B made by the first two are what the last two
// find, so their order matters. A given net of -1 means that none is offered.
TEST_F(NetBuildingTest, APointTakesTheNetOfItsOwnNameOverTheGivenOne) {
  Lay({{"A", 1, 10, 5}, {"B", 1, 20, 5}, {"", 1, 30, 5}, {"B", 1, 40, 5}}, {});
  EXPECT_EQ(AssignPointNet(0, -1), 0) << "a new net named A";
  EXPECT_EQ(AssignPointNet(1, 0), 1) << "B differs from A: a net of its own";
  EXPECT_EQ(AssignPointNet(2, 1), 1) << "an unnamed point takes the given net";
  EXPECT_EQ(AssignPointNet(3, -1), 1) << "the first net named B";
  EXPECT_EQ(NetNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(NetBuildingTest, TheCancelledWalkLeavesTheRemainingPointsWithoutNets) {
  Lay({{"", 1, 10, 5}, {"", 1, 20, 5}, {"", 1, 30, 5}}, {{0, 1}, {1, 2}});
  ond->OperationRunFlag = 0;
  BuildEqualNets();
  EXPECT_EQ(PointNets(), (std::vector<int>{-1, -1, -1}));
}

// A chain of n connections whose points are visited out of list order, with branches and a few
// bus-wire names, so that the order of the walk decides which net a part gets.
void LayChain(int n, std::vector<PointSpec>* points, std::vector<std::pair<int, int>>* connections) {
  for (int i = 0; i <= n; ++i)
    points->push_back({i % 997 == 500 ? (i % 2 ? "PE" : "N") : "", 1 + i / 4000, i % 80, (i / 80) % 50});
  uint32_t seed = 12345;
  // A branch replaces the link from i to i + 1, so the chain can break there and fall into several
  // parts. The test for i above 10 also keeps the remainder by i from dividing by zero.
  for (int i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Mostly the chain's next link, sometimes a branch back to an earlier point, some reversed.
    const int a = i, b = (seed >> 16) % 7 == 0 && i > 10 ? static_cast<int>((seed >> 8) % static_cast<uint32_t>(i)) : i + 1;
    connections->push_back((seed >> 12) % 2 ? std::make_pair(b, a) : std::make_pair(a, b));
  }
  // Shuffle the list order, so that the walk jumps around the list.
  for (int i = n - 1; i > 0; --i) {
    seed = seed * 1103515245u + 12345u;
    // The partner is drawn from 0 to i, so an entry may stay in place. With the fixed seed and
    // unsigned wrap-around, the order is the same in each run.
    std::swap((*connections)[static_cast<size_t>(i)], (*connections)[(seed >> 8) % static_cast<uint32_t>(i + 1)]);
  }
}

TEST_F(NetBuildingTest, TheWalkVisitsInTheOrderOfTheRecursiveWalk) {
  std::vector<PointSpec> points;
  std::vector<std::pair<int, int>> connections;
  LayChain(2000, &points, &connections);
  // Some parts no bus wire reaches.
  for (int i = 0; i < 30; ++i) {
    points.push_back({"", 9, i, 0});
    // Links a point to the one before it unless i is a multiple of 3, which makes ten separate
    // parts of three points.
    if (i % 3) connections.push_back({static_cast<int>(points.size()) - 2, static_cast<int>(points.size()) - 1});
  }
  Lay(points, connections);
  OpenTestReport(settings);
  literal::BuildNets();
  const std::vector<std::string> literalReport = CloseTestReport(*root);
  const std::vector<int> literalNets = PointNets();
  const std::vector<std::string> literalNames = NetNames();

  // The nets are reset while points and connections stay in place, so both walks start from the
  // same list order. The literal results were copied out beforehand.
  for (int i = 0; i < RunLists().points.Count(); ++i) RunLists().points[i].net = -1;
  RunLists().nets.Clear();
  OpenTestReport(settings);
  BuildEqualNets();
  const std::vector<std::string> report = CloseTestReport(*root);
  EXPECT_EQ(PointNets(), literalNets);
  EXPECT_EQ(NetNames(), literalNames);
  EXPECT_EQ(CountLines(report, ":[ 672]:"), CountLines(literalReport, ":[ 672]:"));
}

TEST_F(NetBuildingTest, AChainOfFiftyThousandConnectionsIsWalkedOnAWorkerThread) {
  std::vector<PointSpec> points;
  std::vector<std::pair<int, int>> connections;
  for (int i = 0; i <= 50000; ++i) points.push_back({i == 0 ? "PE" : "", 1 + i / 4000, i % 80, (i / 80) % 50});
  for (int i = 0; i < 50000; ++i) connections.push_back({i + 1, i});
  // Listed from the far end, so that the whole chain is walked from the named point at once.
  std::reverse(connections.begin(), connections.end());
  Lay(points, connections);
  // A worker thread with a small stack (256 KB): a recursive walk of this chain needs far more.
  HANDLE worker = CreateThread(
      nullptr, 256 * 1024,
      [](LPVOID) -> DWORD {
        // The lambda captures nothing, as a thread procedure requires; the walk finds its input in
        // the shared run lists.
        BuildEqualNets();
        return 0;
      },
      nullptr, 0, nullptr);
  ASSERT_NE(worker, nullptr);
  // The worker fills lists this thread reads next, so the results may be taken after it has ended
  // and not before.
  WaitForSingleObject(worker, INFINITE);
  CloseHandle(worker);
  const std::vector<int> nets = PointNets();
  // A chain of 50000 connections has 50001 points, and the single name PE must reach them all as
  // net 0.
  EXPECT_EQ(std::count(nets.begin(), nets.end(), 0), 50001);
  EXPECT_EQ(NetNames(), (std::vector<std::string>{"PE"}));
}

}  // namespace
}  // namespace analyra
