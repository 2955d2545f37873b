// Page titles and page marks: the title line of a page from its context texts, the mark bits of
// the marker graphic types, the stored segments (the circuit pages' 5, 6 and 14, the cover pages' 3,
// 4 and 13), and the pending title of a generated page.
#include "common/pages/page_list_rows.h"

#include <string.h>

#include <string>

#include <commctrl.h>
#include <standin/display_list.h>
#include <tabulon.h>

#include "common/pages/comparison_marks.h"
#include "common/pages/page_source.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "page_fixture.h"

namespace {

using commontest::PageFixture;

// Runs page title and mark functions against a test project and compares the lines, row texts,
// colours and stored bytes they leave behind. Plain tests check the pure rules: marker type to
// bit, row state to colour, and the length limit of a title line. The fixture tests put texts and
// marker graphics on pages, let CollectAllPageTitles gather them into the shared ond buffers, and
// then read the stored segments back. The order matters there: a page is saved before it is
// collected, and the page list kind is set before titles are saved or loaded, since it picks the
// segments.
class PageTitlesTest : public PageFixture {
 protected:
  std::string Segment(int segment) {
    char buffer[4096] = {0};
    int length = 0;
    if (DataBaseSegmensRead(common::kFieldStoreUnit, 0, 5, segment, buffer, sizeof buffer, &length) < 0) return "<none>";
    return std::string(buffer, static_cast<size_t>(length));
  }
};

// Markers 0 and 1 have two code ranges and two bits each: bits 0 and 2, and bits 1 and 3. From
// 10121 on a marker has five codes and one bit: 10256 gives (10256 - 10121) / 5 = 27, so marker 29
// and bit 31. 10261 would be marker 30 and bit 32, outside the 32-bit word, and has to give 0;
// where a processor takes the shift count modulo 32 it would come out as bit 0.
TEST(PageMarkBits, EachMarkerHasItsOwnBitAndNoCodeWrapsOntoAnother) {
  struct Case {
    int type;
    uint32_t bits;
    const char* why;
  };
  const Case cases[] = {
      {10101, 1, "marker 0, first codes"},      {10105, 4, "marker 0, second codes"},
      {10111, 2, "marker 1, first codes"},      {10118, 8, "marker 1, second codes"},
      {10114, 2, "the last earlier code of marker 1"},
      {10270, 0, "no mark: no shift past the word (the contents table's old rule)"},
      {10121, 1u << 4, "marker 2"},             {10125, 1u << 4, "marker 2, last code"},
      {10126, 1u << 5, "marker 3"},             {10256, 1u << 31, "marker 29, the last bit"},
      {10261, 0, "past the last marker: not bit 0"},
      {10266, 0, "past the last marker: not bit 1"},
      {10274, 0, "end of the marker codes"},    {10001, 0, "a context text"},
      {10119, 0, "between the marker blocks"},
  };
  for (const Case& c : cases) EXPECT_EQ(common::PageMarkBitsOfGraphicType(c.type), c.bits) << c.type << ": " << c.why;
}

// The cases fix an order of precedence as well as the colours: a difference mark turns the current
// page pure red even though marker 0 is set too. Marks are bit words as in the test above, so 4 is
// marker 0, 2 and 8 are marker 1, and 64 is bit 6, marker 4.
TEST(PageListRows, ColoursFollowThePageStateAndItsMarks) {
  auto state = [](bool current, bool marksInUse, uint32_t marks, bool difference = false) {
    common::PageRowState s;
    s.current = current;
    s.marksInUse = marksInUse;
    s.marks = marks;
    s.difference = difference;
    return s;
  };
  struct Case {
    common::PageRowState s;
    COLORREF background;
    bool window;
    const char* why;
  };
  common::PageRowState selected;
  selected.selected = true;
  common::PageRowState newPage;
  newPage.beyondCount = true;
  const Case cases[] = {
      {selected, RGB(0, 0, 127), false, "selected"},
      {newPage, RGB(214, 255, 214), false, "the new page"},
      {state(true, false, 0), RGB(255, 214, 214), false, "current page without marks in use"},
      {state(true, true, 4), RGB(255, 164, 164), false, "current page, marker 0"},
      {state(true, true, 8), RGB(164, 255, 164), false, "current page, marker 1"},
      {state(true, true, 1u << 31), RGB(255, 255, 94), false, "current page, a later marker"},
      {state(true, true, 4, true), RGB(255, 0, 0), false, "current page, difference mark"},
      {state(false, true, 0), 0, true, "other page without marks"},
      {state(false, true, 2), RGB(220, 255, 220), false, "other page, marker 1"},
      {state(false, true, 64), RGB(255, 255, 168), false, "other page, a later marker"},
  };
  for (const Case& c : cases) {
    common::PageRowColours colours = common::PageListRowColours(c.s);
    EXPECT_EQ(colours.windowColour, c.window) << c.why;
    // With the window colour flag set the background value is not compared; the 0 in that case is
    // only a filler.
    if (!c.window) {
      EXPECT_EQ(colours.background, c.background) << c.why;
    }
  }
}

// The separator takes 3 characters of the room. After 120 characters 8 are free, 5 of them for
// text, so "abcdefgh" becomes "ab" and three dots, exactly 128 in all. After 124 characters only 1
// would be left for text, too few even for the dots, and the line stays unchanged.
TEST(PageTitleLine, TextsAreJoinedAndTheLineKeptWithin128Characters) {
  struct Case {
    std::string line, text, expected;
    const char* why;
  };
  const std::string long120(120, 'x');
  const Case cases[] = {
      {"", "Motor", "Motor", "first text"},
      {"Motor", "Pump", "Motor  /Pump", "two blanks and a slash between texts"},
      {"", std::string(130, 'y'), std::string(125, 'y') + "...", "a long text is cut and ends with ..."},
      {long120, "abcdefgh", long120 + "  /ab...", "the rest of the room"},
      {std::string(124, 'z'), "more", std::string(124, 'z'), "4 characters of room add nothing"},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    common::AppendContextTextToLine(line, c.text);
    EXPECT_EQ(line, c.expected) << c.why;
    EXPECT_LE(line.size(), 128u) << c.why;
  }
}

TEST_F(PageTitlesTest, CollectingBuildsOneLinePerPageAndStoresIt) {
  LoadPlanPage(1);
  // The upper text is put first, so the expected order can only come from sorting by y and not
  // from the order of entry.
  PutText("upper", 10, 250);
  PutText("lower", 10, 20);
  SaveCurrentPlanPage(1);
  LoadPlanPage(2);
  // The last argument gives the text another graphic type than a context text, so page 2 has a
  // text but no title.
  PutText("not a title", 10, 20, 5);
  SaveCurrentPlanPage(2);
  LoadPlanPage(3);
  PutText("third", 10, 20);
  SaveCurrentPlanPage(3);
  plan.current_page = 1;
  LoadPlanPage(1);
  CollectAllPageTitles(nullptr, 0);
  std::vector<std::string> lines = TitleLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "lower  /upper") << "in the order of their y, smallest first";
  EXPECT_EQ(lines[1], "") << "a page without context texts";
  EXPECT_EQ(lines[2], "third");
  const std::string text = "lower  /upper\n\nthird\n";
  EXPECT_EQ(ond->page_title_length, static_cast<int>(text.size()));
  int32_t stored = 0;
  std::string length = Segment(5);
  ASSERT_EQ(length.size(), 4u);
  // The length is stored as the four bytes of an int32; memcpy reads it without relying on the
  // alignment of the string's data.
  memcpy(&stored, length.data(), 4);
  EXPECT_EQ(stored, static_cast<int32_t>(text.size()));
  EXPECT_EQ(Segment(6), text);
  EXPECT_EQ(ond->page_title_line_starts[0], 0);
  // Line starts are offsets into the joined text: "lower  /upper" has 13 characters and its
  // newline makes 14. The empty second line is a newline alone, so the third starts at 15.
  EXPECT_EQ(ond->page_title_line_starts[1], 14);
  EXPECT_EQ(ond->page_title_line_starts[2], 15);
  EXPECT_EQ(Segment(14), "<none>") << "page marks are not in use";
  EXPECT_EQ(PageText(1).empty(), false) << "the pages keep their texts";
  EXPECT_EQ(hubrix_double::CountOf("ClearProjectTreePagesState") > 0, true);
}

TEST_F(PageTitlesTest, MarksInUseAreCollectedAndStoredUpToTheLastMarkedPage) {
  // This flag puts page marks in use. It is set before collecting, since without it no mark
  // segment is stored, as the test above shows.
  host->page_state_flags |= 0x10000;
  MakePages(3);
  LoadPlanPage(2);
  PutText("m", 0, 0, 10105);
  PutText("m", 0, 0, 10131);
  // 10261 lies past the last marker and adds no bit. The other two give bit 2 (marker 0, second
  // codes) and bit 6 (marker 4), the word expected below.
  PutText("m", 0, 0, 10261);
  SaveCurrentPlanPage(2);
  CollectAllPageTitles(nullptr, 0);
  EXPECT_EQ(ond->page_marks[0], 0);
  EXPECT_EQ(ond->page_marks[1], static_cast<int32_t>(4 | (1u << 6)));
  std::string marks = Segment(14);
  // The version takes 6 bytes with its closing zero, followed by one 4-byte word per page. Page 3
  // has no marks, so the words end after page 2 and the segment has 14 bytes.
  ASSERT_EQ(marks.size(), 6u + 4u * 2u) << "the version and the words up to page 2";
  EXPECT_EQ(std::string(marks.c_str()), "V9.10");
  int segments = 0;
  DataBaseGetSegmens(common::kFieldStoreUnit, 0, 5, &segments, nullptr, 0);
  EXPECT_GE(segments, 14);
}

// The cover pages share element 5 with the circuit pages: each plan's titles and marks are stored
// in its own segments (cover pages 3, 4 and 13, circuit pages 5, 6 and 14), where the load reads
// them, and neither store touches the other's.
TEST_F(PageTitlesTest, EachPlanOfAnElementStoresItsTitlesAndMarksWhereTheyAreRead) {
  host->page_state_flags |= 0x10000;
  struct Plan {
    int kind;
    const char* titles;
    int markedPage;
    int lengthSegment, textSegment, marksSegment;
  };
  const Plan plans[] = {{2, "circuit page\n", 1, 5, 6, 14}, {1, "title page\ncontents\n", 2, 3, 4, 13}};
  // Both plans are stored before either is read, so a store that wrote into the other plan's
  // segments would show in the second loop.
  for (const Plan& p : plans) {
    SetPageListKind1To4(p.kind);
    // Titles and marks of both plans pass through the same buffers. Without clearing them the
    // first plan's mark on page 1 would be stored again with the second plan.
    memset(ond->page_titles, 0, sizeof ond->page_titles);
    memset(ond->page_marks, 0, sizeof ond->page_marks);
    strcpy(ond->page_titles, p.titles);
    ond->page_marks[p.markedPage - 1] = 4;
    SavePageTitleTexts();
  }
  for (const Plan& p : plans) {
    SCOPED_TRACE(p.kind);
    const std::string length = Segment(p.lengthSegment);
    ASSERT_EQ(length.size(), 4u);
    int32_t stored = 0;
    memcpy(&stored, length.data(), 4);
    EXPECT_EQ(stored, static_cast<int32_t>(strlen(p.titles)));
    EXPECT_EQ(Segment(p.textSegment), p.titles);
    const std::string marks = Segment(p.marksSegment);
    ASSERT_EQ(marks.size(), 6u + 4u * static_cast<size_t>(p.markedPage));
    EXPECT_EQ(std::string(marks.c_str()), "V9.10");
    // The kind tells the load which segments to read. The buffers still hold the plan handled
    // before, so matching titles prove that the load replaced them.
    SetPageListKind1To4(p.kind);
    LoadPlanMarkerText();
    EXPECT_EQ(std::string(ond->page_titles), p.titles) << "read back from its own segments";
    EXPECT_EQ(ond->page_marks[p.markedPage - 1], 4);
  }
}

TEST_F(PageTitlesTest, TheListOfTheDialogGetsOneRowPerPage) {
  MakePages(2);
  HWND dialog = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, mainWindow, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 10, 10, dialog, reinterpret_cast<HMENU>(1652),
                              nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  plan.current_page = 2;
  LoadPlanPage(2);
  // Collecting goes through the pages by loading them, which is why the current page is checked
  // again at the end.
  CollectAllPageTitles(dialog, 1);
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
  char row[256] = {0};
  SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
  // The row holds the number, the state of the current page, a tab and the title. The escape is
  // one byte of a single-byte code page, so the comparison is by bytes.
  EXPECT_STREQ(row, "  2. akt\xedv lap...\t:page 2");
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(plan.current_page, 2) << "the current page is loaded again";
  DestroyWindow(dialog);
}

// A row of a page list: the page number with its state, the page's title line and, with the mark
// column, the markers marked on the page.
TEST_F(PageTitlesTest, APageListRowShowsItsPageTitleAndMarkers) {
  MakePages(3);
  CollectAllPageTitles(nullptr, 0);
  // The first plan gets 1 page and this one 3, so the row numbers shift by one: row index 1 is
  // page 2 and is shown as 3.
  StoreCounts({1, 3});
  // Registers the list view class; without it the window below could not be created.
  InitCommonControls();
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT | LVS_OWNERDRAWFIXED, 0, 0, 700, 200,
                              mainWindow, reinterpret_cast<HMENU>(12016), nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  const int widths[3] = {150, 200, 300};
  for (int i = 0; i < 3; ++i) {
    LVCOLUMNA column;
    memset(&column, 0, sizeof column);
    column.mask = LVCF_WIDTH;
    column.cx = widths[i];
    ListView_InsertColumn(list, i, &column);
  }
  ListControlDesc desc;
  memset(&desc, 0, sizeof desc);
  desc.control_id = 12016;
  desc.column_count = 3;
  host->page_state_flags |= 0x10000;
  // The mark is written straight into the collected marks, after collecting, so no marker graphic
  // has to be put on page 3.
  ond->page_marks[2] = 4;
  plan.current_page = 2;
  auto draw = [&](int row, int withMarks) {
    // Earlier paintings are dropped, so the texts returned are those of this one row.
    standin::gdi::ClearPaintings();
    HDC dc = GetDC(list);
    DRAWITEMSTRUCT item;
    memset(&item, 0, sizeof item);
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 12016;
    item.itemID = static_cast<UINT>(row);
    item.hwndItem = list;
    item.hDC = dc;
    item.rcItem = RECT{0, 20, 650, 36};
    DrawPageListItem(&item, &desc, nullptr, withMarks);
    ReleaseDC(list, dc);
    return standin::gdi::Texts(standin::gdi::WindowPainting(list));
  };
  EXPECT_EQ(draw(1, 1), (std::vector<std::string>{"  3. akt\xedv lap...", "page 2"})) << "offset 1, no marks";
  std::vector<std::string> marked = draw(2, 1);
  char names[256] = {0};
  // The expected marker names come from the same routine that builds the column text, so the test
  // does not depend on their wording.
  common::BuildMarkerColumnText(4, 0, names, sizeof names);
  ASSERT_EQ(marked.size(), 3u);
  EXPECT_EQ(marked[0], "  4. lap...");
  EXPECT_EQ(marked[1], "page 3");
  EXPECT_EQ(marked[2], names) << "the mark column";
  EXPECT_EQ(draw(2, 0).size(), 2u) << "a list without the mark column";
  EXPECT_EQ(draw(3, 1), std::vector<std::string>{"  5. \xdaj lap..."}) << "the new page after the last";
  DestroyWindow(list);
}

// A pending title joins its texts with one blank and a slash, unlike the two blanks of a collected
// line. A text that no longer fits is not cut but moves whole into the continuation; only the
// continuation is cut.
TEST_F(PageTitlesTest, PendingTitleOverflowsIntoItsContinuation) {
  AppendPageTitleText("Devices");
  AppendPageTitleText("Cables");
  EXPECT_STREQ(common::PendingTitle().first, "Devices /Cables");
  // The title has 15 characters; with the separator and 110 more it would reach 127, which already
  // counts as too long. The continuation begins with the slash alone, 111 characters in all.
  AppendPageTitleText(std::string(110, 'c').c_str());
  EXPECT_TRUE(common::PendingTitle().overflow);
  EXPECT_EQ(std::string(common::PendingTitle().continuation), "/" + std::string(110, 'c'));
  // Another 27 characters and a separator would take the continuation past 127, so it is cut and
  // ends in three dots.
  AppendPageTitleText("tail part that does not fit");
  std::string continuation = common::PendingTitle().continuation;
  EXPECT_LE(continuation.size(), 127u);
  EXPECT_EQ(continuation.substr(continuation.size() - 3), "...");
  // Flushing moves the first part into the collected titles as a line of its own and empties it
  // for the next page.
  FlushPendingPageTitle();
  EXPECT_EQ(std::string(ond->page_titles), "Devices /Cables\n");
  EXPECT_STREQ(common::PendingTitle().first, "");
  ClearPageTitleTexts();
  EXPECT_EQ(ond->page_titles[0], 0);
}

}  // namespace
