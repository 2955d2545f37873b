// The stored assignment record: 28 bytes in segment 4 of a frame or symbol ("V10.0" and its zero,
// the number at 6, the flags at 8, 16 zero bytes), the element given its four segments first; a
// record of another version, cut short or missing reads as none; bad arguments are refused.
#include <gtest/gtest.h>

#include "qualification_fixture.h"

namespace datoratest {
namespace {

using datora::SymbolAssignment;

// Writes assignment records and checks both the stored bytes and what reading makes of them. A
// read returns 0 when its arguments are good, with zeros in the output if there is no usable
// record, and 1 when they are refused. Outputs start at -1 where a zero is expected, so that the
// zero proves they were cleared.
class AssignmentRecordTest : public QualificationFixture {};

TEST_F(AssignmentRecordTest, TheRecordIs28BytesWithTheNumberAndFlagsAfterTheTagAndTheElementGetsFourSegments) {
  // The element starts with one segment, so the write has to enlarge it before it can reach
  // segment 4.
  ASSERT_GE(DataBaseSetSegmens(kOwnUnit, 1, 7, 1), 0);
  ASSERT_EQ(WriteSymbolAssignmentRecord(kOwnUnit, 1, 7, SymbolAssignment{305, 0x12345678}), 0);
  int segments = 0;
  DataBaseGetSegmens(kOwnUnit, 1, 7, &segments, nullptr, 0);
  EXPECT_GE(segments, 4);
  uint8_t stored[40] = {0};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(kOwnUnit, 1, 7, 4, stored, sizeof stored, &length), 0);
  ASSERT_EQ(length, 28);
  // 305 is 0x0131 and is stored low byte first as 31 01; the flags follow as 78 56 34 12. The 16
  // bytes not listed are zero and are compared too.
  const uint8_t expected[28] = {'V', '1', '0', '.', '0', 0, 0x31, 0x01, 0x78, 0x56, 0x34, 0x12};
  EXPECT_EQ(memcmp(stored, expected, sizeof expected), 0);
  SymbolAssignment back{0, 0};
  EXPECT_EQ(ReadSymbolAssignmentRecord(kOwnUnit, 1, 7, &back), 0);
  EXPECT_EQ(back.number, 305);
  EXPECT_EQ(back.flags, 0x12345678);
  // The frame level is written the same way.
  ASSERT_EQ(WriteSymbolAssignmentRecord(kOwnUnit, 2, 3, SymbolAssignment{2, datora::AssignManual}), 0);
  EXPECT_EQ(Stored(2, 3).number, 2);
  EXPECT_EQ(Stored(2, 3).flags, datora::AssignManual);
}

TEST_F(AssignmentRecordTest, ARecordOfAnotherVersionCutShortOrMissingReadsAsNone) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* why;
  };
  // The first record has its full number and flags, so only its tag can rule it out. The second
  // has the right tag but ends after byte 6, the low byte of the number.
  const Case cases[] = {
      {{'V', '9', '.', '0', 0, 0, 5, 0, 1, 0, 0, 0}, "another version"},
      {{'V', '1', '0', '.', '0', 0, 5}, "cut inside the number"},
      {{}, "an empty segment"},
  };
  for (const Case& c : cases) {
    DataBaseSegmensWrite(kOwnUnit, 1, 9, 4, c.bytes.data(), static_cast<int>(c.bytes.size()));
    SymbolAssignment a{-1, -1};
    EXPECT_EQ(ReadSymbolAssignmentRecord(kOwnUnit, 1, 9, &a), 0) << c.why;
    EXPECT_EQ(a.number, 0) << c.why;
    EXPECT_EQ(a.flags, 0) << c.why;
  }
  SymbolAssignment a{-1, -1};
  EXPECT_EQ(ReadSymbolAssignmentRecord(kOwnUnit, 1, 500, &a), 0) << "no element: no earlier assignment";
  EXPECT_EQ(a.number, 0);
}

TEST_F(AssignmentRecordTest, BadArgumentsAreRefusedWithNothingWritten) {
  SymbolAssignment a{-1, -1};
  // Levels 1 and 2, symbols and frames, are accepted; 3 is refused, as is 0 in the write below.
  EXPECT_EQ(ReadSymbolAssignmentRecord(kOwnUnit, 3, 1, &a), 1);
  EXPECT_EQ(a.number, 0) << "the output is cleared first";
  EXPECT_EQ(ReadSymbolAssignmentRecord(kOwnUnit, 1, 0, &a), 1);
  EXPECT_EQ(ReadSymbolAssignmentRecord(0, 1, 1, &a), 1);
  EXPECT_EQ(ReadSymbolAssignmentRecord(kOwnUnit, 1, 1, nullptr), 1);
  EXPECT_EQ(ReadSymbolAssignmentRecord(77, 1, 1, &a), 1) << "a unit that is not open";
  EXPECT_EQ(WriteSymbolAssignmentRecord(kOwnUnit, 0, 1, SymbolAssignment{1, 1}), 1);
  EXPECT_EQ(WriteSymbolAssignmentRecord(kOwnUnit, 1, -2, SymbolAssignment{1, 1}), 1);
  EXPECT_EQ(WriteSymbolAssignmentRecord(77, 1, 1, SymbolAssignment{1, 1}), 1);
  int segments = 0;
  // An error and a count of zero both mean that the refused write left no segment at level 0.
  EXPECT_EQ(DataBaseGetSegmens(kOwnUnit, 0, 1, &segments, nullptr, 0) < 0 || segments == 0, true);
}

}  // namespace
}  // namespace datoratest
