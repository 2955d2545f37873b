// The save of a logical block file killed (SIGKILL) in the middle of its work: a child writes the
// block round after round, every cell of a full sheet block carrying the round's number. Whenever
// the kill lands, the file loads and all its cells are of one round: the last one started or the
// one before.
#include <unistd.h>

#include <set>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

const char kPath[] = "C:\\Kill.Lbk";

class BlockFileKillTest : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    ASSERT_EQ(schemora::AllocateBlockBuffers(), 0);
    schemora::Blocks().lastColumn = 79;
    schemora::Blocks().lastRow = 49;
    ASSERT_TRUE(WriteRound(0));
  }
  void TearDown() override {
    schemora::FreeBlockDataRecords();
    BlockFixture::TearDown();
  }
  static bool WriteRound(int round) {
    // No element, origin or connection-point bit: the cells are stored as they are.
    for (uint32_t* plane : schemora::Blocks().blockPlanes.plane)
      for (int i = 0; i < 4000; ++i) plane[i] = static_cast<uint32_t>(round + 1) << 24 | static_cast<uint32_t>(i) << 2;
    return schemora::SaveLogicalBlockFile(kPath, nullptr) == 0;
  }
  // The rounds the loaded cells carry (empty when the file does not load).
  static std::set<int> Rounds() {
    std::set<int> out;
    schemora::ClearBlockPlanes();
    if (schemora::LoadLogicalBlockFile(kPath, nullptr, nullptr) != 0) return out;
    for (int p : {0, 1, 2, 3})
      for (int i = 0; i < 4000; ++i) out.insert(static_cast<int>(schemora::Blocks().blockPlanes.plane[p][i] >> 24) - 1);
    return out;
  }
};

TEST_F(BlockFileKillTest, AKilledSaveLeavesAWholeBlockOfOneRound) {
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting([](int round) { return WriteRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::set<int> rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u) << "the file loads with the cells of one round";
    const int round = *rounds.begin();
    EXPECT_TRUE(round == started || round == started - 1) << round;
    // The next child starts again from round 1 on a file of round 0.
    ASSERT_TRUE(WriteRound(0));
  }
}

}  // namespace
}  // namespace schemoratest
