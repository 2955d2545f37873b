// The terminal state apply killed (SIGKILL) in the middle of its work: a child loads strip X1 round
// after round, gives its three terminals (drawn on pages 2, 5 and 6) the round's state and applies.
// Whenever the kill lands, every page and the strip load whole, and the next apply brings the
// strip's states and the cells' marks together.
#include <unistd.h>

#include <string>

#include "terminal_state_marks_fixture.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

class TerminalStateMarksKillTest : public TerminalStateMarks {
 protected:
  void SetUp() override {
    TerminalStateMarks::SetUp();
    StoreStrip(1, {Drawn(0, {2}), Drawn(0, {5}), Drawn(0, {6})});
    DrawPages({{2, 10, 9, 1, 0}, {5, 11, 9, 2, 0}, {6, 12, 9, 3, 0}});
  }
  // One round: every terminal gets state round % 5 (another state than the round before).
  bool WriteRound(int round) {
    StripCostData& s = LoadX1();
    int changed = 0;
    for (int t = 0; t < s.count(); ++t) {
      s.newState[t] = static_cast<uint8_t>(round % kConstructionStates);
      changed += s.newState[t] != termrec::ConstructionState(s.terminal(t)) || termrec::RepaintMark(s.terminal(t));
    }
    TerminalCostTerminals().changedCount = changed;
    ApplyTerminalCostCodes(window);
    return true;
  }
};

TEST_F(TerminalStateMarksKillTest, AKilledApplyLeavesPagesAndStripReadableAndTheNextApplyAgrees) {
  const TerminalCell cells[] = {{2, 10, 9}, {5, 11, 9}, {6, 12, 9}};
  ASSERT_TRUE(WriteRound(1));
  for (int i = 0; i < 10; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 15013) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    for (const TerminalCell& c : cells) ASSERT_NE(sheet::LoadLogicalPage(c.page), sheet::kStoreFailed) << "page " << c.page;
    ASSERT_EQ(StoredStrip(1).size(), 3u);

    const int state = (i + 2) % kConstructionStates;
    ASSERT_TRUE(WriteRound(state));
    const std::vector<TerminalConnectRecord> stored = StoredStrip(1);
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(termrec::ConstructionState(stored[t]), state) << "terminal " << t + 1;
      EXPECT_FALSE(termrec::RepaintMark(stored[t]));
      EXPECT_EQ(Shown(cells[t].page, cells[t].column, cells[t].row), state) << "page " << cells[t].page;
    }
  }
}

}  // namespace
}  // namespace schemoratest
