// The block selection: the area command's rules (422, 423, 425), the whole sheet, the delete and
// the stretch.
#include <gtest/gtest.h>

#include "block_fixture.h"
#include "blocks/block_area.h"
#include "records/system_state_block.h"

namespace {

using namespace schemora;

class BlockSelect : public schemoratest::BlockFixture {};

TEST_F(BlockSelect, TheCornersMayBeGivenInEitherOrder) {
  SelectArea(30, 25, 10, 12);
  const std::vector<int> reversed = SelectionCorners();
  ReleaseLogicalBlockBuffers();
  SelectArea(10, 12, 30, 25);
  EXPECT_EQ(SelectionCorners(), reversed);
  EXPECT_EQ(SelectionCorners(), (std::vector<int>{10, 12, 30, 25}));
  EXPECT_EQ(Selection().page, 1);
  EXPECT_EQ(Selection().lastColumn, 20);
  EXPECT_EQ(Selection().lastRow, 13);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BlockSelect, ARectangleThroughASymbolIsRefusedUnlessBothCornersLieOnIt) {
  Part(5, 1, 20, 10, 24, 11);  // a two-row symbol part
  SelectArea(15, 11, 30, 20);   // the top border runs through its lower row
  EXPECT_EQ(Messages(), std::vector<int>{422});
  EXPECT_LE(Selection().page, 0);
  EXPECT_TRUE(DrawcoreIsCommandRunning()) << "the area command starts again";
  ProcessClear();
  hubrix_double::Reset();
  SelectArea(21, 11, 23, 11);  // both corners on the symbol's lower row
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(SelectionCorners(), (std::vector<int>{20, 10, 24, 11})) << "exactly the symbol";
}

TEST_F(BlockSelect, WireNumbersMayNotBeCutAndWithMessagesOffABeepSaysSo) {
  struct Case {
    int a, b, outsideA, outsideB;
    int message;
    const char* why;
  };
  const Case kCases[] = {
      {0, 9, 0, 0, 423, "a wire number B without its partner inside"},
      {4, 0, 4, 0, 425, "a wire number A that goes on outside"},
      {4, 9, 0, 9, 423, "B's partner is outside"},
  };
  for (const Case& k : kCases) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    hubrix_double::Reset();
    NumberedPoint(12, 12, k.a, k.b);
    NumberedPoint(40, 40, k.outsideA, k.outsideB);
    SelectArea(10, 10, 20, 20);
    EXPECT_EQ(Messages(), std::vector<int>{k.message}) << k.why;
    ProcessClear();
  }
  // A partner inside: the selection stands.
  for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
  hubrix_double::Reset();
  NumberedPoint(12, 12, 0, 9);
  NumberedPoint(14, 14, 0, 9);
  SelectArea(10, 10, 20, 20);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Selection().page, 1);
  // Messages off: a beep instead.
  ReleaseLogicalBlockBuffers();
  NumberedPoint(40, 40, 0, 7);
  NumberedPoint(12, 14, 0, 7);
  system.system_messages = 0;
  hubrix_double::Reset();
  standin::ClearCallLog();
  SelectArea(10, 10, 20, 20);
  EXPECT_TRUE(Messages().empty());
  EXPECT_GE(Beeps(), 1);
}

TEST_F(BlockSelect, TheWholeSheetCannotBeStretched) {
  Lay(10, 10, 2);
  SelectWholeSheet();
  EXPECT_EQ(SelectionCorners(), (std::vector<int>{0, 0, 79, 49}));
  const std::vector<uint32_t> before = planes[3];
  // The stretch drops a selection of another mode and marks its own: the whole sheet again.
  StretchBlockCommand();
  DrawcoreQueueClick(X(0), Y(0));
  DrawcoreQueueClick(X(79), Y(49));
  DrawcoreRunScript();
  EXPECT_EQ(Messages(), std::vector<int>{427});
  EXPECT_EQ(planes[3], before);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(BlockSelect, ASidewaysDragWithASmallerUpwardDragStretchesSideways) {
  SelectArea(10, 10, 20, 20);
  Blocks().mode = kBlockStretch;
  Blocks().lastColumn = Selection().lastColumn;
  Blocks().lastRow = Selection().lastRow;
  int c, r, moved;
  StretchTargetCell(X(13), Y(19), &c, &r, &moved);  // 3 columns right, 1 row up
  EXPECT_EQ(c, 13);
  EXPECT_EQ(r, 20) << "the row stays the reference cell's";
  StretchTargetCell(X(11), Y(23), &c, &r, &moved);  // 1 right, 3 down
  EXPECT_EQ(c, 10);
  EXPECT_EQ(r, 23);
}

TEST_F(BlockSelect, AStretchMovesTheAreaAndRunsItsWiresThroughTheGap) {
  LayRun(2, 15, 2, 30);  // a wire through the area
  Part(5, 1, 12, 12, 14, 13);
  // The stretch command marks its own area, then takes the target of the reference cell.
  StretchBlockCommand();
  DrawcoreQueueClick(X(10), Y(10));
  DrawcoreQueueClick(X(20), Y(20));
  DrawcoreRunScript();
  ASSERT_EQ(Selection().page, 1);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  Click(13, 20);  // three columns right
  EXPECT_EQ(Halo(15, 12) & 1u, 1u) << "the symbol moved with the area";
  EXPECT_EQ(Halo(12, 12) & 1u, 0u);
  for (int c = 2; c < 32; ++c) EXPECT_TRUE(Kieg(c, 15) & 2) << "the wire runs on at " << c;
  EXPECT_LE(Selection().page, 0) << "the selection is dropped";
}

TEST_F(BlockSelect, DeleteAsksOnlyWithConfirmationsOn) {
  for (int confirm : {1, 0}) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    hubrix_double::Reset();
    Part(5, 1, 12, 12, 14, 13);
    system.confirm_questions = confirm;
    hubrix_double::SetResult("StrovanBoxQuestion", 6);
    SelectArea(10, 10, 20, 20);
    DeleteBlockCommand();
    EXPECT_EQ(Messages(), confirm ? std::vector<int>{424} : std::vector<int>{}) << confirm;
    EXPECT_EQ(Halo(12, 12) & 1u, 0u) << "deleted";
    ProcessClear();
  }
  // Declined: nothing goes.
  Part(5, 1, 12, 12, 14, 13);
  system.confirm_questions = 1;
  hubrix_double::SetResult("StrovanBoxQuestion", 7);
  SelectArea(10, 10, 20, 20);
  DeleteBlockCommand();
  EXPECT_EQ(Halo(12, 12) & 1u, 1u);
}

}  // namespace
