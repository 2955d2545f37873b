// The data model: names, segments, attribute records, levels and free elements, times and
// compression, each read back after the store was closed and opened again where it matters.

#include <string.h>

#include <filesystem>
#include <string>

#include "standin/clock.h"
#include "tabulon_fixture.h"

namespace {

using StoreTest = TabulonTest;

TEST_F(StoreTest, SignatureReadsBackByteForByteCutToTheBuffer) {
  // Windows-1250 bytes: "é", "ő" and a byte that is no valid UTF-8 on its own.
  const std::string signature = "FieldData for Brinvexo STROVAN V100L \xE9\xF5\x81";
  ASSERT_EQ(Create(1, "Field.Dat"), 0);
  ASSERT_EQ(DataBaseNameWrite(1, 0, 1, signature.c_str()), 0);
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  ASSERT_EQ(DataBaseUnitOpen(1, Path("FIELD.DAT").c_str(), 1), 0) << "paths match in any case";

  char buffer[64];
  // The fill puts nonzero bytes past the expected text, so a read that forgot its closing zero
  // would run on into x's and fail the comparison.
  memset(buffer, 'x', sizeof buffer);
  ASSERT_EQ(DataBaseNameRead(1, 0, 1, buffer, 64), 0);
  EXPECT_EQ(std::string(buffer), signature);

  struct Case { int size; const char* expected; };
  // A size counts the closing zero: size 1 has room for nothing else, size 6 keeps five bytes, and
  // the signature's own length, 40, keeps 39 and so loses the last byte, \x81.
  const Case cases[] = {{1, ""}, {6, "Field"}, {int(signature.size()), "FieldData for Brinvexo STROVAN V100L \xE9\xF5"}};
  for (const Case& c : cases) {
    // Filled again for each case, because the zero and the text of the read before would otherwise
    // still stand in the buffer and could pass for this one's result.
    memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(DataBaseNameRead(1, 0, 1, buffer, c.size), 0) << c.size;
    EXPECT_STREQ(buffer, c.expected) << "cut to size - 1 bytes and a zero: " << c.size;
  }
  EXPECT_EQ(DataBaseNameRead(1, 0, 2, buffer, 64), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_EQ(DataBaseNameRead(1, 0, 1, buffer, 0), -TABULON_ERROR_ARGUMENT);
  // Counted before the overlong name is tried below, so a box from that call does not enter into
  // it.
  EXPECT_EQ(Boxes().size(), 1u) << "a missing element is an answer, a zero-size buffer a fault";
  EXPECT_EQ(DataBaseNameWrite(1, 0, 3, std::string(256, 'n').c_str()), -TABULON_ERROR_ARGUMENT)
      << "a name too long is refused, not cut";
}

TEST_F(StoreTest, SegmentsReadBackWithTheirExactLengths) {
  ASSERT_EQ(Create(1, "Seg.Dat"), 0);
  // 128013 bytes stay below the 200000 that ReadSegment offers by default, so the comparison sees
  // the whole segment. The pattern starts with a zero byte and runs through all byte values every
  // 256 bytes, so code that took the data for text would cut it at once.
  std::string drawing(128013, '\0');
  for (size_t i = 0; i < drawing.size(); ++i) drawing[i] = char(i * 7);
  // Five segments are declared but 1 to 3 alone are written: 5 then stands for a segment never
  // written and 6 for one past the count. Level 4 lies beyond the three capacities that Create
  // gives by default, so element 9 has no upper bound there.
  ASSERT_EQ(DataBaseSetSegmens(1, 4, 9, 5), 0);
  ASSERT_EQ(WriteSegment(1, 4, 9, 1, drawing), 0);
  ASSERT_EQ(WriteSegment(1, 4, 9, 2, std::string(58, 'a')), 0);
  ASSERT_EQ(WriteSegment(1, 4, 9, 3, "old"), 0);
  ASSERT_EQ(WriteSegment(1, 4, 9, 3, ""), 0) << "length 0 empties the segment";
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  ASSERT_EQ(DataBaseUnitOpen(1, Path("Seg.Dat").c_str(), 0), 0);

  EXPECT_EQ(ReadSegment(1, 4, 9, 1), drawing);
  EXPECT_EQ(ReadSegment(1, 4, 9, 2), std::string(58, 'a'));
  char small[10];
  // Set to -1 before a read whose length is checked, so that the value found afterwards must come
  // from the call and not from the read before.
  int length = -1;
  EXPECT_EQ(DataBaseSegmensRead(1, 4, 9, 2, small, 10, &length), 0);
  EXPECT_EQ(length, 10) << "a longer segment fills the buffer and reports what was copied";
  length = -1;
  EXPECT_EQ(DataBaseSegmensRead(1, 4, 9, 3, small, 10, &length), 0);
  EXPECT_EQ(length, 0) << "an emptied segment reads no bytes";
  length = -1;
  EXPECT_EQ(DataBaseSegmensRead(1, 4, 9, 5, small, 10, &length), 0);
  EXPECT_EQ(length, 0) << "a segment never written reads no bytes";
  EXPECT_EQ(DataBaseSegmensRead(1, 4, 9, 6, small, 10, &length), -TABULON_ERROR_NO_SEGMENT);
  EXPECT_EQ(DataBaseSegmensRead(1, 4, 8, 1, small, 10, &length), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_EQ(length, 0);

  int count = -1;
  // There is room for eight sizes but only five segments. The comparison below takes six entries,
  // so the sixth still being -1 shows that the listing stopped at the count.
  int sizes[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(DataBaseGetSegmens(1, 4, 9, &count, sizes, 8), 0);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(std::vector<int>(sizes, sizes + 6), (std::vector<int>{128013, 58, 0, 0, 0, -1}))
      << "sizes of the segments only, never beyond the count";
  EXPECT_EQ(DataBaseGetSegmens(1, 4, 9, &count, sizes, 1), 0);
  EXPECT_EQ(sizes[1], 58) << "room 1 lists one size";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(StoreTest, GetSegmensFailsOnAMissingElementAndSetSegmensCreatesIt) {
  ASSERT_EQ(Create(1, "Field.Dat"), 0);
  // Starts at a plausible count, so the 0 expected below proves that the failing call itself
  // cleared it.
  int count = 7;
  EXPECT_LT(DataBaseGetSegmens(1, 0, 11, &count, nullptr, 0), 0);
  EXPECT_EQ(count, 0) << "both readings: a negative result and a count below 1";
  EXPECT_LT(DataBaseCheck(1, 0, 11), 0);

  ASSERT_EQ(DataBaseSetSegmens(1, 0, 11, 0), 0);
  EXPECT_EQ(DataBaseGetSegmens(1, 0, 11, &count, nullptr, 0), 0) << "an element without segments exists";
  EXPECT_EQ(count, 0);
  EXPECT_EQ(DataBaseCheck(1, 0, 11), 0);

  ASSERT_EQ(DataBaseSetSegmens(1, 0, 11, 3), 0);
  ASSERT_EQ(WriteSegment(1, 0, 11, 3, "third"), 0);
  ASSERT_EQ(WriteSegment(1, 0, 11, 6, "sixth"), 0) << "a higher segment raises the count";
  EXPECT_EQ(DataBaseGetSegmens(1, 0, 11, &count, nullptr, 0), 0);
  EXPECT_EQ(count, 6);
  ASSERT_EQ(DataBaseSetSegmens(1, 0, 11, 2), 0) << "cut: segments above the count are gone";
  // Raising the count again brings 3 and 6 back into range. Had the cut merely lowered the number
  // and left the rows, "third" and "sixth" would reappear in the reads below.
  ASSERT_EQ(DataBaseSetSegmens(1, 0, 11, 6), 0);
  EXPECT_EQ(ReadSegment(1, 0, 11, 3), "");
  EXPECT_EQ(ReadSegment(1, 0, 11, 6), "");

  ASSERT_EQ(WriteSegment(1, 2, 40, 1, "made by a write"), 0) << "a write creates a missing element";
  ASSERT_EQ(DataBaseDeleteElem(1, 2, 40), 0);
  EXPECT_LT(DataBaseCheck(1, 2, 40), 0);
  // ReadSegment turns a failed read into an empty string, so this holds for an element that is
  // gone as well as for an emptied segment; the check above tells the two apart.
  EXPECT_EQ(ReadSegment(1, 2, 40, 1), "");
  EXPECT_EQ(DataBaseDeleteElem(1, 2, 40), 0) << "deleting what is gone is done";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(StoreTest, AttributeRecordsAreRowsOfSixteenBitWords) {
  ASSERT_EQ(Create(13, "Conection.Inf"), 0);
  const uint32_t masks[4] = {0x80000001u, 2, 0xFFFF0000u, 0};
  ASSERT_EQ(DataBaseJellemzoWrite(13, 1, 5, masks, 8), 0) << "four 32-bit masks are 8 words";
  const int16_t count = 517;
  // Writes one word over a record of eight: the record must neither shrink to the new length nor
  // lose its other words.
  ASSERT_EQ(DataBaseJellemzoWrite(13, 1, 5, &count, 1), 0) << "a count as the first word";
  ASSERT_EQ(DataBaseUnitClose(13), 0);
  ASSERT_EQ(DataBaseUnitOpen(13, Path("Conection.Inf").c_str(), 0), 0);

  int16_t first = 0;
  ASSERT_EQ(DataBaseJellemzoRead(13, 1, 5, &first, 1), 0);
  EXPECT_EQ(first, 517);
  uint32_t read[4] = {};
  ASSERT_EQ(DataBaseJellemzoRead(13, 1, 5, read, 8), 0);
  // The first word is the low half of the first mask in little-endian order: 0x80000001 keeps its
  // high half 0x8000, and its low half 0x0001 becomes 517, or 0x0205, which gives 0x80000205.
  EXPECT_EQ(read[0], (0x80000001u & 0xFFFF0000u) | 517u) << "the first word replaced, the rest kept";
  EXPECT_EQ(read[1], 2u);
  EXPECT_EQ(read[2], 0xFFFF0000u);
  int16_t wide[12];
  // Eight words are stored and twelve are asked for. The fill makes sure that the zero in the last
  // one was put there by the read.
  memset(wide, 0x55, sizeof wide);
  ASSERT_EQ(DataBaseJellemzoRead(13, 1, 5, wide, 12), 0);
  EXPECT_EQ(wide[11], 0) << "words never written read 0";
  EXPECT_EQ(DataBaseJellemzoRead(13, 1, 6, wide, 1), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_EQ(DataBaseJellemzoRead(13, 1, 5, wide, 0), -TABULON_ERROR_ARGUMENT);
}

TEST_F(StoreTest, LevelCapacitiesBoundTheElements) {
  // Read up to a 0: level 0 with 2 elements; levels 1.. have no capacity yet.
  ASSERT_EQ(Create(2, "Master.Msf", {2, 0, 4096, 8192, 0}), 0);
  int capacity = -1;
  EXPECT_EQ(GetHiearcElems(2, 0, &capacity), 0);
  EXPECT_EQ(capacity, 2);
  // The 4096 in the list for level 2 stands after the 0 and was not taken. The failing call also
  // has to replace the 2 left in capacity with 0.
  EXPECT_EQ(GetHiearcElems(2, 2, &capacity), -TABULON_ERROR_NO_LEVEL);
  EXPECT_EQ(capacity, 0);
  EXPECT_EQ(DataBaseNameWrite(2, 0, 3, "beyond"), -TABULON_ERROR_ELEMENT_RANGE);
  EXPECT_EQ(DataBaseNameWrite(2, 2, 4000, "no capacity yet"), 0) << "a level without one takes any number";

  EXPECT_EQ(SetDataNewHiearc(2, 2, 1024), -TABULON_ERROR_CAPACITY) << "would leave element 4000 outside";
  EXPECT_EQ(SetDataNewHiearc(2, 2, 4096), 0);
  EXPECT_EQ(DataBaseNameWrite(2, 2, 4097, "beyond"), -TABULON_ERROR_ELEMENT_RANGE);
  ASSERT_EQ(DataBaseNameWrite(2, 2, 10, "kept"), 0);
  // Gives the element segments, so the reduction below has to remove one that holds more than a
  // name.
  ASSERT_EQ(DataBaseSetSegmens(2, 2, 4000, 2), 0);
  // Where SetDataNewHiearc refuses a capacity that leaves an element outside, this call drops the
  // elements above it: 4000 goes, 10 stays.
  ASSERT_EQ(ReduceDataHiearc(2, 2, 256), 0);
  EXPECT_EQ(GetHiearcElems(2, 2, &capacity), 0);
  EXPECT_EQ(capacity, 256);
  EXPECT_EQ(DataBaseCheck(2, 2, 10), 0);
  EXPECT_LT(DataBaseCheck(2, 2, 4000), 0) << "reduced away";
  EXPECT_EQ(ReduceDataHiearc(2, 2, 1000), 0);
  EXPECT_EQ(GetHiearcElems(2, 2, &capacity), 0);
  EXPECT_EQ(capacity, 256) << "a level already smaller stays";
  // The three are the names for elements 3 and 4097 and the capacity 1024. Asking for a level
  // without a capacity, or checking a missing element, adds none.
  EXPECT_EQ(Boxes().size(), 3u) << "writes outside and the refused capacity are reported";

  // Six values without a terminator; the 10-byte description of the technical plan store.
  ASSERT_EQ(Create(3, "Six.Dat", {1, 2, 3, 4, 5, 6, 7}), 0);
  EXPECT_EQ(GetHiearcElems(3, 5, &capacity), 0);
  EXPECT_EQ(capacity, 6);
  EXPECT_LT(GetHiearcElems(3, 6, &capacity), 0) << "a seventh value is never read";
  const unsigned char description[10] = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0};
  short levels[5];
  // Read as little-endian 16-bit values the ten bytes are 1, 256, 0, 0, 0: level 0 holds one
  // element, level 1 holds 256, and the third value ends the list.
  memcpy(levels, description, sizeof levels);
  ASSERT_EQ(Create(4, "Muszaki.Dat", std::vector<short>(levels, levels + 5)), 0);
  EXPECT_EQ(GetHiearcElems(4, 1, &capacity), 0);
  EXPECT_EQ(capacity, 256);
}

TEST_F(StoreTest, FirstEmptyFindsTheFirstGapFromTheStart) {
  ASSERT_EQ(Create(5, "Lib.Msf", {256, 5, 0}), 0);
  // With capacity 5, these leave element 3 as the one free place on the level.
  for (int element : {1, 2, 4, 5}) ASSERT_EQ(DataBaseSetSegmens(5, 1, element, 1), 0);
  struct Case { int first; int result; int element; const char* why; };
  const Case cases[] = {
      {1, 0, 3, "the gap after 2"},
      {0, 0, 3, "below 1 counts as 1"},
      {3, 0, 3, "a free start is the answer"},
      {4, -TABULON_ERROR_NO_FREE_ELEMENT, -1, "4 and 5 in use and 5 is the capacity"},
      {6, -TABULON_ERROR_NO_FREE_ELEMENT, -1, "beyond the capacity"},
  };
  for (const Case& c : cases) {
    // Neither a valid answer here nor the -1 of a failure, so an output that was left unset would
    // show.
    int element = 99;
    EXPECT_EQ(DataBaseFirstEmpty(5, 1, c.first, &element), c.result) << c.why;
    EXPECT_EQ(element, c.element) << c.why;
  }
  int element = 0;
  EXPECT_EQ(DataBaseFirstEmpty(5, 2, 7, &element), 0) << "a level without a capacity";
  EXPECT_EQ(element, 7);
  EXPECT_TRUE(Boxes().empty()) << "a full level is an answer, not an error";
}

TEST_F(StoreTest, TimesComeFromTheClock) {
  // The third field is the day of the week, so this is 14 March, 9:30. With the offset of 60
  // minutes the store is created at 10:30 local time, and the write two hours later falls at
  // 12:30.
  SYSTEMTIME t = {2026, 3, 0, 14, 9, 30, 0, 0};
  ZarvoClockSet(&t);
  ZarvoClockSetLocalOffset(60);
  ASSERT_EQ(Create(6, "Times.Msf"), 0);
  ASSERT_EQ(DataBaseNameWrite(6, 1, 1, "device"), 0);
  ZarvoClockAdvance(2 * 3600 * 1000);
  ASSERT_EQ(WriteSegment(6, 1, 1, 1, "changed"), 0);

  SYSTEMTIME created = {}, modified = {}, storeCreated = {}, storeModified = {};
  ASSERT_EQ(DataBaseGetElemTime(6, 1, 1, &created, &modified), 0);
  EXPECT_EQ(created.wHour, 10) << "local time";
  EXPECT_EQ(modified.wHour, 12);
  EXPECT_EQ(created.wMinute, 30);
  ASSERT_EQ(DataBaseGetTime(6, &storeCreated, &storeModified, nullptr), 0);
  EXPECT_EQ(storeCreated.wHour, 10);
  EXPECT_EQ(storeModified.wHour, 12);
  EXPECT_EQ(DataBaseGetElemTime(6, 1, 2, &created, &modified), -TABULON_ERROR_NO_ELEMENT);
  // The fixture's SetUp and TearDown do not name the clock, so the test puts the offset back
  // itself.
  ZarvoClockSetLocalOffset(0);
  ZarvoClockRun();
}

TEST_F(StoreTest, CompressWritesACompactCopyThatReplacesTheStore) {
  SYSTEMTIME t = {2026, 5, 0, 1, 8, 0, 0, 0};
  ZarvoClockSet(&t);
  ASSERT_EQ(Create(12, "Big.Msf", {256, 2048, 0}), 0);
  ASSERT_EQ(DataBaseNameWrite(12, 0, 1, "Symbols for Brinvexo STROVAN V10.0"), 0);
  // Forty segments of 20000 bytes; deleting thirty frees about 600000 and leaves 200000. The
  // letter changes with the element, and 31 to 40 have ten different ones (F to O), so segments
  // swapped by the copy would be noticed.
  for (int e = 1; e <= 40; ++e) ASSERT_EQ(WriteSegment(12, 1, e, 1, std::string(20000, char('A' + e % 26))), 0);
  for (int e = 1; e <= 30; ++e) ASSERT_EQ(DataBaseDeleteElem(12, 1, e), 0);
  const int16_t count = 10;
  ASSERT_EQ(DataBaseJellemzoWrite(12, 0, 1, &count, 1), 0);
  long lost = 0, size = 0;
  ASSERT_EQ(DataBaseGetLostSpace(12, &lost, &size), 0);
  EXPECT_GT(lost, 30 * 20000 / 2) << "the deleted segments' pages";
  EXPECT_GT(size, lost);

  // The callers' sequence: compress, delete the old file, rename the copy, open again.
  ASSERT_EQ(SetDataNewHiearc(12, 1, 4096), 0);
  std::vector<char> work(0x200000);
  // One minute passes between creation and compression, which lets the last checks tell the two
  // times apart: minute 0 was carried over into the copy, minute 1 is the compression.
  ZarvoClockAdvance(60 * 1000);
  ASSERT_GE(DataBaseCompress(12, 11, Path("Big.Tmp").c_str(), work.data(), 0x200000, nullptr), 0);
  EXPECT_EQ(DataBaseCompress(12, 11, Path("Big.Tmp").c_str(), work.data(), 0x200000, nullptr),
            -TABULON_ERROR_TARGET) << "never over an existing file";
  // The unit must let go of the old file before it is removed and the copy takes its name.
  ASSERT_EQ(DataBaseUnitClose(12), 0);
  ASSERT_EQ(std::filesystem::remove(Host("Big.Msf")), true);
  std::filesystem::rename(Host("Big.Tmp"), Host("Big.Msf"));
  ASSERT_EQ(DataBaseUnitOpen(12, Path("Big.Msf").c_str(), 1), 0);

  ASSERT_EQ(DataBaseGetLostSpace(12, &lost, &size), 0);
  EXPECT_EQ(lost, 0);
  // The ten segments left need 200000 bytes; the bound of 280000 leaves room for page overhead but
  // not for the deleted ones.
  EXPECT_LT(size, 14 * 20000);
  char name[64];
  ASSERT_EQ(DataBaseNameRead(12, 0, 1, name, 64), 0);
  EXPECT_STREQ(name, "Symbols for Brinvexo STROVAN V10.0");
  int16_t readCount = 0;
  ASSERT_EQ(DataBaseJellemzoRead(12, 0, 1, &readCount, 1), 0);
  EXPECT_EQ(readCount, 10);
  for (int e = 31; e <= 40; ++e) EXPECT_EQ(ReadSegment(12, 1, e, 1), std::string(20000, char('A' + e % 26)));
  EXPECT_LT(DataBaseCheck(12, 1, 30), 0);
  int capacity = 0;
  ASSERT_EQ(GetHiearcElems(12, 1, &capacity), 0);
  EXPECT_EQ(capacity, 4096) << "the capacity set before the compression";
  SYSTEMTIME created = {}, compacted = {};
  ASSERT_EQ(DataBaseGetTime(12, &created, nullptr, &compacted), 0);
  EXPECT_EQ(created.wMinute, 0);
  EXPECT_EQ(compacted.wMinute, 1);
  ZarvoClockRun();
}

}  // namespace

namespace {

// A writer of "Old.Dat" that was killed left its write-ahead log (with a committed write) beside
// the file; the file is then deleted and made anew: the log is not played into the new store.
TEST_F(StoreTest, ANewStoreTakesNothingFromALogLeftBesideItsName) {
  ASSERT_EQ(Create(1, "Old.Dat"), 0);
  ASSERT_EQ(DataBaseSetSegmens(1, 1, 3, 1), 0);
  ASSERT_EQ(DataBaseSegmensWrite(1, 1, 3, 1, "old", 3), 0);
  // The flush commits the write while the unit stays open, the state in which a log with committed
  // content can lie beside the file.
  ASSERT_EQ(DataBaseUnitCloseOpen(1), 0);
  const std::string log = Host("Old.Dat") + "-wal";
  const bool logged = std::filesystem::exists(log);
  // Copied before the close, since a closed store stands alone without its log.
  if (logged) std::filesystem::copy_file(log, Host("Kept.wal"));
  ASSERT_EQ(DataBaseUnitClose(1), 0);
  if (!logged) GTEST_SKIP() << "the store wrote no log to leave behind";
  std::filesystem::remove(Host("Old.Dat"));
  // Puts the log back beside a name that has no file now, as a killed writer would have left it.
  // copy_file does not overwrite, so this also needs the close to have removed the first log.
  std::filesystem::copy_file(Host("Kept.wal"), log);
  ASSERT_EQ(Create(1, "Old.Dat"), 0);
  int count = 0;
  EXPECT_LT(DataBaseGetSegmens(1, 1, 3, &count, nullptr, 0), 0) << "the old element came back";
  EXPECT_FALSE(std::filesystem::exists(log));
  ASSERT_EQ(DataBaseUnitClose(1), 0);
}

}  // namespace
