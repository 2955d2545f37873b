// The page-link jump: the arrow cursor and target over page connection elements and bus-wire
// ends, and the jump to the target page in the same field or into a field that cannot be opened.
#include <string.h>

#include <drawcore/testing.h>

#include "common/base/small_routines.h"
#include "pageconnect/element_tool_jump.h"
#include "grid/connect_targets.h"
#include "../pageconnect/page_connect_fixture.h"
#include "search/page_link_jump.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int32_t kTargetShown = 0x40000;

class PageLinkJump : public PageConnectTest {
 protected:
  void SetUp() override {
    PageConnectTest::SetUp();
    ElementToolJumpCell() = ElementToolJumpCellState();
    ASSERT_NE(PointingCursor("GoUp"), nullptr) << "the module's cursors are loaded";
  }
  static uint32_t Link(int field, int page, int column, int row) {
    return (static_cast<uint32_t>(field) & 0x7F) | (static_cast<uint32_t>(page) << 7) |
           (static_cast<uint32_t>(column) << 16) | (static_cast<uint32_t>(row) << 24);
  }
  // The cursor shown with the pointer over the cell (null: none).
  HCURSOR Over(int c, int r) {
    DrawcoreQueueMove(X(c), Y(r));
    DrawcoreRunScript();
    UpdatePageLinkCursor();
    return DrawcorePointInputCursor();
  }
};

TEST_F(PageLinkJump, TheArrowFollowsTheElementsRotationAndAnUnusableLinkShowsNone) {
  const char* const kArrows[4] = {"GoDown", "GoRight", "GoUp", "GoLeft"};
  for (int rotation = 0; rotation < 4; ++rotation) {
    Element(20, 20, rotation);
    Wire(20, 20) = Link(1, 5, 7, 9);
    EXPECT_EQ(Over(20, 20), PointingCursor(kArrows[rotation])) << rotation;
    EXPECT_EQ(PageConnect().jump.page, 5);
    EXPECT_EQ(PageConnect().jump.field, 1);
    EXPECT_TRUE(host->menu_state_bits & kTargetShown);
    double x = 0, y = 0;
    PageGridCellToPoint(7, 9, &x, &y);
    EXPECT_DOUBLE_EQ(PageConnect().jump.x, x);
  }
  // A target in field 130: bit 31 of LOG_Kieg is the field's eighth bit.
  Element(20, 20, 0);
  Wire(20, 20) = Link(2, 5, 7, 9);
  Kieg(20, 20) = 1u << 31;
  Over(20, 20);
  EXPECT_EQ(PageConnect().jump.field, 130);
  struct Case { uint32_t wire, kieg, halo; const char* why; };
  const Case kUnusable[] = {
      {Link(1, 5, 0, 9), 0, 0, "target column 0"},
      {Link(1, 0, 7, 9), 0, 0, "target page 0"},
      {Link(2, 0, 0, 0), 1u << 29, 0, "a field connection"},
      {Link(1, 5, 7, 9), 0, 1u << 16, "LOG_Halo bit 16"},
      {0, 0, 0, "not linked"},
  };
  for (const Case& c : kUnusable) {
    Element(20, 20, 1);
    Halo(20, 20) |= c.halo;
    Wire(20, 20) = c.wire;
    Kieg(20, 20) = c.kieg;
    EXPECT_EQ(Over(20, 20), nullptr) << c.why;
    EXPECT_EQ(PageConnect().jump.field, -1) << c.why;
    EXPECT_FALSE(host->menu_state_bits & kTargetShown) << c.why;
    EXPECT_EQ(GoToFoundPage(), 0) << c.why;
  }
  EXPECT_EQ(plan.current_page, 3);
}

TEST_F(PageLinkJump, BusWireEndsLeadWithinTheFieldByTheirOwnArrows) {
  const uint32_t kBus = 1u << 4, kVertical = 1u << 7;
  struct Case { int busColumn, busRow; uint32_t busKieg; int c, r; const char* cursor; const char* why; };
  const Case kCases[] = {
      {10, 10, kBus, 10, 10, "GoLeft", "a bus-wire cell"},
      {10, 10, kBus | kVertical, 10, 10, "GoUp", "a vertical bus-wire cell"},
      {10, 10, kBus, 11, 10, "GoRight", "the cell right of a bus wire"},
      {10, 10, kBus, 10, 11, "GoRight", "the cell below a bus wire"},
      {10, 10, kBus | kVertical, 10, 11, "GoDown", "the cell below a vertical bus wire"},
  };
  for (const Case& k : kCases) {
    for (auto& p : planes) p.assign(kGridCells, 0);
    Kieg(k.busColumn, k.busRow) = k.busKieg;
    Wire(k.c, k.r) = Link(9, 6, 40, 30);  // the low bits do not name a field here
    EXPECT_EQ(Over(k.c, k.r), PointingCursor(k.cursor)) << k.why;
    EXPECT_EQ(PageConnect().jump.field, 1) << k.why;
    EXPECT_EQ(PageConnect().jump.page, 6) << k.why;
  }
  for (auto& p : planes) p.assign(kGridCells, 0);
  EXPECT_EQ(Over(10, 11), nullptr) << "nothing above, left or under the pointer";
}

TEST_F(PageLinkJump, TheJumpOpensThePageAndPutsTheCursorOnTheTargetCell) {
  Element(20, 20, 1);
  Wire(20, 20) = Link(1, 3, 7, 9);  // the current page: nothing to load
  Over(20, 20);
  ASSERT_EQ(GoToFoundPage(), 1);
  EXPECT_EQ(ElementToolJumpCell().set, 1);
  EXPECT_EQ(ElementToolJumpCell().column, 7);
  EXPECT_EQ(ElementToolJumpCell().row, 9);
  POINT want{0, 0}, at{0, 0};
  PointFromUserToSreen(X(7), Y(9), &want);
  ClientToScreen(mainWindow, &want);
  GetCursorPos(&at);
  EXPECT_EQ(at.x, want.x);
  EXPECT_EQ(at.y, want.y);

  // A field whose store cannot be opened: the field and page stay, the picked point comes back.
  Element(20, 20, 1);
  Wire(20, 20) = Link(7, 2, 30, 20);
  Over(20, 20);
  host->drawing_settings->currentPoint = DrawPoint{1, 1};
  EXPECT_EQ(GoToFoundPage(), 0);
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_TRUE(common::Stores().fieldOpen) << "the old field is open again";
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_DOUBLE_EQ(host->drawing_settings->currentPoint.x, X(20));
}

}  // namespace
}  // namespace schemoratest
