// The copy through the fixed buffer as the creation relies on it: what it copies, which failures
// it asks about, and what each answer makes of the creation (0 go on, 1 stop).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <standin/fault.h>

#include "libs/datascope/data_scope.h"
#include "new_facility_fixture.h"

namespace projexatest {
namespace {

// Runs CopyFileWithBuffer on real files of the test file system and checks its result, the
// messages shown and what is left on disk. One test covers successful copies, the other goes
// through a table of failures, with faults and box answers queued just before the call. A result
// of 0 means that the creation may go on, not that a copy exists.
class FileCopyTest : public NewFacilityFixture {};

TEST_F(FileCopyTest, CopiesWholeFilesThroughTheBuffer) {
  Enter();
  std::string big(70001, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  WriteBytes("C:\\Data\\Big.bin", big);
  WriteBytes("C:\\Data\\Empty.bin", "");
  // The read count below is to cover the copy alone, so the reset comes after the sources are
  // written and right before the call.
  standin::ResetFileFaults();
  EXPECT_EQ(CopyFileWithBuffer(mainWindow, "C:\\Data\\Big.bin", "C:\\Data\\Big.out", 1), 0);
  EXPECT_EQ(standin::FileCallCount(standin::FileCall::Read), 3u) << "32000, 32000 and 6001 bytes";
  EXPECT_EQ(ReadBytes("C:\\Data\\Big.out"), big);
  EXPECT_EQ(CopyFileWithBuffer(mainWindow, "C:\\Data\\Empty.bin", "C:\\Data\\Empty.out", 1), 0);
  EXPECT_EQ(ReadBytes("C:\\Data\\Empty.out"), "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FileCopyTest, FailuresAreAskedAboutOnlyWithTheFlagAndAnOwner) {
  struct Case {
    const char* why;
    const char* source;
    const char* target;
    bool failSecondWrite, withOwner;
    int ask;
    int answer;   // the queued answer; 0 none
    int message;  // 0 none
    int result;
  };
  // IDOK turns a failure into 0 and IDCANCEL into 1. Without the flag or without an owner no box
  // appears and the result is 0. The messages tell the stages apart: 76 for the source, 77 for the
  // target, 78 for a write.
  const Case kCases[] = {
      {"missing source, not asked", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, true, 0, 0, 0, 0},
      {"missing source, passed over", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, true, 1, IDOK, 76, 0},
      {"missing source, stop", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, true, 1, IDCANCEL, 76, 1},
      {"missing source, no owner", "C:\\Data\\None.bin", "C:\\Data\\None.out", false, false, 1, 0, 0, 0},
      {"target folder missing, stop", "C:\\Data\\Src.bin", "C:\\Nowhere\\Src.out", false, true, 1, IDCANCEL, 77, 1},
      {"failed write, passed over", "C:\\Data\\Src.bin", "C:\\Data\\Short.out", true, true, 1, IDOK, 78, 0},
      {"failed write, stop", "C:\\Data\\Src.bin", "C:\\Data\\Short.out", true, true, 1, IDCANCEL, 78, 1},
  };
  Enter();
  // 40000 bytes take two writes, 32000 and 8000, so failing the second one leaves a copy that is
  // already partly written.
  WriteBytes("C:\\Data\\Src.bin", std::string(40000, 'x'));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    hubrix_double::Reset();
    // Rows share target names, so a file left by an earlier row would spoil the checks for
    // absence.
    DeleteFileA(c.target);
    standin::ResetFileFaults();
    if (c.failSecondWrite) standin::FailNthFileCall(standin::FileCall::Write, 2);
    if (c.answer) standin::ui::AnswerNextBox(c.answer, "#" + std::to_string(c.message));
    EXPECT_EQ(CopyFileWithBuffer(c.withOwner ? mainWindow : nullptr, c.source, c.target, c.ask), c.result);
    standin::ResetFileFaults();
    EXPECT_EQ(Messages(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
    if (c.message == 76 || c.message == 0) {
      EXPECT_FALSE(Exists(c.target)) << "no target without a source";
    }
    if (c.failSecondWrite) {
      // This holds after IDOK as well: passing over the failure does not keep the first 32000
      // bytes.
      EXPECT_FALSE(Exists(c.target)) << "no part of the copy under the target's name";
      EXPECT_FALSE(Exists(std::string(c.target) + ".~tmp")) << "nor its temporary";
    }
  }
}

}  // namespace
}  // namespace projexatest
