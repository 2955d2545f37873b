// Memory blocks, byte and text routines, the number formatter, the wait cursor, the page grid and
// the whole-file writer.
#include <string>

#include <standin/fault.h>

#include <testsupport/module_fixture.h>

#include "common/base/atomic_file.h"
#include "common/base/memory_blocks.h"
#include "common/base/small_routines.h"
#include "common/base/whole_file.h"

namespace {

using SmallRoutinesTest = testsupport::ModuleFixture;

TEST_F(SmallRoutinesTest, MemoryBlocksAreZeroFilledAndFreedOnce) {
  void* block = nullptr;
  auto* p = static_cast<uint8_t*>(ZarvoMemLock(&block, 1000));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(block, p);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(p[i], 0);
  // The free routine takes the address of the pointer and sets it to null, so the second call
  // below finds null and has nothing to release. Both calls return null, and neither raises a
  // message box.
  EXPECT_EQ(ZarvoMemFree(&block), nullptr);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(ZarvoMemFree(&block), nullptr) << "freeing twice is harmless";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SmallRoutinesTest, ABlockTakenAfterAWrittenOneIsFreedIsZeroFilledAgain) {
  for (DWORD bytes : {DWORD{1000}, DWORD{300000}}) {  // a heap block and one the allocator maps
    // Round 0 may get fresh memory that is zero anyway. Rounds 1 and 2 follow a block of the same
    // size that was filled with 0xAB and freed, so an allocation that skipped the zero fill could
    // show up there.
    for (int round = 0; round < 3; ++round) {
      void* block = nullptr;
      auto* p = static_cast<uint8_t*>(ZarvoMemLock(&block, bytes));
      ASSERT_NE(p, nullptr);
      DWORD dirty = 0;
      // Non-zero bytes are counted instead of asserted one by one, so a dirty block gives one
      // failure with its size and round rather than up to 300000.
      for (DWORD i = 0; i < bytes; ++i) dirty += p[i] != 0;
      EXPECT_EQ(dirty, 0u) << bytes << " bytes, round " << round;
      memset(p, 0xAB, bytes);  // what the next block of this size may be made of
      ZarvoMemFree(&block);
    }
  }
}

TEST_F(SmallRoutinesTest, FailedAllocationIsReportedAndGivesNull) {
  // The failure is armed just before the call, so the first allocation after it is the one that
  // fails. The pointer must then be null, and the user must see exactly one box.
  standin::FailNthAllocation(1);
  void* block = nullptr;
  EXPECT_EQ(ZarvoMemLock(&block, 64), nullptr);
  EXPECT_EQ(block, nullptr);
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "Memory Allocation Error:1");
  EXPECT_EQ(boxes[0].caption, "ERROR");
}

TEST_F(SmallRoutinesTest, BytesAndRecords) {
  char buffer[8] = "abcdefg";
  // Source and destination overlap by one byte, so the copy reads back what it has just written:
  // buffer[1] becomes 'a', then buffer[2] takes that 'a', and buffer[3] the next. A memmove would
  // give "aabcefg" instead, so the two cannot be exchanged.
  CopyBytes(buffer + 1, buffer, 3);  // forward, byte by byte
  EXPECT_STREQ(buffer, "aaaaefg");
  EXPECT_EQ(FillBytes(buffer, 'z', 0), 0);
  EXPECT_EQ(FillBytes(buffer, 'z', 2), 2);
  EXPECT_STREQ(buffer, "zzaaefg");

  int records[6] = {1, 2, 3, 4, 5, 6}, scratch = 0;
  // Positions count from 1. Moving 5 to 2 takes the fifth record out, shifts records 2 to 4 up by
  // one place and puts it in the second slot. The scratch area must have room for one record. The
  // move from 2 to 5 undoes this, and equal positions change nothing.
  MoveRecordInArray(records, sizeof(int), 5, 2, &scratch);
  EXPECT_EQ(std::vector<int>(records, records + 6), (std::vector<int>{1, 5, 2, 3, 4, 6}));
  MoveRecordInArray(records, sizeof(int), 2, 5, &scratch);
  EXPECT_EQ(std::vector<int>(records, records + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  MoveRecordInArray(records, sizeof(int), 3, 3, &scratch);
  EXPECT_EQ(records[2], 3);
}

TEST_F(SmallRoutinesTest, BoundedTexts) {
  char buffer[8];
  memset(buffer, 'x', sizeof buffer);
  // The limit is the size of the buffer with its terminator: 8 bytes take the 7 characters "twenty
  // " and a zero. The 'x' fill before the call keeps a missing terminator from being hidden by
  // zeros already there.
  EXPECT_EQ(CopyStringLimited(buffer, "twenty characters...", sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "twenty ");
  EXPECT_EQ(CopyStringLimited(nullptr, "a", 8), nullptr);
  EXPECT_EQ(CopyStringLimited(buffer, nullptr, 8), nullptr);

  char text[8] = "abc";
  // The result is the length of the joined text: 3 characters are there, 4 more fit before the
  // terminator, which makes 7.
  EXPECT_EQ(AppendStringLimited(text, "defghij", sizeof text), 7);
  EXPECT_STREQ(text, "abcdefg");
  // This buffer has no terminator within its 4 bytes. The append must stay inside the size, and it
  // ends the text by overwriting the last byte, so 'd' is lost.
  char full[4] = {'a', 'b', 'c', 'd'};
  AppendStringLimited(full, "x", sizeof full);
  EXPECT_EQ(full[3], 0);
  EXPECT_EQ(AppendStringLimited(nullptr, "x", 4), 0);
}

// A field takes the bytes strncpy writes and no others: the bytes behind the field stay.
TEST_F(SmallRoutinesTest, ATextIntoAFixedFieldWritesTheFieldOnly) {
  struct Case { const char* text; size_t width; const char* why; };
  const Case cases[] = {
      {"abc", 6, "a shorter text, zero-filled"},
      {"abcdef", 6, "a text that fills the field: no terminator"},
      {"abcdefgh", 6, "a longer text, cut"},
      {"", 6, "an empty text"},
      {"abc", 0, "a field of no bytes"},
  };
  for (const Case& c : cases) {
    // Both arrays are longer than the widest field, 6 bytes, and start with the same 'x' fill.
    // Comparing all 10 bytes therefore also catches a write behind the field, and for width 0 a
    // write of any kind.
    char got[10], expected[10];
    memset(got, 'x', sizeof got);
    memset(expected, 'x', sizeof expected);
    strncpy(expected, c.text, c.width);
    CopyTextToField(got, c.text, c.width);
    // The strings are built with an explicit length because the arrays may hold zeros in the
    // middle or no terminator at all.
    EXPECT_EQ(std::string(got, sizeof got), std::string(expected, sizeof expected)) << c.why;
  }
  char field[4] = {'a', 'b', 'c', 'd'};
  CopyTextToField(field, nullptr, sizeof field);
  EXPECT_EQ(std::string(field, sizeof field), std::string(4, '\0')) << "a null text: an empty field";
  CopyTextToField(nullptr, "abc", 4);
}

TEST_F(SmallRoutinesTest, NumberFormatterMarksHugeValues) {
  char out[64];
  qm_sprintf(out, "%.1f", 12.5);
  EXPECT_STREQ(out, "12.5");
  qm_sprintf(out, "%.0fmm", 12345678901234567890.0);  // 20 digits
  // The text has 20 digits and "mm", 22 characters. Just the first 16 digits are compared, since a
  // double cannot hold all 20 and the later ones are not those of the literal.
  EXPECT_EQ(std::string(out).substr(0, 16), "1234567890123456");
  EXPECT_EQ(strlen(out), 22u);
  qm_sprintf(out, "%.1f", 123456789012345678901.0);  // 21 digits
  EXPECT_STREQ(out, "1****");
  // The replacement text carries neither the sign nor the size of the number: -1e300 gives the
  // same "1****" as the 21-digit value above.
  qm_sprintf(out, "%.1f", -1e300);
  EXPECT_STREQ(out, "1****");
}

TEST_F(SmallRoutinesTest, WaitCursorRestoresThePreviousCursor) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(arrow);
  BeginWaitCursor();
  // The second begin must not take the wait cursor for the previous one. A single end then brings
  // the arrow back, so the calls do not nest by count, and a further end leaves the arrow alone.
  BeginWaitCursor();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  EndWaitCursor();
  EXPECT_EQ(GetCursor(), arrow);
  EndWaitCursor();
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(SmallRoutinesTest, PagePointsAndGridCells) {
  struct Case {
    double x, y;
    int column, row;
  };
  // Grid points lie 5 units apart, with columns running right from x = 0 and rows running down
  // from y = 245. The nearest point wins and a half goes up: 2.4 / 5 = 0.48 gives column 0, 2.5 /
  // 5 = 0.5 gives column 1, and (245 - 242.4) / 5 = 0.52 gives row 1. Points off the page take the
  // border cell, even at 1e30, which does not fit an int.
  const Case cases[] = {{-3, 251, 0, 0},   {400, -10, 79, 49}, {395, 0, 79, 49}, {2.4, 245, 0, 0},
                        {2.5, 242.4, 1, 1}, {1e30, -1e30, 79, 49}, {-1e30, 1e30, 0, 0}};
  for (const Case& c : cases) {
    int column = -1, row = -1;
    PointToPageGridCell(c.x, c.y, &column, &row);
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
  double x, y;
  // The way back gives the grid point itself: 79 * 5 = 395 and 245 - 49 * 5 = 0.
  PageGridCellToPoint(79, 49, &x, &y);
  EXPECT_EQ(x, 395.0);
  EXPECT_EQ(y, 0.0);
}

TEST_F(SmallRoutinesTest, WholeFileReplacesOrLeavesTheOldOne) {
  CreateDirectoryA("C:\\Data", nullptr);
  ASSERT_TRUE(common::WriteFileWhole("C:\\Data\\State.Sta", "first", 5));
  ASSERT_TRUE(common::WriteFileWhole("C:\\Data\\State.Sta", "second", 6));
  EXPECT_EQ(root->ReadFile("Data/State.Sta"), "second");
  // The temporary stands beside the target under the same name plus ".~tmp". It must be gone after
  // a successful write as well as after a failed one.
  EXPECT_FALSE(root->Exists("Data/State.Sta.~tmp"));
  EXPECT_FALSE(common::WriteFileWhole("C:\\Missing\\State.Sta", "x", 1));
  EXPECT_FALSE(root->Exists("Missing"));
  // A target that cannot be replaced (a folder of that name) keeps what is there.
  CreateDirectoryA("C:\\Data\\Busy.Sta", nullptr);
  EXPECT_FALSE(common::WriteFileWhole("C:\\Data\\Busy.Sta", "x", 1));
  EXPECT_FALSE(root->Exists("Data/Busy.Sta.~tmp"));
}

// Each step of the atomic write failed in turn (the second write, the flush, the rename) leaves the
// old file whole and no temporary; a write that is not committed changes nothing either.
TEST_F(SmallRoutinesTest, AnAtomicWriteFailedAtAnyStepLeavesTheOldFile) {
  CreateDirectoryA("C:\\Data", nullptr);
  root->WriteFile("Data/Plan.Sta", "the old file");
  struct Step { standin::FileCall call; unsigned n; };
  const Step kSteps[] = {{standin::FileCall::Write, 1}, {standin::FileCall::Write, 2},
                         {standin::FileCall::Flush, 1}, {standin::FileCall::Move, 1}};
  for (const Step& step : kSteps) {
    // The count starts here, before the file is created, so Write 1 and Write 2 stand for the two
    // Write calls below.
    standin::FailNthFileCall(step.call, step.n);
    {
      // The inner block ends the life of the file object before the checks, because its destructor
      // has to have run before the folder is looked at.
      common::AtomicFile file("C:\\Data\\Plan.Sta");
      ASSERT_TRUE(file.Create());
      // The && stops at the first failed write, and Commit is then not called. For the flush and
      // move steps a false result from either writing or committing is accepted.
      const bool written = file.Write("the new ", 8) && file.Write("file", 4);
      EXPECT_FALSE(written && file.Commit()) << static_cast<int>(step.call) << " " << step.n;
    }
    EXPECT_EQ(root->ReadFile("Data/Plan.Sta"), "the old file");
    EXPECT_FALSE(root->Exists("Data/Plan.Sta.~tmp"));
    // Clears the armed failure so that it cannot hit the next step or the plain writes after the
    // loop.
    standin::FailNthFileCall(step.call, 0);
  }
  {
    common::AtomicFile abandoned("C:\\Data\\Plan.Sta");
    ASSERT_TRUE(abandoned.Create() && abandoned.Write("half", 4));
  }
  EXPECT_EQ(root->ReadFile("Data/Plan.Sta"), "the old file");
  EXPECT_FALSE(root->Exists("Data/Plan.Sta.~tmp"));
  EXPECT_TRUE(common::WriteFileWhole("C:\\Data\\Plan.Sta", "the new file", 12));
  EXPECT_EQ(root->ReadFile("Data/Plan.Sta"), "the new file");
}

}  // namespace
