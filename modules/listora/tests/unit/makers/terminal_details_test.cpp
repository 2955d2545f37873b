// The manufacturer sections of the terminal list: a type's clamping, floor and function marks, its
// linked items on lines of their own, the times of an element; the accessory catalogue of a maker's
// database with its groups, types and articles, an article's codes each on a line (no more than an
// entry holds, the article named in the report), and its cost items in the cost list.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "common/report/error_report.h"
#include "costlists/cost_lists.h"
#include "maker_section_fixture.h"
#include "libs/listmakers/data_list_makers.h"
#include "makers/function_lists.h"
#include "makers/maker_lines.h"
#include "makers/maker_sections.h"
#include "makers/terminal_details.h"
#include "records/ond.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listoratest {
namespace {

constexpr int kMakerAccessoryUnit = 22;
// MakeAccessoryStore deletes this file and builds it anew, so a test does not see the records of
// an earlier one.
constexpr const char* kMakerAccessoryStore = "C:\\ZarvoWin32\\Gyarto\\Tartozek.Msf";
constexpr const char* kMakerDetailsPath = "C:\\ZarvoWin32\\Data\\List\\Gyarto.Txt";

TEST(MakerLines, ATextGoesToItsColumnWithBlanksBeforeIt) {
  char line[12];
  // The filler shows which bytes were written: a position still holding x was not touched.
  memset(line, 'x', sizeof line);
  // Column 3 plus two characters gives 5, the position the next call continues from. The last
  // argument true puts a terminator at 5 without counting it.
  EXPECT_EQ(listora::PutListText(line, 10, "ab", 3, true), 5);
  EXPECT_EQ(std::string(line, 6), std::string("   ab\0", 6));
  // Starting at column 7 in a line of 10 leaves room for c, d and e. The blanks at 5 and 6 replace
  // the terminator of the first call, so the line reads on as one text.
  EXPECT_EQ(listora::PutListText(line, 10, "cdefgh", 7, false), 10) << "what falls beyond the line is dropped";
  EXPECT_EQ(std::string(line, 10), "   ab  cde");
  EXPECT_EQ(line[10], 'x') << "nothing past the size";
  EXPECT_EQ(listora::PutListText(line, 10, "z", 40, false), 10) << "a column beyond the size is the size";
}

TEST(MakerLines, ClampingAndFunctionPatterns) {
  // The last pair shows that a value outside 0 to 3 gets the pattern of 0.
  const std::pair<int, const char*> clamping[] = {{0, "[oo-oo]"}, {1, "[ o-  ]"}, {2, "[ o-o ]"}, {3, "[oo-o ]"}, {9, "[oo-oo]"}};
  for (const auto& c : clamping) EXPECT_EQ(listora::ClampingPattern(c.first), c.second) << c.first;
  EXPECT_EQ(listora::FunctionPattern(2), "|B. . . |");
  // Each bit has a fixed place: 2 gives B, 4 gives R, 8 gives \xc1 and 16 gives S. A missing bit
  // leaves a blank there, so the columns stay aligned.
  EXPECT_EQ(listora::FunctionPattern(2 | 4 | 8 | 16), "|B.R.\xc1.S|");
  EXPECT_EQ(listora::FunctionPattern(16), "| . . .S|");
}

// Fixture for the sections of one maker. A test builds the store or fills the shared detail input,
// opens a list with OpenList, calls the writers, and gets the lines back from CloseList. The unit
// is closed before the base class tears down.
class MakerSections : public MakerSectionFixture {
 protected:
  void TearDown() override {
    DataBaseUnitClose(kMakerAccessoryUnit);
    MakerSectionFixture::TearDown();
  }
  void OpenList(int kind) {
    ASSERT_TRUE(listora::OpenTextListFile(kMakerDetailsPath));
    BeginTerminalTextList();
    // The kind is set after the list has begun and before the widths, which differ between the
    // detail list and the accessory list.
    listora::TextList().kind = kind;
    if (kind == listora::kTerminalDetails) SetTerminalDetailListWidth();
    else SetAccessoryListWidth();
  }
  // Writes the last page's foot, closes the file and returns its lines from the first one
  // containing the given text, so index 0 is that line whatever the page head holds. The result is
  // empty when the text is not found, which is why callers check the size before indexing.
  std::vector<std::string> CloseList(const std::string& first) {
    WriteListPageFoot();
    EXPECT_TRUE(listora::CloseTextListFile());
    const std::vector<std::string> lines = CrLfLines(FileBytes(kMakerDetailsPath));
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(first) != std::string::npos) return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
    return {};
  }
  static void PutBytes(uint8_t* r, int at, const void* v, size_t n) { memcpy(r + at, v, n); }

  // A name list entry: int16 number and a 21-byte name.
  static std::string NameEntries(const std::vector<std::pair<int16_t, const char*>>& entries) {
    std::string b;
    for (const auto& e : entries) {
      // 2 bytes of number and 21 of name make 23. The zero fill ends the name, so a name may have
      // at most 20 characters.
      std::string item(23, '\0');
      memcpy(&item[0], &e.first, 2);
      memcpy(&item[2], e.second, strlen(e.second));
      b += item;
    }
    return b;
  }
  // The maker's store: group 3 "Hidak" under element 2 of level 0, its type 2 "FBS" with the code
  // list of article 3 "FBS 2-5"; the article's data and `codes` codes in its code segment, which
  // claims `claimed` of them.
  void MakeAccessoryStore(int codes, int claimed) {
    // Tests call this more than once, and the unit may still have the file open from the round
    // before, so it is closed before the file is deleted.
    DataBaseUnitClose(kMakerAccessoryUnit);
    DeleteFileA(kMakerAccessoryStore);
    const short levels[] = {4, 4, 4, 8, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kMakerAccessoryUnit, kMakerAccessoryStore, levels), 0);
    std::string groups = NameEntries({{3, "Hidak"}});
    // The number of an entry is the element that holds its children one level down: group 3 has
    // its types in element 3 of level 1, type 2 its articles in element 2 of level 2, and article
    // 3 its data in element 3 of level 3. Changing a number here means changing the element of the
    // next write too.
    ASSERT_GE(DataNameListKI(kMakerAccessoryUnit, 0, 23, groups.data(), 2, 1), 0);
    std::string types = NameEntries({{2, "FBS"}});
    ASSERT_GE(DataNameListKI(kMakerAccessoryUnit, 1, 23, types.data(), 3, 1), 0);
    // 19 bytes are the 18 characters of the version text and its terminator, which stands in front
    // of the first entry. The same length is passed to the write below.
    std::string articles = std::string("Terminal_KOD_V9.10", 19) + NameEntries({{3, "FBS 2-5"}});
    ASSERT_GE(DataNameListKI_Version(kMakerAccessoryUnit, 2, 23, &articles[0], 2, 1, "Terminal_KOD_V9.10", 19), 0);
    uint8_t data[listora::kAccessoryRecordBytes] = {0};
    memcpy(data, "Phoenix", 7);
    memcpy(data + 24, "3030161", 7);
    const double price = 2.5;
    PutBytes(data, 72, &price, sizeof price);
    // The count in the article's record is set apart from the codes really written, so that a test
    // can make the two disagree.
    const int32_t number = 17, count = claimed;
    PutBytes(data, 96, &number, 4);
    PutBytes(data, 100, &count, 4);
    ASSERT_GE(DataBaseSegmensWrite(kMakerAccessoryUnit, 3, 3, 4, data, sizeof data), 0);
    std::string codeBytes;
    for (int i = 0; i < codes; ++i) {
      // A code takes 22 bytes, of which the text may use 20 with its terminator. With codes at 0
      // the loop adds nothing and the segment is written with length 0.
      std::string c(22, '\0');
      snprintf(&c[0], 20, "KOD-%i", i + 1);
      codeBytes += c;
    }
    ASSERT_GE(DataBaseSegmensWrite(kMakerAccessoryUnit, 3, 3, 5, codeBytes.data(), static_cast<int>(codeBytes.size())), 0);
  }
};

TEST_F(MakerSections, ATypesLineCarriesItsMarksAndItsLinkedItemsGoOnLinesOfTheirOwn) {
  // A reference to the input shared with the writer: what is set here is what
  // WriteTerminalDetailLines prints.
  listora::TerminalDetailInput& in = listora::TerminalDetails();
  strcpy(in.typeName, "UK 5 N");
  uint8_t* t = in.typeRecord;
  t[45] = 2;
  // 2 | 8 is 10, the bits for B and \xc1, hence |B. .\xc1. | in column 115.
  t[46] = 2 | 8;
  // Pattern 1 of the clamping table, [ o-  ], expected in column 100.
  t[90] = 1;
  t[59] = 3;
  memcpy(t + 68, "0.2", 3);
  memcpy(t + 79, "4", 1);
  // The links lie 29 bytes apart, a 4-byte number and then the name. The middle one has a number,
  // 11, but no name and must be passed over, so the second line shows number 12.
  const char* links[3] = {"FBS 2-5", "", "D-UK 4"};
  for (int i = 0; i < 3; ++i) {
    const int32_t number = 10 + i;
    memcpy(t + 135 + 29 * i, &number, 4);
    memcpy(t + 139 + 29 * i, links[i], strlen(links[i]));
  }
  in.due[1] = true;
  OpenList(listora::kTerminalDetails);
  listora::WriteTerminalDetailLines(0);
  EXPECT_FALSE(in.due[1]) << "the flags are cleared";
  // A type of one floor has no floor mark.
  t[59] = 1;
  t[90] = 0;
  // A zero first byte empties the name of the first link.
  t[139] = 0;
  strcpy(in.typeName, "UK 3");
  // The call before cleared the flag, so it has to be set again or the second type would not be
  // due.
  in.due[1] = true;
  listora::WriteTerminalDetailLines(0);
  // The first type takes two lines, its own and one for the further linked item, so the second
  // type is expected at index 2.
  const std::vector<std::string> lines = CloseList("UK 5 N");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Column(lines[0], 94, 5), "TS 35");
  EXPECT_EQ(Column(lines[0], 100, 7), "[ o-  ]");
  EXPECT_EQ(Column(lines[0], 108, 5), "[3em]");
  EXPECT_EQ(Column(lines[0], 115, 9), "|B. .\xc1. |");
  EXPECT_EQ(Column(lines[0], 130, 14), "Amin=0.2mm2");
  EXPECT_EQ(Column(lines[0], 154, 14), "Amax=4mm2");
  EXPECT_EQ(Column(lines[0], 178, 4), "--->");
  EXPECT_EQ(Column(lines[0], 182, 21), "FBS 2-5");
  EXPECT_EQ(Column(lines[0], 203, 7), ":[  10]");
  EXPECT_EQ(Column(lines[1], 0, 182), "") << "a further linked item alone on its line";
  EXPECT_EQ(Column(lines[1], 182, 21), "D-UK 4");
  EXPECT_EQ(Column(lines[1], 203, 7), ":[  12]");
  EXPECT_EQ(Column(lines[2], 22, 21), "UK 3");
  EXPECT_EQ(Column(lines[2], 100, 7), "[oo-oo]");
  EXPECT_EQ(Column(lines[2], 108, 6), "") << "one floor";
}

TEST_F(MakerSections, TimesOfAnElementAndOfOneThatCannotBeRead) {
  MakeAccessoryStore(0, 0);
  std::string created, changed;
  listora::FormatElementTimes(kMakerAccessoryUnit, 3, 3, &created, &changed);
  EXPECT_EQ(created.front(), '(');
  EXPECT_EQ(changed, "         -") << "made and changed in the same minute";
  // Level 3 was made with 8 elements, so element 99 does not exist and both texts become a
  // question mark.
  listora::FormatElementTimes(kMakerAccessoryUnit, 3, 99, &created, &changed);
  EXPECT_EQ(created, "?");
  EXPECT_EQ(changed, "?");
}

TEST_F(MakerSections, AnArticlesCodesEachTakeALine) {
  MakeAccessoryStore(3, 3);
  // Element 2 of level 0 is the one under which the accessory groups were written.
  listora::LoadAccessoryCatalogue(kMakerAccessoryUnit, 2);
  ASSERT_EQ(listora::AccessoryCatalogue().size(), 1u);
  OpenList(listora::kAccessories);
  // Mode 1 writes the text list; the cost list test passes 2 for the same catalogue.
  listora::WriteAccessoryCatalogue(1, kMakerAccessoryUnit);
  const std::vector<std::string> lines = CloseList("Hidak");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(Column(lines[0], 1, 21), "Hidak");
  EXPECT_EQ(Column(lines[0], 232, 6), "[   3]");
  EXPECT_EQ(Column(lines[1], 22, 21), "FBS");
  EXPECT_EQ(Column(lines[2], 43, 21), "FBS 2-5");
  EXPECT_EQ(Column(lines[2], 64, 24), "Phoenix");
  EXPECT_EQ(Column(lines[2], 88, 24), "3030161");
  EXPECT_EQ(Column(lines[2], 136, 7), "   2.50");
  EXPECT_EQ(Column(lines[2], 144, 4), "--->");
  EXPECT_EQ(Column(lines[2], 148, 20), "KOD-1");
  for (int i = 3; i <= 4; ++i) {
    EXPECT_EQ(Column(lines[static_cast<size_t>(i)], 0, 148), "") << i;
    EXPECT_EQ(Column(lines[static_cast<size_t>(i)], 148, 20), "KOD-" + std::to_string(i - 1));
  }
  EXPECT_EQ(Column(lines[4], 169, 6), "[  17]") << "the article's own fields on its last line";
  EXPECT_EQ(Column(lines[4], 244, 6), "[   3]");
}

TEST_F(MakerSections, AnArticleClaimingMoreCodesThanAnEntryHoldsKeepsThoseItHasRoomFor) {
  struct Case {
    int stored, claimed;
    size_t kept;
  } cases[] = {{600, 600, 512}, {2, 40, 2}};
  // What is kept is the smallest of the codes claimed, the codes stored and the 512 an entry
  // holds: 600 of 600 gives 512, and 40 claimed with 2 stored gives 2. Both rounds must name the
  // article in the report.
  for (const Case& c : cases) {
    // The catalogue is shared and outlives a round; emptied here, its size of 1 below counts this
    // round's load alone.
    listora::ClearAccessoryCatalogue();
    MakeAccessoryStore(c.stored, c.claimed);
    OpenListReport();
    listora::LoadAccessoryCatalogue(kMakerAccessoryUnit, 2);
    // Closed before the file is read, so that the report is complete on disk.
    CloseErrorReport();
    ASSERT_EQ(listora::AccessoryCatalogue().size(), 1u);
    const listora::AccessoryArticle& a = listora::AccessoryCatalogue()[0].types.at(0).articles.at(0);
    EXPECT_EQ(a.codes.size(), c.kept) << c.claimed;
    const std::string report = FileBytes(kListReport);
    EXPECT_NE(report.find("FBS 2-5"), std::string::npos) << "the article is named: " << report;
  }
}

TEST_F(MakerSections, TheCostListTakesEachArticleAsAnItem) {
  MakeAccessoryStore(1, 1);
  char code[ARTICLE_CODE_BYTES] = "ART-FBS";
  // The article code goes into segment 1 of the same element whose segments 4 and 5 hold the data
  // and the codes.
  DataBaseSegmensWrite(kMakerAccessoryUnit, 3, 3, 1, code, sizeof code);
  listora::LoadAccessoryCatalogue(kMakerAccessoryUnit, 2);
  const char* path = "C:\\ZarvoWin32\\Data\\List\\SorkapocsKoltseg.Txt";
  ASSERT_TRUE(listora::OpenTextListFile(path));
  // The run state is shared between tests, so it starts from a fresh one before the list is begun.
  listora::CostList() = listora::CostListRun();
  BeginCostList();
  listora::WriteAccessoryCatalogue(2, kMakerAccessoryUnit);
  WriteCostPageFoot();
  ASSERT_TRUE(listora::CloseTextListFile());
  const std::string list = FileBytes(path);
  EXPECT_NE(list.find("ART-FBS"), std::string::npos) << list;
  EXPECT_EQ(list.find("Hidak"), std::string::npos) << "no text lines in the cost list";
}

// A maker "Brava" with one accessory, the terminal group "Sorkapcsok", its type "UK 5 N" and the
// type's terminal, and one short-circuit bar in the function store of element 3.
class MakerSectionsWithTerminals : public MakerSections {
 protected:
  void MakeMakerTerminals() {
    // This comes first because it recreates the file; the terminals are then added beside the
    // accessories. They use element 1 on levels 0 to 2, where the accessories use 2, 3 and 2, so
    // neither overwrites the other.
    MakeAccessoryStore(1, 1);
    // The terminals: group 1 "Sorkapcsok" under element 1 of level 0, its type 1 "UK 5 N" with
    // clamping layout 2, and the type's terminal 1 "UK 5 N BU".
    std::string groups = NameEntries({{1, "Sorkapcsok"}});
    ASSERT_GE(DataNameListKI(kMakerAccessoryUnit, 0, 23, groups.data(), 1, 1), 0);
    std::string types = NameEntries({{1, "UK 5 N"}});
    ASSERT_GE(DataNameListKI(kMakerAccessoryUnit, 1, 23, types.data(), 1, 1), 0);
    std::string terminals = std::string("Terminal_KOD_V9.10", 19) + NameEntries({{1, "UK 5 N BU"}});
    ASSERT_GE(DataNameListKI_Version(kMakerAccessoryUnit, 2, 23, &terminals[0], 1, 1, "Terminal_KOD_V9.10", 19), 0);
    // The walker names the group and the type by their elements.
    ASSERT_GE(DataBaseNameWrite(kMakerAccessoryUnit, 1, 1, "Sorkapcsok"), 0);
    ASSERT_GE(DataBaseNameWrite(kMakerAccessoryUnit, 2, 1, "UK 5 N"), 0);
    uint8_t type[listora::kMakerTypeRecordBytes] = {0};
    // Clamping layout 2 shows up in the list as [ o-o ].
    type[90] = 2;
    ASSERT_GE(DataBaseSegmensWrite(kMakerAccessoryUnit, 2, 1, 3, type, sizeof type), 0);
    // One short-circuit bar in the function store of element 3.
    std::string functions(10 + 544, '\0');
    const int16_t kind = 1, count = 1;
    // The header takes 10 bytes: kind, count and the version text with its terminator, 2 + 2 + 6.
    // The single entry of 544 bytes follows, so the offsets below are 10 plus the place within the
    // entry.
    memcpy(&functions[0], &kind, 2);
    memcpy(&functions[2], &count, 2);
    memcpy(&functions[4], "V9.10", 6);
    memcpy(&functions[10], "Sorkapcsok", 10);
    // Only the low byte of the 16-bit number is set; the high byte stays zero from the fill, which
    // gives 1. The count at 228 is set the same way.
    functions[10 + 21] = 1;
    memcpy(&functions[10 + 207], "FBS 2-5", 7);
    functions[10 + 228] = 1;
    ASSERT_GE(DataBaseSegmensWrite(kMakerAccessoryUnit, 0, 3, 1, functions.data(), static_cast<int>(functions.size())), 0);
    // The section titles take the maker's name from here.
    strcpy(listmakers::DataListMakers().maker.name, "Brava");
  }
};

TEST_F(MakerSectionsWithTerminals, AMakersTerminalListCarriesItsThreeSectionsUnderTheirTitles) {
  MakeMakerTerminals();

  // Without a writer the walk prints nothing but already collects the accessories and function
  // lists. The list is opened afterwards and the same walk run again with a writer.
  listora::WalkTerminalMakerSections(kMakerAccessoryUnit, nullptr);
  EXPECT_EQ(listora::AccessoryCatalogue().size(), 1u) << "collected in the counting pass";
  EXPECT_EQ(listora::FunctionListOf(0).Count(), 1);
  ASSERT_TRUE(listora::OpenTextListFile(kMakerDetailsPath));
  BeginTerminalTextList();
  listora::WalkTerminalMakerSections(kMakerAccessoryUnit, WriteTerminalListLine);
  const std::vector<std::string> lines = CloseList("Gy\xe1rt\xf3: Brava");
  ASSERT_FALSE(lines.empty());
  // Gives -1 for a text that is not there, which is below every real index, so the order checks
  // fail for a missing section too.
  auto at = [&lines](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  const int details = at("Gy\xe1rt\xf3: Brava"), accessories = at("Gy\xe1rt\xf3 tartoz\xe9kok: Brava"),
            functionsAt = at("Gy\xe1rt\xf3 funkci\xf3k: Brava");
  EXPECT_EQ(details, 0);
  EXPECT_GT(accessories, details);
  EXPECT_GT(functionsAt, accessories);
  EXPECT_EQ(Column(lines[1], 1, 21), "Sorkapcsok");
  // The text with its trailing blank also matches the terminal "UK 5 N BU", so this finds the type
  // only because its line comes before that of its terminal.
  const int type2 = at("UK 5 N ");
  ASSERT_GT(type2, details);
  EXPECT_LT(type2, accessories);
  EXPECT_EQ(Column(lines[static_cast<size_t>(type2)], 100, 7), "[ o-o ]");
  EXPECT_GT(at("UK 5 N BU"), type2);
  EXPECT_GT(at("FBS 2-5"), accessories);
  EXPECT_GT(at("Funkci\xf3 lista: R\xf6vidz\xe1r"), functionsAt);
}

// The maker's terminal cost list: its sections under their title lines, the accessories on a new
// page where the list is paged (a page foot and head between them), on the same page where not.
TEST_F(MakerSectionsWithTerminals, TheMakersCostListHasItsSectionTitlesAndTheAccessoriesOnANewPage) {
  MakeMakerTerminals();
  char code[ARTICLE_CODE_BYTES] = "ART-FBS";
  DataBaseSegmensWrite(kMakerAccessoryUnit, 3, 3, 1, code, sizeof code);
  // 60 lines make a paged list, 256 one that runs on without page breaks.
  for (int length : {60, 256}) {
    SCOPED_TRACE(length);
    // Both rounds fill the same catalogue, so it is emptied before the counting walk collects it
    // again.
    listora::ClearAccessoryCatalogue();
    listora::WalkTerminalMakerSections(kMakerAccessoryUnit, nullptr);
    const char* path = "C:\\ZarvoWin32\\Data\\List\\SorkapocsKoltseg.Txt";
    ASSERT_TRUE(listora::OpenTextListFile(path));
    listora::CostList() = listora::CostListRun();
    listora::CostList().pageLength = length;
    listora::CostList().title1 = "Sorkapocs";
    BeginCostList();
    listora::WalkTerminalMakerSections(kMakerAccessoryUnit, TerminalCostEntry);
    WriteCostPageFoot();
    ASSERT_TRUE(listora::CloseTextListFile());
    const std::string list = FileBytes(path);
    const size_t terminals = list.find("Gy\xe1rt\xf3: Brava"), accessories = list.find("Gy\xe1rt\xf3 tartoz\xe9kok: Brava"),
                 functions = list.find("Gy\xe1rt\xf3 funkci\xf3k: Brava"), article = list.find("ART-FBS");
    ASSERT_NE(terminals, std::string::npos) << list;
    ASSERT_NE(accessories, std::string::npos) << list;
    EXPECT_GT(article, accessories) << "the accessory under its title";
    EXPECT_GT(functions, article);
    const size_t firstFoot = list.find("-1.-", terminals);
    // In the paged round the foot of page 1 has to come before the accessories' title. Unpaged,
    // the foot comes later or is not found, and npos is not below that position either, so the
    // comparison is false as expected.
    EXPECT_EQ(firstFoot < accessories, length < 256) << "the first page's foot between the sections: " << list;
  }
}

}  // namespace
}  // namespace listoratest
