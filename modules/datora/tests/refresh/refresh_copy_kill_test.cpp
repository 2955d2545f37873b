// The copy of a refresh file killed (SIGKILL) in the middle of its work: a child copies a source
// of one round's bytes over the target round after round. Whenever the kill lands, the target is
// one round's whole source.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr size_t kBytes = 200000;

std::string RoundBytes(int round) {
  std::string text = "Round " + std::to_string(round) + "\n";
  return text + std::string(kBytes - text.size(), static_cast<char>('a' + round % 26));
}

class RefreshCopyKillTest : public DatoraFixture {
 protected:
  bool CopyRound(int round) {
    root->WriteFile("ZarvoWin32/Center/Kabelek.Msf", RoundBytes(round));
    return CopyFileWithBuffer(nullptr, "C:\\ZarvoWin32\\Center\\Kabelek.Msf", "C:\\ZarvoWin32\\Data\\Kabelek.Msf", 0) == 0;
  }
  void CheckTarget() {
    const std::string target = root->ReadFile("ZarvoWin32/Data/Kabelek.Msf");
    ASSERT_EQ(target.size(), kBytes);
    const int round = atoi(target.c_str() + 6);
    EXPECT_EQ(target, RoundBytes(round)) << "one round's whole copy";
  }
};

TEST_F(RefreshCopyKillTest, AKilledCopyLeavesOneRoundsWholeTarget) {
  ASSERT_TRUE(CopyRound(0));
  int next = 1;
  for (int i = 0; i < 10; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 9001) % 80000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(testsupport::KillWhileWriting([this](int round) { return CopyRound(round); }, 1 + i % 3, pause, next),
              1 + i % 3);
    next += 1000;
    CheckTarget();
  }
}

}  // namespace
}  // namespace datoratest
