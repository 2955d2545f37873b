// The technical plan store's writers killed (SIGKILL) in the middle: the plan list written round
// after round, and the older layout's upgrade to its compressed copy. Whenever the kill lands, the
// store opens with a whole plan list of one round, and an upgrade leaves either the old store or
// its copy, never a missing or torn one.
#include <unistd.h>

#include <string.h>

#include <functional>
#include <string>

#include <tabulon.h>

#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/project_store.h"

#include "technical_plan_fixture.h"

namespace commontest {
namespace {

constexpr int kKillAfter = 6;  // rounds finished before the kill

class TechnicalPlanStoreKillTest : public TechnicalPlanFixture {
 protected:
  // Runs the round in a child again and again, kills it once it has finished some rounds and gives
  // back how many it reported; -1 when the child stopped on its own.
  int KillWhileWriting(const std::function<bool(int)>& round) {
    // A little more time after the last report, so that the kill lands inside a round rather than
    // between two.
    return testsupport::KillWhileWriting(round, kKillAfter, static_cast<useconds_t>(1000 * (kKillAfter % 5)), 1,
                                         testsupport::RoundReport::Finished);
  }
};

TEST_F(TechnicalPlanStoreKillTest, AKilledListWriterLeavesTheListOfOneRound) {
  ASSERT_EQ(OpenTechnicalPlanDataBase(mainWindow, 1, 1), 0);
  LoadTechnicalPlanList(1);
  SaveTechnicalPlanList();
  DataBaseUnitClose(common::kTechnicalPlanUnit);
  // Round r: 1 + r % 200 plans, every number r; written and made durable as a module's save does.
  const int rounds = KillWhileWriting([this](int r) {
    if (OpenTechnicalPlanDataBase(mainWindow, 0, 1) != 0) return false;
    common::TechnicalPlanState& t = common::TechnicalPlans();
    t.count = static_cast<int16_t>(1 + r % 200);
    for (int i = 0; i < t.count; ++i) t.plans[i] = static_cast<int16_t>(r);
    SaveTechnicalPlanList();
    return DataBaseUnitClose(common::kTechnicalPlanUnit) >= 0;
  });
  ASSERT_GE(rounds, kKillAfter);
  common::TechnicalPlans() = common::TechnicalPlanState();
  ASSERT_EQ(OpenTechnicalPlanDataBase(mainWindow, 0, 0), 0);
  LoadTechnicalPlanList(0);
  const common::TechnicalPlanState& t = common::TechnicalPlans();
  ASSERT_GE(t.count, 1);
  const int round = t.plans[0];
  EXPECT_GE(round, rounds) << "every finished round is kept";
  EXPECT_EQ(t.count, 1 + round % 200) << "count and list of one round";
  for (int i = 0; i < t.count; ++i) EXPECT_EQ(t.plans[i], round) << i;
}

TEST_F(TechnicalPlanStoreKillTest, AKilledUpgradeLeavesTheOldStoreOrItsWholeCopy) {
  // The older store, kept aside; each round puts a copy in place with one rename and upgrades it.
  const std::string aside = FieldFolder(1) + "\\Older.Dat";
  const short levels[] = {1, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, aside.c_str(), levels), 0);
  DataBaseNameWrite(9, 0, 1, common::kOldTechnicalPlanSignature);
  int16_t count = 2, plans[2] = {3, 7};
  DataBaseJellemzoWrite(9, 0, 1, &count, 1);
  DataBaseSegmensWrite(9, 0, 1, 1, plans, sizeof plans);
  DataBaseUnitClose(9);
  const std::string next = FieldFolder(1) + "\\Muszaki.New";
  const int rounds = KillWhileWriting([&](int) {
    if (!CopyFileA(aside.c_str(), next.c_str(), FALSE) ||
        !MoveFileExA(next.c_str(), StorePath().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return false;
    common::TechnicalPlans() = common::TechnicalPlanState();
    const bool upgraded = OpenTechnicalPlanDataBase(mainWindow, 0, 1) == 0 &&
                          Signature() == "PlanDataBase for Brinvexo STROVAN V8.4";
    DataBaseUnitClose(common::kTechnicalPlanUnit);
    return upgraded;
  });
  ASSERT_GE(rounds, kKillAfter);
  common::TechnicalPlans() = common::TechnicalPlanState();
  ASSERT_EQ(OpenTechnicalPlanDataBase(mainWindow, 0, 0), 0) << "the store is there and of ours";
  const std::string signature = Signature();
  EXPECT_TRUE(signature == "PlanDataBase for Brinvexo STROVAN V8.4" ||
              signature == "PlanDataBase for Brinvexo STROVAN V6.0")
      << signature;
  LoadTechnicalPlanList(0);
  ASSERT_EQ(common::TechnicalPlans().count, 2) << signature;
  EXPECT_EQ(common::TechnicalPlans().plans[0], 3);
  EXPECT_EQ(common::TechnicalPlans().plans[1], 7);
}

}  // namespace
}  // namespace commontest
