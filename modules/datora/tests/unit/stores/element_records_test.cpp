// The element records of the editors on a store made with the record database's own calls: the
// segments added up to the record's, the tag and the UTC write time, the records that are not
// written, and the record of another version read back as all zero.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/clock.h>
#include <tabulon.h>

#include "datora_fixture.h"
#include "shell/element_records.h"

namespace datoratest {
namespace {

constexpr int kElementRecordsUnit = 20;

class ElementRecordsTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    const short levels[] = {2, 16, 16, 16, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kElementRecordsUnit, "C:\\ZarvoWin32\\Data\\Records.Msf", levels), 0);
    ASSERT_GE(DataBaseSetSegmens(kElementRecordsUnit, 1, 4, 3), 0);
    SYSTEMTIME at = {};
    at.wYear = 2026;
    at.wMonth = 12;
    at.wDay = 17;
    at.wHour = 9;
    at.wMinute = 30;
    ZarvoClockSet(&at);
  }
  void TearDown() override {
    DataBaseUnitClose(kElementRecordsUnit);
    DatoraFixture::TearDown();
  }
  static int Segments(int level, int element) {
    int count = -1;
    DataBaseGetSegmens(kElementRecordsUnit, level, element, &count, nullptr, 0);
    return count;
  }
  static std::string Segment(int level, int element, int segment) {
    char buffer[600] = {0};
    int length = 0;
    DataBaseSegmensRead(kElementRecordsUnit, level, element, segment, buffer, sizeof buffer, &length);
    return std::string(buffer, static_cast<size_t>(length));
  }
};

TEST_F(ElementRecordsTest, TheTimeStampRaisesTheSegmentsAndWritesTagAndTime) {
  datora::ElementTimeRecord record;
  memset(&record, 0, sizeof record);
  memcpy(record.tag, "V9.00", 6);
  record.lifecycleFlags = 0x21;
  record.reserved_26[31] = 7;
  EXPECT_GE(WriteElementTimeStamp(kElementRecordsUnit, 1, 4, 5, record), 0);
  EXPECT_EQ(Segments(1, 4), 5);
  const std::string bytes = Segment(1, 4, 5);
  ASSERT_EQ(bytes.size(), 58u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("V10.0\0", 6));
  SYSTEMTIME written;
  memcpy(&written, bytes.data() + 10, sizeof written);
  EXPECT_EQ(written.wYear, 2026);
  EXPECT_EQ(written.wHour, 9) << "UTC";
  EXPECT_EQ(written.wMinute, 30);
  int32_t flags = 0;
  memcpy(&flags, bytes.data() + 6, 4);
  EXPECT_EQ(flags, 0x21);
  EXPECT_EQ(bytes[57], 7) << "the reserved bytes as given";

  datora::ElementTimeRecord back;
  EXPECT_GE(ReadElementTimeStamp(kElementRecordsUnit, 1, 4, 5, &back), 0);
  EXPECT_EQ(memcmp(&back, bytes.data(), sizeof back), 0);
}

TEST_F(ElementRecordsTest, ElementZeroAndOtherVersionsAreLeftAlone) {
  datora::ElementTimeRecord record;
  memset(&record, 0, sizeof record);
  EXPECT_EQ(WriteElementTimeStamp(kElementRecordsUnit, 1, 0, 5, record), 0);
  EXPECT_EQ(Segments(1, 0), 0) << "nothing written";
  datora::TerminalElementRecord terminal;
  memset(&terminal, 0, sizeof terminal);
  EXPECT_EQ(WriteTerminalElementRecord(kElementRecordsUnit, 0, terminal), 0);

  std::string old(58, '\x55');
  memcpy(&old[0], "V9.00", 6);
  ASSERT_GE(DataBaseSegmensWrite(kElementRecordsUnit, 1, 4, 2, old.data(), 58), 0);
  datora::ElementTimeRecord back;
  memset(&back, 0x77, sizeof back);
  EXPECT_EQ(ReadElementTimeStamp(kElementRecordsUnit, 1, 4, 2, &back), 0);
  const datora::ElementTimeRecord zero = {};
  EXPECT_EQ(memcmp(&back, &zero, sizeof back), 0) << "another version reads as all zero";
  memset(&back, 0x77, sizeof back);
  EXPECT_EQ(ReadElementTimeStamp(kElementRecordsUnit, 1, 0, 2, &back), 0);
  EXPECT_EQ(memcmp(&back, &zero, sizeof back), 0) << "element 0: nothing read, the record cleared";
}

TEST_F(ElementRecordsTest, TaggedAndTerminalRecordsFollowTheSamePattern) {
  datora::ElementTagRecord tagged;
  memset(&tagged, 0, sizeof tagged);
  tagged.data[32] = 9;
  EXPECT_EQ(WriteElementTagRecord(kElementRecordsUnit, 2, 3, 4, tagged), -TABULON_ERROR_NO_ELEMENT) << "no such element: the count read's error";
  ASSERT_GE(DataBaseSetSegmens(kElementRecordsUnit, 2, 3, 1), 0);
  ASSERT_GE(DataBaseSetSegmens(kElementRecordsUnit, 3, 5, 2), 0);
  EXPECT_GE(WriteElementTagRecord(kElementRecordsUnit, 2, 3, 4, tagged), 0);
  EXPECT_EQ(Segments(2, 3), 4);
  const std::string t = Segment(2, 3, 4);
  ASSERT_EQ(t.size(), 39u);
  EXPECT_EQ(t.substr(0, 6), std::string("V10.0\0", 6));
  EXPECT_EQ(t[38], 9);

  datora::TerminalElementRecord terminal;
  memset(&terminal, 0, sizeof terminal);
  terminal.head[0] = 'K';
  EXPECT_GE(WriteTerminalElementRecord(kElementRecordsUnit, 5, terminal), 0);
  const std::string r = Segment(3, 5, 4);
  ASSERT_EQ(r.size(), 427u);
  EXPECT_EQ(r[0], 'K');
  SYSTEMTIME written;
  memcpy(&written, r.data() + 118, sizeof written);
  EXPECT_EQ(written.wYear, 2026);
  EXPECT_EQ(written.wMinute, 30);
}

TEST_F(ElementRecordsTest, TheSymbolValuePairGoesIntoSegmentFour) {
  ASSERT_GE(DataBaseSetSegmens(kElementRecordsUnit, 1, 6, 2), 0);
  EXPECT_EQ(WriteSymbolValuePair(kElementRecordsUnit, 1, 6, 7, 3), 0);
  EXPECT_EQ(Segments(1, 6), 4);
  EXPECT_TRUE(Segment(1, 6, 3).empty());
  std::string expected(28, '\0');
  memcpy(&expected[0], "V10.0", 5);
  expected[6] = 7;
  expected[10] = 3;
  EXPECT_EQ(Segment(1, 6, 4), expected);
  struct Refused {
    int unit, level, element;
  };
  for (const Refused& r : {Refused{kElementRecordsUnit, 3, 6}, Refused{kElementRecordsUnit, 1, 0}, Refused{0, 1, 6}, Refused{kElementRecordsUnit, 2, 9}})
    EXPECT_EQ(WriteSymbolValuePair(r.unit, r.level, r.element, 1, 1), 1) << r.level << " " << r.element;
  EXPECT_EQ(Segments(2, 9), 0) << "a missing element: nothing written";
}

}  // namespace
}  // namespace datoratest
