// The store compression put in place of the store (CompressStoreInPlace) killed (SIGKILL) in the
// middle of its work: a child opens a store round after round, writes two records of the round and
// lost space, compresses the store in place and closes it. Whenever the kill lands, the store is
// there and opens, its name and both records are whole and of one round, never older than the
// round before the killed one: the old store stays until the one rename that puts the copy over it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/store_compression.h"
#include "projexa_fixture.h"
#include "testsupport/kill_rounds.h"

namespace projexatest {
namespace {

const char kStore[] = "C:\\Projects\\Kill.Dat";
const char kWork[] = "C:\\Projects\\Kill.Tmp";
const char kName[] = "Kill test store";
constexpr int kUnit = 20;

std::string RoundText(int round) {
  char text[32];
  snprintf(text, sizeof text, "Round %06d", round);
  return text;
}

int RoundOf(const std::string& s) {
  if (s.size() != 12 || s.compare(0, 6, "Round ") != 0) return -1;
  return std::stoi(s.substr(6));
}

class StoreReplaceKillTest : public ProjexaFixture {
 protected:
  static bool WriteRound(int round) {
    if (DataBaseUnitOpen(kUnit, kStore, 1) != 0) return false;
    const std::string text = RoundText(round);
    bool ok = DataBaseSegmensWrite(kUnit, 3, 1, 1, text.c_str(), static_cast<int>(text.size()) + 1) >= 0;
    std::vector<char> lost(150000, static_cast<char>('a' + round % 26));
    ok = ok && DataBaseSegmensWrite(kUnit, 3, 2, 1, lost.data(), static_cast<int>(lost.size())) >= 0;
    ok = ok && DataBaseDeleteElem(kUnit, 3, 2) >= 0;
    ok = ok && DataBaseSegmensWrite(kUnit, 3, 4, 1, text.c_str(), static_cast<int>(text.size()) + 1) >= 0;
    ok = ok && DataBaseUnitCloseOpen(kUnit) >= 0;
    ok = ok && common::CompressStoreInPlace(kUnit, kStore, kWork, nullptr);
    DataBaseUnitClose(kUnit);
    return ok;
  }

  // The round both records hold (they must agree); -2 when the store did not open.
  int StoredRound() {
    if (DataBaseUnitOpen(kUnit, kStore, 0) < 0) return -2;
    char name[64] = {0};
    EXPECT_GE(DataBaseNameRead(kUnit, 0, 1, name, sizeof name), 0);
    EXPECT_STREQ(name, kName);
    char first[32] = {0}, second[32] = {0};
    EXPECT_GE(DataBaseSegmensRead(kUnit, 3, 1, 1, first, sizeof first, nullptr), 0);
    EXPECT_GE(DataBaseSegmensRead(kUnit, 3, 4, 1, second, sizeof second, nullptr), 0);
    EXPECT_NE(DataBaseCheck(kUnit, 3, 2), 0) << "the deleted element came back";
    DataBaseUnitClose(kUnit);
    EXPECT_STREQ(first, second);
    return RoundOf(first);
  }
};

TEST_F(StoreReplaceKillTest, AKilledCompressionLeavesTheStoreWholeAndOfOneRound) {
  const short levels[] = {10, 10, 10, 10, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(kUnit, kStore, levels), 0);
  ASSERT_GE(DataBaseNameWrite(kUnit, 0, 1, kName), 0);
  ASSERT_GE(DataBaseUnitClose(kUnit), 0);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(WriteRound(0));
  // The kills spread evenly over the time of a round, so that one lands in each of its steps.
  const DWORD roundMs = GetTickCount() - start + 1;
  constexpr int kKills = 24;
  int last = 0;
  for (int i = 0; i < kKills; ++i) {
    const int after = 1 + i % 2;
    const useconds_t pause = static_cast<useconds_t>(i * roundMs * 1000 / kKills);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause, last + 1);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const int round = StoredRound();
    ASSERT_GE(round, last) << "the store lost the rounds before the killed one";
    EXPECT_LE(round, last + started);
    last = round;
    // What the kill left (a work file among it) takes the next round.
    ASSERT_TRUE(WriteRound(last + 1)) << "the store left by the kill does not take a round";
    ++last;
    EXPECT_EQ(StoredRound(), last);
  }
}

}  // namespace
}  // namespace projexatest
