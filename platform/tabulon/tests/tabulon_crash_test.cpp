// A writer killed (SIGKILL) in the middle of its writes leaves a store that opens and holds
// whole writes only: every segment holds one complete write, and the writes that landed are
// exactly the first ones the writer made.

#include <signal.h>
#include <sys/stat.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tabulon_fixture.h"

namespace {

constexpr int kWrites = 1000;
constexpr int kSlots = 16;        // write i goes to segment i % kSlots + 1
constexpr int kKillAfter = 100;   // confirmed writes before the kill

// Write i: its number, then a pattern of its own, in a length of its own.
std::string WriteContent(int i) {
  std::string bytes(size_t(16000 + (i * 7919) % 48000), '\0');
  memcpy(&bytes[0], &i, sizeof i);
  for (size_t j = sizeof i; j < bytes.size(); ++j) bytes[j] = char((i * 31 + j) % 251);
  return bytes;
}

int WriteNumber(const std::string& bytes) {
  int i = -1;
  if (bytes.size() >= sizeof i) memcpy(&i, bytes.data(), sizeof i);
  return i;
}

[[noreturn]] void RunWriter(int progress) {
  if (DataBaseUnitOpen(1, TabulonTest::Path("Crash.Dat").c_str(), 1) != 0) _exit(2);
  for (int i = 0; i < kWrites; ++i) {
    std::string bytes = WriteContent(i);
    if (DataBaseSegmensWrite(1, 1, 1, i % kSlots + 1, bytes.data(), int(bytes.size())) != 0) _exit(3);
    char done = 1;
    if (write(progress, &done, 1) != 1) _exit(4);
  }
  for (;;) pause();  // finished before the kill came: wait for it
}

using CrashTest = TabulonTest;

TEST_F(CrashTest, AWriterKilledInTheMiddleLeavesOnlyWholeWrites) {
  ASSERT_EQ(Create(1, "Crash.Dat"), 0);
  ASSERT_EQ(DataBaseSetSegmens(1, 1, 1, kSlots), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);

  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(progress[0]);
    RunWriter(progress[1]);
  }
  close(progress[1]);
  int confirmed = 0;
  char done;
  while (confirmed < kKillAfter && read(progress[0], &done, 1) == 1) ++confirmed;
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped early, status " << status;
  while (read(progress[0], &done, 1) == 1) ++confirmed;
  close(progress[0]);
  ASSERT_GE(confirmed, kKillAfter);

  ASSERT_EQ(DataBaseUnitOpen(1, Path("Crash.Dat").c_str(), 1), 0);
  int count = 0;
  ASSERT_EQ(DataBaseGetSegmens(1, 1, 1, &count, nullptr, 0), 0);
  ASSERT_EQ(count, kSlots);
  int found[kSlots];
  int last = -1;
  for (int slot = 0; slot < kSlots; ++slot) {
    std::string bytes = ReadSegment(1, 1, 1, slot + 1);
    found[slot] = bytes.empty() ? -1 : WriteNumber(bytes);
    if (found[slot] < 0) continue;
    ASSERT_EQ(found[slot] % kSlots, slot) << "a write in the wrong segment";
    ASSERT_TRUE(bytes == WriteContent(found[slot])) << "segment " << slot + 1 << " holds part of write "
                                                    << found[slot];
    last = std::max(last, found[slot]);
  }
  EXPECT_GE(last, confirmed - 1) << "every confirmed write is there";
  EXPECT_LT(last, kWrites - 1) << "the kill landed before the end";
  for (int slot = 0; slot < kSlots; ++slot) {
    // The newest write up to the last one that landed: the writes that landed are a prefix.
    int expected = last - ((last - slot) % kSlots + kSlots) % kSlots;
    EXPECT_EQ(found[slot], expected >= 0 ? expected : -1) << "segment " << slot + 1;
  }
}

}  // namespace

namespace {

TEST_F(CrashTest, AProcessEndingWithUnitsOpenLeavesTheStoreStandingAlone) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (Create(1, "Left.Dat") != 0 || DataBaseNameWrite(1, 0, 1, "left open") != 0) _exit(2);
    exit(0);  // static destructors run, as at a normal end of the host
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_FALSE(std::filesystem::exists(Host("Left.Dat-wal")));
  chmod(root_.Host("Data").c_str(), 0555);
  ASSERT_EQ(DataBaseUnitOpen(1, Path("Left.Dat").c_str(), 0), 0) << "opens read-only from a read-only folder";
  char name[16];
  ASSERT_EQ(DataBaseNameRead(1, 0, 1, name, 16), 0);
  EXPECT_STREQ(name, "left open");
  chmod(root_.Host("Data").c_str(), 0755);
}

}  // namespace
