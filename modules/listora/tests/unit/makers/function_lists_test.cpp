// The function lists of a terminal maker's database: each kind's store read (its count held to what
// a store may hold, older layouts converted so that they print as the current one), a kind that
// is not the table's left out, and the lists printed grouped by place, each place once with every
// item under it, the titles naming the kinds.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "common/masterdata/function_catalogues.h"
#include "maker_section_fixture.h"
#include "makers/function_lists.h"
#include "records/ond.h"
#include "textlists/text_list_pages.h"

namespace listoratest {
namespace {

constexpr int kFunctionMakerUnit = 21;
constexpr const char* kFunctionMakerStore = "C:\\ZarvoWin32\\Gyarto\\Maker.Msf";
constexpr const char* kFunctionListPath = "C:\\ZarvoWin32\\Data\\List\\Funkciok.Txt";

struct FunctionPlace {
  const char* names[3];
  int16_t numbers[3];
};

// An entry as the current layout keeps it: the place (three linked ones for kind 1), the item, its
// count and the outdated mark; the accessory texts and price for kinds 2 to 4.
struct FunctionEntry {
  FunctionPlace places[3];
  const char* item;
  int16_t count;
  bool outdated;
  const char* texts[3];
  double price;
};

void PutFunctionName(std::string& b, size_t at, const char* text, size_t width) {
  if (text) memcpy(&b[at], text, strnlen(text, width - 1));
}
void PutFunctionInt16(std::string& b, size_t at, int16_t v) { memcpy(&b[at], &v, sizeof v); }

// The place in the 69-byte layout, or in the older 59-byte one (third name of 11 bytes).
void PutFunctionPlace(std::string& b, size_t at, const FunctionPlace& p, bool old) {
  const size_t names[3] = {0, 23, 46};
  const size_t numbers[3] = {21, 44, old ? 57u : 67u};
  for (int l = 0; l < 3; ++l) {
    PutFunctionName(b, at + names[l], p.names[l], l == 2 && old ? 11 : 21);
    PutFunctionInt16(b, at + numbers[l], p.numbers[l]);
  }
}

std::string FunctionEntryBytes(int kind, const FunctionEntry& e, bool old) {
  if (kind == 1) {
    std::string b(old ? 202 : 544, '\0');
    for (int g = 0; g < 3; ++g) PutFunctionPlace(b, static_cast<size_t>(g) * (old ? 59 : 69), e.places[g], old);
    PutFunctionName(b, old ? 177 : 207, e.item, 21);
    PutFunctionInt16(b, old ? 198 : 228, e.count);
    if (!old) b[234] = e.outdated ? 1 : 0;
    return b;
  }
  std::string b(old ? 186 : 636, '\0');
  PutFunctionPlace(b, 0, e.places[0], old);
  PutFunctionName(b, old ? 59 : 69, e.item, 21);
  PutFunctionInt16(b, old ? 80 : 90, e.count);
  for (int t = 0; t < 3; ++t) PutFunctionName(b, static_cast<size_t>((old ? 82 : 92) + 24 * t), e.texts[t], 24);
  memcpy(&b[old ? 154 : 164], &e.price, sizeof e.price);
  if (!old) b[197] = e.outdated ? 1 : 0;
  return b;
}

std::string FunctionStoreBytes(int kind, const std::vector<FunctionEntry>& entries, bool old, int16_t claimed = -1) {
  std::string b(old ? 4 : 10, '\0');
  PutFunctionInt16(b, 0, static_cast<int16_t>(kind));
  PutFunctionInt16(b, 2, claimed >= 0 ? claimed : static_cast<int16_t>(entries.size()));
  if (!old) memcpy(&b[4], "V9.10", 6);
  for (const FunctionEntry& e : entries) b += FunctionEntryBytes(kind, e, old);
  return b;
}

const FunctionPlace kFunctionPlaceA = {{"Sorkapocs", "UK 5", "UK 5 N"}, {1, 2, 3}};
const FunctionPlace kFunctionPlaceB = {{"Sorkapocs", "UK 5", "UK 5 BU"}, {1, 2, 4}};
const FunctionPlace kFunctionPlaceC = {{"Vegelemek", "D-UK", "D-UK 4"}, {5, 6, 7}};
const FunctionPlace kNoFunctionPlace = {{nullptr, nullptr, nullptr}, {0, 0, 0}};

class FunctionLists : public MakerSectionFixture {
 protected:
  void TearDown() override {
    DataBaseUnitClose(kFunctionMakerUnit);
    MakerSectionFixture::TearDown();
  }
  // The maker's store with the function stores of elements 3 to 12 (empty where not given).
  void MakeStore(const std::vector<std::pair<int, std::string>>& stores) {
    DataBaseUnitClose(kFunctionMakerUnit);
    DeleteFileA(kFunctionMakerStore);
    const short levels[] = {12, 0, 0, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kFunctionMakerUnit, kFunctionMakerStore, levels), 0);
    for (int element = 3; element <= 12; ++element) DataBaseSetSegmens(kFunctionMakerUnit, 0, element, 1);
    for (const auto& s : stores)
      ASSERT_GE(DataBaseSegmensWrite(kFunctionMakerUnit, 0, s.first, 1, s.second.data(), static_cast<int>(s.second.size())), 0);
  }
  // The lists collected and printed; the lines of the list file.
  std::vector<std::string> PrintedLines() {
    listora::CollectFunctionLists(kFunctionMakerUnit);
    EXPECT_TRUE(listora::OpenTextListFile(kFunctionListPath));
    BeginTerminalTextList();
    listora::TextList().kind = listora::kFunctions;
    SetAccessoryFunctionListWidth();
    listora::WriteFunctionLists(1);
    WriteListPageFoot();
    EXPECT_TRUE(listora::CloseTextListFile());
    return CrLfLines(FileBytes(kFunctionListPath));
  }
  static std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& title) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(title, 0) == 0) return std::vector<std::string>(lines.begin() + static_cast<long>(i), lines.end());
    return {};
  }
};

TEST_F(FunctionLists, TheTitleNamesTheKindAndAPlaceIsPrintedOnceWithAllItsItems) {
  const std::vector<FunctionEntry> bars = {{{kFunctionPlaceA, kNoFunctionPlace, kNoFunctionPlace}, "FBS 2-5", 2, false, {}, 0},
                                   {{kFunctionPlaceA, kNoFunctionPlace, kNoFunctionPlace}, "FBS 3-5", 1, true, {}, 0},
                                   {{kFunctionPlaceB, kNoFunctionPlace, kNoFunctionPlace}, "FBS 10-5", 4, false, {}, 0}};
  MakeStore({{3, FunctionStoreBytes(1, bars, false)}});
  const std::vector<std::string> lines = From(PrintedLines(), "Funkci\xf3 lista: ");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Funkci\xf3 lista: R\xf6vidz\xe1r");
  EXPECT_EQ(Column(lines[1], 1, 21), "Sorkapocs");
  EXPECT_EQ(Column(lines[1], 22, 21), "UK 5");
  EXPECT_EQ(Column(lines[1], 43, 21), "UK 5 N");
  EXPECT_EQ(Column(lines[1], 64, 4), "--->");
  EXPECT_EQ(Column(lines[1], 68, 21), "FBS 2-5");
  EXPECT_EQ(Column(lines[1], 89, 6), "[   2]");
  EXPECT_EQ(Column(lines[1], 108, 6), "[   1]");
  EXPECT_EQ(Column(lines[1], 120, 6), "[   3]");
  // The second item of the same place on a line of its own, the place not repeated.
  EXPECT_EQ(Column(lines[2], 0, 68), "");
  EXPECT_EQ(Column(lines[2], 68, 21), "FBS 3-5");
  EXPECT_EQ(Column(lines[2], 96, 11), "Id\xe9j\xe9tm\xfalt!");
  // The next place of the same type: only its third level.
  EXPECT_EQ(Column(lines[3], 0, 43), "");
  EXPECT_EQ(Column(lines[3], 43, 21), "UK 5 BU");
  EXPECT_EQ(Column(lines[3], 68, 21), "FBS 10-5");
}

TEST_F(FunctionLists, AnOlderStorePrintsAsTheCurrentOne) {
  const std::vector<FunctionEntry> plates = {{{kFunctionPlaceA}, "D-ST 4", 1, false, {"Phoenix", "3030417", "szurke"}, 1.25},
                                     {{kFunctionPlaceC}, "D-ST 6", 2, false, {"Phoenix", "3031083", ""}, 0}};
  const std::vector<FunctionEntry> bars = {{{kFunctionPlaceA, kFunctionPlaceC, kNoFunctionPlace}, "FBS 2-5", 2, false, {}, 0}};
  MakeStore({{3, FunctionStoreBytes(1, bars, false)}, {6, FunctionStoreBytes(2, plates, false)}});
  const std::vector<std::string> current = From(PrintedLines(), "Funkci\xf3 lista: ");
  listora::ClearFunctionLists();
  MakeStore({{3, FunctionStoreBytes(1, bars, true)}, {6, FunctionStoreBytes(2, plates, true)}});
  const std::vector<std::string> older = From(PrintedLines(), "Funkci\xf3 lista: ");
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(older, current);
  const std::vector<std::string> endPlates = From(current, "Funkci\xf3 lista: V\xe9glap");
  ASSERT_GE(endPlates.size(), 3u);
  EXPECT_EQ(Column(endPlates[1], 127, 24), "Phoenix");
  EXPECT_EQ(Column(endPlates[1], 151, 24), "3030417");
  EXPECT_EQ(Column(endPlates[1], 199, 7), "   1.25");
  // The linked place of the bar: its three levels at base 0.
  const std::vector<std::string> shortBars = From(current, "Funkci\xf3 lista: R\xf6vidz\xe1r");
  ASSERT_GE(shortBars.size(), 2u);
  EXPECT_EQ(Column(shortBars[1], 127, 21), "Vegelemek");
  EXPECT_EQ(Column(shortBars[1], 190, 6), "[   5]");
  EXPECT_EQ(Column(shortBars[1], 169, 21), "D-UK 4");
  EXPECT_EQ(Column(shortBars[1], 202, 6), "[   7]");
}

TEST_F(FunctionLists, ACountBeyondTheStoreIsHeldAndAnUnknownKindIsLeftOut) {
  const std::vector<FunctionEntry> two = {{{kFunctionPlaceA}, "D-ST 4", 1, false, {}, 0}, {{kFunctionPlaceC}, "D-ST 6", 1, false, {}, 0}};
  std::string five = FunctionStoreBytes(2, two, false);
  PutFunctionInt16(five, 0, 5);
  MakeStore({{6, FunctionStoreBytes(2, two, false, 5000)}, {7, five}, {4, FunctionStoreBytes(2, two, false)}});
  EXPECT_EQ(listora::ReadFunctionListStore(kFunctionMakerUnit, 6), 2);
  EXPECT_EQ(common::FunctionCatalogue().count, common::kFunctionCatalogueMaxRecords);
  standin::ClearCallLog();
  EXPECT_EQ(listora::ReadFunctionListStore(kFunctionMakerUnit, 7), -1);
  EXPECT_TRUE(Logged("MessageBeep"));
  EXPECT_EQ(listora::ReadFunctionListStore(8, 6), -1) << "no maker's unit";
  const std::vector<std::string> lines = PrintedLines();
  EXPECT_EQ(listora::FunctionListOf(3).Count(), common::kFunctionCatalogueMaxRecords);
  EXPECT_EQ(listora::FunctionListOf(4).Count(), 0) << "kind 5";
  EXPECT_EQ(listora::FunctionListOf(1).Count(), 0) << "a bridge store of kind 2 is not the table's";
  EXPECT_FALSE(From(lines, "Funkci\xf3 lista: V\xe9glap").empty());
  EXPECT_TRUE(From(lines, "Funkci\xf3 lista: V\xe1laszlap").empty());
  EXPECT_TRUE(From(lines, "Funkci\xf3 lista: \xc1thidal\xe1s").empty());
}

}  // namespace
}  // namespace listoratest
