// The cost lists: the exact lines of an item block, the comment broken into its lines, the list
// head and foot in both drawing standards (an empty database an empty file in both), the linked
// items ended by the first without a quantity, pages of the page length, and a stopped run or a
// failed write keeping the previous list.
#include <listora/testing.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <standin/clock.h>
#include <standin/fault.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/name_lists.h"
#include "common/report/error_report.h"
#include "common/titleblock/company_sign.h"
#include "costlists/cost_lists.h"
#include "master_data_stores.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "textlists/list_texts.h"

namespace listoratest {
namespace {

// Builds small material stores, has the cost list written from them and compares the text file
// line by line. MaterialStore fills a store and closes it, ListoraWriteCostList is given its name,
// and Lines returns the finished list without the empty text before the first line break. NewCost
// hands out the one shared cost record, which each WriteCostData call then stores. The comment
// test works on that record alone, and the last test stops a run and makes its writes fail one
// after the other.
constexpr const char* kCostListPath = "C:\\ZarvoWin32\\Data\\List\\EgyebKoltseg.Txt";
constexpr int32_t kGost = 0x10000;

class CostLists : public MasterDataStores {
 protected:
  void SetUp() override {
    MasterDataStores::SetUp();
    // Late in the evening the local date and the UTC date differ, so a foot that took the wrong
    // one would show another day.
    SetLateEveningClock();
    listora::ForgetListTexts();
    // 256 lines keep the short lists on one page. The page test lowers the number itself.
    listora::State().costLines = 256;
    listora::State().costFormFeed = 0;
  }
  void TearDown() override {
    ZarvoClockSetLocalOffset(0);
    // Two tests set this bit and clear it nowhere else, so it must not stay behind for the next
    // one.
    host->system_flags &= ~kGost;
    MasterDataStores::TearDown();
  }
  CostDataRecord& NewCost(const char* maker) {
    CostDataRecord& c = common::ElementRecords().cost;
    // Clearing the whole record removes what the previous element left, and it also ends each text
    // copied in later without its own terminator.
    memset(&c, 0, sizeof c);
    strcpy(c.tag, "CostData_V10.0");
    strcpy(c.text798, maker);
    strcpy(c.quantityUnit, "db");
    return c;
  }
  // Materials 5, 6, ... of one group and material, each with its article code and the cost
  // record the maker fills in.
  template <typename Fill>
  void MaterialStore(int count, Fill fill) {
    NewStore("Anyagok");
    List(0, 1, "Material_V10.0", 47, {{1, "Group"}});
    List(1, 1, "Material_V10.0", 47, {{2, "Material"}});
    std::vector<std::pair<int, const char*>> names;
    static const char* const kNames[] = {"A", "B", "C", "D", "E", "F"};
    // The numbers run from 3, because 1 and 2 are the group and the material above. The first
    // entry is therefore element 3 with code ART-3, and names repeat after six.
    for (int i = 0; i < count; ++i) names.push_back({i + 3, kNames[i % 6]});
    WriteNames(2, names);
    for (int i = 0; i < count; ++i) {
      char code[16];
      snprintf(code, sizeof code, "ART-%i", i + 3);
      // A failed ASSERT leaves only this helper; the test that called it goes on.
      ASSERT_GE(AnyagSzamKI(unit, 3, i + 3, code), 0);
      fill(NewCost("Brava"), i);
      ASSERT_GE(WriteCostData(unit, 3, i + 3, 3), 0);
    }
    DataBaseUnitClose(unit);
  }
  void WriteNames(int owner, const std::vector<std::pair<int, const char*>>& names) {
    // A 15-byte head, the version text with its terminator, is followed by rows of 47 bytes: a
    // 16-bit element number, then the name. The second row starts at 15 + 47 = 62 and its name at
    // 64. One zeroed row is left over at the end.
    std::vector<char> buffer(15 + (names.size() + 1) * 47, 0);
    strcpy(buffer.data(), "Material_V10.0");
    for (size_t i = 0; i < names.size(); ++i) {
      const int16_t element = static_cast<int16_t>(names[i].first);
      memcpy(buffer.data() + 15 + i * 47, &element, 2);
      strcpy(buffer.data() + 15 + i * 47 + 2, names[i].second);
      // The name is stored twice, under the element itself here and in the list of its owner
      // below.
      ASSERT_GE(DataBaseNameWrite(unit, 3, names[i].first, names[i].second), 0);
    }
    ASSERT_GE(DataNameListKI_Version(unit, 2, 47, buffer.data(), owner, static_cast<int>(names.size()),
                                     "Material_V10.0", 15),
              0);
  }
  static std::string Padded(const std::string& text, size_t width) {
    // A text that is already wide enough is returned as it is; without the test the unsigned
    // difference would wrap round to a huge count.
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
  }
  // The lines of the list: every line follows a CR LF, so the text before the first one is empty.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines = CrLfLines(FileBytes(kCostListPath));
    EXPECT_EQ(lines.front(), "") << "the file starts with a line break";
    lines.erase(lines.begin());
    return lines;
  }
};

TEST_F(CostLists, AnElementWithoutCommentPriceAndTimePrintsThreeLines) {
  MaterialStore(1, [](CostDataRecord&, int) {});
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  const std::vector<std::string> lines = Lines();
  // Four lines of head, three of the item block and four of foot, the foot starting with its rule
  // at index 7.
  ASSERT_EQ(lines.size(), 4u + 3 + 4);
  // The title has 41 characters and is centred on column 35: 35 - 41 / 2 gives 15 blanks in whole
  // numbers, and the margin adds four. The literal is split after \xe9 because the following b
  // would otherwise be read as a hex digit.
  EXPECT_EQ(lines[0], std::string(35 - 41 / 2, ' ').insert(0, "    ") + "Egy\xe9" "b anyag k\xf6lts\xe9gadatok adatb\xe1zis lista");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "    Adatb\xe1zis:........C:\\ZarvoWin32\\Data\\Anyagok.Msf");
  EXPECT_EQ(lines[3], "    " + std::string(70, '_'));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "     ART-3");
  EXPECT_EQ(lines[6], "    " + std::string(15, ' ') + "Gy\xe1rt\xf3/Forgalmaz\xf3=        Brava");
  EXPECT_EQ(lines[7], "    " + std::string(70, '_'));
  // Each foot line is filled up to the company lines' column (60 less half a company line).
  EXPECT_EQ(lines[8], "    " + Padded("K\xe9sz\xfclt:........ 2026. m\xe1rcius... 15.", 60)) << "the local date";
  EXPECT_EQ(lines[9], "    " + Padded(std::string(33, ' ') + "-1.-", 60));
  EXPECT_EQ(lines[10], "    " + Padded("Brinvexo STROVAN V10.1", 60));
}

// The cost list's foot carries the company sign of the data folder, each text centred on column 64
// (the four-blank margin and 60).
TEST_F(CostLists, TheFootCarriesTheCompanySignOfTheDataFolder) {
  // Reset before the run and again after it, so that a sign already read does not hide the new
  // file and this one does not pass to later tests.
  common::ResetCompanySign();
  // Three fields of 21 bytes each, filled up with zero bytes.
  std::string sign(63, '\0');
  const char* const texts[3] = {"Tervezo Iroda", "1111 Budapest", "Fo utca 21."};
  for (int i = 0; i < 3; ++i) sign.replace(static_cast<size_t>(21 * i), strlen(texts[i]), texts[i]);
  root->WriteFile("ZarvoWin32/Data/Cegjel.dat", sign);
  MaterialStore(1, [](CostDataRecord&, int) {});
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 4u + 3 + 4);
  // Half of 13 characters is 6, so the text starts 6 before column 60. The third text has 11
  // characters and starts 5 before it.
  EXPECT_EQ(lines[8], "    " + Padded("K\xe9sz\xfclt:........ 2026. m\xe1rcius... 15.", 60 - 6) + texts[0]);
  EXPECT_EQ(lines[9], "    " + Padded(std::string(33, ' ') + "-1.-", 60 - 6) + texts[1]);
  EXPECT_EQ(lines[10], "    " + Padded("Brinvexo STROVAN V10.1", 60 - 5) + texts[2]);
  common::ResetCompanySign();
}

TEST_F(CostLists, TheCommentIsBrokenIntoItsLines) {
  struct Case {
    std::string comment;
    std::vector<std::string> slots;
    const char* why;
  };
  const std::string hundred(100, 'x');
  // 30 + 1 + 9 = 40 characters, one less than a slot of 41 takes. The case shows that such a line
  // is still cut at its space when a line end follows.
  const std::string forty = std::string(30, 'a') + " " + std::string(9, 'b');
  // 100 characters without a place to break are cut hard at 41: 41 + 41 + 18. Where there is a
  // space or a hyphen, the cut falls behind it and the character stays on the upper line, so 35
  // letters and a space make a slot of 36.
  const Case kCases[] = {
      {hundred, {std::string(41, 'x'), std::string(41, 'x'), std::string(18, 'x')}, "no break characters"},
      {"\r\nText", {"\x07", "Text"}, "a line end at the start: an empty line"},
      {std::string(35, 'a') + " " + std::string(10, 'b'), {std::string(35, 'a') + " ", std::string(10, 'b')},
       "after the last space among the first 41"},
      {std::string(20, 'a') + "-" + std::string(30, 'b'), {std::string(20, 'a') + "-", std::string(30, 'b')},
       "after a hyphen"},
      {forty + "\r\nnext", {std::string(30, 'a') + " ", std::string(9, 'b'), "next"},
       "a 40-character line before its line end is cut after its space"},
      {"one\r\ntwo", {"one", "two"}, "the line end stepped over"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    CostDataRecord& cost = NewCost("");
    // Copied without a terminator; the zeros from NewCost end the text.
    memcpy(cost.text, c.comment.data(), c.comment.size());
    SplitCostComment();
    for (size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(std::string(listora::CostList().comment[i]), c.slots[i]) << i;
    // A slot that begins with 0 ends the comment. An empty line therefore needs the mark 7, or
    // everything after it would be lost.
    EXPECT_EQ(listora::CostList().comment[c.slots.size()][0], 0) << "nothing after them";
  }
  // A comment of breaks only fills at most 39 slots.
  CostDataRecord& cost = NewCost("");
  // i runs to 752, which makes 377 line ends, far more than the 39 slots. Slot 38 is the last one
  // filled, and slot 39 must stay 0 as the end.
  for (int i = 0; i + 1 < 755; i += 2) memcpy(cost.text + i, "\r\n", 2);
  SplitCostComment();
  EXPECT_EQ(listora::CostList().comment[38][0], listora::kEmptyCommentMark);
  EXPECT_EQ(listora::CostList().comment[39][0], 0);
}

TEST_F(CostLists, TheBlockCarriesCommentPricesAndTheLinkedItemsUpToTheFirstWithoutQuantity) {
  MaterialStore(1, [](CostDataRecord& c, int) {
    strcpy(c.text, "\r\nShort note");
    c.values[0] = 12.5;
    c.values[1] = 0.75;
    // The zero in the second place ends the items, so the third is not printed although it has a
    // quantity of 3.
    const double quantities[] = {2, 0, 3};
    for (int i = 0; i < 3; ++i) {
      c.lineValues[i] = quantities[i];
      snprintf(c.lineCodes[i], sizeof c.lineCodes[i], "C-%i", i + 1);
      snprintf(c.lineTexts[i], sizeof c.lineTexts[i], "Item %i", i + 1);
      c.lineNumbers[i] = 40;
    }
  });
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  const std::vector<std::string> lines = Lines();
  // The block grows from three lines to nine: two for the comment, one each for price and
  // mounting, the heading of the linked items and one item.
  ASSERT_EQ(lines.size(), 4u + 9 + 4);
  EXPECT_EQ(lines[6], "    " + std::string(10, ' ')) << "the empty comment line";
  EXPECT_EQ(lines[7], "    " + std::string(10, ' ') + "Short note");
  EXPECT_EQ(lines[9], "    " + std::string(30, ' ') + "Egys\xe9g\xe1r=           12.50    ");
  EXPECT_EQ(lines[10], "    " + std::string(30, ' ') + "Szerel\xe9s=            0.75    ");
  EXPECT_EQ(lines[11], "     Kapcsolt elemek:........");
  EXPECT_EQ(lines[12], "    " + std::string("   C-1") + std::string(13, ' ') + "Item 1" + std::string(36, ' ') +
                           "   2.00*" + std::string(1, ' '));
  EXPECT_EQ(lines[13], "    " + std::string(70, '_')) << "one item line: the second has no quantity";
}

TEST_F(CostLists, UnderGostThereIsNoListHeadAndTheDateIsDayFirst) {
  host->system_flags |= kGost;
  MaterialStore(1, [](CostDataRecord&, int) {});
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  const std::vector<std::string> lines = Lines();
  // The head shrinks from four lines to two; block and foot keep their three and four.
  ASSERT_EQ(lines.size(), 2u + 3 + 4);
  EXPECT_NE(lines[0].find("k\xf6lts\xe9gadatok"), std::string::npos) << "the page head's title";
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "") << "no database line and no rule";
  EXPECT_EQ(lines[3], "     ART-3");
  EXPECT_EQ(lines[6], "    " + Padded("K\xe9sz\xfclt:........ 15. m\xe1rcius... 2026.", 60));
}

TEST_F(CostLists, AnEmptyDatabaseGivesAnEmptyFileInBothStandards) {
  for (bool gost : {false, true}) {
    SCOPED_TRACE(gost);
    // The bit stays set until TearDown, so the round without it has to come first.
    if (gost) host->system_flags |= kGost;
    // The second round needs the first round's store out of the way before it makes its own.
    DeleteFileA("C:\\ZarvoWin32\\Data\\Anyagok.Msf");
    NewStore("Anyagok");
    DataBaseUnitClose(unit);
    ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
    // The file has to be there even with nothing to list; only its length is 0.
    EXPECT_TRUE(Exists(kCostListPath));
    EXPECT_EQ(FileBytes(kCostListPath), "") << "no head and no foot";
  }
}

TEST_F(CostLists, PagesKeepTheirLengthAndAreSeparatedByFormFeeds) {
  listora::State().costLines = 20;
  listora::State().costFormFeed = 1;
  MaterialStore(6, [](CostDataRecord&, int) {});
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  const std::string bytes = FileBytes(kCostListPath);
  size_t pages = 1;
  for (char c : bytes) pages += c == 12;
  // Head and blocks need 4 + 6 * 3 = 22 lines, more than one page holds.
  EXPECT_EQ(pages, 2u) << "6 blocks of 3 lines after a head of 4 on pages of 20";
  const size_t feed = bytes.find('\x0c');
  // Four blocks bring the first page to 4 + 12 = 16 lines. A fifth would reach 19, past the 17 in
  // front of the foot, so it moves on and one empty line fills the gap. The extra 1 is the empty
  // text before the first line break.
  EXPECT_EQ(CrLfLines(bytes.substr(0, feed)).size(), 1u + 17 + 4) << "padded to 17 lines, then the foot";
  EXPECT_NE(bytes.find("-2.-"), std::string::npos);
}

TEST_F(CostLists, AStoppedRunOrAFailedWriteKeepsThePreviousList) {
  MaterialStore(3, [](CostDataRecord& c, int i) { c.values[0] = i + 1; });
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  const std::string previous = FileBytes(kCostListPath);
  // Stopped: the operations write nothing once the run's flag is cleared.
  ASSERT_EQ(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\Anyagok.Msf", 0), 0);
  ASSERT_TRUE(listora::OpenTextListFile(kCostListPath));
  // This part does by hand what a whole run would do, so the totals and flags of the run before
  // must be cleared here.
  listora::CostList() = listora::CostListRun();
  // The flag stays at 0 from here on, yet the next whole run is expected to answer 0, so a run
  // must not take over the stop of an earlier one.
  ond->OperationRunFlag = 0;
  MaterialCostEntry(0);
  EXPECT_TRUE(listora::CostList().stopped);
  listora::DiscardTextListFile();
  DataBaseUnitClose(unit);
  EXPECT_EQ(FileBytes(kCostListPath), previous);
  // Every write failed in turn.
  const unsigned before = standin::FileCallCount(standin::FileCall::Write);
  ASSERT_EQ(ListoraWriteCostList(unit, "Anyagok"), 0);
  // A run without faults gives the number of writes. The loop then repeats the run once for each
  // of them and lets the nth write fail.
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write) - before;
  ASSERT_GT(writes, 10u);
  const std::string report = kListReport;
  for (unsigned n = 1; n <= writes; ++n) {
    SCOPED_TRACE(n);
    // The report is opened before the fault is set and closed after it is cleared, so that its own
    // opening and closing are not hit.
    OpenListReport();
    standin::ResetFileFaults();
    standin::FailNthFileCall(standin::FileCall::Write, n);
    const int result = ListoraWriteCostList(unit, "Anyagok");
    standin::ResetFileFaults();
    CloseErrorReport();
    // This holds for a run that still answers 0 as well: the store has not changed, so it writes
    // the same bytes again.
    EXPECT_EQ(FileBytes(kCostListPath), previous);
    if (result != 0) {
      EXPECT_NE(FileBytes(report).find("        --- > " + std::string(kCostListPath)), std::string::npos);
    }
    // The list is built under this second name, and neither a failed nor a finished run may leave
    // it behind.
    EXPECT_FALSE(Exists(std::string(kCostListPath) + ".~tmp"));
  }
}

}  // namespace
}  // namespace listoratest
