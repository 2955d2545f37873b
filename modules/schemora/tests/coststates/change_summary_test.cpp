// The change summary box of the construction-state dialogs: its lines from the counters, the stop
// mode with OK disabled, and a height that follows the lines drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/ui_script.h>

#include "coststates/change_summary.h"
#include "frame/frame_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// Checks the change summary at two levels. The first test feeds hand-built counters to
// CostChangeSummaryLines and looks at the number, order, columns, colours and icons of the lines
// it returns. The second opens the box itself through AskCostChange, with Run scripting the answer
// and measuring the open window. The counters are filled in directly, so neither test stores
// devices or terminals first.
class ChangeSummaryTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
  }
  // The box run over the counters: its answer, whether OK was enabled and the area's height.
  struct Shown {
    int answer;
    bool ok;
    int height;
  };
  // The script is queued before AskCostChange, because that call returns once the box has been
  // answered. The controls are measured inside the callback, while the box still exists. If the
  // callback did not run, height would stay -1 and fail the comparison of heights.
  Shown Run(const CostChangeCounters& c) {
    Shown s{-1, true, -1};
    AnswerNextDialog("QuestionForBarBox", 7, {RunCode([&](HWND box) {
                       s.ok = IsWindowEnabled(GetDlgItem(box, IDOK)) != FALSE;
                       RECT r{};
                       GetClientRect(GetDlgItem(box, 32102), &r);
                       s.height = r.bottom - r.top;
                     })});
    s.answer = AskCostChange(nullptr, c, 638, 212);
    return s;
  }
};

TEST_F(ChangeSummaryTest, TheLinesFollowTheCounters) {
  struct Case {
    CostChangeCounters c;
    int lines;
    const char* why;
  };
  CostChangeCounters plain;
  plain.total = 3;
  plain.current[0] = 2;
  plain.current[1] = 1;
  plain.changed = 1;
  plain.changedTo[3] = 1;
  // Starts from the seven lines of plain and adds one line for each of the two fault counters,
  // whatever their value: 7 + 2 = 9.
  CostChangeCounters faults = plain;
  faults.erroneous = 1;
  faults.notLoaded = 2;
  CostChangeCounters nothing;
  nothing.total = 4;
  const Case kCases[] = {
      {plain, 7, "total, label, two current states, one new state, changed, question"},
      {faults, 9, "the erroneous and not-loaded lines in front of the states"},
      {nothing, 3, "no listed rows: no state lines, the stop text"},
  };
  for (const Case& k : kCases) {
    const std::vector<CostSummaryLine> lines = CostChangeSummaryLines(k.c);
    EXPECT_EQ(static_cast<int>(lines.size()), k.lines) << k.why;
  }
  // For plain the indexes are 0 total, 1 label, 2 and 3 current states, 4 new state, 5 changed, 6
  // question.
  const std::vector<CostSummaryLine> lines = CostChangeSummaryLines(plain);
  EXPECT_EQ(lines[1].gap, -1) << "the label does not advance";
  EXPECT_EQ(lines[2].column, 1) << "the first state line stands on the label's line";
  EXPECT_EQ(lines[2].count, "2.");
  EXPECT_EQ(lines[4].colour, 0xFF0000u) << "the new states in blue";
  EXPECT_EQ(lines.back().icon, 2) << "the question with its icon";
  EXPECT_EQ(CostChangeSummaryLines(nothing).back().icon, 3) << "the stop text with its icon";
}

TEST_F(ChangeSummaryTest, NothingToChangeDisablesOkAndTheBoxGrowsWithItsLines) {
  CostChangeCounters nothing;
  nothing.total = 2;
  const Shown stop = Run(nothing);
  // The scripted 7 comes back unchanged.
  EXPECT_EQ(stop.answer, 7);
  EXPECT_FALSE(stop.ok);
  CostChangeCounters some = nothing;
  some.current[0] = 2;
  some.current[2] = 1;
  some.changed = 2;
  some.changedTo[1] = 1;
  some.changedTo[4] = 1;
  const Shown ask = Run(some);
  EXPECT_TRUE(ask.ok);
  // Three lines for stop against eight for some: total, label, two current states, two new states,
  // changed and question.
  EXPECT_GT(ask.height, stop.height);
}

}  // namespace
}  // namespace schemoratest
