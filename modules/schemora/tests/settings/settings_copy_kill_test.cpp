// The user's default settings copy "Project.Sta" written by the settings dialogs' save button and
// killed (SIGKILL) in the middle of a write: a child saves the record round after round, each round
// with its number in the record. Whenever the kill lands, the copy loads whole, of one round.
#include <string>

#include <testsupport/kill_rounds.h>

#include "common/project/project_settings.h"
#include "settings_fixture.h"

namespace schemoratest {
namespace {

class SettingsCopyKill : public SettingsFixture {
 protected:
  static bool WriteRound(int round) {
    ProjectSettingsRecord* s = common::Settings();
    s->second_size = round;
    s->junction_radius = round;  // the record's front and middle carry the same round
    return SaveUserProjectSettingsCopy() == 1;
  }
};

TEST_F(SettingsCopyKill, AKilledSaveLeavesAWholeCopyOfOneRound) {
  ASSERT_TRUE(WriteRound(1));
  for (int i = 0; i < 6; ++i) {
    const int after = 1 + i % 3;
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 30000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(after));
    const int started = testsupport::KillWhileWriting(WriteRound, after, pause, 10 * (i + 1));
    ASSERT_GE(started, after) << "the child ended before the kill";
    settings.second_size = -1;
    settings.junction_radius = -2;
    ASSERT_EQ(LoadUserProjectSettingsCopy(), 1) << "the copy loads whole";
    EXPECT_EQ(settings.second_size, settings.junction_radius) << "one round's record";
    EXPECT_GE(settings.second_size, 1);
  }
}

}  // namespace
}  // namespace schemoratest
