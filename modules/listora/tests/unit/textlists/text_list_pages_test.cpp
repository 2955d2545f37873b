// The page machinery of the text lists, driven through the material line writer by a small walker
// of the test's own: the line widths of every list kind, the page heads, the paging with the foot
// at the same place on every page, the form feed, one head and one foot without paging, an empty
// list, the foot's date in local time and its order, and a failed write that leaves the earlier
// list whole with the failure in the run's error report.
#include <iconv.h>

#include <standin/clock.h>
#include <standin/fault.h>
#include <testsupport/kill_rounds.h>

#include "common/report/error_report.h"
#include "listora_fixture.h"
#include "textlists/list_texts.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listoratest {
namespace {

// Feeds rows of group, material and name to the material line writer and checks the file as lines
// of characters. The bytes are decoded into code points first, because an accented letter takes
// two bytes in UTF-8 and would shift the columns behind it. The walker marks a level as new by
// comparing a row with the one before it; the heads, the feet and the repeated levels of a new
// page come from the code under test. The clock, the page length and the file faults are shared
// state, set before a list is written and put back after the test where they would disturb others.
struct MaterialRow {
  const char* group;
  const char* material;
  int materialNumber;
  const char* name;  // null: a material without names
  int nameNumber;
  const char* code;
};

// Windows-1250 to UTF-8 as the tests read the lists; fails the test on a byte it cannot decode.
std::string Decoded(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // Four bytes for each input byte are more than a Windows-1250 character needs in UTF-8, and the
  // extra 4 keep the buffer from being empty for an empty list.
  std::string out(bytes.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size(), outLeft = out.size();
  char* at = &out[0];
  EXPECT_NE(iconv(cd, &in, &inLeft, &at, &outLeft), static_cast<size_t>(-1)) << "not Windows-1250";
  iconv_close(cd);
  // iconv counts outLeft down as it writes, so the difference is the length of the text.
  out.resize(out.size() - outLeft);
  return out;
}

// The lines of a decoded list, each as characters.
std::vector<std::u32string> Lines(const std::string& bytes) {
  const std::string text = Decoded(bytes);
  // Starts with one line, so n line breaks give n + 1 lines and an empty text gives one empty
  // line.
  std::vector<std::u32string> lines(1);
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp;
    // The lead byte tells the length and each further byte adds six bits: C3 A9 gives 3, then 3 *
    // 64 + 41 = 233, the letter é.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(n);
    // Only CR and LF together end a line. A lone one, or a form feed, stays in the line as a
    // character.
    if (cp == '\r' && i < text.size() && text[i] == '\n') {
      ++i;
      lines.emplace_back();
    } else {
      lines.back() += cp;
    }
  }
  return lines;
}

// Decodes a literal the same way as the lists, so that both sides compare by character.
std::u32string U(const char* utf8) {
  std::u32string out;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p;) {
    int n = *p < 0x80 ? 1 : *p < 0xE0 ? 2 : *p < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? *p : n == 2 ? (*p & 0x1F) : n == 3 ? (*p & 0x0F) : (*p & 0x07);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (p[k] & 0x3F);
    p += n;
    out += cp;
  }
  return out;
}

bool StartsAt(const std::u32string& line, size_t column, const char* utf8) {
  const std::u32string text = U(utf8);
  // The length is checked first, as compare throws for a column past the end of the line.
  return line.size() >= column + text.size() && line.compare(column, text.size(), text) == 0;
}

class TextListPages : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    listora::ForgetListTexts();
    listora::ResetListState();
    listora::Store() = listora::ListStore();
    listora::TextList().company[0][0] = 0;
    // The head names the database as this folder followed by "Anyagok.Msf".
    strcpy(listora::Store().listFolder, "C:\\ZarvoWin32\\Data\\");
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    // The third field is the day of the week, so this is 14 March 2024, 9:30.
    SYSTEMTIME day = {2024, 3, 0, 14, 9, 30, 0, 0};
    ZarvoClockSet(&day);
  }
  void TearDown() override {
    // Undone here and not at the end of a test, because a failed ASSERT leaves the test body at
    // once.
    standin::ResetFileFaults();
    ZarvoClockSetLocalOffset(0);
    ZarvoClockRun();
    ListoraFixture::TearDown();
  }

  // The material list of the rows written to the path through the line writer; its result.
  bool WriteMaterials(const std::vector<MaterialRow>& rows, const std::string& path = kPath) {
    if (!listora::OpenTextListFile(path)) return false;
    BeginMaterialTextList();
    listora::ListLineInput& in = listora::LineInput();
    std::string group, material;
    for (const MaterialRow& r : rows) {
      in = listora::ListLineInput();
      // The names start empty, so the first row is new on both levels.
      in.isNew[1] = group != r.group;
      // A new group makes its material new even if the name is the same: after A/M, the row B/M
      // shows M again.
      in.isNew[2] = in.isNew[1] || material != r.material;
      group = r.group;
      material = r.material;
      strcpy(in.names[1], r.group);
      strcpy(in.names[2], r.material);
      in.numbers[1] = 1;
      in.numbers[2] = r.materialNumber;
      // A row without a name leaves level 3 and the code empty and is written with -1 in place of
      // 0.
      if (r.name) {
        strcpy(in.names[3], r.name);
        in.numbers[3] = r.nameNumber;
        strcpy(in.articleCode, r.code);
      }
      WriteMaterialListLine(r.name ? 0 : -1);
    }
    // The last page's foot has to be written while the file is still open; the result of closing
    // then tells whether the list was kept.
    WriteListPageFoot();
    return listora::CloseTextListFile();
  }
  std::vector<MaterialRow> Rows(int n) {
    std::vector<MaterialRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({"Group", "Material", 1, "Name", i + 1, "A-1"});
    return rows;
  }
  static constexpr const char* kPath = "C:\\ZarvoWin32\\Data\\List\\EgyebElem.Txt";
};

TEST_F(TextListPages, LineWidthsOfEveryListKind) {
  const int widths[] = {433, 234, 274, 220, 291, 250, 290};
  // Kinds count from 1, so kind 4, the material list, is widths[3] = 220, the width that the page
  // tests below use.
  for (int kind = 1; kind <= 7; ++kind) EXPECT_EQ(listora::ListLineWidth(kind), widths[kind - 1]) << kind;
}

TEST_F(TextListPages, PagesOfTheSameLengthWithTheFootInItsPlace) {
  listora::State().materialLines = 20;
  listora::State().materialFormFeed = 0;
  ASSERT_TRUE(WriteMaterials(Rows(12)));
  const std::string bytes = FileBytes(kPath);
  ASSERT_EQ(bytes.compare(0, 2, "\r\n"), 0) << "the list begins with a line break";
  EXPECT_EQ(bytes.find('\f'), std::string::npos) << "no form feed without the switch";
  const std::vector<std::u32string> lines = Lines(bytes);
  // A page: 17 lines (page length - 3), the rule, date, page and version lines of its foot.
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_EQ(lines[0], U(""));
  // The title is centred by its 16 characters: 110 - 8 = 102 blanks. Counted in UTF-8 bytes it
  // would be 17 long.
  EXPECT_EQ(lines[1], std::u32string(220 / 2 - 16 / 2, ' ') + U("Egyébanyag lista"));
  EXPECT_EQ(lines[3], U("Adatbázis: C:\\ZarvoWin32\\Data\\Anyagok.Msf"));
  EXPECT_EQ(lines[4], std::u32string(220, '_'));
  for (size_t foot : {17u, 38u}) {
    SCOPED_TRACE(foot);
    EXPECT_EQ(lines[foot], std::u32string(220, '_'));
    EXPECT_TRUE(StartsAt(lines[foot + 1], 0, "Készült:........ 2024. március... 14."));
    EXPECT_TRUE(StartsAt(lines[foot + 3], 0, "Brinvexo STROVAN V10.1"));
  }
  EXPECT_TRUE(StartsAt(lines[19], 110 - 2, "-1.-"));
  EXPECT_TRUE(StartsAt(lines[40], 110 - 2, "-2.-"));
  // Page 1 holds 8 lines after its head of 9, page 2 the other 4 and empty lines up to its foot.
  EXPECT_TRUE(StartsAt(lines[16], 83, "Name"));
  EXPECT_TRUE(StartsAt(lines[33], 83, "Name"));
  EXPECT_EQ(lines[34], U(""));
  EXPECT_EQ(lines[37], U(""));
  // The first line of every page repeats all levels.
  EXPECT_TRUE(StartsAt(lines[9], 1, "Group"));
  EXPECT_EQ(lines[10][1], U' ');
  // Row 9 has neither level marked as new by the walker, so it is the line writer that repeats
  // them after a new head.
  EXPECT_TRUE(StartsAt(lines[30], 1, "Group"));
  EXPECT_TRUE(StartsAt(lines[30], 42, "Material"));
}

TEST_F(TextListPages, FormFeedBeforeEveryHeadButTheFirst) {
  listora::State().materialLines = 20;
  listora::State().materialFormFeed = 1;
  ASSERT_TRUE(WriteMaterials(Rows(12)));
  const std::string bytes = FileBytes(kPath);
  // Two pages have one form feed between them; it stands before the line break, so the line count
  // does not change.
  ASSERT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 1);
  const std::vector<std::u32string> lines = Lines(bytes);
  EXPECT_EQ(lines[20].back(), U'\f') << "the form feed ends the foot of page 1";
  EXPECT_EQ(lines[21], U(""));
}

TEST_F(TextListPages, PageLength256GivesOneHeadAndOneFoot) {
  // The value 256 turns paging off, it is not a longer page: all 300 rows follow a single head.
  listora::State().materialLines = 256;
  ASSERT_TRUE(WriteMaterials(Rows(300)));
  const std::vector<std::u32string> lines = Lines(FileBytes(kPath));
  ASSERT_EQ(lines.size(), 9u + 300u + 4u);
  EXPECT_EQ(lines[309], std::u32string(220, '_')) << "the foot follows the last line, no filler";
  EXPECT_TRUE(StartsAt(lines[311], 108, "-1.-"));
}

TEST_F(TextListPages, AnEmptyDatabaseGivesAnEmptyFile) {
  // The begin and the foot calls both run here, yet without a data line neither leaves any text in
  // the file.
  ASSERT_TRUE(WriteMaterials({}));
  EXPECT_TRUE(Exists(kPath));
  EXPECT_EQ(FileBytes(kPath).size(), 0u);
}

TEST_F(TextListPages, TheFootsDateIsLocalAndItsOrderFollowsTheLanguageFlag) {
  SYSTEMTIME lateUtc = {2024, 3, 0, 14, 23, 30, 0, 0};
  ZarvoClockSet(&lateUtc);
  // 23:30 UTC plus 60 minutes is 0:30 on the 15th.
  ZarvoClockSetLocalOffset(60);
  ASSERT_TRUE(WriteMaterials(Rows(1)));
  std::vector<std::u32string> lines = Lines(FileBytes(kPath));
  EXPECT_TRUE(StartsAt(lines[lines.size() - 3], 0, "Készült:........ 2024. március... 15."))
      << "the next day in local time";
  // With this bit set the date runs day, month, year; it is cleared again at the end, as it sits
  // in the host's flags.
  host->system_flags |= 0x100000;
  ASSERT_TRUE(WriteMaterials(Rows(1)));
  lines = Lines(FileBytes(kPath));
  EXPECT_TRUE(StartsAt(lines[lines.size() - 3], 0, "Készült:........ 15. március... 2024."));
  host->system_flags &= ~0x100000;
}

TEST_F(TextListPages, MaterialLineColumns) {
  ASSERT_TRUE(WriteMaterials({{"Group", "Material", 7, "Name", 9, "A-1"}, {"Group", "Material", 7, nullptr, 0, ""}}));
  const std::vector<std::u32string> lines = Lines(FileBytes(kPath));
  const std::u32string& line = lines[9];
  EXPECT_TRUE(StartsAt(line, 1, "Group"));
  EXPECT_TRUE(StartsAt(line, 42, "Material"));
  EXPECT_TRUE(StartsAt(line, 83, "Name"));
  EXPECT_TRUE(StartsAt(line, 124, "A-1"));
  EXPECT_TRUE(StartsAt(line, 139, "?"));
  EXPECT_TRUE(StartsAt(line, 159, "?")) << "times that cannot be read";
  EXPECT_TRUE(StartsAt(line, 219, " [    7]"));
  // Both brackets are 8 characters wide: 219 + 8 = 227, and the line ends at 235.
  EXPECT_EQ(line.size(), 227u + 8u);
  EXPECT_TRUE(StartsAt(line, 227, "-[    9]"));
  // The second row repeats group and material and has no name, so nothing is left to print but its
  // line break.
  EXPECT_EQ(lines[10], U("")) << "a material without names and levels already shown";
}

TEST_F(TextListPages, AnElementNeverChangedShowsADashForItsModification) {
  const int unit = GetFirstFreeUnit();
  const short levels[] = {1, 1, 1, 1, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(unit, "C:\\ZarvoWin32\\Data\\Anyagok.Msf", levels), 0);
  ASSERT_GE(DataBaseNameWrite(unit, 2, 1, "Material"), 0);
  char created[64], modified[64];
  listora::ElementDatePair(unit, 2, 1, " (%s)", created, modified, sizeof created);
  // The element was written once and never changed. The dash and the "?" of an element that does
  // not exist come without the brackets of the format.
  EXPECT_STREQ(modified, "         -");
  listora::ElementDatePair(unit, 2, 5, " (%s)", created, modified, sizeof created);
  EXPECT_STREQ(created, "?");
  EXPECT_STREQ(modified, "?");
  DataBaseUnitClose(unit);
}

TEST_F(TextListPages, AFailedWriteLeavesTheEarlierListWholeAndIsReported) {
  listora::State().materialLines = 20;
  ASSERT_TRUE(WriteMaterials(Rows(3)));
  const std::string earlier = FileBytes(kPath);
  const unsigned before = standin::FileCallCount(standin::FileCall::Write);
  ASSERT_TRUE(WriteMaterials(Rows(12)));
  const std::string later = FileBytes(kPath);
  // Counts the writes of one good run, so that the loop can let each of them fail in turn.
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write) - before;
  ASSERT_GT(writes, 10u);
  const std::string report = kListReport;
  for (unsigned n = 1; n <= writes; ++n) {
    SCOPED_TRACE(n);
    // Puts the short list back, as a round that kept the long one has replaced it.
    ASSERT_TRUE(WriteMaterials(Rows(3)));
    OpenListReport();
    standin::ResetFileFaults();
    // Set only after the short list is written and the report is open, so n counts from the start
    // of the long list.
    standin::FailNthFileCall(standin::FileCall::Write, n);
    const bool kept = WriteMaterials(Rows(12));
    // Lifted before the report is closed, so that closing it cannot meet the fault.
    standin::ResetFileFaults();
    CloseErrorReport();
    const std::string reported = FileBytes(report);
    if (kept) {
      // The failed write was one of the report's own.
      EXPECT_EQ(FileBytes(kPath), later);
    } else {
      EXPECT_EQ(FileBytes(kPath), earlier) << "the earlier list stays whole";
      EXPECT_NE(reported.find("        --- > " + std::string(kPath)), std::string::npos) << reported;
    }
    // Holds in both cases: no temporary file stays beside the list.
    EXPECT_FALSE(Exists(std::string(kPath) + ".~tmp"));
  }
}

TEST_F(TextListPages, AKilledWriteLeavesTheOldListOrTheNewOne) {
  listora::State().materialLines = 20;
  ASSERT_TRUE(WriteMaterials(Rows(3)));
  const std::string small = FileBytes(kPath);
  ASSERT_TRUE(WriteMaterials(Rows(2000)));
  const std::string large = FileBytes(kPath);
  for (int round = 0; round < 3; ++round) {
    // Odd calls write 2000 rows and even ones 3, the same two lists as saved above, so a file
    // equal to neither would be cut short or mixed.
    const int done = testsupport::KillWhileWriting(
        [this](int r) { return WriteMaterials(Rows(r % 2 ? 2000 : 3)); }, 2, static_cast<useconds_t>(2000 * round));
    ASSERT_GE(done, 1);
    const std::string now = FileBytes(kPath);
    EXPECT_TRUE(now == small || now == large) << "a list of " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace listoratest
