// The pruning of a database killed (SIGKILL) in the middle of its work: a child gives the cable
// database an unused construct back, round after round, and prunes it again (the list written back,
// the element deleted, the state file written, the database compressed in place). Whenever the kill
// lands, the database opens, its construct list names only constructs whose elements are there, the
// used construct is never lost, and a state file, when there is one, is whole.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "projexa_fixture.h"
#include "pruning/master_pruning.h"
#include "pruning_lists.h"
#include "testsupport/kill_rounds.h"

namespace projexatest {
namespace {

const char kAll[] = "C:\\Projects\\Alpha1.All\\";
constexpr int kPruningKillUnit = 30;

std::string Store() { return std::string(kAll) + "Kabelek.Msf"; }

// The unused construct 4 back in the list and as an element; then the pruning, which keeps only the
// used construct 3.
bool PruneRound(int round) {
  if (DataBaseUnitOpen(kPruningKillUnit, Store().c_str(), 1) != 0) return false;
  // The element before the list that names it, as the walk keeps them.
  std::vector<uint8_t> list = ListBuffer("CableConstruct_V10.0", 21, 31, {{3, "NYY 3x1.5"}, {4, "Unused"}});
  bool ok = DataBaseNameWrite(kPruningKillUnit, 2, 4, ("construct of round " + std::to_string(round)).c_str()) >= 0;
  ok = ok && DataNameListKI_Version(kPruningKillUnit, 1, 31, list.data(), 1, 2, "CableConstruct_V10.0", 21) >= 0;
  DataBaseUnitClose(kPruningKillUnit);
  if (!ok) return false;
  projexa::UsageMarks marks;
  marks.cableTypes.Mark(3);
  projexa::PruneRun run;
  run.folder = kAll;
  run.marks = &marks;
  return projexa::PruneCableDataBase(run) == 1;
}

class PruningKillTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    CreateDirectoryA("C:\\Projects\\Alpha1.All", nullptr);
    const short levels[] = {16, 256, 8192, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kPruningKillUnit, Store().c_str(), levels), 0);
    DataBaseNameWrite(kPruningKillUnit, 0, 1, common::kCableSignature);
    WriteList(kPruningKillUnit, 0, 1, "CableType_V10.0", 16, 31, {{1, "Power"}});
    DataBaseNameWrite(kPruningKillUnit, 2, 3, "construct");
    DataBaseUnitClose(kPruningKillUnit);
  }

  // The database as the kill left it: it opens, and its list names constructs that exist.
  void CheckWhole() {
    ASSERT_EQ(DataBaseUnitOpen(kPruningKillUnit, Store().c_str(), 0), 0);
    const std::vector<int> listed = Listed(kPruningKillUnit, 1, 1, "CableConstruct_V10.0", 21, 31);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), 3) << "the used construct stays";
    for (int c : listed) EXPECT_EQ(DataBaseCheck(kPruningKillUnit, 2, c), 0) << "the list names the deleted construct " << c;
    DataBaseUnitClose(kPruningKillUnit);
    const std::string state = Bytes(std::string(kAll) + "Kabelek.Sta");
    if (!state.empty()) { EXPECT_EQ(state.size(), 55u); }
  }
};

TEST_F(PruningKillTest, AKilledPruningLeavesTheDatabaseWholeWithItsUsedItems) {
  const DWORD start = GetTickCount();
  ASSERT_TRUE(PruneRound(0));
  const DWORD roundMs = GetTickCount() - start + 1;
  constexpr int kKills = 16;
  int next = 1;
  for (int i = 0; i < kKills; ++i) {
    const int after = 1 + i % 2;
    const useconds_t pause = static_cast<useconds_t>(i * roundMs * 1000 / kKills);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(PruneRound, after, pause, next);
    ASSERT_GE(started, after) << "the child ended before the kill";
    next += started;
    CheckWhole();
    // What the kill left (a work file among it) takes the next round.
    ASSERT_TRUE(PruneRound(next++)) << "the database left by the kill does not take a round";
    CheckWhole();
  }
}

}  // namespace
}  // namespace projexatest
