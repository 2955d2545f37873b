// The interactive command chain driven by scripted pointer events, and the toolbar state.

#include <string.h>

#include "fixture.h"

namespace {

using dctest::DrawcoreTest;

// What the module callbacks saw.
struct Seen {
  std::vector<int> codes;
  std::vector<DrawPoint> points;
  std::vector<int> rubberFlags;
  std::vector<DrawPoint> rubberPoints;
  int rePoints = 0;
  std::vector<std::string> echoes;
} seen;

void RecordingStep() {
  DrawPoint p{-1, -1};
  seen.codes.push_back(GetPoint(&p));
  seen.points.push_back(p);
}

void RecordingRubber(int flags) {
  seen.rubberFlags.push_back(flags);
  DrawPoint p{};
  GetRubPoint(&p);
  seen.rubberPoints.push_back(p);
}

void RePoint() { ++seen.rePoints; }

void Echo(int, double x, double y, char* grid, char* coords, char*) {
  strcpy(grid, "A1");
  snprintf(coords, DC_ECHO_TEXT, "%.1f %.1f", x, y);
}

// A step that restarts its own command after every point, as the placement commands do.
void RestartingStep();
void StartRestartingCommand() {
  ProcessClear();
  ProcessItem(&RestartingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
}
void RestartingStep() {
  RecordingStep();
  StartRestartingCommand();
}

class DrawcoreCommandChain : public DrawcoreTest {
 protected:
  void SetUp() override {
    DrawcoreTest::SetUp();
    seen = Seen();
    DrawRePointProc rp = &RePoint;
    memcpy(reinterpret_cast<char*>(host) + 6363, &rp, sizeof rp);
  }
};

TEST_F(DrawcoreCommandChain, AClickIsSnappedToTheGridAndHandedToTheStep) {
  settings().gridStepX = settings().gridStepY = 5.0;
  ProcessClear();
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  PressedToolBar(13008);
  CommandProcessing();
  EXPECT_TRUE(seen.codes.empty()) << "CommandProcessing returns at once";
  EXPECT_EQ(IsPointInputFlag(), 1);

  DrawcoreQueueClick(12.4, 7.6);
  EXPECT_EQ(DrawcoreRunScript(), 1);
  ASSERT_EQ(seen.codes, std::vector<int>{1});
  EXPECT_EQ(seen.points[0].x, 10);
  EXPECT_EQ(seen.points[0].y, 10);
  EXPECT_EQ(+settings().currentPoint.x, 10) << "the point is the host's current point";
  EXPECT_EQ(+settings().inputPointCount, 1);

  // The last item takes every further input.
  DrawcoreQueueClick(3, 3);
  DrawcoreRunScript();
  EXPECT_EQ(seen.codes.size(), 2u);
  EXPECT_EQ(+settings().inputPointCount, 2);
}

TEST_F(DrawcoreCommandChain, FreePointModeKeepsThePointerPosition) {
  settings().pointMode = 1;
  ProcessClear();
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueClick(12.4, 7.6);
  DrawcoreRunScript();
  ASSERT_EQ(seen.points.size(), 1u);
  EXPECT_DOUBLE_EQ(seen.points[0].x, 12.4);
}

TEST_F(DrawcoreCommandChain, EscapeGoesToTheStepThenEndsTheChainAndCallsThePointInputsRePoint) {
  ProcessClear();
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueEscape();
  DrawcoreQueueClick(1, 1);
  DrawcoreRunScript();
  EXPECT_EQ(seen.codes, std::vector<int>{DC_INPUT_ESCAPE}) << "the click after Escape reaches no command";
  EXPECT_EQ(seen.rePoints, 1);
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0);

  // With the host's Escape item in the chain, Escape ends the command without the step.
  seen = Seen();
  ProcessClear();
  ProcessItem(&Point, nullptr, 6, nullptr, 0);
  ProcessItem(&EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_TRUE(seen.codes.empty());
  EXPECT_EQ(seen.rePoints, 1);
}

TEST_F(DrawcoreCommandChain, TheRubberBandIsErasedBeforeEachNewDrawAndBeforeTheClick) {
  DrawEchoProc echo = &Echo;
  memcpy(reinterpret_cast<char*>(host) + 6359, &echo, sizeof echo);
  ProcessClear();
  ProcessItem(&Point, nullptr, 0, nullptr, 0);
  ProcessItem(&RecordingStep, &RecordingRubber, 0, nullptr, 0);
  CommandProcessing();
  ASSERT_EQ(DrawcoreQueueScript("move 1 1\n"
                                "click 0 0   # first point, taken by the host's Point item\n"
                                "move 4.9 0.2\n"
                                "move 9.8 0\n"
                                "click 10 0\n"),
            5);
  DrawcoreRunScript();
  // The first move is before the rubber band's item; then draw, erase + draw, erase before the click.
  EXPECT_EQ(seen.rubberFlags, (std::vector<int>{DC_RUBBER_DRAW, DC_RUBBER_ERASE, DC_RUBBER_DRAW, DC_RUBBER_ERASE}));
  EXPECT_EQ(seen.rubberPoints[0].x, 5) << "the rubber point is snapped like a click";
  ASSERT_EQ(seen.codes, std::vector<int>{1});
  EXPECT_EQ(seen.points[0].x, 10);
  EXPECT_EQ(+settings().inputPointCount, 2);
  EXPECT_EQ(+settings().inputPoints[0].x, 0);
  const std::vector<std::string> echoes = drawcore::EchoLog();
  ASSERT_EQ(echoes.size(), 3u);
  EXPECT_EQ(echoes[1], "A1 | 5.0 0.0 | ");
}

TEST_F(DrawcoreCommandChain, AStepThatRestartsItsCommandReplacesTheChainWithoutRecursion) {
  StartRestartingCommand();
  DrawcoreQueueScript("click 5 5\nclick 10 10\nclick 15 15\n");
  DrawcoreRunScript();
  EXPECT_EQ(seen.codes, (std::vector<int>{1, 1, 1})) << "one call per click, none from CommandProcessing";
  EXPECT_EQ(seen.rePoints, 0) << "a restart is no end of the point input";
  EXPECT_EQ(+settings().inputPointCount, 3) << "a restart keeps the command's points";
  DestroyRunningCommand();
  EXPECT_EQ(seen.rePoints, 1);
}

TEST_F(DrawcoreCommandChain, KeysAndTheRightClickReachTheStepAsCodes) {
  ProcessClear();
  ProcessItem(&Point, nullptr, 0, nullptr, 0);
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueKey(105);  // at the host's Point item a key goes on to the step
  DrawcoreQueueClick(5, 0);
  DrawcoreQueueClick(5, 5);
  DrawcoreQueueRightClick();
  DrawcoreQueueKey(200);
  DrawcoreRunScript();
  EXPECT_EQ(seen.codes, (std::vector<int>{105, 1, DC_INPUT_FINISH, 200}));
  EXPECT_EQ(DrawcoreIsCommandRunning(), 1) << "the step decides what a key means";
}

TEST_F(DrawcoreCommandChain, PromptsShowWhenTheirItemBecomesCurrent) {
  ProcessClear();
  ProcessItem(&Point, nullptr, 6, nullptr, 0);
  ProcessItem(&RecordingStep, nullptr, 7, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueClick(0, 0);
  DrawcoreRunScript();
  std::vector<int> ids;
  for (const drawcore::MessageLineEntry& e : drawcore::MessageLog()) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<int>{6, 7}));
}

TEST_F(DrawcoreCommandChain, ATransparentCommandPutsThePointInputAsideAndBringsItBack) {
  ProcessClear();
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  PointInputEndStart(1);
  EXPECT_EQ(IsPointInputFlag(), 0);
  PointInputEndStart(0);
  EXPECT_EQ(IsPointInputFlag(), 1);
  DrawcoreQueueClick(5, 5);
  DrawcoreRunScript();
  EXPECT_EQ(seen.codes, std::vector<int>{1});
}

TEST_F(DrawcoreCommandChain, ToolbarStateFollowsTheCommands) {
  PressedToolBar(13008);
  PressedToolBar(10124);
  EnabledToolBarExact(10124);
  DisabledToolBar(654, 1);
  EXPECT_EQ(DrawcoreToolbarPressed(13008), 1);
  EXPECT_EQ(DrawcoreToolbarPressed(10124), 0);
  EXPECT_EQ(DrawcoreToolbarDisabled(654), 1);
  DisabledToolBar(-1, 1);
  EXPECT_EQ(DrawcoreToolbarDisabled(1001), 1);
  DisabledToolBar(1001, 0);
  EXPECT_EQ(DrawcoreToolbarDisabled(1001), 0);

  // EnabledToolBarAll ends the command and releases everything.
  ProcessClear();
  ProcessItem(&RecordingStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
  EnabledToolBarAll();
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0);
  EXPECT_EQ(seen.rePoints, 1);
  EXPECT_EQ(DrawcoreToolbarPressed(13008), 0);
  EXPECT_EQ(DrawcoreToolbarDisabled(654), 0);
}

TEST_F(DrawcoreCommandChain, ABadScriptLineQueuesNothing) {
  EXPECT_EQ(DrawcoreQueueScript("move 1 2\nclick 1\n"), -2);
  EXPECT_EQ(DrawcoreQueueScript("jump 1 2\n"), -1);
  EXPECT_EQ(DrawcorePendingEvents(), 0);
  EXPECT_EQ(DrawcoreQueueScript("\n# nothing but a comment\nescape\n"), 1);
}

void CountingRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) GumiModHiba("LineRubber.001");
  seen.rubberFlags.push_back(flags);
}

TEST_F(DrawcoreCommandChain, HostRubberBandsDrawFromTheLastPointToThePointer) {
  ProcessClear();
  ProcessItem(&Point, nullptr, 0, nullptr, 0);
  ProcessItem(&RecordingStep, &RubberRectangle, 0, nullptr, 0);
  CommandProcessing();
  DrawcoreQueueScript("click 0 0\nmove 10 5\n");
  DrawcoreRunScript();
  const std::vector<drawcore::DisplayItem> list = drawcore::DisplayList();
  ASSERT_FALSE(list.empty());
  const drawcore::DisplayItem& rect = list.back();
  EXPECT_EQ(rect.mask, 2) << "drawn as a rubber band";
  ASSERT_EQ(rect.points.size(), 5u);
  EXPECT_EQ(rect.points[2].x, 10);
  EXPECT_EQ(rect.points[2].y, 5);

  CountingRubber(0);
  EXPECT_EQ(drawcore::RubberErrors(), std::vector<std::string>{"LineRubber.001"});
}

}  // namespace
