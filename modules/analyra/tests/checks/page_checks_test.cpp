// The grid checks of the check run's page pass: cells of the loaded page naming what the plan does
// not define, each reported at the cell.
#include <gtest/gtest.h>

#include <drawcore/testing.h>

#include <string.h>

#include <string>
#include <vector>

#include "checks/check_run.h"
#include "common/base/small_routines.h"
#include "common/pages/page_runs.h"
#include "common/project/plan_data_segments.h"
#include "database_check_fixture.h"
#include "records/ond.h"
#include "run/analysis_run.h"

namespace analyratest {
namespace {

class PageGridTest : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1});
    TerminalStripList& strips = common::PlanData().strips;
    memset(strips.order, 0, sizeof strips.order);
    memset(strips.function, 0, sizeof strips.function);
    memset(common::PlanData().busWires.wire_order, 0, sizeof common::PlanData().busWires.wire_order);
  }
  void TearDown() override {
    analyra::CheckMask() = 0;
    DatabaseCheckFixture::TearDown();
  }
  std::vector<std::string> Check(int32_t mask) {
    analyra::CheckMask() = mask;
    analyra::CheckPageGrid();
    return Report();
  }
  // A horizontal bus-wire run of bus wire `wire` (0-based) over the columns of the row.
  void BusWireRun(int wire, int from, int to, int row) {
    for (int c = from; c <= to; ++c) Kieg(c, row) = (1u << 1) | (1u << 4) | (static_cast<uint32_t>(wire + 1) << 8);
  }
};

TEST_F(PageGridTest, ASymbolPlacedWithoutADeviceIsNamedWithItsNumber) {
  struct Case {
    uint32_t halo, leir;
    int32_t mask;
    const char* line;  // null: nothing reported
  };
  const Case kCases[] = {
      {1u | 1u << 17, 7u << 9, 0x4, "'?' (7.)"},
      {1u | 1u << 17, (2048u + 5) << 9, 0x4, "[Min\xf5s\xedtett szimb\xf3lum] '?' (5.)"},
      {1u | 1u << 17, (7u << 9) | (3u << 1), 0x4, nullptr},  // a device's part
      {1u, 7u << 9, 0x4, nullptr},                          // not its anchor cell
      {1u | 1u << 17, 7u << 9, 0x8, nullptr},               // not chosen
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line ? c.line : "none");
    Restart();
    Halo(12, 8) = c.halo;
    Leir(12, 8) = c.leir;
    const std::vector<std::string> lines = Check(c.mask);
    EXPECT_EQ(CountLines(lines, ":[ 751]:"), c.line ? 1 : 0);
    if (c.line) {
      EXPECT_EQ(CountLines(lines, c.line), 1);
    }
  }
}

TEST_F(PageGridTest, ATerminalOfAStripEntryThatIsNotDefinedIsReported) {
  struct Case {
    int order, function;
    bool reported;
  };
  for (const Case& c : {Case{0, 2, true}, Case{1, 1, true}, Case{1, 2, false}}) {
    SCOPED_TRACE(c.order * 10 + c.function);
    Restart();
    common::PlanData().strips.order[1] = static_cast<int8_t>(c.order);
    common::PlanData().strips.function[1] = static_cast<uint8_t>(c.function);
    Halo(30, 20) = 1u << 16;
    Leir(30, 20) = 3u << 3;  // strip number 3: entry 1
    EXPECT_EQ(CountLines(Check(0x10), ":[ 752]:"), c.reported ? 1 : 0);
  }
}

TEST_F(PageGridTest, ABusWireMissingFromTheOrderIsReportedOncePerRunOfCells) {
  BusWireRun(3, 10, 30, 5);  // one long run
  BusWireRun(3, 10, 14, 9);  // a second run of the same wire, after another element's cell
  Kieg(20, 7) = 1u << 1;     // a bus-wire cell without the flag ends the run
  BusWireRun(4, 40, 45, 12);
  common::PlanData().busWires.wire_order[4] = 1;  // ordered
  const std::vector<std::string> lines = Check(0x8);
  EXPECT_EQ(CountLines(lines, ":[ 753]:"), 2);
}

// With the page display on, a reported bus wire's run is drawn highlighted from its first cell
// point to the end of its last piece, and a name label on the run is drawn again over it; an
// ordered bus wire's run is not drawn.
TEST_F(PageGridTest, WithThePageDisplayOnAnUnorderedBusWireRunIsHighlighted) {
  BusWireRun(3, 10, 30, 5);
  BusWireRun(4, 40, 45, 12);
  common::PlanData().busWires.wire_order[4] = 1;
  Halo(20, 5) = 1u;  // a name label on the unordered run
  Leir(20, 5) = 510;
  char& name = common::PlanData().busWires.wire_names[3][0];
  const char kept = name;
  name = 'W';
  for (bool display : {false, true}) {
    SCOPED_TRACE(display);
    Restart();
    analyra::AnalysisRun().displayActive = display;
    drawcore::ClearDisplayList();
    EXPECT_EQ(CountLines(Check(0x8), ":[ 753]:"), 1);
    analyra::AnalysisRun().displayActive = false;
    std::vector<drawcore::DisplayItem> lines, texts;
    for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
      if (item.op == drawcore::DisplayOp::Line) lines.push_back(item);
      if (item.op == drawcore::DisplayOp::Text) texts.push_back(item);
    }
    if (!display) {
      EXPECT_TRUE(lines.empty());
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << "the unordered run only";
    ASSERT_EQ(lines[0].points.size(), 2u);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PageGridCellToPoint(10, 5, &x1, &y1);
    PageGridCellToPoint(31, 5, &x2, &y2);
    EXPECT_EQ(lines[0].points[0].x, x1);
    EXPECT_EQ(lines[0].points[0].y, y1);
    EXPECT_EQ(lines[0].points[1].x, x2);
    EXPECT_EQ(lines[0].points[1].y, y2);
    EXPECT_EQ(texts.size(), 1u) << "the label on the run";
  }
  name = kept;
}

TEST_F(PageGridTest, EachChosenGridCheckIsAStepOfTheProgressBar) {
  common::PageRun().counter = 0;
  Check(0x4 | 0x8 | 0x10);
  EXPECT_EQ(common::PageRun().counter, 3);
}

}  // namespace
}  // namespace analyratest
