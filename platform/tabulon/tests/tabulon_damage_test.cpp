// Damaged and foreign files: a store whose stored numbers or rows are out of line is refused with
// a clear error and the caller's memory is left alone; a file that is no store is never written,
// not even by the journal that a killed writer left beside it; a store's own journal is played
// back before it is read.

#include <signal.h>
#include <sqlite3.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tabulon_fixture.h"

namespace {

using DamageTest = TabulonTest;

int64_t SegmentId(int level, int element, int segment) {
  return ((int64_t(level) << 16 | element) << 16) | segment;
}

void Exec(const std::string& hostPath, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(hostPath.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

int64_t QueryInt(const std::string& hostPath, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  int64_t value = -1;
  if (sqlite3_open_v2(hostPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    value = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  sqlite3_close(db);
  return value;
}

// SQLite's variable-length integer, in exactly `length` bytes (length below 9).
void PutVarint(unsigned char* at, int length, uint64_t value) {
  for (int i = length - 1; i >= 0; --i) {
    at[i] = static_cast<unsigned char>((value & 0x7F) | (i == length - 1 ? 0 : 0x80));
    value >>= 7;
  }
}

int VarintLength(const unsigned char* at) {
  int n = 1;
  while (n < 9 && (at[n - 1] & 0x80)) ++n;
  return n;
}

uint64_t GetVarint(const unsigned char* at, int length) {
  uint64_t value = 0;
  for (int i = 0; i < length; ++i) value = (value << 7) | (at[i] & 0x7F);
  return value;
}

// Gives the segment row `from` the id `to` in the leaf page of the segments table, in place, so
// that the table's rows are out of order: what a damaged file looks like to the range query.
void RenumberSegmentRow(const std::string& hostPath, int64_t from, int64_t to) {
  int64_t pageSize = QueryInt(hostPath, "PRAGMA page_size");
  int64_t root = QueryInt(hostPath, "SELECT rootpage FROM sqlite_master WHERE name = 'segments'");
  ASSERT_GT(root, 1);
  std::string bytes;
  {
    FILE* f = fopen(hostPath.c_str(), "rb");
    ASSERT_TRUE(f);
    bytes.resize(size_t(pageSize * root));
    ASSERT_EQ(fread(&bytes[0], 1, bytes.size(), f), bytes.size());
    fclose(f);
  }
  unsigned char* page = reinterpret_cast<unsigned char*>(&bytes[size_t(pageSize * (root - 1))]);
  ASSERT_EQ(page[0], 0x0D) << "the segments fit one leaf page";
  int cells = page[3] << 8 | page[4];
  bool done = false;
  for (int c = 0; c < cells && !done; ++c) {
    unsigned char* cell = page + (page[8 + 2 * c] << 8 | page[9 + 2 * c]);
    unsigned char* rowid = cell + VarintLength(cell);
    int length = VarintLength(rowid);
    if (int64_t(GetVarint(rowid, length)) != from) continue;
    PutVarint(rowid, length, uint64_t(to));
    ASSERT_EQ(int64_t(GetVarint(rowid, length)), to) << "the new id takes as many bytes";
    done = true;
  }
  ASSERT_TRUE(done) << "no row " << from;
  FILE* f = fopen(hostPath.c_str(), "r+b");
  ASSERT_TRUE(f);
  fseek(f, long(pageSize * (root - 1)), SEEK_SET);
  fwrite(page, 1, size_t(pageSize), f);
  fclose(f);
}

TEST_F(DamageTest, SegmentRowsOutOfOrderNeverPickPlacesInTheCallersArray) {
  struct Case {
    int64_t renumberedAs;
    const char* why;
  };
  const Case cases[] = {
      {SegmentId(1, 1, 0), "segment 0 of the element: place -1"},
      {SegmentId(1, 0, 40), "a segment of the element below: place 39, far past the array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tabulon::testing::Reset();
    std::filesystem::remove(Host("Damaged.Dat"));
    ASSERT_EQ(Create(1, "Damaged.Dat"), 0);
    for (int s = 1; s <= 5; ++s) ASSERT_EQ(WriteSegment(1, 1, 1, s, std::string(size_t(s * 10), 'x')), 0);
    ASSERT_EQ(DataBaseUnitClose(1), 0);
    RenumberSegmentRow(Host("Damaged.Dat"), SegmentId(1, 1, 4), c.renumberedAs);

    ASSERT_EQ(DataBaseUnitOpen(1, Path("Damaged.Dat").c_str(), 0), 0) << "the damage lies deep inside";
    DataBaseSetErrorMapping([](int, const char*) {});
    // The circuit module's array: five entries on the stack, with guards around it.
    struct {
      int before[4] = {-7, -7, -7, -7};
      int sizes[5] = {-1, -1, -1, -1, -1};
      int after[40] = {};
    } frame;
    int count = -1;
    EXPECT_EQ(DataBaseGetSegmens(1, 1, 1, &count, frame.sizes, 5), -TABULON_ERROR_NOT_A_STORE);
    EXPECT_EQ(count, 0);
    for (int v : frame.before) EXPECT_EQ(v, -7);
    for (int v : frame.sizes) EXPECT_EQ(v, -1) << "nothing is copied from a damaged element";
    for (int v : frame.after) EXPECT_EQ(v, 0);
    // And a bare array of five, whose bounds AddressSanitizer watches.
    int bare[5];
    EXPECT_EQ(DataBaseGetSegmens(1, 1, 1, &count, bare, 5), -TABULON_ERROR_NOT_A_STORE);
    int fine[5];
    EXPECT_EQ(DataBaseGetSegmens(1, 1, 1, &count, fine, 2), 0) << "a range the damage does not reach";
    EXPECT_EQ(fine[1], 20);
  }
}

TEST_F(DamageTest, StoredSegmentCountsOutOfRangeAreDamage) {
  for (const char* stored : {"-3", "32768", "2147483648"}) {
    SCOPED_TRACE(stored);
    tabulon::testing::Reset();
    std::filesystem::remove(Host("Count.Dat"));
    ASSERT_EQ(Create(1, "Count.Dat"), 0);
    ASSERT_EQ(WriteSegment(1, 2, 7, 1, "data"), 0);
    ASSERT_EQ(DataBaseUnitClose(1), 0);
    Exec(Host("Count.Dat"), (std::string("UPDATE elements SET segment_count = ") + stored).c_str());

    ASSERT_EQ(DataBaseUnitOpen(1, Path("Count.Dat").c_str(), 0), 0);
    int count = -1;
    int sizes[3] = {-1, -1, -1};
    EXPECT_EQ(DataBaseGetSegmens(1, 2, 7, &count, sizes, 3), -TABULON_ERROR_NOT_A_STORE);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(sizes[0], -1);
    char buffer[8];
    int length = -1;
    EXPECT_EQ(DataBaseSegmensRead(1, 2, 7, 1, buffer, 8, &length), -TABULON_ERROR_NOT_A_STORE);
    EXPECT_EQ(length, 0);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[0].find("damaged"), std::string::npos) << Boxes()[0];
    standin::ui::ClearEvents();
  }
}

// Runs sql in a transaction on a rollback-journal database and kills the writer in the middle,
// with part of the change already in the file: the journal it leaves beside it is hot.
void KillWriterInTheMiddle(const std::string& hostPath, const std::string& sql) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(hostPath.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(std::filesystem::exists(hostPath + "-journal"));
}

TEST_F(DamageTest, AForeignFileWithAJournalBesideItIsNeverWritten) {
  // A journal left by a killed writer of some other database, beside a file of the user's.
  const std::string donor = Host("Donor.db");
  Exec(donor, "PRAGMA journal_mode=DELETE; CREATE TABLE t(x); INSERT INTO t VALUES(randomblob(40000))");
  KillWriterInTheMiddle(donor, "UPDATE t SET x = randomblob(90000); INSERT INTO t SELECT randomblob(90000)");
  const std::string journal = root_.ReadFile("Data/Donor.db-journal");
  const std::string sqliteFile = root_.ReadFile("Data/Donor.db");

  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {"Notes.Dat", std::string("the user's own notes\r\n") + std::string(3000, 'n'), "a text file"},
      {"Other.Dat", sqliteFile, "another program's database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    root_.WriteFile(std::string("Data/") + c.name, c.bytes);
    root_.WriteFile(std::string("Data/") + c.name + "-journal", journal);
    for (int mode : {1, 0}) {
      EXPECT_EQ(DataBaseUnitOpen(1, Path(c.name).c_str(), mode), -TABULON_ERROR_NOT_A_STORE) << mode;
      EXPECT_TRUE(root_.ReadFile(std::string("Data/") + c.name) == c.bytes) << "the file is as it was";
      EXPECT_TRUE(root_.ReadFile(std::string("Data/") + c.name + "-journal") == journal) << "and its journal";
      EXPECT_FALSE(root_.Exists(std::string("Data/") + c.name + "-wal"));
    }
  }
  EXPECT_EQ(Boxes().size(), 4u);
}

TEST_F(DamageTest, AStoresOwnJournalIsPlayedBackBeforeItIsRead) {
  ASSERT_EQ(Create(1, "Own.Dat"), 0);
  ASSERT_EQ(DataBaseNameWrite(1, 0, 1, "before the interrupted write"), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  KillWriterInTheMiddle(Host("Own.Dat"),
                        "INSERT INTO segments VALUES(" + std::to_string(SegmentId(1, 1, 1)) +
                            ", randomblob(300000)); UPDATE elements SET name = x'41'");

  ASSERT_EQ(DataBaseUnitOpen(1, Path("Own.Dat").c_str(), 0), 0) << "a read-only open";
  char name[64];
  ASSERT_EQ(DataBaseNameRead(1, 0, 1, name, 64), 0);
  EXPECT_STREQ(name, "before the interrupted write");
  EXPECT_EQ(DataBaseCheck(1, 1, 1), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_FALSE(std::filesystem::exists(Host("Own.Dat-journal"))) << "taken back into the file";
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  EXPECT_EQ(QueryInt(Host("Own.Dat"), "SELECT count(*) FROM segments"), 0);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
