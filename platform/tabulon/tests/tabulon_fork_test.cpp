// A process that forks while a unit reads or writes: the child gets a copy of the unit but not
// the file locks behind it, so whatever transaction the unit had open is settled before the fork.
// The child can then write the file on a unit of its own at once, and the parent goes on with
// its unit as before.

#include <sys/wait.h>
#include <unistd.h>

#include "tabulon_fixture.h"

namespace {

class ForkTest : public TabulonTest {};

// How the parent left its unit when it forked.
enum class Left { kReading, kWriting };

TEST_F(ForkTest, AChildWritesTheFileWhateverTheParentsUnitHadOpen) {
  for (Left left : {Left::kReading, Left::kWriting}) {
    SCOPED_TRACE(left == Left::kReading ? "the parent had read" : "the parent had written");
    tabulon::testing::Reset();
    std::filesystem::remove_all(Host(""));
    std::filesystem::create_directories(Host(""));
    ASSERT_EQ(Create(1, "Fork.Dat"), 0);
    ASSERT_EQ(WriteSegment(1, 1, 1, 1, "before"), 0);
    ASSERT_EQ(DataBaseUnitClose(1), 0);  // the file at rest, as a store is between sessions

    ASSERT_EQ(DataBaseUnitOpen(1, Path("Fork.Dat").c_str(), 1), 0);
    if (left == Left::kReading)
      ASSERT_EQ(ReadSegment(1, 1, 1, 1), "before");
    else
      ASSERT_EQ(WriteSegment(1, 1, 2, 1, "parent"), 0);  // in the batch, not flushed

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A unit of the child's own on the same file: its write and close must get the file's locks.
      bool ok = DataBaseUnitOpen(7, Path("Fork.Dat").c_str(), 1) == 0 &&
                WriteSegment(7, 1, 3, 1, "child") == 0 && DataBaseUnitClose(7) == 0;
      _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's write was refused";

    // The parent's unit goes on: it reads what the child wrote, writes and closes.
    EXPECT_EQ(ReadSegment(1, 1, 3, 1), "child");
    EXPECT_EQ(WriteSegment(1, 1, 4, 1, "after"), 0);
    EXPECT_EQ(DataBaseUnitClose(1), 0);
    ASSERT_EQ(DataBaseUnitOpen(1, Path("Fork.Dat").c_str(), 0), 0);
    EXPECT_EQ(ReadSegment(1, 1, 1, 1), "before");
    EXPECT_EQ(ReadSegment(1, 1, 2, 1), left == Left::kWriting ? "parent" : "");
    EXPECT_EQ(ReadSegment(1, 1, 3, 1), "child");
    EXPECT_EQ(ReadSegment(1, 1, 4, 1), "after");
    EXPECT_EQ(DataBaseUnitClose(1), 0);
    EXPECT_EQ(Boxes(), std::vector<std::string>()) << "no failure was reported";
  }
}

}  // namespace
