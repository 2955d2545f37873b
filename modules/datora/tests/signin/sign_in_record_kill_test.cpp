// The writer of the edit sign-in record killed (SIGKILL) in the middle of its work: a child saves
// the record round after round with the round's name in entry 1. Whenever the kill lands, the
// store holds one whole record of one round that loads, and the next save goes through.
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include <tabulon.h>

#include "datora_fixture.h"
#include "signin/edit_sign_in.h"
#include "testsupport/kill_rounds.h"

namespace datoratest {
namespace {

constexpr char kStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
constexpr int kSignInRecordKillUnit = 20;

class SignInRecordKillTest : public DatoraFixture {
 protected:
  static bool WriteRound(int round) {
    datora::EditSignInRecord r;
    memset(&r, 0, sizeof r);
    snprintf(r.entries[0].name, sizeof r.entries[0].name, "User%05d", round);
    snprintf(r.entries[1].name, sizeof r.entries[1].name, "User%05d", round);
    if (DataBaseUnitOpen(kSignInRecordKillUnit, kStore, 1) < 0) return false;
    const int saved = datora::SaveSignInRecord(kSignInRecordKillUnit, r);
    return DataBaseUnitClose(kSignInRecordKillUnit) >= 0 && saved == 1;
  }
  static void CheckStore() {
    ASSERT_GE(DataBaseUnitOpen(kSignInRecordKillUnit, kStore, 0), 0);
    datora::EditSignInRecord r;
    EXPECT_EQ(datora::LoadSignInRecord(kSignInRecordKillUnit, &r), datora::kSignInRecordLoaded);
    DataBaseUnitClose(kSignInRecordKillUnit);
    EXPECT_EQ(std::string(r.entries[0].name).rfind("User", 0), 0u) << r.entries[0].name;
    EXPECT_STREQ(r.entries[0].name, r.entries[1].name) << "both of one round";
  }
  int next_ = 1;
};

TEST_F(SignInRecordKillTest, AKilledSaveLeavesOneRoundsWholeRecord) {
  const short levels[] = {2, 16, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(kSignInRecordKillUnit, kStore, levels), 0);
  ASSERT_GE(DataBaseSetSegmens(kSignInRecordKillUnit, 0, 1, 5), 0);
  DataBaseUnitClose(kSignInRecordKillUnit);
  ASSERT_TRUE(WriteRound(0));
  for (int i = 0; i < 10; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 13007) % 120000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    ASSERT_GE(testsupport::KillWhileWriting([](int round) { return WriteRound(round); }, 1 + i % 3, pause, next_),
              1 + i % 3);
    next_ += 1000;
    CheckStore();
    ASSERT_TRUE(WriteRound(next_ + 500)) << "the next save goes through";
  }
}

}  // namespace
}  // namespace datoratest
