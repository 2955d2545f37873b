// The element segments of the shared data component on real stores of a scratch drive: the level-4
// segment count, the drawing segment's length and its refusal above the record, the extended
// record's tag, a symbol's drawing from the own or the certified store by its number, and the
// project folder and placeholder texts.
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <testsupport/module_fixture.h>

#include "libs/datascope/element_access.h"

namespace {

// Writes segments with known bytes into scratch stores, calls the element access functions on them
// and checks the bytes, lengths and result codes that come back. The fixture opens one store and
// hangs an empty certified-database table on the module state; tests of symbol numbers put a unit
// into its first slot. Buffers are filled with a marker letter beforehand, so a test can tell data
// that was copied, cleared or left alone.
constexpr int kStoreUnit = 8;
// Accepted as a certified unit, unlike the 0, 16 and 128 of the refusal test.
constexpr int kCertifiedUnit = 20;

class ElementAccessTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 255, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kStoreUnit, "C:\\Md\\Store.Msf", levels), 0);
    table = std::make_unique<QualifiedDataBaseTable>();
    // Each slot starts with unit 0, which LoadSymbolDrawing refuses, so a test must set the unit
    // it needs.
    memset(table.get(), 0, sizeof *table);
    ond->qualified_databases = table.get();
  }
  // Closes the symbol stores too, though only one test opens them. The table pointer is cleared
  // before the fixture, and the table with it, is destroyed.
  void TearDown() override {
    DataBaseUnitClose(kStoreUnit);
    DataBaseUnitClose(datascope::kOwnSymbolUnit);
    DataBaseUnitClose(kCertifiedUnit);
    ond->qualified_databases = nullptr;
    ModuleFixture::TearDown();
  }
  // A drawing image: the prefix and `records` bytes of the letter.
  static std::vector<char> Drawing(int records, char letter) {
    // The body repeats one letter, so a single byte tells which drawing was read.
    std::vector<char> image(static_cast<size_t>(datascope::kDrawingPrefixBytes + records), letter);
    // The prefix claims a length of 0, so a correct length after a read was set by the reader.
    memset(image.data(), 0, datascope::kDrawingPrefixBytes);
    return image;
  }
  static int32_t UsedLength(const std::vector<char>& record) {
    // The length lies in the header at the front of the record.
    return reinterpret_cast<const DrawStoreHeader*>(record.data())->usedLength;
  }
  // A store on the unit with the drawing of the letter as symbol `number`.
  static void SymbolStore(int unit, const char* path, int number, char letter) {
    // Own and certified stores are built alike, so only the unit and the letter tell them apart.
    const short levels[] = {256, 2048, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(unit, path, levels), 0);
    const std::vector<char> image = Drawing(40, letter);
    ASSERT_GE(DataBaseSegmensWrite(unit, 1, number, 1, image.data(), static_cast<int>(image.size())), 0);
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(ElementAccessTest, Level4SegmentsAreRaisedOnlyWhenTooFew) {
  // Starts with two segments: asking for 5 must raise the count, and asking for 4 afterwards must
  // leave it at 5.
  ASSERT_GE(DataBaseSetSegmens(kStoreUnit, 4, 3, 2), 0);
  EXPECT_EQ(datascope::EnsureLevel4Segments(kStoreUnit, 3, 5), 0);
  int count = 0;
  DataBaseGetSegmens(kStoreUnit, 4, 3, &count, nullptr, 0);
  EXPECT_EQ(count, 5);
  EXPECT_GE(datascope::EnsureLevel4Segments(kStoreUnit, 3, 4), 0) << "enough already: the read's result";
  DataBaseGetSegmens(kStoreUnit, 4, 3, &count, nullptr, 0);
  EXPECT_EQ(count, 5) << "never lowered";
  // Element 9 was never given segments, so the negative result must come through instead of a new
  // element.
  EXPECT_LT(datascope::EnsureLevel4Segments(kStoreUnit, 9, 3), 0) << "an element that is not there";
}

TEST_F(ElementAccessTest, TheDrawingSegmentIsReadWithItsLengthAndWrittenBackWhole) {
  const std::vector<char> image = Drawing(100, 'd');
  ASSERT_GE(DataBaseSegmensWrite(kStoreUnit, 1, 5, 1, image.data(), static_cast<int>(image.size())), 0);
  std::vector<char> record(datascope::kDrawingRecordBytes, 0);
  EXPECT_GE(datascope::ReadSymbolGraphicSegment(kStoreUnit, 1, 5, 1, record.data()), 0);
  EXPECT_EQ(UsedLength(record), 100);
  // Index 99 behind the prefix is the last of the 100 bytes, so the body arrived to its end.
  EXPECT_EQ(record[datascope::kDrawingPrefixBytes + 99], 'd');

  // Element 6 is new, so what is read back can only come from this write. The stored size is 100
  // bytes plus the 13 of the prefix.
  EXPECT_GE(datascope::WriteSymbolGraphicSegment(kStoreUnit, 1, 6, 1, record.data()), 0);
  // Larger than the 113 bytes expected, so the buffer does not limit the length reported.
  std::vector<char> back(200, 0);
  int length = 0;
  DataBaseSegmensRead(kStoreUnit, 1, 6, 1, back.data(), static_cast<int>(back.size()), &length);
  EXPECT_EQ(length, 113) << "the length and the prefix";

  // Element 0 reads and writes nothing; a record whose length passes the room is not written.
  std::vector<char> untouched(datascope::kDrawingRecordBytes, 'u');
  EXPECT_EQ(datascope::ReadSymbolGraphicSegment(kStoreUnit, 1, 0, 1, untouched.data()), 0);
  EXPECT_EQ(untouched[0], 'u');
  // This length alone equals the whole record; with the prefix it passes the end. The negative
  // length below tests the other bound, and both give -1, unlike the 0 of element 0.
  reinterpret_cast<DrawStoreHeader*>(record.data())->usedLength = datascope::kDrawingRecordBytes;
  EXPECT_EQ(datascope::WriteSymbolGraphicSegment(kStoreUnit, 1, 7, 1, record.data()), -1);
  reinterpret_cast<DrawStoreHeader*>(record.data())->usedLength = -5;
  EXPECT_EQ(datascope::WriteSymbolGraphicSegment(kStoreUnit, 1, 7, 1, record.data()), -1);
}

TEST_F(ElementAccessTest, TheDrawingLengthCountsTheRecordsBehindThePrefix) {
  struct Case { int records; const char* why; };
  const Case kCases[] = {{200, "the records behind the prefix"}, {0, "the prefix alone: no records, whatever it claims"}};
  for (const Case& c : kCases) {
    // A stored prefix that claims more than the segment holds: the length comes from the read.
    std::vector<char> image = Drawing(c.records, 'r');
    // The false claim is far above both real sizes, so a reader that trusted it would fail either
    // case.
    reinterpret_cast<DrawStoreHeader*>(image.data())->usedLength = 99999;
    // Both cases write the same element: the second replaces 200 bytes of records with the bare
    // prefix, and the expected length drops to 0.
    ASSERT_GE(DataBaseSegmensWrite(kStoreUnit, 1, 1, 1, image.data(), static_cast<int>(image.size())), 0);
    std::vector<char> record(datascope::kDrawingRecordBytes, 0);
    EXPECT_GE(datascope::ReadSymbolGraphicSegment(kStoreUnit, 1, 1, 1, record.data()), 0) << c.why;
    EXPECT_EQ(UsedLength(record), c.records) << c.why;
  }
}

TEST_F(ElementAccessTest, ADrawingSegmentLargerThanTheRecordIsRefusedNotCut) {
  // Prefix plus a full record's worth of bytes is too large by exactly the prefix.
  const std::vector<char> image = Drawing(datascope::kDrawingRecordBytes, 'x');
  ASSERT_GE(DataBaseSegmensWrite(kStoreUnit, 1, 5, 1, image.data(), static_cast<int>(image.size())), 0);
  std::vector<char> record(datascope::kDrawingRecordBytes, 'r');
  // The refusal must come before any copying: the first and last marker bytes are checked below.
  EXPECT_EQ(datascope::ReadSymbolGraphicSegment(kStoreUnit, 1, 5, 1, record.data()), -1);
  EXPECT_EQ(record[0], 'r');
  EXPECT_EQ(record[datascope::kDrawingRecordBytes - 1], 'r') << "nothing copied";
  // Exactly the record's size is a drawing.
  const std::vector<char> full = Drawing(datascope::kDrawingRecordBytes - datascope::kDrawingPrefixBytes, 'f');
  // The boundary from the other side: prefix and body together fill the record to its last byte.
  ASSERT_GE(DataBaseSegmensWrite(kStoreUnit, 1, 6, 1, full.data(), static_cast<int>(full.size())), 0);
  EXPECT_GE(datascope::ReadSymbolGraphicSegment(kStoreUnit, 1, 6, 1, record.data()), 0);
  EXPECT_EQ(UsedLength(record), datascope::kDrawingRecordBytes - datascope::kDrawingPrefixBytes);
}

TEST_F(ElementAccessTest, TheExtendedRecordReadsOnlyWithItsTag) {
  struct Case { const char* tag; bool kept; const char* why; };
  const Case kCases[] = {
      {"V10.0", true, "the current record"},
      {"V9.10", false, "an older record reads as zeros"},
      {"V10.", false, "a tag cut short"},
  };
  // Filled with 'z' behind the tag, so byte 100 shows whether the record itself was kept and not
  // just its tag.
  std::vector<char> stored(datascope::kElementV10Bytes, 'z');
  std::vector<char> buffer(datascope::kElementV10Bytes, 'b');
  for (const Case& c : kCases) {
    // Copies the terminator too, so the tag ends where the case says and not in the filler.
    memcpy(stored.data(), c.tag, strlen(c.tag) + 1);
    ASSERT_GE(DataBaseSegmensWrite(kStoreUnit, 3, 2, 10, stored.data(), static_cast<int>(stored.size())), 0);
    // The buffer is reused: after the first case it holds 'z', so the zeros expected next prove
    // that a refused record is cleared.
    datascope::ReadElementV10Record(kStoreUnit, 3, 2, buffer.data());
    EXPECT_EQ(buffer[100], c.kept ? 'z' : 0) << c.why;
    EXPECT_EQ(buffer[0], c.kept ? 'V' : 0) << c.why;
  }
  // Marked again, so the zero at byte 7 must come from this call.
  memset(buffer.data(), 'b', buffer.size());
  EXPECT_EQ(datascope::ReadElementV10Record(kStoreUnit, 3, 0, buffer.data()), 0);
  EXPECT_EQ(buffer[7], 0) << "element 0: cleared, nothing read";
}

TEST_F(ElementAccessTest, ASymbolNumberNamesTheOwnOrTheCertifiedStore) {
  // Both stores hold a symbol number 1, so the letter alone shows which store answered.
  SymbolStore(datascope::kOwnSymbolUnit, "C:\\Md\\Radadevo.Msf", 1, 'o');
  SymbolStore(kCertifiedUnit, "C:\\Md\\Certified.Msf", 1, 'c');
  // Numbers from 2049 on lead to the unit in this slot: 2049 - 2048 = 1, the number the symbol has
  // there.
  table->slots[0].unit = kCertifiedUnit;
  std::vector<char> record(datascope::kDrawingRecordBytes, 0);
  EXPECT_GE(datascope::LoadSymbolDrawing(1, record.data()), 0);
  EXPECT_EQ(record[datascope::kDrawingPrefixBytes], 'o');
  EXPECT_GE(datascope::LoadSymbolDrawing(2049, record.data()), 0);
  EXPECT_EQ(record[datascope::kDrawingPrefixBytes], 'c') << "2049 is number 1 of the certified store";
  EXPECT_EQ(UsedLength(record), 40);
  EXPECT_TRUE(hubrix_double::CallsOf("SystemLogMap").empty());
}

TEST_F(ElementAccessTest, ACertifiedUnitOutsideItsRangeIsLoggedAndNothingRead) {
  for (int unit : {0, 16, 128}) {
    // Forgets the calls of the previous unit, so exactly one log entry belongs to this one.
    hubrix_double::Reset();
    table->slots[0].unit = unit;
    std::vector<char> record(datascope::kDrawingRecordBytes, 'r');
    // The record must keep its marker, since the unit is refused before anything is read.
    EXPECT_EQ(datascope::LoadSymbolDrawing(2050, record.data()), -1) << unit;
    EXPECT_EQ(record[datascope::kDrawingPrefixBytes], 'r') << unit;
    const std::vector<hubrix_double::Call> log = hubrix_double::CallsOf("SystemLogMap");
    ASSERT_EQ(log.size(), 1u) << unit;
    EXPECT_EQ(log[0].texts[0], "Szimb\xf3lum elem bet\xf6lt\xe9s: [1001]");
  }
}

TEST_F(ElementAccessTest, TheProjectFolderAndThePlaceholderAreCutToTheirBuffers) {
  strcpy(system.projects_folder, "C:\\Projects\\");
  strcpy(system.project_name, "Proj");
  char folder[64];
  EXPECT_EQ(datascope::GetProjectAllFolder(folder, sizeof folder), 0);
  EXPECT_STREQ(folder, "C:\\Projects\\Proj.All\\");
  // Room for seven characters and the terminator, so the path is cut inside the project name.
  char small[8];
  datascope::GetProjectAllFolder(small, sizeof small);
  EXPECT_STREQ(small, "C:\\Proj");
  // An empty name and the bare ".tmp" both count as no project, reported as 1.
  for (const char* name : {"", ".tmp"}) {
    strcpy(system.project_name, name);
    EXPECT_EQ(datascope::GetProjectAllFolder(folder, sizeof folder), 1) << '"' << name << '"';
  }
  char text[32];
  datascope::SetFacilityPlaceholder(text, sizeof text);
  EXPECT_STREQ(text, "<L\xe9tes\xedtm\xe9ny>");
  // A size of 5 leaves four characters and the terminator.
  datascope::SetFacilityPlaceholder(text, 5);
  EXPECT_STREQ(text, "<L\xe9t");
}

}  // namespace
