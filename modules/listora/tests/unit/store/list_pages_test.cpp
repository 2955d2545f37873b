// List pages as plan sheets: the page files of a list kind in the list subfolder, the page limit of
// 2048 with its scratch page, and the page counts kept in the list kind's element of the store.
#include <listora/testing.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "common/titleblock/stamp_fields.h"
#include "common/titleblock/title_block_texts.h"
#include "listora_fixture.h"

namespace listoratest {
namespace {

// Each test opens the list with Enter and sets its start state before it (list state, scope
// choice, prepared segments) or right after it (page count, current page). Where a test checks the
// store, it sends command 21002 first and then reads DataList.Dat on a free unit, so the result
// comes from the file and not from what the open list holds in memory.
class ListPages : public ListoraFixture {
 protected:
  const std::string kList = "C:\\ZarvoWin32\\Data\\List\\";
};

TEST_F(ListPages, APageIsStoredInItsListKindsFileAndAnEmptyOneLosesIt) {
  // Kind 3 and page 12 come back as the technical plan number and the current page, and together
  // they form the file name AdatLista_3_12.Grf.
  WriteListState(3, 12);
  WriteScopeChoice(0);
  Enter();
  ASSERT_TRUE(Loaded());
  ASSERT_EQ(plan.plan_kind, 14);
  ASSERT_EQ(plan.technical_plan_number, 3);
  ASSERT_EQ(plan.current_page, 12);
  PutText("list", 10, 10);
  EXPECT_EQ(Command(1003), 0);
  const std::string file = kList + "AdatLista_3_12.Grf";
  const std::string bytes = FileBytes(file);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.compare(0, 46, "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----"), 0);
  // One stored page is enough for a count of 12: the count reaches up to the number of the stored
  // page, although pages 1 to 11 were not drawn here.
  EXPECT_EQ(common::Pages().pageCount, 12) << "the page extends the list";
  // The same command 1003 now meets a page without content. The file must exist from the first
  // save, or its absence afterwards would show nothing about removal.
  grafik_layers_clear();
  EXPECT_EQ(Command(1003), 0);
  EXPECT_FALSE(Exists(file)) << "an empty page is not stored";
}

TEST_F(ListPages, ThePageCountIsKeptInTheListKindsElement) {
  WriteScopeChoice(0);
  Enter();
  ASSERT_EQ(plan.current_page, 1);
  PutText("first", 5, 5);
  EXPECT_EQ(Command(1003), 0);
  EXPECT_EQ(Command(1001), 0) << "the new page after the last";
  EXPECT_EQ(plan.current_page, 2);
  PutText("second", 5, 5);
  EXPECT_EQ(Command(1003), 0);
  Command(21002);
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, (kList + "DataList.Dat").c_str(), 0), 0);
  // Segment 2 begins with the page count as a 16-bit number. Page 1 and the page made by command
  // 1001 give 2.
  int16_t counts[5] = {0};
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(unit, 1, 1, 2, counts, sizeof counts, &length), 0);
  DataBaseUnitClose(unit);
  EXPECT_EQ(counts[0], 2);
}

TEST_F(ListPages, TheLimitIs2048PagesWithItsScratchPageAfterIt) {
  WriteScopeChoice(0);
  Enter();
  EXPECT_EQ(common::PlanPageLimit(), 2048);
  EXPECT_EQ(common::ScratchPage(), 2049);
  // Past the framework's 512 a new page is still made.
  common::Pages().pageCount = 600;
  // Count and current page are set together, so the command acts on the last page of the list
  // without 600 stored pages. 600 lies past 512 and below 2048, so neither the lower limit nor the
  // upper one may stop it.
  plan.current_page = 600;
  EXPECT_EQ(Command(1001), 0);
  EXPECT_EQ(plan.current_page, 601);
  // At 2048 the new page only beeps.
  common::Pages().pageCount = 2048;
  plan.current_page = 2048;
  // The log is emptied here so that the beep found below comes from the next command. The command
  // returns 0 at the limit as well, so the refusal shows only in the beep and in the unchanged
  // page and count.
  standin::ClearCallLog();
  EXPECT_EQ(Command(1001), 0);
  EXPECT_TRUE(Logged("MessageBeep"));
  EXPECT_EQ(plan.current_page, 2048);
  EXPECT_EQ(common::Pages().pageCount, 2048);
}

TEST_F(ListPages, MovingTheLastPageLeavesNoScratchPageFile) {
  WriteScopeChoice(0);
  Enter();
  common::Pages().pageCount = 2048;
  plan.current_page = 2048;
  // Page and count were set by hand, so the page is loaded before anything is drawn on it and
  // saved.
  LoadPlanPage(2048);
  PutText("last", 5, 5);
  ASSERT_EQ(SaveCurrentPlanPage(2048), 1);
  ASSERT_TRUE(Exists(kList + "AdatLista_1_2048.Grf"));
  // The move starts on the last possible page, where the place after it is 2049, the scratch page.
  // The file check before it proves that there was a page 2048 to move, and the checks after it
  // that the page arrived at 2 and left nothing behind past the limit.
  EXPECT_EQ(common::MovePlanPageTo(mainWindow, 2), 1);
  EXPECT_TRUE(Exists(kList + "AdatLista_1_2.Grf")) << "the page went to its new place";
  EXPECT_FALSE(Exists(kList + "AdatLista_1_2049.Grf"));
}

TEST_F(ListPages, ThePageToolReloadsTheTitleBlockOnlyAcrossPageOne) {
  WriteScopeChoice(0);
  Enter();
  ASSERT_EQ(plan.current_page, 1);
  struct Step {
    int to;
    bool reloads;
  };
  // Each step starts from the page where the one before ended: 1 to 2 leaves page 1 and reloads, 2
  // to 3 does not touch it, 3 to 1 arrives on it and reloads, and 1 to 2 leaves it again.
  // Reordering the steps changes the expected values.
  for (const Step& step : {Step{2, true}, Step{3, false}, Step{1, true}, Step{2, true}}) {
    SCOPED_TRACE(step.to);
    // Cleared before each step, so a set flag afterwards can only come from this step's own load.
    // The target page travels in the high word of the parameter.
    common::Emblem().loaded = false;
    EXPECT_EQ(Command(8805, MAKELPARAM(0, step.to)), 0);
    EXPECT_EQ(plan.current_page, step.to);
    EXPECT_EQ(common::Emblem().loaded, step.reloads);
  }
}

// Each list page's redraw shows that page's title-block texts: its number of the list's pages and
// the list kind's own stamp record.
TEST_F(ListPages, EachPageShowsItsOwnTitleBlockTexts) {
  WriteScopeChoice(0);
  Enter();
  PlanStampData* record = LoadListTitleBlock();
  ASSERT_NE(record, nullptr);
  // The record is changed in place through the pointer, and SaveListTitleBlock, which takes no
  // argument, stores that same record.
  strcpy(record->drawing_number, "R-000004");
  ASSERT_EQ(SaveListTitleBlock(), 1);
  common::Pages().pageCount = common::Pages().totalPages = 3;
  ASSERT_NE(host->page_redraw_callback, nullptr);
  HDC dc = GetDC(mainWindow);
  for (int page : {2, 3}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Command(8805, MAKELPARAM(0, page)), 0);
    // The total is set again after the page change, so the expected "3" does not depend on what
    // the change does to it.
    common::Pages().totalPages = 3;
    // The texts compared below are filled by the redraw, so the callback has to run after the page
    // change and before the buffers are read.
    host->page_redraw_callback(dc);
    const common::TitleBlockPageTexts& t = common::TitleBlockPageBuffers();
    EXPECT_STREQ(t.pageNumber, std::to_string(page).c_str());
    EXPECT_STREQ(t.pageTotal, "3");
    EXPECT_STREQ(common::TitleBlockFieldText(common::kSfDrawingNumber), "R-000004");
  }
  ReleaseDC(mainWindow, dc);
}

TEST_F(ListPages, ThePrintSelectionIsNoPageMarkTable) {
  MakeStore(listora::kListStoreSignature);
  std::string selection(270, '\0');
  // The bytes run 1 to 7 over and over and are never zero, so a cleared stretch or a table of
  // marks written over them shows in the comparison.
  for (size_t i = 0; i < selection.size(); ++i) selection[i] = static_cast<char>(i % 7 + 1);
  {
    // The selection is in the store and the unit closed before Enter, so the list opens a store
    // that already has a segment 5.
    const int unit = GetFirstFreeUnit();
    ASSERT_GE(DataBaseUnitOpen(unit, (kList + "DataList.Dat").c_str(), 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(unit, 1, 1, 5, selection.data(), static_cast<int>(selection.size())), 0);
    DataBaseUnitClose(unit);
  }
  host->page_state_flags |= 0x10000;  // the host's difference display keeps page marks
  WriteScopeChoice(0);
  Enter();
  PutText("first", 5, 5);
  EXPECT_EQ(Command(1003), 0);
  EXPECT_EQ(Command(1001), 0);
  PutText("second", 5, 5);
  EXPECT_EQ(Command(8805, MAKELPARAM(0, 1)), 0) << "back to page 1 through the page tool";
  EXPECT_EQ(Command(13003), 0);
  // A page marked as the difference display marks it, and the marks stored as a plan stores them.
  ond->page_marks[0] = 1;
  SavePageMarks();
  Command(21002);
  const int unit = GetFirstFreeUnit();
  ASSERT_GE(DataBaseUnitOpen(unit, (kList + "DataList.Dat").c_str(), 0), 0);
  // The buffer is larger than the 270 bytes written and is then cut to the length read, so a
  // segment that has grown fails the comparison too.
  std::string stored(512, '\0');
  int length = 0;
  ASSERT_GE(DataBaseSegmensRead(unit, 1, 1, 5, &stored[0], static_cast<int>(stored.size()), &length), 0);
  DataBaseUnitClose(unit);
  stored.resize(static_cast<size_t>(length));
  EXPECT_EQ(stored, selection);
}

}  // namespace
}  // namespace listoratest
