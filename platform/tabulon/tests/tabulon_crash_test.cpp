// A writer killed (SIGKILL) at any moment leaves stores that open and hold whole commits only:
// every segment holds one complete write, the writes that landed are those of a run of commits
// from the start, and nothing that a flush had made durable is missing.
//
// The kill loop runs a few dozen kills under CTest; TABULON_CRASH_KILLS=400 runs more by hand.

#include <signal.h>
#include <sqlite3.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "tabulon_fixture.h"

namespace {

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

// Reads numbers of confirmations from the child until it is killed or the count is reached.
int ReadConfirmations(int fd, int until, int* last) {
  int count = 0;
  int value;
  while (count < until && read(fd, &value, sizeof value) == sizeof value) {
    *last = value;
    ++count;
  }
  return count;
}

void Confirm(int fd, int value) {
  if (write(fd, &value, sizeof value) != sizeof value) _exit(4);
}

// Forks a child that runs writer(progress fd) and never returns.
template <class Writer>
pid_t StartWriter(int progress[2], Writer writer) {
  if (pipe(progress) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(progress[0]);
    writer(progress[1]);
    for (;;) pause();  // finished before the kill came: wait for it
  }
  close(progress[1]);
  return child;
}

// Kills the child and reads what it confirmed up to its end; false when it had stopped early.
bool KillWriter(pid_t child, int fd, int* confirmed, int* last) {
  if (kill(child, SIGKILL) != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return false;
  *confirmed += ReadConfirmations(fd, INT32_MAX, last);
  close(fd);
  return true;
}

std::string IntegrityOf(const std::string& hostPath) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(hostPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return answer;
}

constexpr int kUnits = 2;
constexpr int kElements = 3;
constexpr int kBatchSegments = 4;
constexpr int kReopenEvery = 4;  // batches between a close and open of both units

const char* const kBatchFiles[kUnits] = {"Batch1.Dat", "Batch2.Dat"};

// Segment (element, segment) of a unit as written by batch g: the batch and where it lies, then a
// pattern, in a length that changes with the batch (from a hundred bytes to a few pages).
std::string BatchContent(int g, int unit, int element, int segment) {
  int where = (unit * kElements + element) * kBatchSegments + segment;
  std::string bytes(size_t(100 + (g * 7919 + where * 104729) % 20000), '\0');
  int head[2] = {g, where};
  memcpy(&bytes[0], head, sizeof head);
  for (size_t j = sizeof head; j < bytes.size(); ++j) bytes[j] = char((g * 131 + where * 7 + j) % 253);
  return bytes;
}

class CrashTest : public TabulonTest {
 protected:
  // The batch every segment of the unit holds, or -1 when they differ or one is not whole.
  static int WholeBatchOf(int unit) {
    int batch = -2;
    for (int e = 1; e <= kElements; ++e)
      for (int s = 1; s <= kBatchSegments; ++s) {
        std::string bytes = ReadSegment(unit + 1, 1, e, s);
        int g = WriteNumber(bytes);
        if (bytes != BatchContent(g, unit, e, s) || (batch != -2 && g != batch)) return -1;
        batch = g;
      }
    return batch;
  }
};

// ---- Single writes with a flush after every tenth ----

constexpr int kWrites = 1000;
constexpr int kSlots = 16;        // write i goes to segment i % kSlots + 1
constexpr int kFlushEvery = 10;
constexpr int kKillAfter = 10;    // flushes confirmed before the kill

TEST_F(CrashTest, AWriterKilledInTheMiddleLeavesOnlyWholeWrites) {
  ASSERT_EQ(Create(1, "Crash.Dat"), 0);
  ASSERT_EQ(DataBaseSetSegmens(1, 1, 1, kSlots), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);

  int progress[2];
  pid_t child = StartWriter(progress, [](int fd) {
    if (DataBaseUnitOpen(1, TabulonTest::Path("Crash.Dat").c_str(), 1) != 0) _exit(2);
    for (int i = 0; i < kWrites; ++i) {
      std::string bytes = WriteContent(i);
      if (DataBaseSegmensWrite(1, 1, 1, i % kSlots + 1, bytes.data(), int(bytes.size())) != 0) _exit(3);
      if ((i + 1) % kFlushEvery != 0) continue;
      if (DataBaseUnitCloseOpen(1) != 0) _exit(3);
      Confirm(fd, i);
    }
  });
  ASSERT_GE(child, 0);
  int lastFlushed = -1;
  int confirmed = ReadConfirmations(progress[0], kKillAfter, &lastFlushed);
  ASSERT_TRUE(KillWriter(child, progress[0], &confirmed, &lastFlushed)) << "the writer stopped early";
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
  EXPECT_GE(last, lastFlushed) << "every flushed write is there";
  EXPECT_LT(last, kWrites - 1) << "the kill landed before the end";
  for (int slot = 0; slot < kSlots; ++slot) {
    // The newest write up to the last one that landed: the writes that landed are a prefix.
    int expected = last - ((last - slot) % kSlots + kSlots) % kSlots;
    EXPECT_EQ(found[slot], expected >= 0 ? expected : -1) << "segment " << slot + 1;
  }
}

// ---- A held unit: its flushes commit nothing until the hold ends ----

constexpr int kHeldWrites = 20;

// The child holds the unit, writes and flushes round after round (each round confirmed), and,
// with release, ends the hold and confirms once more before it waits for the kill.
void WriteHeld(int fd, bool release) {
  if (DataBaseUnitOpen(1, TabulonTest::Path("Held.Dat").c_str(), 1) != 0) _exit(2);
  if (DataBaseUnitHoldCommits(1, 1) != 0) _exit(3);
  for (int i = 1; i <= kHeldWrites; ++i) {
    std::string bytes = WriteContent(i);
    if (DataBaseSegmensWrite(1, 1, 1, 1, bytes.data(), int(bytes.size())) != 0) _exit(3);
    if (DataBaseSegmensWrite(1, 1, 1, i + 1, bytes.data(), int(bytes.size())) != 0) _exit(3);
    if (DataBaseUnitCloseOpen(1) != 0) _exit(3);
    Confirm(fd, i);
  }
  if (!release) return;
  if (DataBaseUnitHoldCommits(1, 0) != 0) _exit(3);
  Confirm(fd, kHeldWrites + 1);
}

TEST_F(CrashTest, AWriterKilledWhileItsUnitIsHeldLeavesTheStoreAsAtTheHold) {
  ASSERT_EQ(Create(1, "Held.Dat"), 0);
  const std::string before = WriteContent(0);
  ASSERT_EQ(DataBaseSegmensWrite(1, 1, 1, 1, before.data(), int(before.size())), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "the hold released before the kill" : "killed while held");
    int progress[2];
    pid_t child = StartWriter(progress, [release](int fd) { WriteHeld(fd, release); });
    ASSERT_GE(child, 0);
    int last = -1;
    const int wanted = kHeldWrites + (release ? 1 : 0);
    int confirmed = ReadConfirmations(progress[0], wanted, &last);
    ASSERT_EQ(confirmed, wanted) << "every flush of the held unit was confirmed";
    ASSERT_TRUE(KillWriter(child, progress[0], &confirmed, &last));
    ASSERT_EQ(DataBaseUnitOpen(1, Path("Held.Dat").c_str(), 1), 0);
    int count = 0;
    ASSERT_EQ(DataBaseGetSegmens(1, 1, 1, &count, nullptr, 0), 0);
    EXPECT_EQ(count, release ? kHeldWrites + 1 : 1);
    EXPECT_TRUE(ReadSegment(1, 1, 1, 1) == (release ? WriteContent(kHeldWrites) : before));
    ASSERT_EQ(DataBaseUnitClose(1), 0);
  }
}

// ---- Batches on two units, killed at random moments ----

void WriteBatch(int g) {
  for (int u = 0; u < kUnits; ++u)
    for (int e = 1; e <= kElements; ++e)
      for (int s = 1; s <= kBatchSegments; ++s) {
        std::string bytes = BatchContent(g, u, e, s);
        if (DataBaseSegmensWrite(u + 1, 1, e, s, bytes.data(), int(bytes.size())) != 0) _exit(3);
      }
}

void OpenBatchUnits() {
  for (int u = 0; u < kUnits; ++u)
    if (DataBaseUnitOpen(u + 1, TabulonTest::Path(kBatchFiles[u]).c_str(), 1) != 0) _exit(2);
}

// A rollback journal that SQLite would play back. A writer killed after it created its journal
// but before it wrote the journal's header leaves an empty file (or one whose first byte is 0),
// which is no journal: SQLite passes it over and the next write transaction replaces it.
bool HasLiveJournal(const std::string& journal) {
  std::ifstream in(journal, std::ios::binary);
  char first = 0;
  return in && in.get(first) && first != 0;
}

int KillCount() {
  const char* asked = getenv("TABULON_CRASH_KILLS");
  return asked && atoi(asked) > 0 ? atoi(asked) : 30;
}

TEST_F(CrashTest, WritersKilledAtRandomMomentsLeaveEveryUnitWholeAsOfACommit) {
  for (int u = 0; u < kUnits; ++u) {
    ASSERT_EQ(Create(u + 1, kBatchFiles[u]), 0);
    for (int e = 1; e <= kElements; ++e) ASSERT_EQ(DataBaseSetSegmens(u + 1, 1, e, kBatchSegments), 0);
  }
  WriteBatch(0);
  for (int u = 0; u < kUnits; ++u) ASSERT_EQ(DataBaseUnitClose(u + 1), 0);

  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> pause(0, 20000);  // microseconds after the first flush
  int lastFlushed = 0;  // batches before this round
  const int kills = KillCount();
  for (int round = 0; round < kills; ++round) {
    const int start = lastFlushed + 1;
    int progress[2];
    pid_t child = StartWriter(progress, [start](int fd) {
      OpenBatchUnits();
      for (int g = start;; ++g) {
        WriteBatch(g);
        for (int u = 0; u < kUnits; ++u)
          if (DataBaseUnitCloseOpen(u + 1) != 0) _exit(3);
        Confirm(fd, g);
        if (g % kReopenEvery != 0) continue;
        for (int u = 0; u < kUnits; ++u)
          if (DataBaseUnitClose(u + 1) != 0) _exit(3);
        OpenBatchUnits();
      }
    });
    ASSERT_GE(child, 0);
    int flushed = lastFlushed;
    int confirmed = ReadConfirmations(progress[0], 1, &flushed);
    ASSERT_EQ(confirmed, 1) << "round " << round << ": the writer stopped before its first flush";
    usleep(useconds_t(pause(random)));
    ASSERT_TRUE(KillWriter(child, progress[0], &confirmed, &flushed)) << "round " << round;

    for (int u = 0; u < kUnits; ++u) {
      SCOPED_TRACE("round " + std::to_string(round) + ", " + kBatchFiles[u]);
      ASSERT_EQ(DataBaseUnitOpen(u + 1, Path(kBatchFiles[u]).c_str(), 1), 0);
      int batch = WholeBatchOf(u);
      ASSERT_GE(batch, 0) << "the unit holds parts of different batches, or a torn segment";
      EXPECT_GE(batch, flushed) << "a flushed batch is lost";
      EXPECT_LE(batch, flushed + 1) << "a batch from beyond the one in progress";
      ASSERT_EQ(DataBaseUnitClose(u + 1), 0);
      EXPECT_EQ(IntegrityOf(Host(kBatchFiles[u])), "ok");
      EXPECT_FALSE(std::filesystem::exists(Host(kBatchFiles[u]) + "-wal")) << "stands alone after its close";
      EXPECT_FALSE(HasLiveJournal(Host(kBatchFiles[u]) + "-journal")) << "a journal to play back after the close";
      lastFlushed = std::max(lastFlushed, batch);
    }
    if (HasFatalFailure() || HasFailure()) break;
  }
  EXPECT_TRUE(Boxes().empty());
}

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
  EXPECT_STREQ(name, "left open") << "the write of the open batch was committed at the end";
  chmod(root_.Host("Data").c_str(), 0755);
}

}  // namespace
