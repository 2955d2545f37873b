// The plan registry's dBase table and text file: the drawing number, the 20-field record (the last
// of 32 change entries, a change text that fills its field, the kind label cut at its colon, the
// conversion), an empty registry, the pages of the text form (ten lines, 256 lines, form feeds,
// the field lines and the common plans' field), the columns of a plan line, and the files whole or
// not at all (every file call failed in turn, a writer killed in the middle), read back by the
// dBase reader.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <testsupport/dbf_reader.h>
#include <testsupport/kill_rounds.h>
#include <testsupport/module_fixture.h>

#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_lines.h"

namespace planregistry {
namespace {

constexpr char kDbf[] = "C:\\Projects\\Demo.All\\Registry.Dbf";
constexpr char kTxt[] = "C:\\Projects\\Demo.All\\Registry.Txt";

// Upper-cases ASCII letters (accented ones stay): a stand-in converter that shows which fields
// pass through it.
void UpperCase(char* text) {
  // The text is changed in place and keeps its length, so a converted field still has its width.
  // The bytes of accented letters lie outside 'a' to 'z' and pass unchanged, whether char is
  // signed or not.
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

// Splits at each CR LF. The registry puts CR LF before a line and not after it, so lines[n] is
// line n of the file counted from 1, and the last element is the last line itself, with no empty
// string behind it.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (;;) {
    const size_t next = file.find("\r\n", at);
    lines.push_back(file.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return lines;  // lines[0] is what comes before the first CR LF
}

// The context in line points at the fixture's own records. A test that edits stamp between two
// writes therefore gets the new values in the next record or line without building the context
// again.
class RegistryLinesTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Demo.All", nullptr);
    // Zeroing must come before the strcpy calls below, or it would wipe the texts. It also sets
    // change_count to 0, so a plan has no change entries until a test calls Changes.
    memset(&project, 0, sizeof project);
    memset(&field, 0, sizeof field);
    memset(&place, 0, sizeof place);
    memset(&stamp, 0, sizeof stamp);
    strcpy(project.name, "Al\xE1llom\xE1s");
    strcpy(project.second_name, "M\xE1sodik");
    strcpy(field.id, "ME001");
    strcpy(field.name, "Bet\xE1p");
    strcpy(field.second_name, "Kett\xF5");
    strcpy(place.designation, "NE");
    strcpy(place.name, "Szekr\xE9ny");
    strcpy(stamp.drawing_number, "T-100");
    strcpy(stamp.drawing_code, "K-7");
    strcpy(stamp.date, "2026.01.02");
    strcpy(stamp.plan_type, "Tipus");
    strcpy(stamp.plan_kind, "Fajta");
    strcpy(stamp.plan_name, "Nev");
    line.project = &project;
    line.field = &field;
    line.fieldNumber = 1;
    line.place = &place;
    line.stamp = &stamp;
    line.kindLabel = 1;
    strcpy(line.scale, "1:10");
    strcpy(line.sheetSize, "A3");
    line.pageCount = 4;
  }
  void Changes(int count) {
    // The count is stored as given, even beyond the 32 entries of the array, while the loop fills
    // no more than 32. Changes(40) thus makes a stamp whose count points past its last entry.
    stamp.change_count = static_cast<int16_t>(count);
    for (int i = 0; i < count && i < 32; ++i) {
      // The marks start again after 'z': entry 32 has i = 31, and 31 % 26 = 5 gives 'f'. The dates
      // are plain text and run on to "2026.02.32", which a reader must return unchanged.
      snprintf(stamp.changes[i].mark, sizeof stamp.changes[i].mark, "%c", 'a' + i % 26);
      snprintf(stamp.changes[i].date, sizeof stamp.changes[i].date, "2026.02.%02i", i + 1);
      snprintf(stamp.changes[i].content, sizeof stamp.changes[i].content, "change %i", i + 1);
    }
  }
  RegistryTextOptions Options(int lines) const {
    RegistryTextOptions o;
    o.linesPerPage = lines;
    o.texts = LoadRegistryTexts();
    o.company = "Brinvexo Kft.";
    o.town = "1111 Budapest";
    o.street = "Fo utca 1.";
    return o;
  }
  // Takes the path below the fixture's root with forward slashes, so
  // "Projects/Demo.All/Registry.Txt" reads back what was written through kTxt.
  std::string Read(const char* relative) const { return root->ReadFile(relative); }

  ProjectHeaderRecord project;
  FieldHeaderRecord field;
  MountingPlaceRecord place;
  PlanStampData stamp;
  RegistryLineContext line;
};

// The number is the drawing number, a slash and the mark of the entry at change_count - 1, and the
// change text comes from that same entry. With no entries, or with a count of 40 that no entry
// matches, the plain number and an empty change text are expected.
TEST_F(RegistryLinesTest, TheDrawingNumberTakesTheLastChangeEntry) {
  struct Case {
    int changes;
    const char* number;
    const char* change;
  };
  const Case kCases[] = {{0, "T-100", ""}, {1, "T-100/a", "change 1"}, {32, "T-100/f", "change 32"}, {40, "T-100", ""}};
  for (const Case& c : kCases) {
    Changes(c.changes);
    char number[64], change[80];
    MakeDrawingNumber(stamp, number, sizeof number, change, sizeof change);
    EXPECT_STREQ(number, c.number) << c.changes << " entries";
    EXPECT_STREQ(change, c.change) << c.changes << " entries";
  }
}

// The 674 bytes are a head of 32 + 20 * 32 + 1 = 673 for twenty fields, and the end byte. A record
// is 646 bytes: the field widths add up to 645 and the deletion flag takes one more.
TEST_F(RegistryLinesTest, AnEmptyRegistryIsTheHeadAndTheEndByte) {
  RegistryDbaseFile file(kDbf, nullptr, LoadRegistryTexts());
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Finish());
  const std::string bytes = Read("Projects/Demo.All/Registry.Dbf");
  EXPECT_EQ(bytes.size(), 674u);
  std::string output;
  const int rc = testsupport::CheckTableWithReader(
      root->Host("Projects/Demo.All/Registry.Dbf"), "cp1250",
      R"({"head": 673, "record": 646, "count": 0, "fields": [["LETESIT1", 37], ["LETESIT2", 37], ["MEZO", 17],)"
      R"( ["MEZONEV1", 37], ["MEZONEV2", 37], ["SZERHELY", 17], ["SZERMAGY", 33], ["RAJZSZAM", 29], ["RAJZKOD", 25],)"
      R"( ["RAJZDATUM", 16], ["VALTOZAS", 73], ["VALTDATUM", 16], ["LAPSZAM", 9], ["RAJZFAJTA", 18],)"
      R"( ["TervTipus", 73], ["TervFajta", 73], ["TERVNEV", 73], ["MERETARANY", 9], ["LAPMERET", 14],)"
      R"( ["LEZARO", 2]]})",
      &output);
  // The size check above has already run by now, so a machine without the reader still tests the
  // length of the file and skips just the field list.
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << output;
}

// Writes two records from the same context with different second arguments. The one written with 2
// carries the mounting place, and the one written with 1 leaves SZERHELY and SZERMAGY empty
// although line.place is still set.
TEST_F(RegistryLinesTest, ARecordHoldsThePlanItsPlaceAndItsLastChange) {
  RegistryDbaseFile file(kDbf, UpperCase, LoadRegistryTexts());
  ASSERT_TRUE(file.Create());
  Changes(32);
  ASSERT_TRUE(file.WriteDbaseRecord(line, 2));
  // A change text of 73 characters fills VALTOZAS whole and leaves VALTDATUM as it is.
  Changes(3);
  // Entry 3 is the last one, so its content goes into the record. The memset writes exactly 73
  // characters and no end mark; a copy that went one byte further would reach into VALTDATUM.
  memset(stamp.changes[2].content, 'x', 73);
  line.scale[0] = 0;
  ASSERT_TRUE(file.WriteDbaseRecord(line, 1));
  // Taken before Finish, while the table still holds the bytes of the record written last. The
  // copy is needed because the checks come after the file is closed.
  const std::string second = file.table().record();
  ASSERT_TRUE(file.Finish());

  // The sum is the offset of VALTOZAS: the deletion flag and the ten fields before it give 286.
  // The capital X shows that the change text went through the converter too.
  EXPECT_EQ(second.substr(1 + 37 + 37 + 17 + 37 + 37 + 17 + 33 + 29 + 25 + 16, 73), std::string(73, 'X'));
  // VALTDATUM starts at 286 + 73 = 359. Its ten characters are padded with six blanks to the field
  // width of 16, with nothing of the long change text in it.
  EXPECT_EQ(second.substr(1 + 37 + 37 + 17 + 37 + 37 + 17 + 33 + 29 + 25 + 16 + 73, 16), "2026.02.03      ");
  const std::string bytes = Read("Projects/Demo.All/Registry.Dbf");
  // Head, two records and end byte: 673 + 1292 + 1 = 1966 bytes.
  ASSERT_EQ(bytes.size(), 673u + 2 * 646u + 1);
  std::string output;
  const int rc = testsupport::CheckTableWithReader(
      root->Host("Projects/Demo.All/Registry.Dbf"), "cp1250",
      R"({"count": 2, "records": [{"LETESIT1": "AL\u00e1LLOM\u00e1S", "MEZO": "ME001", "SZERHELY": "NE",)"
      R"( "SZERMAGY": "SZEKR\u00e9NY", "RAJZSZAM": "T-100/F", "RAJZKOD": "K-7", "VALTOZAS": "CHANGE 32",)"
      R"( "VALTDATUM": "2026.02.32", "LAPSZAM": "4", "RAJZFAJTA": "\u00c1RAMUTAS RAJZ", "TervTipus": "TIPUS",)"
      R"( "TervFajta": "FAJTA", "TERVNEV": "NEV", "MERETARANY": "1:10", "LAPMERET": "A3", "LEZARO": ""},)"
      R"( {"SZERHELY": "", "SZERMAGY": "", "RAJZSZAM": "T-100/C", "MERETARANY": ""}]})",
      &output);
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << output;
}

// A page of ten lines has three header lines and four footer lines, which leaves room for three
// lines between them. Such a small page makes a break fall inside nearly every block, so the rule
// for field lines is tested at once.
TEST_F(RegistryLinesTest, TenLinesAPageGiveEveryFieldLineANewPage) {
  RegistryTextFile file(kTxt, Options(10));
  ASSERT_TRUE(file.Begin());
  for (int f = 1; f <= 2; ++f) {
    line.fieldNumber = f;
    ASSERT_TRUE(file.WriteTextFieldHeader(line));
    for (int p = 0; p < 4; ++p) ASSERT_TRUE(file.WritePlanLine(line, 1));
  }
  ASSERT_TRUE(file.Finish());
  const std::string text = Read("Projects/Demo.All/Registry.Txt");
  ASSERT_EQ(text.substr(0, 2), "\r\n") << "every line starts with CR LF";
  const std::vector<std::string> lines = Lines(text);
  // Drops the empty string before the first CR LF, so that body[page * 10] is the first line of a
  // page.
  const std::vector<std::string> body(lines.begin() + 1, lines.end());
  ASSERT_EQ(body.size() % 10, 0u) << "whole pages of ten lines";
  const std::string underline = "    " + std::string(123, '_');
  int fieldLines = 0;
  for (size_t page = 0; page * 10 < body.size(); ++page) {
    const std::string* p = &body[page * 10];
    EXPECT_EQ(p[0], "") << "page " << page + 1;
    EXPECT_NE(p[1].find("Tervjegyz"), std::string::npos);
    EXPECT_EQ(p[2], underline);
    EXPECT_EQ(p[6], underline) << "the footer takes the last four lines";
    // The page number is centred on column 61: "-1.-" has four characters, so it starts at 61 - 2,
    // after the four blanks of the line. A two-digit number has five characters, and 5 / 2 gives
    // the same start.
    EXPECT_EQ(p[8].find("-" + std::to_string(page + 1) + ".-"), 4u + 61 - 2) << p[8];
    EXPECT_EQ(p[9].substr(4, 22), "Brinvexo STROVAN V10.1");
    for (int l = 3; l < 6; ++l)
      if (p[l].find("(") != std::string::npos && p[l].find("mez") != std::string::npos) {
        // Looks for the small "mez" of the closing "( 1. mező..)" together with the bracket. The
        // label at the start of the line has a capital M and would not match.
        ++fieldLines;
        EXPECT_EQ(l, 3) << "a field line starts its page";
      }
  }
  EXPECT_EQ(fieldLines, 2);
  // The company lines centred on column 113 (after the four blanks of every line).
  EXPECT_EQ(body[7].find("Brinvexo Kft."), 4u + 113 - 13 / 2);
  EXPECT_EQ(body[8].find("1111 Budapest"), 4u + 113 - 13 / 2);
}

// The first page holds 3 + 249 + 4 = 256 lines, so 51 of the 300 plan lines go to the second.
// Unlike the pages of ten lines, the last page is not filled up with empty lines before its
// footer.
TEST_F(RegistryLinesTest, TwoHundredFiftySixLinesAPageBreakAfter252WithoutPadding) {
  RegistryTextFile file(kTxt, Options(256));
  ASSERT_TRUE(file.Begin());
  for (int p = 0; p < 300; ++p) ASSERT_TRUE(file.WritePlanLine(line, 1));
  ASSERT_TRUE(file.Finish());
  const std::vector<std::string> lines = Lines(Read("Projects/Demo.All/Registry.Txt"));
  const std::string underline = "    " + std::string(123, '_');
  // Page 1: header 3, 249 plan lines (line 252 is the last), the footer 4; page 2 starts at 257.
  EXPECT_EQ(lines[3], underline);
  EXPECT_NE(lines[252].find("T-100"), std::string::npos);
  EXPECT_EQ(lines[253], underline);
  EXPECT_EQ(lines[257], "") << "the second header";
  EXPECT_NE(lines[258].find("Tervjegyz"), std::string::npos);
  // The short last page: 51 plan lines and the footer right after them, no empty lines between.
  EXPECT_EQ(lines.size(), 1u + 256 + 3 + 51 + 4);
  EXPECT_EQ(lines[lines.size() - 4], underline);
}

TEST_F(RegistryLinesTest, AFormFeedComesBeforeEveryPageButTheFirst) {
  for (bool formFeed : {false, true}) {
    RegistryTextOptions options = Options(10);
    options.formFeed = formFeed;
    RegistryTextFile file(kTxt, options);
    ASSERT_TRUE(file.Begin());
    // With three lines to a page, eight plan lines give pages of 3, 3 and 2. Three pages have two
    // breaks between them, hence two form feeds, or none with the option off.
    for (int p = 0; p < 8; ++p) ASSERT_TRUE(file.WritePlanLine(line, 1));
    ASSERT_TRUE(file.Finish());
    EXPECT_EQ(file.pageNumber(), 3);
    const std::string text = Read("Projects/Demo.All/Registry.Txt");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), formFeed ? 2 : 0);
    EXPECT_NE(text[0], '\f');
    // The first CR LF after the form feed belongs to the empty first header line and the second to
    // the title line, so the feed stands in front of the whole header.
    if (formFeed) { EXPECT_NE(text.find("\f\r\n\r\n"), std::string::npos) << "the form feed before a header's first line"; }
  }
}

TEST_F(RegistryLinesTest, FieldAndPlanLinesHaveTheirColumns) {
  RegistryTextFile file(kTxt, Options(60));
  ASSERT_TRUE(file.Begin());
  line.fieldSign = '=';
  ASSERT_TRUE(file.WriteTextFieldHeader(line));
  // Field number 255 is the field of the common plans: the bracket then names those plans instead
  // of a number.
  line.fieldNumber = 255;
  line.fieldSign = ' ';
  ASSERT_TRUE(file.WriteTextFieldHeader(line));
  Changes(2);
  ASSERT_TRUE(file.WritePlanLine(line, 1));
  // The page line gives its own number and the page count, "2/4", where the plan line has "4
  // lap..". Scale and sheet size stay in columns 100 and 110, so both kinds of line stand in the
  // same table.
  ASSERT_TRUE(file.WritePageLine(line, 2));
  ASSERT_TRUE(file.WriteRegistryKindHeader(1));
  ASSERT_TRUE(file.Finish());
  const std::vector<std::string> lines = Lines(Read("Projects/Demo.All/Registry.Txt"));
  EXPECT_EQ(lines[4], "    L\xE9tes\xEDtm\xE9ny neve:...Al\xE1llom\xE1s");
  // The labels with their colon and dots are 20 characters wide, so 20 blanks put the second name
  // exactly under the first.
  EXPECT_EQ(lines[5], "    " + std::string(20, ' ') + "M\xE1sodik");
  EXPECT_EQ(lines[6], "    Mez\xF5 neve       :...=ME001  ( 1. mez\xF5..)");
  EXPECT_EQ(lines[7], "    " + std::string(20, ' ') + "Bet\xE1p");
  EXPECT_EQ(lines[10], "    Mez\xF5 neve       :...ME001  (l\xE9tes\xEDtm\xE9ny k\xF6z\xF6s tervek...)");
  const std::string plan = lines[14].substr(4);
  EXPECT_EQ(plan.find("T-100/b"), 18u);
  EXPECT_EQ(plan.find("K-7"), 47u);
  EXPECT_EQ(plan.find("2026.01.02"), 73u);
  EXPECT_EQ(plan.substr(90, 10), "   4 lap..");
  EXPECT_EQ(plan.substr(100, 4), "1:10");
  EXPECT_EQ(plan.substr(110), "A3");
  EXPECT_EQ(lines[15].substr(4 + 90), "   2/4    1:10      A3");
  // The kind header keeps the colon of the label, which the dBase record cuts off.
  EXPECT_EQ(lines[16], "    \xC1ramutas rajz:   ");
}

TEST_F(RegistryLinesTest, EveryFailedFileCallLeavesTheOlderFileOrTheNewOne) {
  // The lambda stands for one whole run: it stops at the first failed call and discards the file,
  // so a failed run has its chance to remove the temporary file that the test looks for.
  auto write = [this](int plans) {
    RegistryTextFile file(kTxt, Options(60));
    bool ok = file.Begin() && file.WriteTextFieldHeader(line);
    for (int p = 0; p < plans && ok; ++p) ok = file.WritePlanLine(line, 1);
    if (!ok) {
      file.Discard();
      return false;
    }
    return file.Finish();
  };
  ASSERT_TRUE(write(1));
  const std::string older = Read("Projects/Demo.All/Registry.Txt");
  // The counters are cleared so that they cover the 400-plan run alone. The counts then serve as
  // the limits of the loop, which fails each write, flush and move of such a run once.
  standin::ResetFileFaults();
  ASSERT_TRUE(write(400));
  const std::string newer = Read("Projects/Demo.All/Registry.Txt");
  const standin::FileCall kCalls[] = {standin::FileCall::Write, standin::FileCall::Flush, standin::FileCall::Move};
  unsigned counts[3];
  for (int k = 0; k < 3; ++k) counts[k] = standin::FileCallCount(kCalls[k]);
  ASSERT_GE(counts[0], 3u) << "the file goes out in several writes";
  for (int k = 0; k < 3; ++k)
    for (unsigned n = 1; n <= counts[k]; ++n) {
      // Puts the small file back for each round, as the counting run has replaced it. The reset
      // after it keeps the calls of this write out of the count, so n refers to the run under
      // test.
      ASSERT_TRUE(write(1));
      standin::ResetFileFaults();
      standin::FailNthFileCall(kCalls[k], n);
      EXPECT_FALSE(write(400)) << k << " #" << n;
      standin::ResetFileFaults();
      EXPECT_EQ(Read("Projects/Demo.All/Registry.Txt"), older) << k << " #" << n;
      EXPECT_FALSE(root->Exists("Projects/Demo.All/Registry.Txt.~tmp"));
    }
  // After all the failures an undisturbed run must give the same bytes as before, which shows that
  // nothing of a failed run lingers.
  ASSERT_TRUE(write(400));
  EXPECT_EQ(Read("Projects/Demo.All/Registry.Txt"), newer);
}

// The small and the large registry differ in every comparison, so a file that is cut short or
// mixed equals neither. Both are first written undisturbed to have their exact bytes.
TEST_F(RegistryLinesTest, AKilledWriterLeavesTheOlderFileOrTheNewOne) {
  auto write = [this](int plans) {
    RegistryTextFile file(kTxt, Options(60));
    bool ok = file.Begin();
    for (int p = 0; p < plans && ok; ++p) ok = file.WritePlanLine(line, 1);
    return ok && file.Finish();
  };
  ASSERT_TRUE(write(2));
  const std::string small = Read("Projects/Demo.All/Registry.Txt");
  ASSERT_TRUE(write(3000));
  const std::string large = Read("Projects/Demo.All/Registry.Txt");
  for (int round = 0; round < 3; ++round) {
    // Odd rounds write the large file and even ones the small, so each replaces the other. The
    // last argument is 0, 1500 and 3000 in turn, to move the kill to different points of the
    // writing.
    const int done =
        testsupport::KillWhileWriting([&write](int r) { return write(r % 2 ? 3000 : 2); }, 2, static_cast<useconds_t>(1500 * round));
    ASSERT_GE(done, 1);
    const std::string now = Read("Projects/Demo.All/Registry.Txt");
    EXPECT_TRUE(now == small || now == large) << "a registry of " << now.size() << " bytes";
  }
}

TEST_F(RegistryLinesTest, ThePlanLineGoesToTheOutputOfTheRun) {
  RegistryDbaseFile dbase(kDbf, nullptr, LoadRegistryTexts());
  RegistryTextFile text(kTxt, Options(60));
  ASSERT_TRUE(dbase.Create());
  ASSERT_TRUE(text.Begin());
  // Begin may already have counted header lines, so the checks below compare with this value and
  // not with zero.
  const int linesBefore = text.lineNumber();
  // The first argument picks the target: 2 is the dBase table, 1 the text file, and 3 neither of
  // them. A call that has nothing to write for its target still returns true, so a caller need not
  // treat it as an error.
  RegistryOutput toDbase(2, &text, &dbase);
  ASSERT_TRUE(toDbase.WriteRegistryPlanLine(line, 1));
  ASSERT_TRUE(toDbase.WriteRegistryPageLine(line, 2));
  EXPECT_EQ(dbase.table().records(), 1u) << "page lines are not dBase records";
  EXPECT_EQ(text.lineNumber(), linesBefore);
  RegistryOutput toText(1, &text, &dbase);
  ASSERT_TRUE(toText.WriteRegistryPlanLine(line, 1));
  ASSERT_TRUE(toText.WriteRegistryPageLine(line, 2));
  EXPECT_EQ(text.lineNumber(), linesBefore + 2);
  RegistryOutput toHtml(3, &text, &dbase);
  ASSERT_TRUE(toHtml.WriteRegistryPlanLine(line, 1));
  EXPECT_EQ(dbase.table().records(), 1u);
  dbase.Discard();
  text.Discard();
}

}  // namespace
}  // namespace planregistry
