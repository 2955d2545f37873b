// The writer of the field connect cables file killed (SIGKILL) in the middle of its work: a child
// fills the table round after round (every cable and core named after the round) and writes the
// file. Whenever the kill lands, the file loads whole and all of it is of one round: the last one
// started or the one before.
#include <unistd.h>

#include <set>

#include "cable_fixture.h"
#include "cables/field_connect_file.h"
#include "records/ond.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kFields = 3, kCablesPerField = 40, kCores = 20;

class FieldConnectSaveKillTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    ASSERT_TRUE(WriteRound(0));
  }
  void TearDown() override {
    FreeFieldConnectTable();
    FreeFieldConnectList();
    CableFixture::TearDown();
  }

  bool WriteRound(int round) {
    ond->OperationRunFlag = 1;
    for (int s = 1; s <= kFields; ++s)
      for (int n = 1; n <= kCablesPerField; ++n) {
        if (RegisterFieldConnectCore(s + 1, 1, n, 1, 1 + n % 500, n % 80, n % 50) != 0) return false;
        FieldConnectCable& c = FieldConnectTableState().sourceFields[s]->cableFields[0]->cables[n - 1];
        c.CableData.CoreCount = kCores;
        snprintf(c.CableData.Designation, 17, "R%05d", round);
        for (int k = 0; k < kCores; ++k) snprintf(c.Cores[k].CoreName, 16, "k%05d", round);
      }
    SaveFieldConnectCables(nullptr);
    FreeFieldConnectTable();
    return ond->OperationRunFlag != 0;
  }

  // The rounds found in the file (each cable checked whole); -1 for a file that does not load whole.
  std::set<int> Rounds() {
    std::set<int> out;
    FieldConnectFieldFilter() = 0;
    if (LoadFieldConnectCables(nullptr) != 0 || FieldConnectListState().count != kFields * (kCablesPerField + 1))
      return {-1};
    for (const FieldConnectCable& e : FieldConnectListState().entries) {
      if (e.Kind != kFieldConnectCableEntry) continue;
      int round = -1;
      sscanf(e.CableData.Designation, "R%05d", &round);
      out.insert(round);
      for (int k = 0; k < kCores; ++k) EXPECT_EQ(std::string(e.Cores[k].CoreName), "k" + std::string(e.CableData.Designation + 1));
    }
    FreeFieldConnectList();
    return out;
  }
};

TEST_F(FieldConnectSaveKillTest, AKilledWriteLeavesAWholeFileOfOneRound) {
  for (int i = 0; i < 10; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 150000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::set<int> rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_TRUE(*rounds.begin() == started || *rounds.begin() == started - 1) << *rounds.begin();
    // The next child starts again from round 1.
    ASSERT_TRUE(WriteRound(0));
  }
}

}  // namespace
}  // namespace schemoratest
