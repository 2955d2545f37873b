// "Print.Sta" written by the close step's writer in a child killed (SIGKILL) in the middle: each
// round writes the record with every option field set to the round's number. Whenever the kill
// lands, the file is the 21 bytes of one round, never the bytes of two.
#include <gtest/gtest.h>

#include <string.h>

#include <hubrix/state_files.h>

#include "docuvane_fixture.h"
#include "testsupport/kill_rounds.h"

namespace docuvanetest {
namespace {

class PrintStateKillTest : public DocuvaneFixture {};

bool WriteRound(int round) {
  docuvane::PrintStateRecord& p = docuvane::State().print;
  p.ShowPagesWhilePrinting = p.ProgressLeft = p.ProgressTop = p.OneJobForAll = p.JobPerField = round;
  p.ChangeMark = docuvane::kRecordChanged;
  char path[MAX_PATH];
  docuvane::PrintStatePath(path, sizeof path);
  return SaveDataState(path, &p, sizeof p) == 1;
}

TEST_F(PrintStateKillTest, AKilledWriteLeavesOneWholeRecord) {
  ASSERT_TRUE(WriteRound(1));
  int done = 1;
  for (int i = 0; i < 6; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 7919) % 20000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after round " + std::to_string(1 + i % 3));
    const int started = testsupport::KillWhileWriting(WriteRound, 1 + i % 3, pause, done + 1);
    ASSERT_GE(started, 1 + i % 3) << "the child ended before the kill";
    const std::string sta = PrintSta();
    ASSERT_EQ(sta.size(), 21u);
    EXPECT_EQ(static_cast<uint8_t>(sta[0]), 255);
    const int32_t round = IntAt(sta, 1);
    EXPECT_GE(round, done) << "an older record than the last whole one";
    EXPECT_LE(round, done + started);
    for (size_t at : {5u, 9u, 13u, 17u}) EXPECT_EQ(IntAt(sta, at), round) << "a mix of two rounds at " << at;
    done = round;
  }
}

}  // namespace
}  // namespace docuvanetest
