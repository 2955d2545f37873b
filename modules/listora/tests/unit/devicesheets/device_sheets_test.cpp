// The device sheets: the sizes and splits of a sheet (header, section slots, part widths, rows that
// never split a part, single-line rows, the point order, the arrangement sources), and the sheets
// of a device database drawn on the list pages: the header with the device data and the nominal
// table, the sorted point names, the single-line names, the shared arrangement picture of two
// nominal records, and one sheet per page.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/pages/page_manager.h"
#include "device_stores.h"
#include "devicesheets/device_contents.h"
#include "devicesheets/device_sheets.h"
#include "graphic_list_fixture.h"
#include "graphiclists/graphic_lists.h"
#include "store/list_state.h"

namespace listoratest {
namespace {

using listora::SymbolSectionRow;

// The checks here fix the arithmetic the other sheet functions build on, first the header and slot
// counts, then the sheet height, then the slots of a part and the single-line rows.
TEST(DeviceSheetLayout, SizesOfTheHeaderAndTheSections) {
  EXPECT_EQ(listora::DeviceHeaderWidth(false), 110);
  EXPECT_EQ(listora::DeviceHeaderWidth(true), 120);
  // The width left over is 282, and 282 / 5 = 56.4, so the fraction is dropped: a slot that would
  // stick out of the sheet is not counted.
  EXPECT_EQ(listora::DeviceSectionSlots(410, 120), 56) << "(410 - 5 - 120 - 3) / 5";
  // The same formula gives 100 - 5 - 120 - 3 = -28 here. The result is held at one slot, so a
  // caller can divide by it or fill a row with it.
  EXPECT_EQ(listora::DeviceSectionSlots(100, 120), 1) << "no room: one slot";
  struct Height { int nominals; bool terminal, identifier; double sections, expected; };
  // From the bare 25 of an empty header, three nominal records bring the height to 40, so a record
  // adds 5, and the two property lines together add 8 more. The sections count only when they are
  // taller than the header: 100 wins over 48, while 0 leaves 48. A count of -1 gives the same
  // height as no records.
  const Height kHeights[] = {
      {3, true, true, 0, 48},  {3, false, false, 0, 40}, {0, false, false, 0, 25},
      {3, true, true, 100, 100}, {-1, false, false, 0, 25},
  };
  for (const Height& c : kHeights)
    EXPECT_EQ(listora::DeviceSheetHeight(c.nominals, c.terminal, c.identifier, c.sections), c.expected) << c.nominals;
  struct Part { int points; double frame; int slots; };
  // The larger of the point count and the frame's slots decides: a frame of 20 needs 4 slots and
  // beats 2 points, and a frame of 12 is rounded up to 3. A part with neither still takes one
  // slot, and an absurd frame stops at 20000 instead of overflowing the integer.
  const Part kParts[] = {{3, 0, 3}, {2, 20, 4}, {0, 0, 1}, {0, 12, 3}, {16, 0, 16}, {0, 1e30, 20000}};
  for (const Part& c : kParts) EXPECT_EQ(listora::SymbolPartSlots(c.points, c.frame), c.slots) << c.points << " " << c.frame;
  // The row's 56 slots of 5 make the 280, and one single-line symbol takes 40 of it.
  EXPECT_EQ(listora::SingleLineSymbolsPerRow(56), 7) << "280 / 40";
  // Seven symbols fill a row exactly, so the eighth opens a second one. The row count is rounded
  // up, and no symbols means no row.
  EXPECT_EQ(listora::SingleLineRows(7, 56), 1);
  EXPECT_EQ(listora::SingleLineRows(8, 56), 2);
  EXPECT_EQ(listora::SingleLineRows(0, 56), 0);
}

TEST(DeviceSheetLayout, RowsTakeWholePartsThenTheMarkerAndTheBoxPoints) {
  // With room for 10 slots, the first two parts of 4 share a row. The part of 30 cannot join them,
  // and the part of 3 does not join the overfull row either, so it starts the next one. The marker
  // gets a row to itself before the five box points.
  const std::vector<SymbolSectionRow> rows = listora::SplitSymbolSection({4, 4, 30, 3}, 5, true, 10);
  // Both ends are inclusive: a part row holds indexes into the list of parts, and a box point row
  // holds indexes into the box points.
  struct Row { int kind, first, last; };
  const Row kRows[] = {{listora::kPartRow, 0, 1}, {listora::kPartRow, 2, 2}, {listora::kPartRow, 3, 3},
                       {listora::kMarkerRow, 0, 0}, {listora::kBoxPointRow, 0, 4}};
  // The sizes must agree before the loop, because the loop runs over rows and would read past the
  // end of kRows if there were more of them.
  ASSERT_EQ(rows.size(), sizeof kRows / sizeof kRows[0]);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].kind, kRows[i].kind) << i;
    EXPECT_EQ(rows[i].first, kRows[i].first) << i;
    EXPECT_EQ(rows[i].last, kRows[i].last) << i;
  }
  // The row is one slot larger than the part's own 30, and it is allowed to exceed the room of 10
  // because a part is not split.
  EXPECT_EQ(rows[1].slots, 31) << "a part wider than the room gets a row of its own";
  // Twelve box points at five to a row give 0 to 4, 5 to 9 and the short last row 10 to 11.
  const std::vector<SymbolSectionRow> box = listora::SplitSymbolSection({}, 12, false, 5);
  ASSERT_EQ(box.size(), 3u) << "no marker when not asked";
  EXPECT_EQ(box[2].first, 10);
  EXPECT_EQ(box[2].last, 11);
  EXPECT_TRUE(listora::SplitSymbolSection({}, 0, true, 5).empty()) << "no marker without box points";

  // The result lists indexes into the input, not names: A1 is at 2, B2 at 3 and X9 at 0. The
  // unnamed points go last and keep their own order, 1 before 4.
  EXPECT_EQ(listora::SortedPointOrder({"X9", "", "A1", "B2", ""}), (std::vector<int>{2, 3, 0, 1, 4}));
}

TEST(DeviceSheetLayout, ALongTextIsBrokenAtABlankIntoTwoLines) {
  // The measuring function is handed in, so the split can be tested without a font. Here a
  // character is one unit wide, and the limit of 32 simply means 32 characters.
  auto characters = [](const std::string& t) { return static_cast<double>(t.size()); };
  using Parts = std::vector<std::string>;
  EXPECT_EQ(listora::SplitLongText("Tapfeszultseg", 32, characters), (Parts{"Tapfeszultseg"}));
  // The first line is 31 characters long. The next word would pass 32, so the break falls on the
  // blank before it, and that blank belongs to neither line.
  EXPECT_EQ(listora::SplitLongText("Tapfeszultseg 24 V DC a vezerlo aramkorok szamara", 32, characters),
            (Parts{"Tapfeszultseg 24 V DC a vezerlo", "aramkorok szamara"}));
  EXPECT_EQ(listora::SplitLongText(std::string(40, 'x'), 32, characters), (Parts{std::string(32, 'x'), std::string(8, 'x')}))
      << "no blank: cut where it must";
  EXPECT_EQ(listora::SplitLongText(std::string(100, 'y'), 32, characters).size(), 2u) << "two lines at most";
  // An empty text yields no line at all, not one empty line.
  EXPECT_TRUE(listora::SplitLongText("", 32, characters).empty());
}

TEST(DeviceSheetLayout, TheSourceOfAnArrangementPicture) {
  struct Source { int reference; const char* text; int symbol; };
  // A reference from 1 to 2048 in this table stands for itself, while 5003 and 10003 both lead to
  // symbol 3, the part above 5000 or 10000. Exactly 5000 or 10000 means a drawing made for the
  // item itself, so there is no symbol number and the result is 0. The last two rows fit no range
  // and get the error text.
  const Source kSources[] = {
      {1, "T\xedpushoz:", 1},
      {2048, "T\xedpushoz:", 2048},
      {5003, "Adathoz:", 3},
      {10003, "Adathoz:", 3},
      {5000, "<T\xedpushoz szerkeszett elrendez\xe9si k\xe9p>", 0},
      {10000, "<N\xe9vleges adathoz szerkeszett elrendez\xe9si k\xe9p>", 0},
      {4711, "<--- Hiba!!! --->", 0},
      {-1, "<--- Hiba!!! --->", 0},
  };
  // Text and symbol are checked from one reference because they must agree: a text in angle
  // brackets goes with symbol 0.
  for (const Source& c : kSources) {
    EXPECT_EQ(listora::ArrangementSourceText(c.reference), c.text) << c.reference;
    EXPECT_EQ(listora::ArrangementSymbolOf(c.reference), c.symbol) << c.reference;
  }
}

// The contents file's lines and their reader.
listora::ContextReader ReaderOf(const std::string& bytes) {
  // The lambda keeps its own copies of the bytes and of this position. The reader therefore stays
  // usable after the argument, often a temporary, is gone, and successive calls go on where the
  // last one stopped.
  size_t at = 0;
  return listora::ContextReader([bytes, at](char* buffer, size_t size) mutable -> size_t {
    // Once the bytes are used up this is 0, which tells the reader that the input has ended. Small
    // requests get no more than the buffer holds.
    const size_t n = std::min(size, bytes.size() - at);
    memcpy(buffer, bytes.data() + at, n);
    at += n;
    return n;
  });
}

TEST(DeviceContentsFile, LinesAndTheirFieldsReadBack) {
  const std::string first[9] = {"Fo", "Csop", "Rele", "K", "a1", "a2", "a3", "R1", "3."};
  // The separator is a # with a blank after it. The last field has none and is closed by the line
  // end instead.
  EXPECT_EQ(listora::ContextLine(first), "Type:# Fo# Csop# Rele# K# a1# a2# a3# R1# 3.\r\n");
  const std::string second[9] = {"", "", "", "", "", "", "", "A#B", "4."};
  const std::string marked = listora::ContextLine(second);
  // The # inside the name is stored as the byte 0x7f. The literal is written in two pieces because
  // B is a hexadecimal digit and would otherwise be read as part of the escape.
  EXPECT_EQ(marked, "Type:# # # # # # # # A\x7f" "B# 4.\r\n") << "a # of a name is no separator";
  std::string longest[9];
  // Nine fields of 40 characters are 360 before any separator, well past the 256 a line may have.
  // The limit includes the line end, so the text stops at 254.
  for (std::string& f : longest) f = std::string(40, 'x');
  const std::string cut = listora::ContextLine(longest);
  EXPECT_EQ(cut.size(), 256u);
  EXPECT_EQ(cut.substr(254), "\r\n") << "a cut line still ends its line";

  listora::ContextReader reader = ReaderOf(listora::ContextLine(first) + marked + "Type:#   spaced  # \x01x");
  const std::vector<listora::ContextRow> rows = listora::ReadContextRows(reader);
  ASSERT_EQ(rows.size(), 2u) << "the third line ends inside its fields";
  for (int i = 0; i < 9; ++i) EXPECT_EQ(rows[0].fields[i], first[i]) << i;
  EXPECT_EQ(rows[1].fields[0], "");
  // The name regains its # only through ContextFieldText, so that is the call to use before
  // showing it.
  EXPECT_EQ(listora::ContextFieldText(rows[1].fields[7]), "A#B");
  EXPECT_EQ(rows[1].fields[8], "4.");

  // Fields are cut at their limits (the designation code at 3) and read on to their separator.
  listora::ContextReader limited = ReaderOf("Type:# a# b# c# KKKKK# x# y# z# T# 12.\r\n");
  // The fourth field has five characters and a limit of three. If the reader stopped at the limit,
  // the other two would slip into the next field and T would not be found in the eighth.
  const std::vector<listora::ContextRow> one = listora::ReadContextRows(limited);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].fields[3], "KKK");
  EXPECT_EQ(one[0].fields[7], "T");
}

// Gives the tests below a device store and known list settings. The settings live in the shared
// list state and are read when the list is made, so a test changes them first and then calls
// MakeDeviceSheetList.
class DeviceSheets : public GraphicListFixture {
 protected:
  void SetUp() override {
    GraphicListFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test draws a list from a
    // store that was not made.
    ASSERT_TRUE(MakeListDeviceStore(GetFirstFreeUnit(), "C:\\ZarvoWin32\\Data\\"));
    KeszulekListSettings& k = listora::State().keszulekCells;
    k.symbolNameLength = k.frameNameLength = k.singleLineNameLength = 12;
    // Pictures fitted into 60 x 40.
    k.scaledMode = 0;
    k.picture.fixedWidth = 60;
    k.picture.fixedHeight = 40;
    k.picture.fixedOffsetA = k.picture.fixedOffsetB = 2;
  }
};

TEST_F(DeviceSheets, ASheetShowsTheDeviceItsNominalTableAndItsSections) {
  MakeDeviceSheetList();
  ASSERT_GE(common::Pages().pageCount, 1);
  const ListPageRecords r = AllPageRecords();
  for (const char* text : {"R1", "A#B", "Rele", "K", "\xc1ram", "Fesz\xfclts\xe9g", "9 A", "230 V", "RL-09", "RL-12", "RL-18",
                           "Megszakito", "??", "Kapcsolo", "1", "2"})
    EXPECT_TRUE(r.Has(text)) << text;
  EXPECT_TRUE(r.HasPrefix("K\xe9sz\xfcl\xe9k:"));
  EXPECT_TRUE(r.HasPrefix("Nem sorkapocs")) << "the terminal property of R1";
  // The point names in their sorted order: A1 before X9.
  size_t a1 = r.texts.size(), x9 = r.texts.size();
  // The size of the list serves as the mark for not found, and only the first hit of either name
  // is kept. The two assertions after the loop rule the mark out before the positions are
  // compared.
  for (size_t i = 0; i < r.texts.size(); ++i) {
    if (r.texts[i] == "A1" && a1 == r.texts.size()) a1 = i;
    if (r.texts[i] == "X9" && x9 == r.texts.size()) x9 = i;
  }
  ASSERT_LT(a1, r.texts.size());
  ASSERT_LT(x9, r.texts.size());
  EXPECT_LT(a1, x9);
  // Arrangement: the type's picture, one picture for the two records sharing symbol 1, one for the
  // record's own drawing.
  int type = 0, shared = 0, own = 0;
  for (const std::string& t : r.texts) {
    // The comparison adds 1 or 0. Counting matters here, since a mere search would not notice a
    // picture drawn twice for the two records that share a symbol.
    type += t == "T\xedpushoz:";
    shared += t == "Adathoz:";
    own += t == "<N\xe9vleges adathoz szerkeszett elrendez\xe9si k\xe9p>";
  }
  EXPECT_EQ(type, 1);
  EXPECT_EQ(shared, 1) << "two records under one picture";
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(r.Has("9 A\t230 V\t") || r.Has("9 A\t230 V")) << "the first shared row";
}

// A box point's long text is drawn and measured in the project's box point text style: at its
// width of 1.25 a text of 49 characters is longer than 32 and takes two lines; a narrower style
// keeps it on one.
TEST_F(DeviceSheets, ALongBoxPointTextIsBrokenByItsWidthInTheBoxPointStyle) {
  const std::string text = "Tapfeszultseg 24 V DC a vezerlo aramkorok szamara";
  // This replaces the store made in SetUp with one that carries the long text.
  ASSERT_TRUE(MakeListDeviceStore(GetFirstFreeUnit(), "C:\\ZarvoWin32\\Data\\", text.c_str()));
  listora::State().keszulekCells.longConnectionTexts = 1;
  struct Case { double width; size_t lines; };
  // Counting one style width for a character, the 49 characters come to 61.25 or to 24.5, on
  // either side of the limit of 32.
  for (const Case c : {Case{1.25, 2}, Case{0.5, 1}}) {
    SCOPED_TRACE(c.width);
    settings.box_point_text_style.TextWidht = c.width;
    settings.box_point_text_style.TextHeigth = 3;
    MakeDeviceSheetList();
    const ListPageRecords r = AllPageRecords();
    std::vector<std::string> parts;
    for (const std::string& t : r.texts)
      if (!t.empty() && text.find(t) != std::string::npos && t.size() > 8) parts.push_back(t);
    ASSERT_EQ(parts.size(), c.lines);
    std::string joined;
    // The blank lost at the break is put back, so equality shows that no word is missing, repeated
    // or out of order.
    for (const std::string& p : parts) joined += (joined.empty() ? "" : " ") + p;
    EXPECT_EQ(joined, text);
  }
}

// The nominal table is 110 wide from its first column, 120 with the identifier's column, so that
// the article code's column is 26 wide either way; each record's texts stand on the middle of its
// 5-high row under the 7-high heading row.
TEST_F(DeviceSheets, TheNominalTableHasItsColumnsWidthsAndItsRowsTextsOnTheirMiddles) {
  for (const int identifier : {1, 0}) {
    SCOPED_TRACE(identifier);
    listora::State().keszulekCells.identifierShown = identifier;
    MakeDeviceSheetList();
    const ListPageRecords r = PageRecords(1);
    // The table's frame: the closed rectangle whose top-left corner is left of "9 A" and above it.
    size_t value = r.texts.size();
    for (size_t i = 0; i < r.texts.size() && value == r.texts.size(); ++i)
      if (r.texts[i] == "9 A") value = i;
    ASSERT_LT(value, r.texts.size());
    // The points run parallel to the texts, so the index of a text also finds its place.
    const DrawPoint at = r.textPoints[value];
    double left = 0, right = 0, top = 0;
    bool found = false;
    for (const std::vector<DrawPoint>& p : r.polylines) {
      // A closed rectangle is recorded as five points, the first repeated at the end.
      if (p.size() != 5) continue;
      double x0 = p[0].x, x1 = p[0].x, y1 = p[0].y;
      for (const DrawPoint& q : p) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
      // The limits single out the table among the sheet's rectangles: its left edge is less than 2
      // from the text and its top less than 12 above it, which leaves room for the expected 9.5.
      if (x0 < at.x && at.x - x0 < 2 && y1 > at.y && y1 - at.y < 12) {
        left = x0, right = x1, top = y1;
        found = true;
      }
    }
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(right - left, identifier ? 120 : 110);
    EXPECT_DOUBLE_EQ(top - at.y, 7 + 2.5) << "the first record's texts on its row's middle";
  }
}

TEST_F(DeviceSheets, OneSheetPerPageStartsEveryTypeOnAPageOfItsOwn) {
  // Headers only: both sheets stack on page 1.
  KeszulekListSettings& k = listora::State().keszulekCells;
  // Without the three sections a sheet is no taller than its header, so two of them fit on one
  // page and only the page switch can part them.
  k.symbolsSection = k.singleLineSection = k.arrangementSection = 0;
  k.onePerPage = k.contentsTable = 0;
  MakeDeviceSheetList();
  ASSERT_EQ(common::Pages().pageCount, 1);
  const ListPageRecords stacked = PageRecords(1);
  EXPECT_TRUE(stacked.Has("R1"));
  EXPECT_TRUE(stacked.Has("A#B"));
  k.onePerPage = 1;
  MakeDeviceSheetList();
  ASSERT_EQ(common::Pages().pageCount, 2);
  EXPECT_FALSE(PageRecords(1).Has("A#B"));
  EXPECT_EQ(PageRecords(2).texts.front(), "A#B") << "the first text of its page";
}

TEST_F(DeviceSheets, TheContentsListEveryTypeWithItsPageOnPagesOfTheirOwn) {
  KeszulekListSettings& k = listora::State().keszulekCells;
  k.contentsTable = 1;
  k.onePerPage = 1;
  strcpy(host->work_folder, "C:\\ZarvoWin32\\Tmp\\");
  // The call fails when the folder is already there, which suits the test just as well, so its
  // result is not looked at.
  CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
  MakeDeviceSheetList();
  const std::string file = FileBytes("C:\\ZarvoWin32\\Tmp\\Context.Tmp");
  // The page is asked for instead of written down, so the expected lines do not depend on how many
  // pages the first sheet takes.
  const int last = PageOf("A#B");
  ASSERT_GT(last, 1);
  const std::string lines = "Type:# Fogyasztok# Vezerles# Rele# K# \xc1ram# Fesz\xfclts\xe9g# ?# R1# 1.\r\n"
                            "Type:# # # # # # # # A\x7f" "B# " + std::to_string(last) + ".\r\n";
  EXPECT_EQ(file, lines) << "the second type of the device names only itself";
  const int pages = common::Pages().pageCount;
  // This also shows that the second sheet ends on the page it starts on and that the contents fit
  // on one page.
  ASSERT_EQ(pages, last + 1) << "the contents begin on a new page";
  const ListPageRecords contents = PageRecords(pages);
  EXPECT_TRUE(contents.Has("K\xe9sz\xfcl\xe9k tartalomjegyz\xe9k:......   "));
  EXPECT_TRUE(contents.Has("lapsz\xe1m:....   "));
  EXPECT_TRUE(contents.Has("Fogyasztok"));
  EXPECT_TRUE(contents.Has("R1"));
  EXPECT_TRUE(contents.Has("1."));
  EXPECT_TRUE(contents.Has("A#B")) << "shown with its # again";
  EXPECT_TRUE(contents.Has(std::to_string(last) + "."));
  int devices = 0;
  for (const std::string& t : contents.texts) devices += t == "Rele";
  EXPECT_EQ(devices, 1) << "A#B's row shows only the type and the page";
}

}  // namespace
}  // namespace listoratest
