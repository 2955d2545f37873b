// Jumpers and rails drawn between terminals: the sides they take, their refusals, the lowest free
// number and the polyline with the numbers in the cells.
#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include "terminal_fixture.h"
#include "terminals/connect_points.h"
#include "terminals/jumpers_rails.h"

namespace schemoratest {
namespace {

using namespace schemora;

// A command is started and then fed with clicks on cells; the points picked so far gather in
// LinkInput, which the whole module shares and the setup therefore empties. When a link is
// complete, its number goes into the Wire word of each terminal and a polyline is drawn whose
// graphic id carries the same number: 28000 plus the number for jumpers, 30000 plus it for rails.
// After that the command starts again with empty input. A refused click raises a message and keeps
// the points picked before it.
class JumpersRails : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    UseEntry(0, 1);
    UseEntry(1, 2);
    LinkInput() = LinkInputState();
  }
  bool Running() { return DrawcoreIsCommandRunning() != 0; }
};

TEST_F(JumpersRails, AJumperBetweenTwoFreeTerminalsTakesTheFirstSides) {
  Terminal(10, 9);
  Terminal(11, 9);
  StartJumperCommand();
  Click(10, 9);
  Click(11, 9);
  EXPECT_EQ(Messages(), std::vector<int>());
  // 0x80 is number 1 in the first side's jumper field, which begins at bit 7; the graphic 28001
  // below carries the same number.
  EXPECT_EQ(Wire(10, 9), 0x80u);
  EXPECT_EQ(Wire(11, 9), 0x80u);
  const std::vector<LinkLine> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].graphic, 28001);
  EXPECT_EQ(lines[0].layer, 16);
  EXPECT_EQ(lines[0].style.LineColor, settings.jumper_line_style_first_side.LineColor);
  EXPECT_TRUE(Running()) << "the command starts again for the next jumper";
}

TEST_F(JumpersRails, TheNumberIsTheLowestFreeOneAndNoneIsLeftAfter63) {
  Terminal(10, 9);
  Terminal(11, 9);
  // Numbers 1 and 3 are taken by existing records, so the new jumper has to fill the gap with 2.
  LinkRecord(28001, {{1, 1}, {2, 1}});
  LinkRecord(28003, {{1, 2}, {2, 2}});
  // CreateJumper is called here without the command, so the two points that clicks would have
  // gathered are filled in by hand.
  LinkInputState& in = LinkInput();
  in.count = 2;
  in.x[0] = X(10), in.y[0] = Y(9), in.x[1] = X(11), in.y[1] = Y(9);
  CreateJumper(0, 10, 9, 11, 9);
  EXPECT_EQ(LinesOf(28002), 1);
  EXPECT_EQ(Wire(10, 9), 2u << 7);
  // With 1, 2 and 3 in use, 4 to 63 take up the rest. The next jumper gets message 108, and both
  // of its cells stay at 0.
  for (int n = 4; n <= 63; ++n) LinkRecord(28000 + n, {{1, 3}, {2, 3}});
  Terminal(12, 9);
  Terminal(13, 9);
  CreateJumper(0, 12, 9, 13, 9);
  EXPECT_EQ(Messages(), (std::vector<int>{108}));
  EXPECT_EQ(Wire(12, 9), 0u);
  EXPECT_EQ(Wire(13, 9), 0u);
}

TEST_F(JumpersRails, TheEndTerminalIsRefusedAsTheSidesSay) {
  Terminal(10, 9);
  Terminal(11, 9, 1u << 7 | 1u << 21);  // both sides carry jumpers
  Terminal(12, 9, 0, 3);                // entry 1, multi-level
  // Makes entry 1 multi-level, the reason for refusing the terminal at column 12.
  common::PlanData().strips.level_data[1][0] = 2;
  const struct {
    int c, message;
  } cases[] = {{10, 663}, {11, 353}, {12, 394}};
  for (const auto& x : cases) {
    // Each case starts from nothing: the recorded messages are dropped, the host record is handed
    // to the double again after the reset, and the input is emptied.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    LinkInput() = LinkInputState();
    StartJumperCommand();
    Click(10, 9);
    // Queued before the click, because the message box opens while the click is being handled.
    standin::ui::AnswerNextBox(IDOK);
    Click(x.c, 9);
    EXPECT_EQ(Messages(), (std::vector<int>{x.message})) << x.c;
    EXPECT_TRUE(Running()) << "OK goes on with the input";
    EXPECT_EQ(LinkInput().count, 1) << x.c;
    // The refusal leaves the command running, so it is ended by Escape before the next case starts
    // it anew.
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
  EXPECT_EQ(Lines().size(), 0u);
}

TEST_F(JumpersRails, ARailOverThreeTerminalsEndsOnTheThirdPickedTwice) {
  Terminal(10, 9);
  Terminal(12, 9);
  Terminal(14, 9);
  StartRailCommand();
  Click(10, 9);
  Click(12, 9);
  Click(14, 9);
  // A rail can take any number of terminals, so a second click on the last one is what finishes
  // it.
  Click(14, 9);
  // Rail number 1 on the first side sits in bits 0 to 6, so the whole word is 1.
  for (int c : {10, 12, 14}) EXPECT_EQ(Wire(c, 9), 1u) << c;
  EXPECT_EQ(LinesOf(30001), 1);
  EXPECT_EQ(LinkInput().count, 0) << "started again";
}

TEST_F(JumpersRails, PickingAnEarlierTerminalOfTheRailAgainIsRefused) {
  Terminal(10, 9);
  Terminal(12, 9);
  Terminal(14, 9);
  StartRailCommand();
  Click(10, 9);
  Click(12, 9);
  Click(14, 9);
  standin::ui::AnswerNextBox(IDOK, "#665");
  Click(10, 9);
  EXPECT_EQ(Messages(), (std::vector<int>{665}));
  EXPECT_EQ(LinesOf(30001), 0);
  // All three points stay, so the rail can still be finished after the message.
  EXPECT_EQ(LinkInput().count, 3);
}

TEST_F(JumpersRails, StepBackTakesTheCornerAndItsPickedEntry) {
  Terminal(10, 9);
  Terminal(14, 9);
  StartRailCommand();
  Click(10, 9);
  Click(10, 20);  // a corner
  ASSERT_EQ(LinkInput().count, 2);
  // A corner has no terminal under it, and its picked entry is -1. The entry counts as a point all
  // the same, so stepping back has to remove both together.
  EXPECT_EQ(LinkInput().picked[1][0], -1);
  // Key 200 is the step back; it takes effect when the script runs.
  DrawcoreQueueKey(200);
  DrawcoreRunScript();
  EXPECT_EQ(LinkInput().count, 1);
  EXPECT_TRUE(Running());
  Click(14, 9);
  EXPECT_EQ(LinkInput().count, 2);
  // The slot that held the corner's -1 now holds the terminal's column, so nothing of the removed
  // point is left behind.
  EXPECT_EQ(LinkInput().picked[1][0], 14) << "the input goes on from the first point";
}

}  // namespace
}  // namespace schemoratest
