// The page connection file: the header versions and their record sizes, the upgrade of older
// records, a partial last record, the records off the grid, the writer's bytes and a writer
// killed in the middle of its write.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "libs/pageconnect/page_connect_record.h"

namespace {

using namespace pageconnect;

// Builds file images as strings, from a header padded to 53 bytes and raw record bytes, and runs
// them through the parser without touching the disk. The writer is checked the other way round, by
// parsing its bytes again and by looking at fixed offsets. Only the tests on the
// PageConnectFileWrite fixture go through real files, including one whose writer is killed between
// rounds of different length and number, so that a mixture of two rounds would show.
std::string Header(const char* text) {
  std::string h(text);
  h.resize(kPageConnectHeaderBytes, '\0');
  return h;
}

PageConnectRecord Record(int page, int column, int row, int number) {
  PageConnectRecord r{};
  r.page = static_cast<int16_t>(page);
  r.column = static_cast<uint8_t>(column);
  r.row = static_cast<uint8_t>(row);
  r.own_number = static_cast<int16_t>(number);
  return r;
}

// Copying the struct's memory gives the file's bytes directly, because the record is packed and
// has no padding.
std::string Bytes(const PageConnectRecord& r, size_t size = sizeof(PageConnectRecord)) {
  return std::string(reinterpret_cast<const char*>(&r), size);
}

std::vector<PageConnectRecord> Parse(const std::string& file, bool onGridOnly, int* result, int* size = nullptr) {
  std::vector<PageConnectRecord> records;
  *result = ParsePageConnectFile(reinterpret_cast<const uint8_t*>(file.data()), file.size(), onGridOnly, &records, size);
  return records;
}

TEST(PageConnectFile, EachHeaderOfTheLadderGivesItsRecordSize) {
  struct Case { const char* header; int size; };
  const Case kCases[] = {
      {"Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings:", 240},
      {"Brinvexo_STROVAN Windows'NT/XP V8.00 Lap conectings:", 240},
      {"Brinvexo_STROVAN Windows'9x/NT V7.10 Lap conectings:", 168},
      {"Brinvexo_STROVAN Windows'95/NT V6.30 Lap conectings:", 111},
      {"Brinvexo_STROVAN Windows'95/NT V7.00 Lap conectings:", 135},
      {"Brinvexo_STROVAN Windows'NT/XP V8.42 Lap conectings:", 0},
      {"Brinvexo_STROVAN Windows'NT/XP V8.41 Lap conectings", 0},
      {"", 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PageConnectRecordSize(c.header), c.size) << c.header;
    // Two records and a partial third of that size: two read, the partial one ignored.
    if (c.size == 0) continue;
    // A record of an older size cannot be made from the struct, whose page lies at offset 3, so it
    // is built as zero bytes with the low byte of the page set.
    std::string older(static_cast<size_t>(c.size), '\0');
    older[0] = 7;  // an older record's page is its first field
    const std::string record = c.size == 240 ? Bytes(Record(7, 3, 4, 1)) : older;
    // For 240-byte records this makes 53 + 240 + 240 + 239 = 772 bytes. The third record would
    // have to end at 773, so the parser stops after two.
    const std::string file = Header(c.header) + record + record + record.substr(0, record.size() - 1);
    int result = -1, size = 0;
    const std::vector<PageConnectRecord> records = Parse(file, false, &result, &size);
    EXPECT_EQ(result, kPageConnectRead) << c.header;
    EXPECT_EQ(size, c.size) << c.header;
    ASSERT_EQ(records.size(), 2u) << c.header;
    // The second record is checked because it also proves the step: a wrong record size would read
    // its page from the wrong place.
    EXPECT_EQ(records[1].page, 7) << c.header << ": upgraded into the current layout";
  }
}

TEST(PageConnectFile, ForeignAndMissingFilesHaveNoRecords) {
  int result = -1;
  EXPECT_TRUE(Parse("", false, &result).empty());
  EXPECT_EQ(result, kPageConnectMissing);
  EXPECT_TRUE(Parse(Header("Brinvexo_STROVAN Something else") + Bytes(Record(1, 1, 1, 1)), false, &result).empty());
  EXPECT_EQ(result, kPageConnectForeign);
  // The text is right but only 52 bytes long, so the length check alone turns it away.
  EXPECT_TRUE(Parse(std::string(kPageConnectHeader), false, &result).empty()) << "a header without its zero byte";
  EXPECT_EQ(result, kPageConnectForeign);
}

TEST(PageConnectFile, RecordsOffTheGridAreLeftOutOnRequest) {
  struct Case { int page, column, row; bool onGrid; };
  // The first two cases are the lowest and the highest cell of the grid; each of the others breaks
  // one limit by one step, so a shifted comparison fails here.
  const Case kCases[] = {{1, 0, 0, true},   {512, 79, 49, true}, {0, 5, 5, false},
                         {513, 5, 5, false}, {3, 80, 5, false},  {3, 5, 50, false}};
  std::string file = Header(kPageConnectHeader);
  size_t onGrid = 0;
  for (const Case& c : kCases) {
    file += Bytes(Record(c.page, c.column, c.row, 1));
    onGrid += c.onGrid;
    EXPECT_EQ(PageConnectRecordOnGrid(Record(c.page, c.column, c.row, 1)), c.onGrid)
        << c.page << "/" << c.column << "/" << c.row;
  }
  int result = -1;
  // Without the filter all six records come back, which shows that the smaller count below is the
  // filter's work and not a parsing loss.
  EXPECT_EQ(Parse(file, false, &result).size(), std::size(kCases));
  const std::vector<PageConnectRecord> kept = Parse(file, true, &result);
  ASSERT_EQ(kept.size(), onGrid);
  for (const PageConnectRecord& r : kept) EXPECT_TRUE(r.column < 80 && r.row < 50 && r.page >= 1 && r.page <= 512);
}

TEST(PageConnectFile, TheWriterWritesTheHeaderAndWholeRecordsWithTheChangedFlagCleared) {
  const std::string header = Header(kPageConnectHeader);
  EXPECT_EQ(PageConnectFileBytes({}), std::vector<uint8_t>(header.begin(), header.end()))
      << "a field without elements: the header alone";
  PageConnectRecord a = Record(2, 10, 11, 5), b = Record(3, 1, 2, 6);
  a.changed = 1;
  strcpy(b.far_end_text, "-K1:13");
  const std::vector<uint8_t> bytes = PageConnectFileBytes({a, b});
  // The fixed numbers are deliberate: sizes taken from the constants would change along with an
  // accidental change of the layout.
  ASSERT_EQ(bytes.size(), 53u + 2 * 240u);
  int result = -1;
  const std::vector<PageConnectRecord> back =
      Parse(std::string(bytes.begin(), bytes.end()), true, &result);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].changed, 0);
  EXPECT_EQ(back[0].own_number, 5);
  EXPECT_STREQ(back[1].far_end_text, "-K1:13");
  // Read at byte 408 of the file, in the second record, so the position is checked without the
  // struct that wrote it.
  EXPECT_EQ(bytes[53 + 240 + 115], '-') << "the far-end text at offset 115";
}

// Used only by the tests that write to the disk; the plain tests above need no fixture.
class PageConnectFileWrite : public testsupport::ModuleFixture {};

TEST_F(PageConnectFileWrite, WritesAndReadsBackThroughTheFile) {
  CreateDirectoryA("C:\\Field", nullptr);
  std::vector<PageConnectRecord> records;
  // No file may be at this path yet, since the first read has to report it missing.
  int result = ReadPageConnectFile("C:\\Field\\PageWire.Inf", true, &records);
  EXPECT_EQ(result, kPageConnectMissing);
  ASSERT_TRUE(WritePageConnectFile("C:\\Field\\PageWire.Inf", {Record(1, 2, 3, 4)}));
  EXPECT_EQ(ReadPageConnectFile("C:\\Field\\PageWire.Inf", true, &records), kPageConnectRead);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].own_number, 4);
  // The folder does not exist, and the writer has to report that instead of creating it.
  EXPECT_FALSE(WritePageConnectFile("C:\\NoFolder\\PageWire.Inf", {}));
}

// A writer killed while it writes leaves the old file or the new one whole: the header and as
// many whole records as one round wrote, every record of the same round.
TEST_F(PageConnectFileWrite, AKilledWriterLeavesTheOldFileOrTheNewOneWhole) {
  CreateDirectoryA("C:\\Field", nullptr);
  const char* path = "C:\\Field\\PageWire.Inf";
  auto round = [path](int r) {
    // The number and the count both come from the round, so either can be checked against the
    // other: round 10 writes 203 records numbered 11. The numbers stay within 1 to 4000.
    std::vector<PageConnectRecord> records(static_cast<size_t>(200 + r % 7), Record(1, 1, 1, r % 4000 + 1));
    return WritePageConnectFile(path, records);
  };
  // One complete write comes first, so that a whole old file exists before any writer is killed.
  ASSERT_TRUE(round(0));
  ASSERT_GE(testsupport::KillWhileWriting(round, 8), 8);
  std::vector<PageConnectRecord> records;
  int size = 0;
  ASSERT_EQ(ReadPageConnectFile(path, false, &records, &size), kPageConnectRead);
  ASSERT_FALSE(records.empty());
  const int number = records[0].own_number;
  // The parser drops a partial last record without an error, so a cut file would still read as
  // good; the count gives it away. Number 11 leads back to round 10 and 200 + 10 % 7 = 203
  // records. This way back holds for rounds below 4000, where the number has not yet wrapped.
  EXPECT_EQ(records.size(), static_cast<size_t>(200 + (number - 1) % 7)) << "every record of the round";
  // A file with the start of one round and the rest of another would fail here.
  for (const PageConnectRecord& r : records) EXPECT_EQ(r.own_number, number);
}

}  // namespace
