// Units: open modes, the process-wide table, error delivery (boxes, silencing, mapping), the
// owner window, start and stop, the test controls, and units used from several threads.

#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "tabulon_fixture.h"

namespace {

using UnitTest = TabulonTest;

// Follows one store through four opens: created writable, read-only as asked, write-protected on
// disk, then writable and demoted while open. The name written at the start is read back at the
// end, which proves that the refused writes between left the store alone.
TEST_F(UnitTest, OpenModesAndWriteProtection) {
  ASSERT_EQ(Create(1, "Project.Let"), 0);
  ASSERT_EQ(DataBaseNameWrite(1, 0, 1, "Project for Brinvexo STROVAN V10.0"), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  EXPECT_FALSE(std::filesystem::exists(Host("Project.Let-wal"))) << "a closed store stands alone";

  ASSERT_EQ(DataBaseUnitOpen(1, Path("Project.Let").c_str(), 0), 0) << "read-only as asked";
  EXPECT_EQ(IsDataBaseWrite(1), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);

  // Takes the write permission from the file itself, so the next open asks for writing and cannot
  // have it.
  chmod(Host("Project.Let").c_str(), 0444);
  // A result above 0 is a success with a remark, unlike the plain 0 of an open that asked for
  // read-only. A caller that treats any nonzero result as a failure would wrongly give up here.
  ASSERT_GT(DataBaseUnitOpen(1, Path("Project.Let").c_str(), 1), 0) << "write-protected: opened read-only";
  EXPECT_EQ(IsDataBaseWrite(1), 0);
  char name[64];
  EXPECT_EQ(DataBaseNameRead(1, 0, 1, name, 64), 0);
  EXPECT_EQ(DataBaseNameWrite(1, 0, 1, "changed"), -TABULON_ERROR_READ_ONLY);
  EXPECT_EQ(DataBaseSetSegmens(1, 0, 1, 3), -TABULON_ERROR_READ_ONLY);
  // The two boxes come from the refused name write and the refused segment count. The open with
  // its positive result and the successful name read add none.
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[0].find("DataBaseNameWrite (unit 1, level 0, element 1)"), std::string::npos) << Boxes()[0];
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  // The permission must be back before the next open, which expects 0 and a writable unit.
  chmod(Host("Project.Let").c_str(), 0644);

  ASSERT_EQ(DataBaseUnitOpen(1, Path("Project.Let").c_str(), 1), 0);
  EXPECT_NE(IsDataBaseWrite(1), 0);
  // Demotes the unit while it stays open; no close and reopen is needed for later writes to be
  // refused.
  ASSERT_EQ(SetDataBaseOnlyReadAble(1), 0) << "a newer data version was found";
  EXPECT_EQ(IsDataBaseWrite(1), 0);
  EXPECT_EQ(DataBaseNameWrite(1, 0, 1, "changed"), -TABULON_ERROR_READ_ONLY);
  ASSERT_EQ(DataBaseNameRead(1, 0, 1, name, 64), 0);
  EXPECT_STREQ(name, "Project for Brinvexo STROVAN V10.0");
}

TEST_F(UnitTest, OpenAndCreateFailures) {
  EXPECT_EQ(DataBaseUnitOpen(1, Path("Missing.Let").c_str(), 1), -TABULON_ERROR_MISSING_FILE);
  EXPECT_EQ(DataBaseUnitOpen(1, Path("Missing.Let").c_str(), 0), -TABULON_ERROR_MISSING_FILE);
  EXPECT_EQ(DataBaseUnitOpen(1, "C:\\NoFolder\\Missing.Let", 1), -TABULON_ERROR_MISSING_FILE);
  // A unit that is not open answers 0, the same as a read-only one, and shows no box, which
  // matters for the count below.
  EXPECT_EQ(IsDataBaseWrite(1), 0);
  root_.WriteFile("Data/Text.Dat", "not a store at all");
  EXPECT_EQ(DataBaseUnitOpen(1, Path("Text.Dat").c_str(), 1), -TABULON_ERROR_NOT_A_STORE);
  EXPECT_EQ(DataBaseUnitNewOpen(1, Path("Text.Dat").c_str(), nullptr), -TABULON_ERROR_EXISTS)
      << "a create never replaces a file";
  EXPECT_EQ(root_.ReadFile("Data/Text.Dat"), "not a store at all");
  EXPECT_EQ(DataBaseUnitNewOpen(1, "C:\\NoFolder\\New.Dat", nullptr), -TABULON_ERROR_CREATE);
  // The file exists but is no store, so this result also shows that the unit number is judged
  // before the file is looked at.
  EXPECT_EQ(DataBaseUnitOpen(128, Path("Text.Dat").c_str(), 1), -TABULON_ERROR_UNIT_NUMBER);
  EXPECT_EQ(DataBaseUnitClose(1), -TABULON_ERROR_NOT_OPEN);
  EXPECT_EQ(DataBaseSegmensWrite(1, 0, 1, 1, "x", 1), -TABULON_ERROR_NOT_OPEN);
  // Three missing files, one file that is no store, one existing file, one failed create, one bad
  // unit number, one close and one write on a closed unit make 9. The query of the write state is
  // not among them.
  EXPECT_EQ(Boxes().size(), 9u) << "each failure shows its box";

  // The exception to the rule above: a file of zero length counts as no file for a create, while
  // Text.Dat with its few bytes was kept.
  root_.WriteFile("Data/Empty.Dat", "");
  EXPECT_EQ(Create(1, "Empty.Dat"), 0) << "an empty file left by a failed create is replaced";
}

TEST_F(UnitTest, ASecondOpenOfAnOpenUnitNumberFailsLoudly) {
  ASSERT_EQ(Create(4, "Symbols.Msf"), 0);
  ASSERT_EQ(DataBaseNameWrite(4, 0, 1, "first"), 0);
  // A valid store that is closed again, so that the refused open below can only be due to the unit
  // number and not to the file.
  ASSERT_EQ(Create(5, "Other.Msf"), 0);
  ASSERT_EQ(DataBaseUnitClose(5), 0);

  EXPECT_EQ(DataBaseUnitOpen(4, Path("Other.Msf").c_str(), 1), -TABULON_ERROR_UNIT_IN_USE);
  EXPECT_EQ(DataBaseUnitNewOpen(4, Path("Third.Msf").c_str(), nullptr), -TABULON_ERROR_UNIT_IN_USE);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_NE(Boxes()[0].find("Symbols.Msf"), std::string::npos) << "names the store that holds it";
  // The number is checked before anything is created; otherwise a refused create would leave a
  // stray file behind.
  EXPECT_FALSE(std::filesystem::exists(Host("Third.Msf")));
  char name[64];
  ASSERT_EQ(DataBaseNameRead(4, 0, 1, name, 64), 0) << "the open unit is untouched";
  EXPECT_STREQ(name, "first");
  EXPECT_NE(IsDataBaseWrite(4), 0);

  ASSERT_EQ(DataBaseUnitClose(4), 0);
  EXPECT_EQ(DataBaseUnitOpen(4, Path("Other.Msf").c_str(), 1), 0) << "free again after the close";
}

TEST_F(UnitTest, SilencedCodeHidesOnlyThatCodeOnTheNextCall) {
  // Code 10 is the missing file and 12 the unit that is not open, as the results below show.
  // Silencing takes away the box only; the call still returns its negative code.
  DataBaseSetNoError(10);
  EXPECT_EQ(IsDataBaseWrite(3), 0) << "reports nothing, leaves the silence pending";
  EXPECT_EQ(DataBaseUnitOpen(3, Path("Missing.Let").c_str(), 1), -10);
  EXPECT_TRUE(Boxes().empty());
  // The same failure again, without a new silence, brings the first box.
  EXPECT_EQ(DataBaseUnitOpen(3, Path("Missing.Let").c_str(), 1), -10);
  EXPECT_EQ(Boxes().size(), 1u) << "the silence lasts one call";

  DataBaseSetNoError(12);
  EXPECT_EQ(DataBaseUnitOpen(3, Path("Missing.Let").c_str(), 1), -10);
  EXPECT_EQ(Boxes().size(), 2u) << "another code is still shown";
  // Set anew, so the quiet close does not depend on whether the failed open before it used up the
  // earlier silence.
  DataBaseSetNoError(12);
  EXPECT_EQ(DataBaseUnitClose(3), -12);
  EXPECT_EQ(Boxes().size(), 2u) << "the quiet close";

  // The silence is pending on this thread while another thread fails with the very same code. The
  // join comes before the count, so the other thread's box is already there.
  DataBaseSetNoError(10);
  std::thread other([] { DataBaseUnitOpen(3, Path("Missing.Let").c_str(), 1); });
  other.join();
  EXPECT_EQ(Boxes().size(), 3u) << "a silence is the calling thread's";
}

// The callback takes only a code and a text, with no argument for a context, so what it collects
// has to live outside the test.
std::vector<std::pair<int, std::string>> g_mapped;
void CollectError(int code, const char* text) { g_mapped.emplace_back(code, text); }
void IgnoreError(int, const char*) {}

TEST_F(UnitTest, ErrorMappingRoutesTextsToTheCallbackUntilCleared) {
  // The list outlives a single run of the test, so entries of an earlier run in the same process
  // must go first.
  g_mapped.clear();
  DataBaseSetErrorMapping(CollectError);
  EXPECT_EQ(DataBaseUnitOpen(3, Path("Missing.Let").c_str(), 1), -10);
  // Silencing is applied before the routing: this failed close reaches neither the callback nor a
  // box, and the list stays at one entry.
  DataBaseSetNoError(12);
  EXPECT_EQ(DataBaseUnitClose(3), -12);
  ASSERT_EQ(g_mapped.size(), 1u) << "a silenced code reaches no callback either";
  EXPECT_EQ(g_mapped[0].first, 10) << "the callback gets the code above 0";
  EXPECT_NE(g_mapped[0].second.find("Missing.Let"), std::string::npos);
  EXPECT_TRUE(Boxes().empty());

  DataBaseSetErrorMapping(IgnoreError);
  EXPECT_EQ(DataBaseUnitClose(3), -12);
  EXPECT_TRUE(Boxes().empty()) << "an empty callback mutes";
  DataBaseSetErrorMapping(nullptr);
  EXPECT_EQ(DataBaseUnitClose(3), -12);
  EXPECT_EQ(Boxes().size(), 1u) << "null brings the boxes back";
}

TEST_F(UnitTest, OwnerWindowAndTheSharedUnitsAcrossStartAndStop) {
  // The handles are made from plain numbers and serve only to be told apart.
  HWND main = reinterpret_cast<HWND>(0x1000);
  HWND dialog = reinterpret_cast<HWND>(0x2000);
  ASSERT_EQ(DataBaseStart(main, "Hun", "C:\\ZarvoWin32\\"), 0);
  EXPECT_EQ(GetDatabaseHwnd(), main);
  // The pattern for a dialog: keep the current owner, set the dialog's window, and put the kept
  // one back when the dialog ends.
  HWND saved = GetDatabaseHwnd();
  SetNewHwnd(dialog);
  EXPECT_EQ(GetDatabaseHwnd(), dialog);
  SetNewHwnd(saved);
  EXPECT_EQ(GetDatabaseHwnd(), main);

  // After the start the search gives 17 and not 1, and once 17 is taken it gives 18. Code that
  // picks its unit this way does not get the low numbers.
  EXPECT_EQ(GetFirstFreeUnit(), 17);
  ASSERT_EQ(Create(17, "Certified.Msf"), 0);
  EXPECT_EQ(GetFirstFreeUnit(), 18);

  // A second start without a stop between is allowed, and each start has its own stop below. The
  // null window must not replace the owner set by the first start.
  ASSERT_EQ(DataBaseStart(nullptr, "Hun", "C:\\ZarvoWin32\\"), 0) << "a module library starts";
  EXPECT_EQ(GetDatabaseHwnd(), main) << "no window keeps the owner";
  ASSERT_EQ(DataBaseStop(), 0) << "the module library stops";
  ASSERT_EQ(DataBaseStop(), 0) << "the central library stops";
  // Stopping closes no units, so whoever opened unit 17 still has to close it.
  EXPECT_NE(IsDataBaseWrite(17), 0) << "units stay open until their users close them";
}

TEST_F(UnitTest, InjectedFaultsAndTheCallLog) {
  namespace t = tabulon::testing;
  ASSERT_EQ(Create(1, "Field.Dat"), 0);
  ASSERT_EQ(DataBaseSetSegmens(1, 0, 3, 3), 0);
  ASSERT_EQ(WriteSegment(1, 0, 3, 1, "before"), 0);
  // Switched on after the preparation, so the log begins with the first write below and its
  // indexes can be relied on.
  t::SetCallLogging(true);

  // The second argument counts the unit's writes from here on: 1 is the next write, 2 the one
  // after it.
  t::FailWrite(1, 2);
  EXPECT_EQ(WriteSegment(1, 0, 3, 1, "first write"), 0);
  EXPECT_EQ(WriteSegment(1, 0, 3, 2, "second write"), -TABULON_ERROR_IO) << "the second write fails";
  // Writing segment 5 also raises the element's segment count from 3 to 5, the number that the
  // failed cut must leave in place.
  EXPECT_EQ(WriteSegment(1, 0, 3, 5, "third write"), 0) << "the fault fired once";
  // Setting a segment count is a write too and meets the fault. Had the cut to 1 gone through, the
  // count read below would be 1 instead of 5.
  t::FailWrite(1, 1);
  EXPECT_EQ(DataBaseSetSegmens(1, 0, 3, 1), -TABULON_ERROR_IO);
  int count = 0;
  ASSERT_EQ(DataBaseGetSegmens(1, 0, 3, &count, nullptr, 0), 0);
  EXPECT_EQ(count, 5) << "the failed cut changed nothing";
  EXPECT_EQ(ReadSegment(1, 0, 3, 2), "") << "the failed write changed nothing";

  // Reads have their own fault, which also fires once: the name read fails and the segment read
  // after it succeeds.
  t::FailRead(1, 1);
  char name[8];
  EXPECT_EQ(DataBaseNameRead(1, 0, 3, name, 8), -TABULON_ERROR_IO);
  EXPECT_EQ(ReadSegment(1, 0, 3, 1), "first write");
  // One box each for the failed segment write, the failed cut and the failed name read.
  EXPECT_EQ(Boxes().size(), 3u);

  // The fault waits for the unit number, and the create does not use it up: the first name write
  // is what fails.
  t::FailWrite(2, 1);
  ASSERT_EQ(Create(2, "Later.Dat"), 0) << "armed for a unit number before its open";
  EXPECT_EQ(DataBaseNameWrite(2, 0, 1, "sig"), -TABULON_ERROR_IO);
  t::FailWrite(2, 1);
  // A count of 0 takes back a fault that has not fired yet.
  t::FailWrite(2, 0);
  EXPECT_EQ(DataBaseNameWrite(2, 0, 1, "sig"), 0) << "disarmed";

  // Failed calls are counted as well: two successful segment writes and the one that met the
  // fault.
  EXPECT_EQ(t::CountCalls("DataBaseSegmensWrite", 1), 3);
  std::vector<t::CallRecord> log = t::CallLog();
  ASSERT_FALSE(log.empty());
  // Index 1 is the second logged call, the write to segment 2 that failed; the record holds its
  // place and its result.
  EXPECT_EQ(log[1].call, "DataBaseSegmensWrite");
  EXPECT_EQ(log[1].unit, 1);
  EXPECT_EQ(log[1].level, 0);
  EXPECT_EQ(log[1].element, 3);
  EXPECT_EQ(log[1].segment, 2);
  EXPECT_EQ(log[1].result, -TABULON_ERROR_IO);
  t::ClearCallLog();
  EXPECT_TRUE(t::CallLog().empty());
}

TEST_F(UnitTest, UnitsOnOneFileSeeEachOthersWritesAndLeaveTheFileStandingAlone) {
  ASSERT_EQ(Create(1, "Shared.Dat"), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  const std::string path = Path("Shared.Dat");
  ASSERT_EQ(DataBaseUnitOpen(1, path.c_str(), 1), 0);
  ASSERT_EQ(DataBaseUnitOpen(2, Path("SHARED.DAT").c_str(), 1), 0) << "another spelling, the same file";
  ASSERT_EQ(DataBaseUnitOpen(3, path.c_str(), 0), 0);
  char name[16] = {0};
  // Unit 3 reads before anything is written, so the later reads show that it moves on from this
  // early view. A missing element is an answer and not a reported error, since no box is expected
  // at the end.
  ASSERT_EQ(DataBaseNameRead(3, 0, 1, name, 16), -TABULON_ERROR_NO_ELEMENT) << "a snapshot before the writes";

  ASSERT_EQ(DataBaseNameWrite(1, 0, 1, "one"), 0);
  ASSERT_EQ(DataBaseNameRead(3, 0, 1, name, 16), 0) << "a write not yet flushed is seen by another unit";
  EXPECT_STREQ(name, "one");
  // Unit 1 has written and not flushed. Were its write still held open, unit 2 would have to wait
  // or fail here.
  ASSERT_EQ(WriteSegment(2, 1, 1, 1, "two"), 0) << "a second writer does not wait for the first one's flush";
  EXPECT_EQ(ReadSegment(1, 1, 1, 1), "two");
  ASSERT_EQ(DataBaseNameWrite(1, 0, 1, "three"), 0);
  ASSERT_EQ(DataBaseUnitOpen(4, path.c_str(), 0), 0);
  ASSERT_EQ(DataBaseNameRead(4, 0, 1, name, 16), 0) << "an open sees it too";
  EXPECT_STREQ(name, "three");
  // The open and read through unit 4 have already forced unit 1's last write to be committed, so
  // the flush that follows finds nothing left and the count stands still.
  int before = tabulon::testing::CommitCount(1);
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  EXPECT_EQ(tabulon::testing::CommitCount(1), before) << "its writes were committed when others read them";

  // Unit 2 closes last on purpose: it may write, and the extra log file is gone only after the
  // last writer has closed.
  for (int unit : {1, 3, 4, 2}) ASSERT_EQ(DataBaseUnitClose(unit), 0);
  EXPECT_FALSE(std::filesystem::exists(Host("Shared.Dat-wal"))) << "the last writer to close switched it back";
  ASSERT_EQ(DataBaseUnitOpen(1, path.c_str(), 0), 0);
  EXPECT_EQ(ReadSegment(1, 1, 1, 1), "two");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(UnitTest, WritesShareOneCommitUntilTheFlushAndAnOpenWithoutWritesLeavesTheFileAsItWas) {
  namespace t = tabulon::testing;
  ASSERT_EQ(Create(1, "Batch.Dat"), 0);
  // Gives the element three empty segments, so that the later read returns an empty text from an
  // existing segment.
  ASSERT_EQ(DataBaseSetSegmens(1, 1, 1, 3), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  const std::string path = Path("Batch.Dat");
  const std::string atRest = root_.ReadFile("Data/Batch.Dat");
  // Makes the look at byte 18 below valid even if the file came out too short.
  ASSERT_GT(atRest.size(), 100u);
  EXPECT_EQ(atRest[18], 1) << "a store at rest has a rollback journal, no log";
  // Joins the suffixes of the companion files found, so an empty text means the store stands alone
  // and a failure names what was left.
  auto besides = [&] {
    std::string found;
    for (const char* suffix : {"-wal", "-shm", "-journal"})
      if (std::filesystem::exists(Host("Batch.Dat") + suffix)) found += suffix;
    return found;
  };

  // Opened for writing, read, flushed and closed without a write: the file is not touched.
  ASSERT_EQ(DataBaseUnitOpen(1, path.c_str(), 1), 0);
  EXPECT_EQ(ReadSegment(1, 1, 1, 1), "");
  EXPECT_EQ(besides(), "") << "no log before the first write";
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  EXPECT_EQ(t::CommitCount(1), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  EXPECT_TRUE(root_.ReadFile("Data/Batch.Dat") == atRest) << "not a byte changed";
  EXPECT_EQ(besides(), "");

  // Many changing calls, one commit at the flush.
  ASSERT_EQ(DataBaseUnitOpen(1, path.c_str(), 1), 0);
  // The segment numbers run 1, 2, 3 and round again. The last three writes decide what remains:
  // 497 % 3 is 2 and goes to segment 3, 498 goes to segment 1 and 499 to segment 2.
  for (int i = 0; i < 500; ++i) ASSERT_EQ(WriteSegment(1, 1, 1, i % 3 + 1, "write " + std::to_string(i)), 0);
  ASSERT_EQ(DataBaseNameWrite(1, 1, 1, "named"), 0);
  EXPECT_EQ(t::CommitCount(1), 0) << "nothing is committed before the flush";
  EXPECT_TRUE(std::filesystem::exists(Host("Batch.Dat-wal"))) << "the log from the first write on";
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  EXPECT_EQ(t::CommitCount(1), 1);
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  EXPECT_EQ(t::CommitCount(1), 1) << "a flush without writes commits nothing";
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  EXPECT_EQ(besides(), "") << "back to standing alone at the close";
  EXPECT_EQ(root_.ReadFile("Data/Batch.Dat")[18], 1);

  ASSERT_EQ(DataBaseUnitOpen(1, path.c_str(), 0), 0);
  EXPECT_EQ(ReadSegment(1, 1, 1, 1), "write 498");
  EXPECT_EQ(ReadSegment(1, 1, 1, 2), "write 499");
  EXPECT_EQ(ReadSegment(1, 1, 1, 3), "write 497");
  char name[16] = {0};
  ASSERT_EQ(DataBaseNameRead(1, 1, 1, name, 16), 0);
  EXPECT_STREQ(name, "named");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(UnitTest, ReadsOfASnapshotFollowTheSegmentCountsThatAnyUnitChanges) {
  ASSERT_EQ(Create(1, "Counts.Dat"), 0);
  ASSERT_EQ(WriteSegment(1, 1, 1, 1, "one"), 0);
  // Flushes the first segment before unit 2 opens, so unit 2 starts from a settled store.
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  ASSERT_EQ(DataBaseUnitOpen(2, Path("Counts.Dat").c_str(), 0), 0);
  // The result of a read and what it read.
  auto read = [](int unit, int element, int segment) {
    // Buffer and length start empty, so a failed read that leaves them alone gives just its code
    // and a colon, while a good one gives "0:one".
    char buffer[16] = {0};
    int length = 0;
    int result = DataBaseSegmensRead(unit, 1, element, segment, buffer, sizeof buffer, &length);
    return std::to_string(result) + ":" + std::string(buffer, size_t(length));
  };
  const std::string noSegment = std::to_string(-TABULON_ERROR_NO_SEGMENT) + ":";
  const std::string noElement = std::to_string(-TABULON_ERROR_NO_ELEMENT) + ":";

  // These three reads come first so that any counts unit 2 remembers are the old ones, which the
  // changes through unit 1 then make stale.
  EXPECT_EQ(read(2, 1, 1), "0:one");
  EXPECT_EQ(read(2, 1, 2), noSegment);
  EXPECT_EQ(read(2, 2, 1), noElement);
  ASSERT_EQ(WriteSegment(1, 1, 1, 2, "two"), 0);
  ASSERT_EQ(WriteSegment(1, 1, 2, 1, "new"), 0);
  EXPECT_EQ(read(2, 1, 2), "0:two") << "a count raised by another unit";
  EXPECT_EQ(read(2, 2, 1), "0:new") << "an element another unit made";
  ASSERT_EQ(DataBaseSetSegmens(1, 1, 1, 1), 0);
  EXPECT_EQ(read(2, 1, 2), noSegment) << "a count another unit cut";
  ASSERT_EQ(DataBaseDeleteElem(1, 1, 2), 0);
  EXPECT_EQ(read(2, 2, 1), noElement) << "an element another unit deleted";

  // The writer's own reads between its writes and flushes.
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  EXPECT_EQ(read(1, 1, 2), noSegment);
  // Raising the count again does not bring back "two": the cut to 1 dropped that text, and segment
  // 2 returns empty.
  ASSERT_EQ(DataBaseSetSegmens(1, 1, 1, 3), 0);
  EXPECT_EQ(read(1, 1, 2), "0:") << "an empty segment within the count";
  ASSERT_EQ(WriteSegment(1, 1, 1, 3, "three"), 0);
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  EXPECT_EQ(read(1, 1, 3), "0:three");
  EXPECT_EQ(read(2, 1, 3), "0:three");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(UnitTest, UnitsServeSeveralThreads) {
  // One writer per unit, all at once; and all threads racing for one unit number.
  constexpr int kThreads = 4;
  // Raised from several threads at once, hence atomic.
  std::atomic<int> opened{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // The index is captured by value because the loop goes on changing it while the threads run.
    // The rest may be captured by reference, since all threads are joined before those variables
    // end.
    threads.emplace_back([&, i] {
      int unit = 20 + i;
      std::string name = "Worker" + std::to_string(i) + ".Dat";
      if (Create(unit, name) != 0) return;
      for (int e = 1; e <= 50; ++e) WriteSegment(unit, 1, e, 1, name + std::to_string(e));
      // Mutes the boxes that the losing opens of unit 30 would otherwise show.
      DataBaseSetErrorMapping(IgnoreError);
      // Each thread brings a different file, so only the unit number is contested. Nobody closes
      // unit 30 here, so a late thread cannot win it a second time.
      if (DataBaseUnitOpen(30, Path(name).c_str(), 0) == 0) ++opened;
    });
  }
  for (std::thread& t : threads) t.join();
  DataBaseSetErrorMapping(nullptr);
  EXPECT_EQ(opened, 1) << "exactly one open of unit 30 wins";
  for (int i = 0; i < kThreads; ++i) {
    std::string name = "Worker" + std::to_string(i) + ".Dat";
    // The last element each worker wrote, for example "Worker1.Dat50" in unit 21.
    EXPECT_EQ(ReadSegment(20 + i, 1, 50, 1), name + "50");
  }
}

}  // namespace
