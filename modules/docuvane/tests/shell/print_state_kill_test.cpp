// "Print.Sta" written by the close step's writer in a child killed (SIGKILL) in the middle: each
// round writes the record with every option field set to the round's number. Whenever the kill
// lands, the file is the 21 bytes of one round, never the bytes of two.
#include <gtest/gtest.h>

#include <string.h>

#include <hubrix/state_files.h>

#include "docuvane_fixture.h"
#include "testsupport/state_record_kills.h"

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
  testsupport::ExpectOneWholeRoundAfterEachKill(WriteRound, [this] { return PrintSta(); }, 21);
}

}  // namespace
}  // namespace docuvanetest
