// The dBase III table writer: the head, descriptors and records byte by byte, the texts cut,
// blanked and converted, the head rewritten with the records written when a run stops, every file
// call failed in turn (the older table or the new one, never a temporary), a writer killed in the
// middle, and the tables read back by the dBase reader.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/clock.h>
#include <standin/fault.h>
#include <testsupport/dbf_reader.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "libs/dbase/dbase_table.h"

namespace dbase {
namespace {

// The tests write small tables through the writer and compare the file's bytes with the expected
// layout. A fixed clock makes the date in the head predictable, so two tables with the same
// records are equal byte for byte. On that rest the tests that fail single file calls or kill the
// writer: they compare the target with complete tables made beforehand. The last test hands a
// finished table to an outside reader.
constexpr char kPath[] = "C:\\Lists\\Table.Dbf";

// These widths give a head of 161 bytes, records of 34 bytes and fields at the offsets 1, 7, 24
// and 32, the numbers used throughout the tests.
const std::vector<FieldLayout> kFields = {{"SORSZAM", 6}, {"MEZO", 17}, {"TervTipus", 8}, {"LEZARO", 2}};

// Swaps the letters a and b, the way a code-page table maps bytes one for one.
void SwapAB(char* text) {
  for (; *text; ++text) {
    if (*text == 'a') *text = 'b';
    else if (*text == 'b') *text = 'a';
  }
}
// A converter is a plain function pointer without a context argument, so the length it saw is
// passed out through a global. The value -1 would show that it was never called.
int g_convertedLength = -1;
void RecordLength(char* text) { g_convertedLength = static_cast<int>(strlen(text)); }

// Each byte is made unsigned first, or one from 0x80 up could be sign-extended into the higher
// bytes. The top byte is widened to 32 bits before its shift, which would not fit a signed int.
uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
int U16(const std::string& b, size_t at) { return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8; }

class DbaseTableTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The third member of SYSTEMTIME is the day of the week, so this is 14 March 2026, 23:30.
    SYSTEMTIME day = {2026, 3, 0, 14, 23, 30, 0, 0};
    ZarvoClockSet(&day);
    CreateDirectoryA("C:\\Lists", nullptr);
  }
  std::string Bytes() const { return root->ReadFile("Lists/Table.Dbf"); }
  bool Temporary() const { return root->Exists("Lists/Table.Dbf.~tmp"); }

  // A table of `count` records named "F<i>"; false when a call failed.
  static bool WriteTable(int count, TextConverter converter = nullptr) {
    // Each table costs its count plus three writes when nothing fails: the head, the records, the
    // head again and the end byte.
    TableWriter table(kPath, kFields, converter);
    if (!table.Create()) return false;
    for (int i = 1; i <= count; ++i) {
      table.BeginRecord();
      table.SetPlain(0, std::to_string(i).c_str());
      table.SetText(1, ("F" + std::to_string(i)).c_str());
      if (!table.WriteRecord()) {
        // After a failed record the temporary is dropped here, because the early return skips
        // Finish.
        table.Discard();
        return false;
      }
    }
    return table.Finish();
  }
};

TEST_F(DbaseTableTest, TheHeadDescriptorsAndRecordsAreDbaseIII) {
  TableWriter table(kPath, kFields);
  EXPECT_EQ(table.headLength(), 32 + 4 * 32 + 1);
  EXPECT_EQ(table.recordLength(), 1 + 6 + 17 + 8 + 2);
  ASSERT_TRUE(table.Create());
  table.BeginRecord();
  table.SetPlain(0, "7");
  table.SetText(1, "AE.01");
  table.SetText(2, "Tipus");
  ASSERT_TRUE(table.WriteRecord());
  ASSERT_TRUE(table.Finish());

  const std::string b = Bytes();
  // The head takes 161 bytes, the one record 34 and the end byte 1, together 196.
  ASSERT_EQ(b.size(), 161u + 34u + 1u);
  EXPECT_EQ(b[0], 0x03);
  EXPECT_EQ(b[1], 126) << "2026 - 1900";
  EXPECT_EQ(b[2], 3);
  EXPECT_EQ(b[3], 14);
  EXPECT_EQ(U32(b, 4), 1u);
  EXPECT_EQ(U16(b, 8), 161);
  EXPECT_EQ(U16(b, 10), 34);
  EXPECT_EQ(b.substr(12, 20), std::string(20, '\0'));
  // The third descriptor: the mixed-case name as written, zero-padded, "C", the width.
  const std::string d = b.substr(32 + 2 * 32, 32);
  // The length is given explicitly, as a string made from the literal alone would end before the
  // two zeros.
  EXPECT_EQ(d.substr(0, 11), std::string("TervTipus\0\0", 11));
  EXPECT_EQ(d[11], 'C');
  EXPECT_EQ(d.substr(12, 4), std::string(4, '\0'));
  EXPECT_EQ(d[16], 8);
  EXPECT_EQ(d[17], 0);
  EXPECT_EQ(d.substr(18), std::string(14, '\0'));
  // The descriptors end at 32 + 4 * 32 = 160, and the byte there closes the head.
  EXPECT_EQ(b[160], 0x0D);
  // The flag is one blank, "7" is filled up to 6 bytes, "AE.01" to 17 and "Tipus" to 8. The last
  // two blanks are LEZARO, which was never put.
  EXPECT_EQ(b.substr(161, 34), " 7     AE.01            Tipus     ");
  EXPECT_EQ(b.back(), 0x1A);
  EXPECT_FALSE(Temporary());
}

TEST_F(DbaseTableTest, TheDateIsTheLocalOne) {
  // 23:30 UTC on the 14th is the 15th one hour east; the head takes the local day.
  ZarvoClockSetLocalOffset(60);
  ASSERT_TRUE(WriteTable(0));
  EXPECT_EQ(Bytes()[3], 15);
}

TEST_F(DbaseTableTest, TextsAreCutBlankedAndConverted) {
  struct Case {
    const char* text;
    bool plain;
    const char* field;  // MEZO, 17 bytes
    const char* why;
  };
  // In the third text the literal is split after \x01, because the C would otherwise be read as a
  // further hexadecimal digit.
  const Case kCases[] = {
      {"abc", false, "bac              ", "converted"},
      {"abc", true, "abc              ", "a number's field is not converted"},
      {"A\tB\x01" "C", false, "A B C            ", "control bytes become blanks"},
      {"\xF5rz\xE1s", true, "\xF5rz\xE1s            ", "bytes from 0x80 up stay"},
      {"123456789012345678901", false, "12345678901234567", "cut to the width"},
  };
  TableWriter table(kPath, kFields, SwapAB);
  ASSERT_TRUE(table.Create());
  for (const Case& c : kCases) {
    table.BeginRecord();
    if (c.plain) table.SetPlain(1, c.text);
    else table.SetText(1, c.text);
    ASSERT_TRUE(table.WriteRecord());
    // MEZO starts at 7, behind the flag and the 6 bytes of SORSZAM. The record is looked at after
    // WriteRecord, because control bytes become blanks only there.
    EXPECT_EQ(table.record().substr(7, 17), c.field) << c.why;
    EXPECT_EQ(table.record()[0], ' ') << "the deletion flag is a blank";
  }
  table.Discard();

  // The converter sees the text already cut to the field's width.
  TableWriter cut(kPath, kFields, RecordLength);
  // No file is created here: BeginRecord and SetText work on the record in memory alone.
  cut.BeginRecord();
  cut.SetText(2, "a text longer than eight");
  EXPECT_EQ(g_convertedLength, 8);
}

TEST_F(DbaseTableTest, AStoppedRunsHeadCountsTheRecordsWritten) {
  TableWriter table(kPath, kFields);
  ASSERT_TRUE(table.Create());
  for (int i = 0; i < 3; ++i) {
    table.BeginRecord();
    // No field is put, yet blank records are written and counted like others.
    ASSERT_TRUE(table.WriteRecord());
  }
  ASSERT_TRUE(table.Finish());  // the run stopped here
  const std::string b = Bytes();
  EXPECT_EQ(U32(b, 4), 3u);
  EXPECT_EQ(b.size(), 161u + 3 * 34u + 1u);
}

TEST_F(DbaseTableTest, AnEmptyTableIsItsHeadAndTheEndByte) {
  ASSERT_TRUE(WriteTable(0));
  const std::string b = Bytes();
  // The head of 161 bytes and the end byte are all that is written.
  EXPECT_EQ(b.size(), 162u);
  EXPECT_EQ(U32(b, 4), 0u);
  EXPECT_EQ(b.back(), 0x1A);
}

TEST_F(DbaseTableTest, EveryFailedFileCallLeavesTheOlderTableOrTheNewOne) {
  ASSERT_TRUE(WriteTable(1));
  const std::string older = Bytes();
  // The counters start again here, so the numbers taken below belong to the table of five records
  // alone.
  standin::ResetFileFaults();
  ASSERT_TRUE(WriteTable(5));
  const std::string newer = Bytes();
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write);
  const unsigned moves = standin::FileCallCount(standin::FileCall::Move);
  // The five records take 1 + 5 + 1 + 1 = 8 writes, and each of them is made to fail once below.
  ASSERT_GE(writes, 8u) << "head, five records, head again, end byte";
  ASSERT_GE(moves, 1u);
  for (standin::FileCall call : {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move}) {
    const unsigned calls = call == standin::FileCall::Write ? writes : call == standin::FileCall::Move ? moves : 1;
    for (unsigned n = 1; n <= calls; ++n) {
      // The older table is put back before every round, with no fault set, so each failure meets
      // the same starting state.
      ASSERT_TRUE(WriteTable(1));
      standin::ResetFileFaults();
      standin::FailNthFileCall(call, n);
      EXPECT_FALSE(WriteTable(5)) << "call " << static_cast<int>(call) << " #" << n << " failed: reported";
      // The faults are cleared before the comparison and before the next round's table is written.
      standin::ResetFileFaults();
      // This holds byte for byte because the clock stands still; a running date could change the
      // head.
      EXPECT_EQ(Bytes(), older) << "call " << static_cast<int>(call) << " #" << n;
      EXPECT_FALSE(Temporary());
    }
  }
  // A run without a fault still gives the same table, so the failed ones left nothing behind that
  // disturbs it.
  ASSERT_TRUE(WriteTable(5));
  EXPECT_EQ(Bytes(), newer);
}

TEST_F(DbaseTableTest, AKilledWriterLeavesTheOlderTableOrTheNewOne) {
  ASSERT_TRUE(WriteTable(2));
  const std::string small = Bytes();
  ASSERT_TRUE(WriteTable(3000));
  const std::string large = Bytes();
  for (int round = 0; round < 3; ++round) {
    // Odd rounds write the large table and even ones the small, so the target changes between two
    // known contents. The last argument grows from 0 over 1500 to 3000, which varies the moment of
    // the kill.
    const int done = testsupport::KillWhileWriting([](int r) { return WriteTable(r % 2 ? 3000 : 2); }, 2,
                                                   static_cast<useconds_t>(1500 * round));
    ASSERT_GE(done, 1);
    const std::string now = Bytes();
    // Only the two complete tables are accepted: 161 + 2 * 34 + 1 = 230 bytes or 161 + 3000 * 34 +
    // 1 = 102162 bytes. Any other content would be a half-written target.
    EXPECT_TRUE(now == small || now == large) << "a table of " << now.size() << " bytes";
  }
}

TEST_F(DbaseTableTest, TheReaderReadsTheTableInBothCodePages) {
  // No converter is given, so the bytes reach the file as they stand and the code page named to
  // the reader alone decides which letters they are.
  TableWriter table(kPath, kFields);
  ASSERT_TRUE(table.Create());
  table.BeginRecord();
  table.SetPlain(0, "1");
  table.SetText(1, "\xF5rz\xE1s");  // "őrzás" in Windows-1250
  ASSERT_TRUE(table.WriteRecord());
  table.BeginRecord();
  table.SetPlain(0, "2");
  table.SetText(1, "AE.02");
  ASSERT_TRUE(table.WriteRecord());
  ASSERT_TRUE(table.Finish());

  std::string output;
  const char* fields = R"("fields": [["SORSZAM", 6], ["MEZO", 17], ["TervTipus", 8], ["LEZARO", 2]])";
  int rc = testsupport::CheckTableWithReader(root->Host("Lists/Table.Dbf"), "cp1250",
                                             std::string(R"({"head": 161, "record": 34, "count": 2, )") + fields +
                                                 R"(, "records": [{"SORSZAM": "1", "MEZO": "\u0151rz\u00e1s"},)"
                                                 R"( {"MEZO": "AE.02"}]})",
                                             &output);
  // A result of 2 means that the reader is missing, which skips the test; any other result but 0
  // is a failure, shown with the reader's output.
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << output;
  // The same bytes read as code page 852: 0xF5 is "§" there, 0xE1 "ß".
  rc = testsupport::CheckTableWithReader(root->Host("Lists/Table.Dbf"), "cp852",
                                         R"({"count": 2, "records": [{"MEZO": "\u00a7rz\u00dfs"}]})", &output);
  EXPECT_EQ(rc, 0) << output;
}

}  // namespace
}  // namespace dbase
