// The cable state apply killed (SIGKILL) in the middle of its work: a child loads the cable rows of
// two fields (20 cables each) round after round, gives every cable the round's state and applies.
// Whenever the kill lands, each field's cable file loads, every cable reads with its cores, and
// all cables of one field carry one state: the field's file was rewritten whole or left as it was.
#include <unistd.h>

#include <set>

#include "../cables/cable_fixture.h"
#include "cables/cable_state.h"
#include "coststates/cable_states.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kStateCablesPerField = 20;

class CableStatesKillTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ResetCostCodeSettings();
    GivePlaces({1, 1, 2});
    for (int field : {1, 2}) {
      ASSERT_EQ(LoadPlaceCableTable(field), -1);
      for (int i = 0; i < kStateCablesPerField; ++i) StoreCable(i, field == 1 ? 1 : 3, field == 1 ? 2 : 3, 3, "W");
      ASSERT_EQ(SavePlaceCableTable(), 2);
    }
    common::CableFile() = common::CableFileState();
  }
  void TearDown() override {
    CableCostDialog() = CableCostDialogState();
    ResetCostCodeSettings();
    CableFixture::TearDown();
  }
  // One round: every cable gets state round % 5 (another state than the round before).
  static bool WriteRound(int round) {
    if (LoadCableCostItems(nullptr) != 0) return false;
    int changed = 0;
    for (CableCostItem& r : CableCostDialog().rows)
      if (r.kind == kCableRow) {
        r.pending = static_cast<uint8_t>(round % kConstructionStates);
        changed += r.pending != r.current;
      }
    return ApplyCableCostCodes(nullptr) == changed;
  }
  // The states of the field's cables as stored (-1 where a cable does not read whole).
  std::set<int> FieldStates(int field) {
    std::set<int> states;
    common::CableFile() = common::CableFileState();
    EXPECT_EQ(LoadPlaceCableTable(field), 2);
    for (int i = 0; i < kStateCablesPerField; ++i)
      states.insert(ReadCableRecord(i, 2) == 2 && WorkCable().record.core_count == 3 ? WorkCable().record.zero_78 : -1);
    return states;
  }
};

TEST_F(CableStatesKillTest, AKilledApplyLeavesEachFieldsFileAsBeforeOrFullyApplied) {
  ASSERT_TRUE(WriteRound(1));
  for (int i = 0; i < 10; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 15013) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    for (int field : {1, 2}) {
      const std::set<int> states = FieldStates(field);
      ASSERT_EQ(states.size(), 1u) << "field " << field << ": one state over all its cables";
      const int state = *states.begin();
      EXPECT_TRUE(state == started % kConstructionStates || state == (started + 4) % kConstructionStates)
          << "field " << field << " state " << state;
    }
    ASSERT_TRUE(WriteRound(0));
    for (int field : {1, 2}) EXPECT_EQ(FieldStates(field), std::set<int>{0});
  }
}

}  // namespace
}  // namespace schemoratest
