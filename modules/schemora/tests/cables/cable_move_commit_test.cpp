// The cable move commit into the cable files and the mark rewrite of one page: cables leaving for
// another field, exchanges within the field, a target file that cannot take a cable.
#include "cable_fixture.h"
#include "cables/cable_move_marks.h"
#include "cables/cable_move_table.h"

namespace schemoratest {
namespace {

using namespace schemora;

class CableMoveCommitTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    ond->OperationRunFlag = 1;
    CableWork().CableField = 1;
  }
  // Field n's file with cables at the indexes, each between places 1 and 2 with letter 3.
  void FieldCables(int n, const std::vector<int>& indexes, const char* prefix) {
    ASSERT_NE(LoadPlaceCableTable(n), 0);
    for (int i : indexes) StoreCable(i, 1, 2, 4, (prefix + std::to_string(i)).c_str(), 3);
    ASSERT_EQ(SavePlaceCableTable(), 2);
  }
  void Begin() {
    ASSERT_NE(LoadPlaceCableTable(1), -1);
    InitCableMoveTable();
    MoveTable().MoveConfirmed = 1;
  }
  CableTableEntry Entry(int n, int index) {
    EXPECT_EQ(LoadPlaceCableTable(n), 2);
    return CableEntry(index);
  }
  std::string Designation(int n, int index) {
    EXPECT_EQ(LoadPlaceCableTable(n), 2);
    if (ReadCableRecord(index, 2) != 2) return "<none>";
    return WorkCable().record.field_id;
  }
};

TEST_F(CableMoveCommitTest, TwoCablesExchangingPositionsAreRewrittenWithTheirOffsetsExchanged) {
  FieldCables(1, {0, 1, 2}, "A");
  const int32_t first = Entry(1, 0).record_offset, second = Entry(1, 1).record_offset;
  const size_t length = ReadCableFile(1).size();
  Begin();
  SetCableMovePosition(2, 1);
  CommitCableMoves(nullptr);
  EXPECT_EQ(Entry(1, 0).record_offset, second);
  EXPECT_EQ(Entry(1, 1).record_offset, first);
  EXPECT_EQ(Entry(1, 0).r_mark, 1);
  EXPECT_EQ(Designation(1, 0), "A1");
  EXPECT_EQ(Designation(1, 1), "A0");
  EXPECT_EQ(Designation(1, 2), "A2");
  EXPECT_EQ(ReadCableFile(1).size(), length);
}

TEST_F(CableMoveCommitTest, NothingIsWrittenWithoutConfirmation) {
  FieldCables(1, {0, 1}, "A");
  const std::string before = ReadCableFile(1);
  Begin();
  SetCableMovePosition(2, 1);
  MoveTable().MoveConfirmed = 0;
  CommitCableMoves(nullptr);
  EXPECT_EQ(ReadCableFile(1), before);
}

TEST_F(CableMoveCommitTest, ALeavingCableTakesAFreeLetterAndTheFirstFreeEntryOfATakenPosition) {
  FieldCables(2, {0, 1}, "B");
  // Cable 1 of field 2 runs between other places: its letter is not in use for the newcomers.
  ASSERT_EQ(LoadPlaceCableTable(2), 2);
  CableEntry(0).end_place = 5;
  ASSERT_EQ(SavePlaceCableTable(), 2);
  FieldCables(1, {0, 1, 4}, "A");
  Begin();
  CableMoveTable& t = MoveTable();
  t.MoveField[1] = 2;  // to position 5, free there; not parallel to anything but B1
  t.MovePosition[1] = 5;
  t.MoveField[2] = 2;  // to position 2, taken by B1: the first free entry is 3
  t.MovePosition[2] = 2;
  t.MoveField[5] = 2;  // its letter 7 wished
  t.MovePosition[5] = 9;
  t.MoveSequence[5] = 7;
  CommitCableMoves(nullptr);
  EXPECT_EQ(Designation(2, 4), "A0");
  EXPECT_EQ(Designation(2, 2), "A1");
  EXPECT_EQ(Designation(2, 8), "A4");
  EXPECT_EQ(t.MovePosition[2], 3);
  // B1 (index 1) holds letter 3 between places 1 and 2, so A0 gets letter 1 and A1 letter 2.
  EXPECT_EQ(Entry(2, 4).sequence, 1);
  EXPECT_EQ(Entry(2, 2).sequence, 2);
  EXPECT_EQ(Entry(2, 8).sequence, 7);
  EXPECT_EQ(Entry(2, 8).manual_sequence, 7);
  EXPECT_EQ(Entry(2, 8).r_mark, 1);
  EXPECT_EQ(Designation(2, 1), "B1");
  for (int i : {0, 1, 4}) EXPECT_EQ(Entry(1, i).record_offset, 0) << i;
}

TEST_F(CableMoveCommitTest, AWishedLetterSixtyTwoInUseIsNotGivenTwice) {
  // Field 2 holds letters 1..62 between places 1 and 2 but 5.
  ASSERT_EQ(LoadPlaceCableTable(2), -1);
  int index = 0;
  for (int letter = 1; letter <= 62; ++letter)
    if (letter != 5) StoreCable(index++, 1, 2, 4, "B", letter);
  ASSERT_EQ(SavePlaceCableTable(), 2);
  FieldCables(1, {0}, "A");
  Begin();
  MoveTable().MoveField[1] = 2;
  MoveTable().MoveSequence[1] = 62;
  CommitCableMoves(nullptr);
  EXPECT_EQ(Designation(2, 61), "A0");
  EXPECT_EQ(Entry(2, 61).sequence, 5);
  EXPECT_EQ(MoveTable().MoveSequence[1], 5);
  EXPECT_EQ(MoveTable().MovePosition[1], 62);
}

TEST_F(CableMoveCommitTest, ACableWhoseTargetFileIsForeignStaysAtItsOwnIndexAndIsNamed) {
  WriteCableFileBytes(3, std::string(30000, 'x'));
  FieldCables(1, {0, 1, 2}, "A");
  const CableTableEntry before[3] = {Entry(1, 0), Entry(1, 1), Entry(1, 2)};
  Begin();
  CableMoveTable& t = MoveTable();
  t.MoveField[2] = 3;
  t.MovePosition[2] = 1;  // its wished index in field 3 is cable 1's here
  CommitCableMoves(nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(1, i).record_offset, before[i].record_offset) << i;
  EXPECT_EQ(Designation(1, 1), "A1");
  EXPECT_EQ(t.MoveField[2], 1);
  EXPECT_EQ(t.MovePosition[2], 2);
  int skipped[4] = {0};
  ASSERT_EQ(SkippedCableMoves(skipped, 4), 1);
  EXPECT_EQ(skipped[0], 2);
  bool named = false;
  for (const standin::ui::Event& e : standin::ui::Events())
    named |= e.kind == standin::ui::StepKind::Box && e.name.find(" 2.") != std::string::npos;
  EXPECT_TRUE(named);
  // Its marks keep their field and number.
  Mark(10, 10, 1, 2, 1, 1);
  const uint32_t mark = Wire(10, 10);
  EXPECT_EQ(RewritePageMovedCableMarks(nullptr, "1."), 0);
  EXPECT_EQ(Wire(10, 10), mark);
}

TEST_F(CableMoveCommitTest, MarksOfMovedCablesGetTheirNewFieldNumberAndLetter) {
  FieldCables(1, {0, 1, 2, 3}, "A");
  Begin();
  CableMoveTable& t = MoveTable();
  t.MoveField[1] = 130;  // field bit 7 goes to LOG_Kieg bit 31
  t.MovePosition[1] = 6;
  SetCableMovePosition(2, 3);
  t.MoveSequence[4] = 9;
  Mark(1, 1, 1, 1, 2, 3);
  Mark(2, 1, 1, 2, 2, 3);
  Mark(3, 1, 1, 3, 2, 3);
  Mark(4, 1, 1, 4, 2, 3);
  Mark(5, 1, 2, 2, 2, 3);  // another field's cable 2: not touched
  Mark(6, 1, 1, 5, 2, 3);  // an unchanged cable index: not touched
  const uint32_t other = Wire(5, 1), unchanged = Wire(6, 1);
  EXPECT_EQ(RewritePageMovedCableMarks(nullptr, "1."), 1);
  EXPECT_EQ(Wire(1, 1) >> 25, 2u);
  EXPECT_NE(Kieg(1, 1) & (1u << 31), 0u);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(1, 1)), 6);
  EXPECT_EQ(Wire(1, 1) & 1u, 1u);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(2, 1)), 3);
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(3, 1)), 2);
  EXPECT_EQ((Wire(2, 1) >> 25), 1u);
  EXPECT_EQ((Wire(4, 1) >> 3) & 0x3F, 9u);
  EXPECT_EQ(Wire(4, 1) & 3u, 2u);  // sequence fixed, number not
  EXPECT_EQ(sheet::GetCableNumberBits(Wire(4, 1)), 4);
  EXPECT_EQ((Wire(1, 1) >> 9) & 0x3F, 2u);  // the core stays
  EXPECT_EQ(Wire(5, 1), other);
  EXPECT_EQ(Wire(6, 1), unchanged);
}

}  // namespace
}  // namespace schemoratest
