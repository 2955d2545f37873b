// The contents table (collected from the context texts of every page, laid out, drawn and placed)
// and the two context-text commands, driven through the UI script and Drawcore's pointer script.
#include "common/pagetexts/contents_table.h"

#include <utility>

#include <drawcore/testing.h>

#include "common/base/memory_blocks.h"
#include "common/pages/page_manager.h"
#include "common/pagetexts/context_texts.h"
#include "titleblock_fixture.h"

namespace {

using standin::ui::ClickOn;
using standin::ui::TypeText;

// One text record as Texts reads it back. The string is copied out, so the result stays valid
// after the walk has moved on or the store has changed. graphicType tells a context text
// (common::kContextTextType) from a plain one (0).
struct SheetText {
  std::string text;
  double x, y;
  int graphicType;
};

// Fixture for the contents tests. MakePlan stores a small plan, the dialog answers and Pick drive
// the commands, and Texts with Count read back what ended up on the sheet or in the paste store.
class ContentsTest : public commontest::TitleBlockFixture {
 protected:
  // The base set-up runs first, so the settings given here have the last word. Plan string 1
  // becomes "Contents", the heading that the tests later look for in the stores.
  void SetUp() override {
    TitleBlockFixture::SetUp();
    settings.contents_auto_columns = 1;
    settings.contents_fixed_columns = 1;
    settings.contents_measured_title_width = 1;
    settings.contents_title_width = 60;
    settings.contents_heading_row_height = 5;
    settings.contents_row_height = 4;
    settings.contents_page_text_style.TextHeigth = 3;
    settings.contents_heading_text_style.TextHeigth = 4;
    hubrix_double::SetPlanString(1, "Contents");
  }

  // The texts of a store (1 the sheet, 0 the paste store) in record order.
  std::vector<SheetText> Texts(int store) {
    std::vector<SheetText> out;
    // The record walk works on whichever store is current, so the store is switched first and the
    // former one kept for the way back.
    const int previous = DrawingDataAdress(store);
    const DrawingSettingsBlock* s = host->drawing_settings;
    rewind_record();
    // next_record gives 0 at the end of the store, which ends the loop.
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      const int graphicType = GetGrafikType();
      // record_data_read fills the shared element block that s points to, so the text and its
      // point may be taken only after it succeeds. The type test stands first so that other
      // records are not read as texts.
      if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT))
        out.push_back({s->elementText, s->elementTextPoint.x, s->elementTextPoint.y, graphicType});
    }
    // Without this the caller would go on drawing or reading in the store that was only being
    // inspected.
    DrawingDataAdress(previous);
    return out;
  }

  // A pick: the point input takes the click, the command's step the next one at the same place.
  static void Pick(double x, double y) {
    DrawcoreQueueClick(x, y);
    DrawcoreQueueClick(x, y);
    // The script runs only after both clicks are queued, so one Pick carries a command through its
    // point input and its step.
    DrawcoreRunScript();
  }

  // Compares whole texts, not parts: "2  ." must match with both blanks, and "Construction" does
  // not count "Demolition/Construction".
  static int Count(const std::vector<SheetText>& texts, const std::string& text) {
    int n = 0;
    for (const SheetText& t : texts) n += t.text == text;
    return n;
  }

  // Three pages: page 1 with two context texts (x 10 and x 5) and a plain text, page 2 without
  // context text, page 3 with one.
  void MakePlan() {
    StoreCounts({0, 3});
    for (int page = 1; page <= 3; ++page) {
      LoadPlanPage(page);
      // "right" is put on the page before "left", so a collection in record order would come out
      // wrong. The plain text has the smallest x of all and would lead the list if its graphic
      // type 0 were overlooked.
      if (page == 1) {
        PutText("right", 10, 100);
        PutText("left", 5, 120);
        PutText("plain", 1, 100, 0);
      }
      if (page == 3) PutText("third", 10, 100);
      host->logical_page_state = 2;
      ASSERT_EQ(SaveCurrentPlanPage(page), 1);
    }
    // Page 1 is left loaded, so a following Texts(1) reads the sheet of page 1 and a placed table
    // lands there.
    LoadPlanPage(1);
  }
};

// Checks the pure layout calculation, without a page or dialog: entries, mode and room go in,
// columns and rows come out.
TEST(ContentsLayout, ColumnsAndRowsFollowTheModeAndTheRoomOnThePage) {
  struct Case {
    int autoColumns, fixedColumns, entries;
    double room;
    int columns, rows;
    const char* why;
  };
  // With a row height of 4, a room of 200 holds 50 rows. 120 entries then need 3 columns, and the
  // rows stay at 50 rather than 40. 300 entries would need 6 columns, but 5 is the limit, so each
  // takes 300 / 5 = 60 rows, more than the room holds. A room of 1 holds no row, is taken as one
  // row, and 3 entries give 3 columns. The fixed cases pass a room of 0, which does not limit
  // their rows: 7 entries in 3 columns round up to 3 rows.
  const Case cases[] = {
      {0, 3, 7, 0, 3, 3, "fixed 3 columns: 3, 3 and 1 entries"},
      {0, 9, 7, 0, 5, 2, "a fixed count above 5 is 5"},
      {1, 1, 300, 200, 5, 60, "more than five columns of 50 rows: five columns share them"},
      {1, 1, 120, 200, 3, 50, "automatic: as many columns as the rows need"},
      {1, 1, 7, 200, 1, 7, "everything in one column is as long as its entries"},
      {1, 1, 3, 1, 3, 1, "a page too small for one row still takes one per column"},
  };
  for (const Case& c : cases) {
    common::ContentsSettings s;
    s.autoColumns = c.autoColumns;
    s.fixedColumns = c.fixedColumns;
    s.rowHeight = 4;
    const common::ContentsGrid g = common::ArrangeContents(s, c.entries, c.room);
    EXPECT_EQ(g.columns, c.columns) << c.why;
    EXPECT_EQ(g.rows, c.rows) << c.why;
  }
}

TEST(ContentsLayout, TheTableHoldsFourEntriesForEveryPageOfTheLimit) {
  // Static storage keeps this large table off the stack. It is shared by both rounds, so the count
  // has to be set back to 0 before each one.
  static ContentsTable table;
  // The framework's 512 pages, and the 2048 of a module that sets that limit.
  for (const auto& limit : {std::pair<int, int>{512, 2048}, std::pair<int, int>{2048, 8192}}) {
    // The capacity follows the page limit in force: 4 * 512 = 2048 entries, then 4 * 2048 = 8192.
    common::SetPlanPageLimit(limit.first);
    table.count = 0;
    for (int i = 0; i < limit.second; ++i) ASSERT_TRUE(common::AddContentsEntry(table, 1, "t", 1, 0)) << i;
    // An entry over the capacity is refused and must leave the count as it was, which the next
    // check confirms.
    EXPECT_FALSE(common::AddContentsEntry(table, 1, "one too many", -1, 0));
    EXPECT_EQ(table.count, limit.second);
  }
  // The limit outlives this test, so it is set back for the tests that run after it in the same
  // process.
  common::SetPlanPageLimit(common::kMaxPlanPages);
}

TEST_F(ContentsTest, CollectingTakesEachPagesContextTextsFromLeftToRight) {
  MakePlan();
  // The offset is added to the page number when an entry is made: page 1 gives 11 and page 3 gives
  // 13.
  common::Pages().pageOffset = 10;
  common::ContentsState& c = common::Contents();
  // CollectContentsEntries is called directly here, without the dialog, so the test itself must
  // provide the shared table first and free it at the end.
  ASSERT_NE(common::MemLock(&c.table, sizeof(ContentsTable)), nullptr);
  CollectContentsEntries(nullptr);
  ASSERT_EQ(c.table->count, 3);
  EXPECT_STREQ(c.table->entries[0].title, "left") << "the smaller x first";
  EXPECT_STREQ(c.table->entries[1].title, "right");
  EXPECT_STREQ(c.table->entries[2].title, "third") << "a page without context text gives none";
  EXPECT_EQ(c.table->entries[0].page, 11) << "pages as shown, with the offset";
  EXPECT_EQ(c.table->entries[2].page, 13);
  // Page 1 is loaded again so that Texts sees the page as stored, not what the scan may have left
  // in memory.
  LoadPlanPage(1);
  EXPECT_EQ(Count(Texts(1), "left"), 1) << "the marks of the scan are never stored";
  common::MemFree(&c.table);
}

TEST_F(ContentsTest, OkBuildsTheTableAndTheClickPlacesIt) {
  MakePlan();
  // The answer is queued before the dialog opens, because ShowTartalomBox returns only once the
  // dialog has been answered.
  standin::ui::AnswerNextDialog("TartalomBox", IDOK);
  ShowTartalomBox();
  EXPECT_EQ(common::Contents().table, nullptr) << "the table is freed; the drawing waits in the paste store";
  const std::vector<SheetText> paste = Texts(0);
  EXPECT_EQ(Count(paste, "Contents"), 1) << "the heading";
  // The circuit plan's pages follow the cover page: pages 1 to 3 are shown as 2 to 4.
  EXPECT_EQ(Count(paste, "2  ."), 1) << "two entries of one page show its number once";
  EXPECT_EQ(Count(paste, "4  ."), 1);
  EXPECT_EQ(Count(paste, "3  ."), 0) << "a page without context text";
  // The box only starts the placing command; until the pick the table lies in the paste store and
  // the command waits for its point.
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  EXPECT_TRUE(DrawcoreToolbarPressed(13010));
  Pick(50, 150);
  const std::vector<SheetText> sheet = Texts(1);
  EXPECT_EQ(Count(sheet, "Contents"), 1) << "the table is on the page";
  // The count above already demands exactly one heading, so this loop cannot pass unnoticed by
  // finding none. The heading lies inside the table and therefore to the right of the picked x of
  // 50.
  for (const SheetText& t : sheet) {
    if (t.text == "Contents") {
      EXPECT_GT(t.x, 50) << "moved to the picked point";
    }
  }
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(ContentsTest, CancelChangesNoSettingAndPlacesNothing) {
  MakePlan();
  // A copy of the whole record, so the byte comparison after the dialog notices a change to any
  // setting, not just to the column settings.
  const ProjectSettingsRecord before = settings;
  // The steps alter the column choice before cancelling; otherwise there would be nothing for the
  // cancel to discard.
  standin::ui::AnswerNextDialog("TartalomBox", IDCANCEL,
                                {ClickOn(12010), TypeText(12011, "3"), ClickOn(12015)});
  ShowTartalomBox();
  EXPECT_EQ(memcmp(&before, &settings, sizeof settings), 0);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(common::Contents().table, nullptr);
  EXPECT_EQ(Count(Texts(1), "Contents"), 0);
}

TEST_F(ContentsTest, AColumnCountOutsideOneToFiveBeepsAndIsClamped) {
  MakePlan();
  // Building the plan may already have saved data, so only the growth from this point counts.
  const int saves = hubrix_double::CountOf("SaveDataState");
  std::string shown;
  // Moving the focus away from the edit makes the dialog check the typed 9. The code step then
  // reads the edit while the dialog is still open, as its controls are gone once it closes.
  standin::ui::AnswerNextDialog("TartalomBox", IDOK,
                                {ClickOn(12010), TypeText(12011, "9"), standin::ui::FocusOn(12027),
                                 standin::ui::RunCode([&](HWND d) {
                                   char text[16] = {0};
                                   GetDlgItemTextA(d, 12011, text, sizeof text);
                                   shown = text;
                                 })});
  ShowTartalomBox();
  EXPECT_GE(Beeps(), 1);
  EXPECT_EQ(settings.contents_auto_columns, 0);
  EXPECT_EQ(settings.contents_fixed_columns, 5);
  EXPECT_EQ(shown, "  5") << "the edit shows the clamped count";
  EXPECT_GT(hubrix_double::CountOf("SaveDataState"), saves) << "a change is stored and the settings written";
  // OK has started the placing command; Escape ends it so that it does not stay running past the
  // test.
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

TEST_F(ContentsTest, TogglingATextTwiceRestoresItsKind) {
  LoadPlanPage(1);
  PutText("title", 100, 100, 0);
  std::vector<int> kinds;
  StartContextTextSelect();
  EXPECT_NE(host->rubber_redraw_callback, nullptr) << "context texts are highlighted meanwhile";
  // The command is started once and stays active, so the second pick toggles the same text back:
  // type 0 becomes the context type, then 0 again.
  for (int pick = 0; pick < 2; ++pick) {
    Pick(100, 100);
    for (const SheetText& t : Texts(1))
      if (t.text == "title") kinds.push_back(t.graphicType);
  }
  EXPECT_EQ(kinds, (std::vector<int>{common::kContextTextType, 0}));
  // Nothing lies at this point. The pick queues two clicks, yet a single beep is expected.
  Pick(300, 300);
  EXPECT_EQ(Beeps(), 1) << "no text under the pick";
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  // Ending the command must also take out the redraw callback, or the highlighting would go on
  // without it.
  EXPECT_EQ(host->rubber_redraw_callback, nullptr);
}

TEST_F(ContentsTest, ANewContextTextIsPlacedAndTheDialogComesBack) {
  LoadPlanPage(1);
  strcpy(host->drawing_size->fonts[0], "Arial");
  // The font name and this byte come back in the section name of the history,
  // "Context-0-Arial.238". Where char is signed the byte is stored as -18, so it must be read as
  // unsigned to give 238.
  host->drawing_size->fonts[0][41] = static_cast<char>(238);
  // Only one answer is queued. The dialog that returns after the placing finds none, and the event
  // count at the end relies on that second showing.
  standin::ui::AnswerNextDialog("SetTextStringBox", IDOK, {TypeText(305, "Main circuit"), ClickOn(2071)});
  StartTextStringCommand();
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  Pick(50, 60);
  std::vector<SheetText> placed;
  for (const SheetText& t : Texts(1))
    if (t.text == "Main circuit") placed.push_back(t);
  // Fatal on purpose: the checks below index the first element.
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].graphicType, common::kContextTextType);
  EXPECT_DOUBLE_EQ(placed[0].x, 50);
  EXPECT_STREQ(ond->context_texts[0], "Main circuit") << "the module keeps its text";
  char kept[64] = {0};
  GetPrivateProfileStringA("Context-0-Arial.238", "Modul0", "", kept, sizeof kept,
                           "C:\\ZarvoWin32\\UserSettings\\Context.ini");
  EXPECT_STREQ(kept, "Main circuit") << "the history of the module and the font";
  int dialogs = 0;
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Dialog && e.name == "SetTextStringBox") ++dialogs;
  EXPECT_EQ(dialogs, 2) << "the dialog came back for the next text (and was cancelled)";
  EXPECT_FALSE(DrawcoreIsCommandRunning());
}

TEST_F(ContentsTest, OnlyContextTextsAreHighlightedWithTheirExtentFilled) {
  LoadPlanPage(1);
  PutText("context", 100, 100);
  PutText("plain", 10, 10, 0);
  // Red and blue are equal in this colour, so the expected 0xFF00FF holds whichever of them is
  // stored first.
  host->highlight_colour = RGB(255, 0, 255);
  const int32_t colour5 = host->drawing_settings->colourTable[5];
  // Empties the list after the texts have been put on the page, so that only what the highlighting
  // draws is counted.
  drawcore::ClearDisplayList();
  HighlightContextTexts(0);
  EXPECT_TRUE(drawcore::DisplayList().empty()) << "a flag of 0 does nothing";
  HighlightContextTexts(1);
  std::vector<std::string> highlighted;
  int fills = 0;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList()) {
    if (item.op == drawcore::DisplayOp::Text && item.light == 1) highlighted.push_back(item.text);
    if (item.op == drawcore::DisplayOp::FilledPolygon) {
      ++fills;
      ASSERT_FALSE(item.points.empty());
      EXPECT_DOUBLE_EQ(item.points[0].x, 100) << "anchored at the text (alignment 0: its lower left)";
      EXPECT_DOUBLE_EQ(item.points[0].y, 100);
      EXPECT_EQ(item.colour, 0xFF00FFu) << "in the highlight colour";
    }
  }
  EXPECT_EQ(highlighted, std::vector<std::string>{"context"});
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(host->drawing_settings->colourTable[5], colour5) << "later drawing keeps its colours";
}

TEST_F(ContentsTest, WithTheDifferenceDisplayEntriesCarryTheirPagesChangeFlags) {
  StoreCounts({0, 2});
  LoadPlanPage(1);
  PutText("title", 10, 100);
  // The flags of an entry gather the codes of all changed texts on its page: page 1 gives bit 0
  // and bit 1, so 1 | 2 = 3. Page 2 gives bit 1 and bit 5, so 2 | 32 = 34, and its last text adds
  // nothing.
  PutText("removed", 20, 20, 10101);  // demolition: bit 0
  PutText("earlier", 25, 20, 10114);  // an earlier code of marker 1: bit 1, as everywhere
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(1), 1);
  LoadPlanPage(2);
  PutText("built", 20, 20, 10112);   // construction: bit 1
  PutText("marker", 30, 20, 10126);  // the second group of five: bit 5
  PutText("beyond", 40, 20, 10270);  // past marker 29: no mark (no shift past the word)
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(2), 1);
  // Switches the difference display on. It has to be set before the collection, which works out
  // the flags and adds the "-" entry for a changed page without a title.
  host->page_state_flags |= 0x10000;
  // These two plan strings name bit 0 and bit 1. With several bits set the names are joined by a
  // slash in bit order, so the flags 3 read "Demolition/Construction".
  hubrix_double::SetPlanString(287, "Demolition");
  hubrix_double::SetPlanString(288, "Construction");
  common::ContentsState& c = common::Contents();
  ASSERT_NE(common::MemLock(&c.table, sizeof(ContentsTable)), nullptr);
  CollectContentsEntries(nullptr);
  ASSERT_EQ(c.table->count, 2);
  EXPECT_STREQ(c.table->entries[0].title, "title");
  EXPECT_EQ(c.table->entries[0].flags, 1 | 2);
  EXPECT_STREQ(c.table->entries[1].title, "-") << "a changed page without context text still shows";
  EXPECT_EQ(c.table->entries[1].flags, 2 | 32);
  char text[300];
  common::ContentsStateText(1, text, sizeof text);
  EXPECT_STREQ(text, "Demolition");
  common::ContentsStateText(c.table->entries[0].flags, text, sizeof text);
  EXPECT_STREQ(text, "Demolition/Construction");
  DrawContentsTable();
  EXPECT_EQ(Count(Texts(0), "Construction"), 1) << "the table shows the construction state";
  common::MemFree(&c.table);
}

}  // namespace
