// Saving the assignments killed (SIGKILL) in the middle: a child gives every own symbol the round's
// number, saves and flushes the store, round after round. Whenever the kill lands, every symbol's
// record is whole and names the round that finished last or the one that was running.
#include <gtest/gtest.h>

#include "qualification_fixture.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr char kAssignmentKillStore[] = "C:\\ZarvoWin32\\Data\\Own.Msf";
constexpr int kAssignmentKillReadUnit = 30;
constexpr int kSymbols = 40;

class AssignmentKillTest : public QualificationFixture {
 protected:
  void SetUp() override {
    QualificationFixture::SetUp();
    ResetQualification(3);
    for (int n = 1; n <= kSymbols; ++n) {
      datora::MasterSymbolEntry e;
      e.number = static_cast<int16_t>(n);
      e.processed = true;
      datora::Qualification().masterSymbols.push_back(e);
    }
    DataBaseUnitClose(kOwnUnit);
  }

  static bool Round(int round) {
    static bool open = false;
    if (!open && DataBaseUnitOpen(kOwnUnit, kAssignmentKillStore, 1) < 0) return false;
    open = true;
    for (datora::MasterSymbolEntry& e : datora::Qualification().masterSymbols)
      e.selected = datora::SymbolMatch{static_cast<int16_t>(round), 0, datora::AssignAutomatic, 0, 0};
    // As the command does after the dialog: the records, then the store flushed.
    return datora::SaveSymbolAssignments().empty() && DataBaseUnitCloseOpen(kOwnUnit) >= 0;
  }

  // The rounds the records name, lowest and highest; every record whole.
  std::pair<int, int> CheckStore() {
    EXPECT_GE(DataBaseUnitOpen(kAssignmentKillReadUnit, kAssignmentKillStore, 0), 0);
    int low = 1 << 30, high = 0;
    for (int n = 1; n <= kSymbols; ++n) {
      uint8_t raw[40] = {0};
      int length = 0;
      DataBaseSegmensRead(kAssignmentKillReadUnit, 1, n, 4, raw, sizeof raw, &length);
      datora::SymbolAssignment a{0, 0};
      ReadSymbolAssignmentRecord(kAssignmentKillReadUnit, 1, n, &a);
      const int named = length == 28 ? a.number : 0;
      if (length != 0) {
        EXPECT_EQ(length, 28) << "symbol " << n;
        EXPECT_EQ(a.flags, datora::AssignAutomatic) << "symbol " << n;
      }
      low = std::min(low, named);
      high = std::max(high, named);
    }
    DataBaseUnitClose(kAssignmentKillReadUnit);
    return {low, high};
  }
};

TEST_F(AssignmentKillTest, AKilledSaveLeavesEveryRecordWholeAndFromOneOfTwoRounds) {
  int done = 0;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 20000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(Round, 1 + i % 3, pause, done + 1);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    const auto [low, high] = CheckStore();
    // Round done + started was running; the one before it finished and was flushed.
    EXPECT_GE(low, done + started - 1) << "a finished round is in every record";
    EXPECT_LE(high, done + started);
    done = high;
  }
}

}  // namespace
}  // namespace datoratest
