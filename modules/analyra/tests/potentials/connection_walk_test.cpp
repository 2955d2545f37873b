// The connection walk passes on small sheets: each case lays out the cells and drawing records of
// one kind of link and names the connections the page's walk must record, in list order.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/fault.h>
#include <standin/ui_script.h>
#include <testsupport/sheet_fixture.h>

#include "common/devices/device_model.h"
#include "common/project/plan_data_segments.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace analyra {
namespace {

// Draws tiny sheets into the fixture's cell planes and drawing records, runs AnalyzePagePotentials
// on them and compares the run lists, turned into strings, with the expected links. The run lists,
// the drawing records and the bus wire names outlive a single test, so TearDown empties all three.
// Where a table walks the page, each case starts with Fresh, lays its cells and lines and only
// then runs the walk. Later tests call the point and side helpers directly, or stop the walk with
// a failed allocation or a zero run flag.
class ConnectionWalkTest : public testsupport::SheetFixture {
 public:
  void SetUp() override {
    testsupport::SheetFixture::SetUp();
    ClearListsAtRunEnd();
    // The walk records nothing while this flag is 0. ACancelledRunStopsTheWalk leaves it at 0, so
    // it has to be set again for each test.
    ond->OperationRunFlag = 1;
    settings.current_field = 1;
    plan.current_page = 3;
    // With a radius of 1.0 a line end at x 51.0 still meets the junction at x 50, while one at x
    // 51.3 does not.
    settings.connection_mark_radius = 1.0;
    DrawingDataAdress(1);
    grafik_layers_clear();
  }
  void TearDown() override {
    grafik_layers_clear();
    ClearListsAtRunEnd();
    // The names belong to the plan data and not to the fixture, so a name left here would show up
    // on points of a later test.
    memset(&common::PlanData().busWires, 0, sizeof common::PlanData().busWires);
    testsupport::SheetFixture::TearDown();
  }

  uint32_t& KiegOf(int c, int r) { return Kieg(c, r); }
  // An empty sheet for the next case of a table.
  void Fresh() {
    // Only the planes, the drawing records and the run lists are emptied. The page, the settings,
    // the run flag and the bus wire names carry over from case to case.
    for (auto& p : planes) p.assign(kGridCells, 0);
    grafik_layers_clear();
    ClearListsAtRunEnd();
  }

  static double X(int c) { return c * 5.0; }
  // Rows count downwards and y upwards, with row 49 at y 0. Cell (10, 20) is therefore the point
  // (50, 145) in the expected strings.
  static double Y(int r) { return (49 - r) * 5.0; }
  void Junction(int c, int r) { Halo(c, r) |= 1u << 16; }
  // A one-cell element at its origin with the cell code (part x 2).
  void Element(int c, int r, uint32_t code) {
    Halo(c, r) |= 1u | (1u << 17);
    // Bits 1 to 8 are cleared first, so a second element on the same cell replaces the code
    // instead of mixing with it. Part 253 gives 506; a doubled part is even and leaves bit 0 as it
    // was.
    Leir(c, r) = (Leir(c, r) & ~0x1FEu) | code;
  }
  // Direction 2 runs to the right with bit 1, direction 1 downwards with bit 0; another direction
  // lays nothing. The n marked cells stop one short of the far end: from column 5 with n 15 they
  // are columns 5 to 19, and the run ends at column 20.
  void Lay(int c, int r, int direction, int n) {
    for (int i = 0; i < n; ++i) {
      if (direction == 2) Kieg(c + i, r) |= 2;
      if (direction == 1) Kieg(c, r + i) |= 1;
    }
  }
  void Line(int graphicType, std::vector<DrawPoint> points) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_LINE), 1);
    // The graphic type is set apart from the record itself, so it goes back to 0 to keep it off
    // records written later.
    SetWriteGrafikType(0);
  }

  // The connections as "KIND page x y - page x y".
  std::vector<std::string> Connections() const {
    std::vector<std::string> out;
    const PotentialRunLists& l = RunLists();
    for (int i = 0; i < l.connections.Count(); ++i) {
      const PotentialConnection& c = l.connections[i];
      char text[160];
      const PotentialPoint& a = l.points[c.first];
      const PotentialPoint& b = l.points[c.end];
      double ax, ay, bx, by;
      // The eight bytes of each coordinate are copied into a double, which works whatever the
      // alignment or declared type of the fields. %g then prints 145.0 as 145, the form the
      // expected strings use.
      memcpy(&ax, &a.x, 8), memcpy(&ay, &a.y, 8), memcpy(&bx, &b.x, 8), memcpy(&by, &b.y, 8);
      snprintf(text, sizeof text, "%s %d %g %g - %d %g %g", c.kind, a.page, ax, ay, b.page, bx, by);
      out.push_back(text);
    }
    return out;
  }
};

// One row of a table. The lambdas capture nothing and get the fixture as an argument, which is why
// its drawing helpers are public. An empty expected list means that the walk must record no
// connection at all.
struct PassCase {
  const char* what;
  std::function<void(ConnectionWalkTest&)> lay;
  std::vector<std::string> expected;
};

// The wire line cases: a junction at (10, 20) and a page connection element at (30, 20).
TEST_F(ConnectionWalkTest, AWireLineCountsWithBothEndsAtAConnectionPointOrAConnectionElement) {
  const PassCase cases[] = {
      {"end 1.0 beside the junction",
       [](ConnectionWalkTest& t) { t.Line(800005, {{X(10) + 1.0, Y(20)}, {X(20), Y(25)}, {X(30), Y(20)}}); },
       {"WIRE 3 50 145 - 3 150 145"}},
      {"end 1.3 beside the junction",
       [](ConnectionWalkTest& t) { t.Line(800005, {{X(10) + 1.3, Y(20)}, {X(30), Y(20)}}); }, {}},
      {"end on a plain symbol cell",
       [](ConnectionWalkTest& t) {
         // Code 20 is part 10, an ordinary symbol. The cell holds an element, but not one of the
         // connection kind such as 506, so the line's second end does not count.
         t.Element(40, 20, 20);
         t.Line(800005, {{X(10), Y(20)}, {X(40), Y(20)}});
       },
       {}},
      {"a line of another graphic type", [](ConnectionWalkTest& t) { t.Line(700005, {{X(10), Y(20)}, {X(30), Y(20)}}); }, {}},
  };
  for (const PassCase& c : cases) {
    Fresh();
    Junction(10, 20);
    Element(30, 20, 506);
    Kieg(30, 20) |= 1u << 29;  // the element holds no target: only the line links it
    c.lay(*this);
    AnalyzePagePotentials();
    EXPECT_EQ(Connections(), c.expected) << c.what;
  }
}

TEST_F(ConnectionWalkTest, AGridRunIsOneConnectionTracedFromBothEndsAndCoreThroughACableMark) {
  const PassCase cases[] = {
      {"through a cable mark", [](ConnectionWalkTest& t) { t.Element(15, 10, 504); }, {"CORE 3 25 195 - 3 100 195"}},
      {"plain", [](ConnectionWalkTest&) {}, {"BASE 3 25 195 - 3 100 195"}},
  };
  for (const PassCase& c : cases) {
    Fresh();
    Junction(5, 10);
    Junction(20, 10);
    // The run covers columns 5 to 19, so the cable mark at column 15 lies on it and turns the kind
    // from BASE to CORE.
    Lay(5, 10, 2, 15);
    c.lay(*this);
    AnalyzePagePotentials();
    EXPECT_EQ(Connections(), c.expected) << c.what;
    // Both junctions are starting points of a trace. Two points in all show that the trace from
    // the second end found the existing ones again instead of adding its own.
    EXPECT_EQ(RunLists().points.Count(), 2) << c.what;
  }
}

TEST_F(ConnectionWalkTest, APageConnectionLinksItsCellToTheTargetPoint) {
  // The target (field 1, page 7, column 3, row 4): LOG_Wire field bits 0-6, page 7-15, column
  // 16-23, row 24-31.
  const uint32_t target = 1u | (7u << 7) | (3u << 16) | (4u << 24);
  struct Case {
    const char* what;
    uint32_t wire;
    uint32_t kieg;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a target", target, 0, {"ARROW 3 150 145 - 7 15 225"}},
      {"field 0", target & ~0x7Fu, 0, {}},
      {"page 0", target & ~(0x1FFu << 7), 0, {}},
      {"no target (bit 29)", target, 1u << 29, {}},
      {"field 128 through LOG_Kieg bit 31", target & ~0x7Fu, 1u << 31, {"ARROW 3 150 145 - 7 15 225"}},
  };
  for (const Case& c : cases) {
    Fresh();
    Element(30, 20, 506);
    // For the full target, column 3 and row 4 become the point (15, 225) on page 7. A zero field
    // or a zero page means there is nothing to link to.
    Wire(30, 20) = c.wire;
    Kieg(30, 20) |= c.kieg;
    AnalyzePagePotentials();
    EXPECT_EQ(Connections(), c.expected) << c.what;
    // Point 0 is the element's own cell and point 1 the target. The seven field bits reach only
    // 127, so field 128 is written as 0 with bit 31 of the other plane set. The one linked case
    // with a kieg value is that one.
    if (!c.expected.empty()) { EXPECT_EQ(RunLists().points[1].field, c.kieg ? 128 : 1) << c.what; }
  }
}

TEST_F(ConnectionWalkTest, ATwoCellThroughTerminalJoinsItsTwoCells) {
  struct Case {
    const char* what;
    uint32_t throughBit;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a through terminal", 1u << 30, {"TERMINAL 3 50 145 - 3 50 150"}},
      {"without the through-terminal bit", 0, {}},
  };
  for (const Case& c : cases) {
    Fresh();
    Junction(10, 19);
    Junction(10, 20);
    Leir(10, 19) |= 1u << 30;  // the first cell of the pair, the second below it
    Leir(10, 20) |= 1u << 29;
    // The through bit sits on the second cell, and the expected link starts there as well: row 20
    // at y 145 comes before row 19 at y 150.
    Wire(10, 20) |= c.throughBit;
    AnalyzePagePotentials();
    EXPECT_EQ(Connections(), c.expected) << c.what;
  }
}

// The graphic type carries the rail number, 30003 for rail 3. A vertex at (10.05, 12.7) still
// meets the end at (10, 15) because its x is close, while (10.5, 15.5) is off in both coordinates
// and meets none.
TEST_F(ConnectionWalkTest, ARailLinksTheTerminalEndsOfItsNumberInTheOrderOfItsVertices) {
  // Terminal ends at (2, 46) (point (10, 15)), (6, 46) and (10, 46) with wire number A 3.
  const PassCase cases[] = {
      {"rail 3 over two ends, a vertex at (10.05, 12.7)",
       [](ConnectionWalkTest& t) { t.Line(30003, {{10.05, 12.7}, {X(6), Y(46)}}); },
       {"RAIL 3 10 15 - 3 30 15"}},
      {"rail 3 over three ends, a repeated vertex passed over",
       [](ConnectionWalkTest& t) { t.Line(30003, {{X(2), Y(46)}, {X(2) + 0.05, Y(46)}, {X(6), Y(46)}, {X(10), Y(46)}}); },
       {"RAIL 3 10 15 - 3 30 15", "RAIL 3 30 15 - 3 50 15"}},
      {"rail 0 links nothing", [](ConnectionWalkTest& t) { t.Line(30000, {{X(2), Y(46)}, {X(6), Y(46)}}); }, {}},
      {"rail 4 over ends of number 3", [](ConnectionWalkTest& t) { t.Line(30004, {{X(2), Y(46)}, {X(6), Y(46)}}); }, {}},
      {"slot A flagged (LOG_Kieg bit 6) at one end",
       [](ConnectionWalkTest& t) {
         // The flagged end drops out of the chain without breaking it, so the ends before and
         // after it are linked to each other, x 10 to x 50.
         t.KiegOf(6, 46) |= 1u << 6;
         t.Line(30003, {{X(2), Y(46)}, {X(6), Y(46)}, {X(10), Y(46)}});
       },
       {"RAIL 3 10 15 - 3 50 15"}},
      {"a vertex off the cell point in both coordinates",
       [](ConnectionWalkTest& t) { t.Line(30003, {{X(2) + 0.5, Y(46) + 0.5}, {X(6), Y(46)}}); }, {}},
  };
  for (const PassCase& c : cases) {
    Fresh();
    for (int col : {2, 6, 10}) {
      Junction(col, 46);
      Wire(col, 46) = 3;
    }
    c.lay(*this);
    AnalyzePagePotentials();
    EXPECT_EQ(Connections(), c.expected) << c.what;
  }
}

TEST_F(ConnectionWalkTest, AHorizontalRunIsNotTracedFromABusWireCellWhosePointsCarryTheName) {
  // The literal is padded with zero bytes so that all 11 bytes copied lie inside it.
  memcpy(common::PlanData().busWires.wire_names[4], "L1\0\0\0\0\0\0\0\0", 11);
  Junction(5, 10);
  Junction(20, 10);
  Lay(5, 10, 2, 15);
  Junction(5, 30);
  Lay(5, 10, 1, 20);
  Kieg(5, 10) |= (1u << 4) | (5u << 8);  // bus wire index 4
  AnalyzePagePotentials();
  // From (5, 10) only the vertical run; the horizontal one is found from its other end.
  EXPECT_EQ(Connections(), (std::vector<std::string>{"BASE 3 25 195 - 3 25 95", "BASE 3 100 195 - 3 25 195"}));
  EXPECT_STREQ(RunLists().points[0].busWireName, "L1");
  EXPECT_STREQ(RunLists().points[1].busWireName, "");
}

TEST_F(ConnectionWalkTest, ACellsPointCarriesTheBusWireNameOfTheCellItsPointFallsInto) {
  // Bus wires on the grid's corners and edges; cells on and off the grid: a cell's point takes
  // the name that the cell its point falls into (clamped onto the grid) carries.
  memcpy(common::PlanData().busWires.wire_names[0], "CORNER0\0\0\0\0", 11);
  memcpy(common::PlanData().busWires.wire_names[7], "EDGE79X\0\0\0\0", 11);
  memcpy(common::PlanData().busWires.wire_names[9], "LAST49Y\0\0\0\0", 11);
  // Bit 4 says that the cell has a bus wire, and the value from bit 8 on is the name's index plus
  // one: 1 selects name 0, 8 name 7 and 10 name 9.
  Kieg(0, 0) |= (1u << 4) | (1u << 8);
  Kieg(79, 10) |= (1u << 4) | (8u << 8);
  Kieg(12, 49) |= (1u << 4) | (10u << 8);
  struct Case {
    int column, row;
    const char* name;
  };
  // The grid has columns 0 to 79 and rows 0 to 49. Columns 80 and 200 clamp to 79, row 50 to 49,
  // and negative values to 0, while neighbours inside the grid such as (78, 10) get no name.
  const Case cases[] = {{0, 0, "CORNER0"}, {1, 0, ""},         {0, 1, ""},        {79, 10, "EDGE79X"},
                        {80, 10, "EDGE79X"}, {200, 10, "EDGE79X"}, {78, 10, ""},   {12, 49, "LAST49Y"},
                        {12, 50, "LAST49Y"}, {12, 48, ""},         {-1, 0, "CORNER0"}, {0, -3, "CORNER0"}};
  for (const Case& c : cases) {
    const PotentialPoint p = CellPotentialPoint(c.column, c.row, true);
    char viaPoint[12];
    // The lookup by coordinates must agree with the name already stored in the point, also for
    // cells off the grid.
    GetCellBusWireName(p.x, p.y, viaPoint);
    EXPECT_STREQ(p.busWireName, c.name) << c.column << " " << c.row;
    EXPECT_STREQ(p.busWireName, viaPoint) << c.column << " " << c.row;
    EXPECT_STREQ(CellPotentialPoint(c.column, c.row, false).busWireName, "") << "no name unless asked";
  }
}

TEST_F(ConnectionWalkTest, AnOpticalJackPartJoinsItsOppositeConnectionPoints) {
  // A part placed at (20, 20) with its frame (-5, -10) .. (5, 10) and three points: top and
  // bottom in one column, and one on the right edge.
  DevicePartRecord& part = common::CurrentParts().parts[0];
  memset(&part, 0, sizeof part);
  part.terminalCount = 3;
  const float rect[4] = {-5, -10, 5, 10};
  memcpy(part.rect, rect, sizeof rect);
  // Placed at (100, 145), the first two points land at y 155 and y 135 and face each other. The
  // third, on the right edge, has no partner on the left and stays unlinked.
  const float xy[3][2] = {{0, 10}, {0, -10}, {5, 0}};
  for (int i = 0; i < 3; ++i) {
    part.terminals[i].x = xy[i][0];
    part.terminals[i].y = xy[i][1];
  }
  struct Case {
    const char* what;
    int jack;
    int fibre;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"an optical jack without fibre", 1, 0, {"OPTICAL 3 100 155 - 3 100 135"}},
      {"with a fibre code", 1, 1, {}},
      {"no optical jack", 0, 0, {}},
  };
  for (const Case& c : cases) {
    ClearListsAtRunEnd();
    hubrix_double::SetResult("IsOpticalJack", c.jack);
    hubrix_double::SetResult("IsOpticalFiber", c.fibre);
    // Part number 1 is slot 0 of the part list filled above. No page walk runs here, so clearing
    // the run lists is enough between cases.
    const std::vector<SidePoint> sides = GatherPartSidePoints(1, 20, 20);
    LinkOppositeSidePoints(sides);
    EXPECT_EQ(Connections(), c.expected) << c.what;
    if (c.expected.empty()) continue;
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_EQ(sides[0].side, kSideTop);
    EXPECT_EQ(sides[1].side, kSideBottom);
    EXPECT_EQ(sides[2].side, kSideRight);
  }
}

TEST_F(ConnectionWalkTest, AListThatCannotGrowStopsTheWalkWithTheListsAsTheyWere) {
  // 40 runs of their own: 80 points, more than the first block of the point list holds.
  for (int r = 2; r < 42; ++r) {
    Junction(5, r);
    Junction(20, r);
    Lay(5, r, 2, 15);
  }
  AnalyzePagePotentials();
  const PotentialRunLists& l = RunLists();
  ASSERT_EQ(l.connections.Count(), 40);
  // A copy, because l refers to the live lists that the second walk works on.
  std::vector<PotentialPoint> points(l.points.data(), l.points.data() + l.points.Count());
  std::vector<std::string> connections = Connections();

  // The same sheet as page 4: its first new point needs a growth, which fails.
  plan.current_page = 4;
  standin::ui::ClearEvents();
  // Armed directly before the walk, so that the test's own strings and vectors cannot use up the
  // failing allocation.
  standin::FailNthAllocation(1);
  AnalyzePagePotentials();
  // Lifted before the checks, since copying the events and building strings allocate memory too.
  standin::ResetAllocationFaults();
  EXPECT_TRUE(l.allocationFailed);
  EXPECT_FALSE(WalkGoesOn());
  const std::vector<standin::ui::Event> events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u) << "one failure, one message";
  EXPECT_EQ(events[0].name, "Memory Allocation Error:1");
  ASSERT_EQ(l.points.Count(), static_cast<int>(points.size())) << "nothing was added after the failure";
  EXPECT_EQ(memcmp(l.points.data(), points.data(), points.size() * sizeof(PotentialPoint)), 0);
  EXPECT_EQ(Connections(), connections);
}

TEST_F(ConnectionWalkTest, ACancelledRunStopsTheWalk) {
  // The same run gives one BASE connection when the flag is 1, so the empty result comes from the
  // flag alone.
  Junction(5, 10);
  Junction(20, 10);
  Lay(5, 10, 2, 15);
  ond->OperationRunFlag = 0;
  AnalyzePagePotentials();
  EXPECT_TRUE(Connections().empty());
}

}  // namespace
}  // namespace analyra
