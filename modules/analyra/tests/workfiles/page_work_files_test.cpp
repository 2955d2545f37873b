// The per-page work files: the reset, the token reader, the three line kinds written and applied
// to a grid, and the lines the reader drops.
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <testsupport/sheet_fixture.h>

#include "run/analysis_run.h"
#include "workfiles/page_work_files.h"

namespace analyratest {
namespace {

using namespace analyra;

// Takes work lines through their whole round trip: the builders make the text, the append puts it
// behind a page's header, and ApplyPageWorkFile reads it back into the grid cells that the tests
// then check bit by bit. The helpers reach the files by two ways. File() resets and appends
// through the module, so the page is also marked in PageWrittenTable, while Put() writes bytes
// straight to disk and leaves that table alone. The table outlives a test, so it is cleared both
// before and after each one.
class PageWorkFiles : public testsupport::SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
    PageWrittenTable().clear();
  }
  void TearDown() override {
    PageWrittenTable().clear();
    SheetFixture::TearDown();
  }
  std::string Read(int page) { return root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp"); }
  void Put(int page, const std::string& bytes) { root->WriteFile("Work/Lap" + std::to_string(page) + ".Tmp", bytes); }
  static std::string Header(int page) { return std::string(kWorkFileHeader) + std::to_string(page) + ". Page"; }
  // A file of the page with the header and the lines, marked written as an appending writer marks it.
  void File(int page, const std::string& lines) {
    // The reset comes first because it sizes PageWrittenTable for pages up to this one and drops
    // lines of an earlier call. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(ResetPageWorkFiles(page), -1);
    ASSERT_TRUE(AppendPageWorkLines(page, lines));
  }

  // Tokens of a file read from its start.
  std::vector<std::string> Tokens(const std::string& bytes, int length, char delimiter, std::vector<int>* values) {
    Put(1, bytes);
    HANDLE file = CreateFileA("C:\\Work\\Lap1.Tmp", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    ResetWorkFileReader();
    std::vector<std::string> tokens;
    // The bound ends the loop even if the reader never reports the end of the data with 0.
    for (int i = 0; i < 20; ++i) {
      char buffer[300];
      // Filled with a visible byte, so that a token left without its terminating zero shows up as
      // trailing x characters instead of passing by luck.
      memset(buffer, 'x', sizeof buffer);
      const int value = ReadWorkFileToken(file, buffer, length, delimiter);
      tokens.push_back(buffer);
      // Stored before the end is tested, so the closing 0 and the token that came with it are part
      // of the result.
      values->push_back(value);
      if (value == 0) break;
    }
    CloseHandle(file);
    return tokens;
  }
};

TEST_F(PageWorkFiles, TheResetMakesEveryPagesFileAnewWithItsHeaderAlone) {
  Put(2, "old lines of an earlier run");
  EXPECT_EQ(ResetPageWorkFiles(3), -1);
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(Read(page), Header(page)) << page;
  // Three pages give four entries, and -1 stands for a page that nothing was appended to since the
  // reset.
  EXPECT_EQ(PageWrittenTable(), std::vector<int16_t>(4, -1)) << "entries 0..N";
  EXPECT_EQ(ResetPageWorkFiles(0), -1) << "a field without pages";
  // This folder is not made by the fixture, so the files cannot be created and the reset answers
  // 0; success is -1, also for no pages at all.
  strcpy(host->work_folder, "C:\\NoFolder\\");
  EXPECT_EQ(ResetPageWorkFiles(2), 0);
}

TEST_F(PageWorkFiles, TheTokenReaderCutsSkipsAndStripsAsTheFormatNeeds) {
  std::vector<int> values;
  // Leading blanks and control characters skipped, trailing blanks stripped, the delimiter and a
  // control character end a token.
  EXPECT_EQ(Tokens("  \t Kod  =3 \x01Mez\xf6=", 256, '=', &values),
            (std::vector<std::string>{"Kod", "3", "Mez\xf6", ""}));
  // The first '=' ends "Kod", the \x01 byte ends "3" and gives 1, the second '=' ends the last
  // word, and 0 comes with an empty token at the end of the data.
  EXPECT_EQ(values, (std::vector<int>{'=', 1, '=', 0}));
  values.clear();
  // A token longer than its length is cut, the next byte lost, the rest the next token.
  EXPECT_EQ(Tokens("1234567AB ", 6, ' ', &values), (std::vector<std::string>{"123456", "AB", ""}));
  values.clear();
  // Trailing blanks stay at the end of the data.
  EXPECT_EQ(Tokens("ab  ", 10, '=', &values), (std::vector<std::string>{"ab  "}));
  EXPECT_EQ(values, (std::vector<int>{0}));
  values.clear();
  EXPECT_EQ(Tokens("", 10, '=', &values), (std::vector<std::string>{""})) << "an empty file";
  EXPECT_EQ(values, (std::vector<int>{0}));
}

TEST_F(PageWorkFiles, TheLinesHaveTheExactWidthsOfTheirFormats) {
  // The literals are split after \xe1 and \xf3 because a hex escape takes in all hex digits that
  // follow, and the b or d of the word would become part of it.
  EXPECT_EQ(CableWorkLine(200, 5, 2, 70, 12, 30),
            "\nKod=  1 Mez\xf6=200 K\xe1""bel=   5 T\xf6r\xe9s=  2 \xc9r= 70 \xc1ramut= 12 Pozicio= 30 ");
  EXPECT_EQ(SerialWorkLine(17, 3, 4, 16, 7), "\nKod=  2 Sor=  17 \xc1ramut=  3 Pozicio=  4 Shifftk\xf3""d=16 Shifft=   7 ");
  EXPECT_EQ(ConnectWorkLine(5, 12, 30, 6, 1, 2, 40, 41),
            "\nKod=  3 Number=   5 Row= 12 Column= 30 To=    6 ToField=   1  ToPage=   2 ToRow= 40 ToColumn= 41 ");
  std::string lines = "\nKod=  1";
  AppendSerialWorkLine(lines, 17, 3, 4, 16, 7);
  AppendSerialWorkLine(lines, -5, 79, 49, 0, 0);
  EXPECT_EQ(lines, "\nKod=  1" + SerialWorkLine(17, 3, 4, 16, 7) + SerialWorkLine(-5, 79, 49, 0, 0))
      << "appended behind what the text holds";
  File(2, CableWorkLine(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Read(2), Header(2) + CableWorkLine(1, 2, 3, 4, 5, 6));
  // Page 2 is kept in entry 1: the table is indexed by the page number less one.
  EXPECT_EQ(PageWrittenTable()[1], 2);
}

// Numbers narrower and wider than their fields, negative ones and the extremes come out as the
// printf form of each line gives them.
TEST_F(PageWorkFiles, TheLinesAreThoseOfTheirPrintfFormsForNumbersOfEveryWidth) {
  // The values lie on both sides of the field widths: 999 fills three places and 1000 overflows
  // them, 99999 fills five and 100000 does not fit. A number too wide must push the line longer,
  // not be cut.
  const int values[] = {0, 7, -1, 42, -42, 999, 1000, -1000, 12345, 99999, 100000, -123456, INT_MAX, INT_MIN};
  char expected[400];
  for (int v : values) {
    SCOPED_TRACE(v);
    // The divisors differ so that two arguments exchanged by mistake give another text. None of
    // them is -1, since INT_MIN / -1 would overflow.
    snprintf(expected, sizeof expected,
             "\nKod=%3i Mez\xf6=%3i K\xe1""bel=%4i T\xf6r\xe9s=%3i \xc9r=%3i \xc1ramut=%3i Pozicio=%3i ", 1, v, v, v / -3, v,
             v / 7, v);
    EXPECT_EQ(CableWorkLine(v, v, v / -3, v, v / 7, v), expected);
    snprintf(expected, sizeof expected,
             "\nKod=%3i Sor=%4i \xc1ramut=%3i Pozicio=%3i Shifftk\xf3""d=%2i Shifft=%4i ", 2, v, v / 5, v, v, v / -2);
    EXPECT_EQ(SerialWorkLine(v, v / 5, v, v, v / -2), expected);
    snprintf(expected, sizeof expected,
             "\nKod=%3i Number=%4i Row=%3i Column=%3i To=%5i ToField=%4i  ToPage=%4i ToRow=%3i ToColumn=%3i ", 3, v, 1,
             v, v, v / -11, v / 3, v, 2);
    EXPECT_EQ(ConnectWorkLine(v, 1, v, v, v / -11, v / 3, v, 2), expected);
  }
}

TEST_F(PageWorkFiles, ACableLineStoresTheMarkOfItsCore) {
  // All bits are set beforehand, so a field that is only OR-ed in, without clearing the old value,
  // would fail the checks.
  Wire(12, 30) = 0xFFFFFFFFu;
  Kieg(12, 30) = 0;
  // Three numbers are wider than their Wire fields: 200 is 128 + 72 and 70 is 64 + 6, whose top
  // bits go to Kieg, while 66 is simply cut to 2. The 1000 fits its ten bits.
  File(1, CableWorkLine(200, 1000, 66, 70, 12, 30));
  ApplyPageWorkFile(1);
  const uint32_t w = Wire(12, 30);
  EXPECT_EQ(w & 7u, 7u) << "bits 0-2 kept";
  EXPECT_EQ((w >> 3) & 63u, 66u & 63u) << "Törés & 63";
  EXPECT_EQ((w >> 9) & 63u, 70u & 63u) << "core bits 0-5";
  EXPECT_EQ((w >> 15) & 1023u, 1000u);
  EXPECT_EQ(w >> 25, 72u) << "200's low 7 bits";
  EXPECT_NE(Kieg(12, 30) & (1u << 31), 0u) << "200's bit 7";
  EXPECT_NE(Kieg(12, 30) & (1u << 16), 0u) << "core bit 6";
  EXPECT_EQ(host->logical_page_state, 2);
}

TEST_F(PageWorkFiles, ASerialLineSetsTheNumberAndTheTerminalTextByItsCode) {
  struct Case { int code, shift; uint32_t term; const char* why; };
  const Case kCases[] = {
      {0, 0, 0u, "0/0: no terminal text"},
      {0, 5, 0x41424344u, "0/5: the text stays"},
      {16, 0, 0x41424344u, "16/0: the text stays"},
      {16, 7, 16u | (7u << 16), "16/7: the number shown instead"},
  };
  // Both cells are set up again for each case, because the case before left its number and text in
  // them.
  for (const Case& c : kCases) {
    // A two-cell terminal: the first cell (LOG_Leir bit 30) above its partner.
    Leir(4, 4) = 1u << 30;
    Leir(4, 5) = 1u << 29;
    Term(4, 4) = 0x41424344u;
    // The partner starts with a different text, so the cases where the text stays also prove that
    // the first cell's text is copied over.
    Term(4, 5) = 0x5A5A5A5Au;
    File(1, SerialWorkLine(1000, 4, 4, c.code, c.shift));
    ApplyPageWorkFile(1);
    EXPECT_EQ((Leir(4, 4) >> 8) & 1023u, 1000u) << c.why;
    EXPECT_EQ((Leir(4, 5) >> 8) & 1023u, 1000u) << c.why << ": the partner";
    EXPECT_EQ(Term(4, 4), c.term) << c.why;
    EXPECT_EQ(Term(4, 5), c.term) << c.why << ": the partner takes the first cell's text or number";
  }
}

TEST_F(PageWorkFiles, AConnectLineSetsTheNumbersAndTheTargetAtTheCrossedCell) {
  Wire(12, 30) = 0x12345678u;
  Kieg(12, 30) = 1u << 29;
  // 4095 is the largest number the twelve bits hold.
  File(1, ConnectWorkLine(4095, 12, 30, 17, 0, 0, 0, 0));
  ApplyPageWorkFile(1);
  EXPECT_EQ((Leir(12, 30) >> 9) & 0xFFFu, 4095u) << "Row 12 and Column 30: grid column 12, row 30";
  EXPECT_EQ((Kieg(12, 30) >> 17) & 0xFFFu, 17u);
  EXPECT_EQ(Wire(12, 30), 0x12345678u) << "ToPage 0 keeps the old target";
  EXPECT_NE(Kieg(12, 30) & (1u << 29), 0u);
  // The cell with row and column exchanged must stay untouched.
  EXPECT_EQ(Leir(30, 12), 0u);

  // File() makes the page's file anew, so only this second line is applied. Field 130 is 128 + 2:
  // the 2 goes to Wire and the 128 to bit 31 of Kieg.
  File(1, ConnectWorkLine(3, 12, 30, 4, 130, 300, 70, 45));
  ApplyPageWorkFile(1);
  EXPECT_EQ(Wire(12, 30), (130u & 127u) | (300u << 7) | (70u << 16) | (45u << 24));
  EXPECT_EQ(Kieg(12, 30) & (1u << 29), 0u) << "no longer a field exit";
  EXPECT_NE(Kieg(12, 30) & (1u << 31), 0u) << "field bit 7";
}

TEST_F(PageWorkFiles, DamagedLinesAreDroppedAndTheNextLineApplies) {
  std::string bad = SerialWorkLine(5, 1, 1, 0, 0);
  // Six bytes replace six, so the line keeps its widths and only the key is wrong.
  bad.replace(bad.find("\xc1ramut"), 6, "Xramut");
  std::string unknownKind = SerialWorkLine(6, 2, 2, 0, 0);
  // The first "2" in the line is the kind number behind Kod, so this turns the line into kind 4.
  unknownKind.replace(unknownKind.find("2"), 1, "4");
  // Without its last blank the final number runs into the end of the file. This line has to stand
  // last, or the next line's text would end the number.
  const std::string cut = SerialWorkLine(9, 4, 4, 0, 0);
  File(1, bad + unknownKind + "garbage = = =" + SerialWorkLine(7, 3, 3, 0, 0) + cut.substr(0, cut.size() - 1));
  ApplyPageWorkFile(1);
  EXPECT_EQ(Leir(1, 1), 0u) << "third key not Áramut";
  EXPECT_EQ(Leir(2, 2), 0u) << "kind 4";
  EXPECT_EQ((Leir(3, 3) >> 8) & 1023u, 7u) << "the line after them";
  EXPECT_EQ(Leir(4, 4), 0u) << "a line cut at the end of the file is lost";
}

TEST_F(PageWorkFiles, ThePageNumbersHeaderTokenIsSkippedAndUnwrittenPagesAreNotOpened) {
  // Two digits make the header one byte longer than on pages 1 to 9, which leaves a remainder in
  // front of the first line.
  ASSERT_EQ(ResetPageWorkFiles(12), -1);
  ASSERT_TRUE(AppendPageWorkLines(12, SerialWorkLine(8, 5, 5, 0, 0)));
  ApplyPageWorkFile(12);
  EXPECT_EQ((Leir(5, 5) >> 8) & 1023u, 8u) << "\"2. Page\" skipped, the first line read";
  // Page 3 has an old file with a line, but nothing was appended since the reset.
  Put(3, Header(3) + SerialWorkLine(9, 6, 6, 0, 0));
  // Put() did not touch PageWrittenTable, so the entry of page 3 is still -1 and the line on disk
  // must not be read.
  ApplyPageWorkFile(3);
  EXPECT_EQ(Leir(6, 6), 0u);
  // Page 13 lies beyond the twelve pages of the reset and page 0 before the first; both must be
  // passed over.
  ApplyPageWorkFile(13);
  ApplyPageWorkFile(0);
  EXPECT_EQ(Leir(6, 6), 0u);
}

TEST_F(PageWorkFiles, CellsOffTheGridAreLeftOut) {
  // The grid is 80 by 50, so 80, -1 and 50 are each just one step outside it.
  File(1, CableWorkLine(1, 1, 1, 1, 80, 0) + SerialWorkLine(1, -1, 0, 0, 0) + ConnectWorkLine(1, 0, 50, 1, 1, 1, 1, 1) +
              SerialWorkLine(1, 79, 49, 0, 0));
  ApplyPageWorkFile(1);
  EXPECT_EQ((Leir(79, 49) >> 8) & 1023u, 1u) << "the last cell of the grid";
  // An unchecked index could land in some other cell, so all five planes are searched. The last
  // entry of each is left out because the valid line for 79/49 writes there.
  for (size_t plane = 0; plane < 5; ++plane)
    for (size_t i = 0; i + 1 < planes[plane].size(); ++i) ASSERT_EQ(planes[plane][i], 0u) << plane << "/" << i;
}

}  // namespace
}  // namespace analyratest
