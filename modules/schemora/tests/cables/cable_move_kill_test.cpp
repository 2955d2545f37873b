// The cable move commit killed (SIGKILL) in the middle of its work: a child moves the cables of
// field 1 round after round, in even rounds exchanging the positions of neighbouring cables and
// in odd rounds sending every third cable to field 2 and back. Whenever the kill lands, both
// cable files load, every entry with a record reads whole, and every cable is found in one of the
// two files (a cable caught between the two writes is in both, never in neither).
#include <set>

#include "cable_fixture.h"
#include "cables/cable_move_table.h"
#include "tabulon_testing.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kCables = 24;

class CableMoveKillTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    ASSERT_EQ(LoadPlaceCableTable(2), -1);
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    for (int i = 0; i < kCables; ++i) StoreCable(i, 1, 2, 4, ("C" + std::to_string(i)).c_str(), i % 60 + 1);
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }

  void Commit(int field) {
    CableWork().CableField = field;
    CableWork().CableNumberBase = 0;
    LoadPlaceCableTable(field);
    InitCableMoveTable();
    MoveTable().MoveConfirmed = 1;
  }

  bool WriteRound(int round) {
    Commit(1);
    if (round % 2 == 0) {
      for (int k = 1; k + 1 <= kMoveCables; k += 2)
        if (MoveCableExists(k) && MoveCableExists(k + 1)) SetCableMovePosition(k, k + 1);
      CommitCableMoves(nullptr);
      return true;
    }
    for (int k = 1; k <= kMoveCables; ++k)
      if (MoveCableExists(k) && k % 3 == 0) MoveTable().MoveField[k] = 2;
    CommitCableMoves(nullptr);
    Commit(2);
    for (int k = 1; k <= kMoveCables; ++k)
      if (MoveCableExists(k)) MoveTable().MoveField[k] = 1;
    CommitCableMoves(nullptr);
    return true;
  }

  // The designations found in both files; every entry with a record must read.
  std::multiset<std::string> Found() {
    std::multiset<std::string> out;
    for (int n : {1, 2}) {
      common::CableFile() = common::CableFileState();
      EXPECT_EQ(LoadPlaceCableTable(n), 2) << n;
      for (int i = 0; i < kCableEntries; ++i) {
        if (CableEntry(i).record_offset == 0) continue;
        EXPECT_EQ(ReadCableRecord(i, 2), 2) << n << " " << i;
        out.insert(WorkCable().record.field_id);
      }
    }
    return out;
  }
};

TEST_F(CableMoveKillTest, AKilledCommitNeverLosesACableOrLeavesAnUnreadableEntry) {
  for (int i = 0; i < 8; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 23011) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    // The child writes the field's store too: this process must not hold a read lock on it meanwhile.
    tabulon::testing::EndReads();
    const int started = testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    const std::multiset<std::string> found = Found();
    for (int c = 0; c < kCables; ++c) EXPECT_GE(found.count("C" + std::to_string(c)), 1u) << c;
  }
}

}  // namespace
}  // namespace schemoratest
