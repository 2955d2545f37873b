// The save of the cable edit table killed (SIGKILL) in the middle of its work: a child loads the
// table round after round, gives every cable the round's designation, length and core names (and
// every third cable one core more in odd rounds, so that its record moves to the end of the file)
// and saves. Whenever the kill lands, the cable file loads, every cable reads with its cores, and
// each cable is whole of one round: the last one started or the one before.
#include <unistd.h>

#include "cable_fixture.h"
#include "cables/cable_edit_table.h"
#include "testsupport/kill_rounds.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kCableSaveKillCables = 30;

class CableSaveKillTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    for (int i = 0; i < kCableSaveKillCables; ++i) StoreCable(i, 1, 2, 4, "R00000");
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
  void TearDown() override {
    FreeCableEditTable();
    CableFixture::TearDown();
  }

  bool WriteRound(int round) {
    if (LoadCableEditTable(nullptr) != 0) return false;
    CableEditTable& t = EditTable();
    int n = 0;
    for (int i = 0; i < t.count; ++i) {
      CableEditEntry& e = t.Row(i);
      if (e.RowKind != kRowCable) continue;
      CableRecordBuffer& w = e.WorkImage;
      snprintf(w.record.field_id, sizeof w.record.field_id, "R%05d", round);
      const double length = round;
      memcpy(&w.record.length, &length, sizeof length);
      if (round % 2 && n % 3 == 0 && w.record.core_count < 40) ++w.record.core_count;
      for (int k = 0; k < w.record.core_count; ++k) snprintf(w.cores[k].name, 16, "k%05d", round);
      ++n;
    }
    CompareCableEdits(nullptr);
    SaveEditedCables(nullptr);
    return true;
  }

  int KillWhileWriting(int killAfter, useconds_t pause) {
    return testsupport::KillWhileWriting([this](int round) { return WriteRound(round); }, killAfter, pause);
  }

  // The round of every cable (each checked whole); -1 where a cable does not read.
  std::vector<int> Rounds() {
    std::vector<int> out;
    common::CableFile() = common::CableFileState();
    EXPECT_EQ(LoadPlaceCableTable(1), 2);
    for (int i = 0; i < kCableSaveKillCables; ++i) {
      if (ReadCableRecord(i, 2) != 2) {
        out.push_back(-1);
        continue;
      }
      const CableRecordBuffer& b = WorkCable();
      int round = -1;
      sscanf(b.record.field_id, "R%05d", &round);
      double length = 0;
      memcpy(&length, &b.record.length, sizeof length);
      EXPECT_EQ(length, round) << "cable " << i;
      for (int k = 0; k < b.record.core_count; ++k) {
        if (round > 0) {
          EXPECT_EQ(std::string(b.cores[k].name), "k" + std::string(b.record.field_id + 1)) << i;
        }
      }
      out.push_back(round);
    }
    return out;
  }
};

TEST_F(CableSaveKillTest, AKilledSaveLeavesEveryCableWholeOfOneRound) {
  for (int i = 0; i < 12; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 17011) % 150000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = KillWhileWriting(after, pause);
    ASSERT_GE(started, after) << "the child ended before the kill";
    for (int round : Rounds()) EXPECT_TRUE(round == started || round == started - 1) << round;
    // What the kill left loads and saves again from round 0.
    ASSERT_TRUE(WriteRound(0));
    for (int round : Rounds()) ASSERT_EQ(round, 0);
  }
}

}  // namespace
}  // namespace schemoratest
