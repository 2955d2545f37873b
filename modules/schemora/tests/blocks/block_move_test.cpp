// Moving a block to another page in the loaded module: the area marked on page 3 is moved onto
// page 5, which is then the current page; page 3 loses the area and both pages are saved.
#include <gtest/gtest.h>

#include <drawcore/testing.h>

#include "../frame/frame_fixture.h"
#include "blocks/block_commands.h"
#include "blocks/block_state.h"
#include "common/pages/page_manager.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"

namespace schemoratest {
namespace {

using schemora::kHaloElement;
using schemora::kHaloOrigin;

class BlockMove : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    schemora::Blocks() = schemora::BlockState();
    DrawingDataAdress(1);
  }
  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }
  static void Clicks(std::initializer_list<std::pair<int, int>> cells) {
    for (const auto& c : cells) DrawcoreQueueClick(X(c.first), Y(c.second));
    DrawcoreRunScript();
  }
  static uint32_t& HaloAt(int c, int r) { return sheet::Planes().halo[sheet::CellIndex(c, r)]; }
  static uint32_t& LeirAt(int c, int r) { return sheet::Planes().leir[sheet::CellIndex(c, r)]; }
  // A one-cell element of device 9 at the cell.
  static void Element(int c, int r) {
    HaloAt(c, r) |= kHaloElement | kHaloOrigin;
    LeirAt(c, r) = (9u << 9) | (1u << 1);
  }
  void Save(int page) {
    host->logical_page_state = 2;
    ASSERT_EQ(SaveCurrentPlanPage(page), 1);
  }
};

TEST_F(BlockMove, ABlockMovedToAnotherPageLeavesItsPageAndBothAreSaved) {
  Save(1);
  for (int page = 2; page <= 5; ++page) {
    GoToNewPlanPage();
    ASSERT_EQ(common::CurrentPlanPage(), page);
    Save(page);
  }
  LoadPlanPage(3);
  Element(12, 12);
  Save(3);
  schemora::StartBlockAreaSelection(-1);
  Clicks({{10, 10}, {16, 14}});
  ASSERT_EQ(schemora::Blocks().selection.page, 3);

  LoadPlanPage(5);
  schemora::MoveBlockCommand();
  standin::ui::AnswerNextDialog("BlocksPositionBox", IDOK);
  Clicks({{40, 30}, {40, 30}});
  EXPECT_EQ(common::CurrentPlanPage(), 5) << "the page the block went to is current";
  EXPECT_EQ(HaloAt(42, 28) & kHaloElement, kHaloElement) << "the element at its new cell";
  DrawcoreQueueEscape();
  DrawcoreRunScript();

  LoadPlanPage(3);
  EXPECT_EQ(HaloAt(12, 12) & kHaloElement, 0u) << "page 3 was saved without the area";
  LoadPlanPage(5);
  EXPECT_EQ(HaloAt(42, 28) & kHaloElement, kHaloElement) << "page 5 was saved with the block";
  EXPECT_EQ(LeirAt(42, 28) >> 9 & 0xFFF, 9u);
}

}  // namespace
}  // namespace schemoratest
