// The graphic lists' page machinery: where a cell goes (beside the last, in a new row, on a new
// page), the pages it starts and the page limit, the end of a list (surplus pages removed, a stopped
// list keeping the earlier pages, a page that cannot be stored stopping the list on it), the texts that are not written, the text styles and the 64-bit
// group masks, the title block with its numbers, scope and certified version rows, and the pages
// shown with the title-block drawing of their page carrying those texts.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <hubrix/qualified.h>

#include "cells/list_page_frame.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "graphic_list_fixture.h"
#include "hubrix_double.h"
#include "list_title_blocks.h"
#include "graphiclists/graphic_lists.h"
#include "records/plan_state_record.h"
#include "store/list_page_store.h"

namespace listoratest {
namespace {

using listora::CellPlacement;
using listora::CellStep;

// Checks the placing rule on plain values, without a plan or a drawing behind it.
TEST(CellPlacementRule, ACellGoesBesideInANewRowOrOnANewPage) {
  // The usable area 410 x 266 with the band of 25 on page 1.
  CellPlacement placed;
  // The last cell ends at 200 + 100 = 300, which leaves 110 of the width of 410. A new row would
  // start at 100 + 50 = 150, which leaves 91 of the height of 241. The cases below lie just on
  // either side of these two numbers.
  placed.pageCount = 1;
  placed.availableWidth = 410;
  placed.availableHeight = 241;
  placed.cellLeft = 200;
  placed.lastWidth = 100;
  placed.rowTop = 100;
  placed.rowHeight = 50;
  struct Case { CellPlacement p; double h, w; CellStep step; const char* why; };
  CellPlacement none;
  none.availableWidth = 410;
  none.availableHeight = 241;
  const Case kCases[] = {
      {none, 50, 100, CellStep::NewPage, "the first cell of a list starts page 1"},
      {placed, 50, 110, CellStep::SameRow, "exactly the remaining width"},
      {placed, 50, 110.09, CellStep::SameRow, "within the tolerance of 0.1"},
      {placed, 50, 110.2, CellStep::NewRow, "wider than the rest of the row"},
      {placed, 91, 200, CellStep::NewRow, "a new row that just fits the page"},
      {placed, 92, 200, CellStep::NewPage, "a row that does not fit the page"},
  };
  // The height is passed before the width, as in PlaceListCell.
  for (const Case& c : kCases) EXPECT_EQ(listora::NextCellStep(c.p, c.h, c.w), c.step) << c.why;

  const listora::ListPageFrame frame;
  // Page 1 loses the 25 of its band, 266 - 25 = 241, and the later pages have the full height.
  EXPECT_DOUBLE_EQ(listora::AvailableHeight(frame, 1), 241);
  EXPECT_DOUBLE_EQ(listora::AvailableHeight(frame, 2), 266);
}

TEST(ListTextStyles, TheTableOfStylesAndTheBitsOfAGroupMask) {
  struct Case { int code; int colour; int position; double width, height, angle; };
  const Case kCases[] = {
      {1, 1, 3, 2.1, 3.9, 0},  {2, 0, 3, 1.4, 3.12, 0}, {3, 7, 3, 1.4, 3.12, 0}, {4, 7, 5, 1.4, 3.12, 0},
      {5, 7, 1, 1.4, 3.12, 0}, {6, 7, 7, 1.4, 3.12, 90}, {7, 1, 4, 2.8, 6.24, 0}, {8, 7, 3, 1.4, 3.12, 90},
      {9, 7, 4, 1.4, 3.12, 0}, {10, 0, 3, 1.2, 3.6, 0}, {11, 7, 3, 1.2, 3.6, 0},  {99, 1, 3, 2.1, 3.9, 0},
  };
  // The last case, code 99, expects the same values as code 1: an unknown code falls back to that
  // style and is not refused.
  for (const Case& c : kCases) {
    const TextStyleData s = listora::ListTextStyle(c.code);
    EXPECT_EQ(s.TextColor, c.colour) << c.code;
    EXPECT_EQ(s.TextPosition, c.position) << c.code;
    EXPECT_NEAR(s.TextWidht, c.width, 1e-9) << c.code;
    EXPECT_NEAR(s.TextHeigth, c.height, 1e-9) << c.code;
    EXPECT_EQ(s.TextDirection, c.angle) << c.code;
  }
  // The bit number comes first, then the low half of the mask, then the high half.
  EXPECT_TRUE(listora::IsBitSet64(0, 1, 0));
  EXPECT_TRUE(listora::IsBitSet64(40, 0, 1u << 8)) << "bit 40 is bit 8 of the high half";
  // Every bit of the low half is set here, so a shift that wrapped round at 32 would wrongly find
  // bit 40 at bit 8.
  EXPECT_FALSE(listora::IsBitSet64(40, 0xFFFFFFFFu, 0));
  // The top bit is 63 - 32 = 31 of the high half, the last one the mask has.
  EXPECT_TRUE(listora::IsBitSet64(63, 0, 0x80000000u));
  EXPECT_FALSE(listora::IsBitSet64(64, 0xFFFFFFFFu, 0xFFFFFFFFu)) << "no bit beyond the mask";
}

TEST(ListRevisionRows, TheLastThirtyThreeVersionsAndTheCurrentRow) {
  std::vector<QualifiedVersionEntry> versions(40);
  for (int i = 0; i < 40; ++i) {
    // Clearing the entry first leaves the fields that are not filled below as empty strings.
    memset(&versions[i], 0, sizeof versions[i]);
    // The remainder keeps the day between 01 and 28, so the forty entries have real dates, some of
    // them twice.
    snprintf(versions[i].date, sizeof versions[i].date, "2026.01.%02i", i % 28 + 1);
    snprintf(versions[i].context, sizeof versions[i].context, "Version %i", i);
  }
  QualifiedDataSheet identity;
  memset(&identity, 0, sizeof identity);
  strcpy(identity.current_context, "Current");
  // Of the 40 versions the last 33 are kept, so the first row is number 40 - 33 = 7, and the
  // current state makes the 34th row.
  const std::vector<listora::RevisionRow> rows = listora::ListRevisionRows(versions.data(), 40, identity, 1);
  ASSERT_EQ(rows.size(), 34u);
  EXPECT_EQ(rows.front().version, "V-0007");
  // This number counts the rows shown, from 001 to 034, and is independent of the version beside
  // it.
  EXPECT_EQ(rows.front().number, "001");
  EXPECT_EQ(rows.front().context, "Version 7");
  EXPECT_EQ(rows[32].version, "V-0039");
  // The current state has no entry of its own. It takes the number after the last stored version,
  // which is the count of versions.
  EXPECT_EQ(rows.back().version, "V-0040") << "the current state";
  EXPECT_EQ(rows.back().number, "034");
  EXPECT_EQ(rows.back().context, "Current");
  // Fewer versions: all of them.
  EXPECT_EQ(listora::ListRevisionRows(versions.data(), 3, identity, 1).size(), 4u);
  // A null list with a count of 0 is accepted and still gives the current row, here numbered 0.
  EXPECT_EQ(listora::ListRevisionRows(nullptr, 0, identity, 1).back().version, "V-0000");
}

// The tests follow the order a list needs: BeginGraphicList with the kind, then PlaceListCell
// before the texts of that cell, then FinishGraphicListPages, after which the stored pages can be
// read. The kind is also part of the page file's name, as in AdatLista_2_1.Grf.
class GraphicListPages : public GraphicListFixture {};

TEST_F(GraphicListPages, CellsFillRowsAndPagesAndTheFirstStartsPageOne) {
  BeginGraphicList(2);
  EXPECT_EQ(plan.plan_kind, listora::kListPlanKind);
  EXPECT_EQ(plan.technical_plan_number, 2);
  // This is a reference to the running placement, so the checks below see the state after the
  // latest cell without asking again.
  const CellPlacement& p = listora::Placement();
  EXPECT_EQ(p.pageCount, 0);
  EXPECT_DOUBLE_EQ(p.availableHeight, 241);

  // The result is 2 when the cell opened a page and -1 when it stayed on the current one, be it
  // beside the last cell or in a new row.
  EXPECT_EQ(PlaceListCell(100, 200), 2) << "the first cell starts a page";
  EXPECT_EQ(p.pageCount, 1);
  EXPECT_EQ(plan.current_page, 1);
  // The first cell ends at 200, and 200 + 210 = 410 uses up the width exactly.
  EXPECT_EQ(PlaceListCell(100, 210), -1) << "exactly the rest of the row";
  EXPECT_DOUBLE_EQ(p.cellLeft, 200);
  // The row is full to 410, so even a cell of 10 has to go below. The new row starts at the height
  // of the first one, 100.
  EXPECT_EQ(PlaceListCell(100, 10), -1) << "a new row";
  EXPECT_DOUBLE_EQ(p.rowTop, 100);
  EXPECT_DOUBLE_EQ(p.cellLeft, 0);
  EXPECT_EQ(PlaceListCell(100, 10), -1) << "beside it";
  EXPECT_DOUBLE_EQ(p.cellLeft, 10);
  // Two rows of 100 are in place, and 200 + 50 = 250 is more than 241.
  EXPECT_EQ(PlaceListCell(50, 410), 2) << "a third row passes the 241 of page 1";
  EXPECT_EQ(p.pageCount, 2);
  EXPECT_DOUBLE_EQ(p.availableHeight, 266);
  // No page can hold 300, yet the cell is not refused. It is put at the top of a new page.
  EXPECT_EQ(PlaceListCell(300, 100), 2) << "a cell taller than the page starts one of its own";
  EXPECT_EQ(p.pageCount, 3);
  EXPECT_DOUBLE_EQ(p.rowTop, 0);
}

TEST_F(GraphicListPages, AShorterListRemovesTheStalePagesAndAnEmptyOneAll) {
  const std::string page = "C:\\ZarvoWin32\\Data\\List\\AdatLista_2_";
  auto build = [&](int cells) {
    BeginGraphicList(2);
    for (int i = 0; i < cells; ++i) {
      // A cell of 266 x 410 leaves no room beside or below it, so the number of cells is the
      // number of pages.
      PlaceListCell(266, 410);
      // The text stands 5 inside the cell's top left corner. Heights grow upwards, so going down
      // means subtracting.
      DrawListText(2, listora::CellLeftX() + 5, listora::CellTopY() - 5, "cell");
    }
    FinishGraphicListPages();
  };
  build(3);
  EXPECT_EQ(common::Pages().pageCount, 3);
  EXPECT_TRUE(Exists(page + "3.Grf"));
  // The shorter list runs to its end, and that is what allows the pages after its last one to be
  // removed.
  build(1);
  EXPECT_EQ(common::Pages().pageCount, 1);
  EXPECT_TRUE(Exists(page + "1.Grf"));
  EXPECT_FALSE(Exists(page + "2.Grf"));
  EXPECT_FALSE(Exists(page + "3.Grf"));
  // Finishing must also work when no cell was placed and no page was begun.
  build(0);
  EXPECT_EQ(common::Pages().pageCount, 0);
  EXPECT_FALSE(Exists(page + "1.Grf")) << "a list without records leaves no page";
  EXPECT_EQ(listora::Placement().pageCount, 0);
}

TEST_F(GraphicListPages, ThePageLimitStopsTheRunAndKeepsThePagesMade) {
  common::SetPlanPageLimit(3);
  BeginGraphicList(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(PlaceListCell(266, 410), 2);
    DrawListText(2, listora::CellLeftX() + 5, listora::CellTopY() - 5, "cell");
  }
  EXPECT_EQ(ond->OperationRunFlag, 1);
  // The result is still 2 although no fourth page exists, as the count below shows. A caller has
  // to look at OperationRunFlag to learn that the list was stopped.
  EXPECT_EQ(PlaceListCell(266, 410), 2) << "the fourth page would pass the limit";
  EXPECT_EQ(ond->OperationRunFlag, 0) << "the run stops";
  EXPECT_EQ(listora::Placement().pageCount, 3);
  // A stopped list is finished like a complete one, and this is where its last page must end up
  // stored.
  FinishGraphicListPages();
  EXPECT_EQ(common::Pages().pageCount, 3);
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\Data\\List\\AdatLista_2_3.Grf"));
  const std::string report = Report();
  EXPECT_NE(report.find("502"), std::string::npos) << report;
  EXPECT_NE(report.find("nem teljes"), std::string::npos) << "the list is named incomplete";
}

TEST_F(GraphicListPages, AStoppedListKeepsTheEarlierPagesItDidNotReach) {
  BeginGraphicList(2);
  for (int i = 0; i < 3; ++i) {
    PlaceListCell(266, 410);
    DrawListText(2, listora::CellLeftX() + 5, listora::CellTopY() - 5, "old");
  }
  FinishGraphicListPages();
  ASSERT_EQ(common::Pages().pageCount, 3);

  BeginGraphicList(2);
  PlaceListCell(266, 410);
  DrawListText(2, listora::CellLeftX() + 5, listora::CellTopY() - 5, "new");
  // The flag has to fall before the list is finished. With it still set, a list of one page would
  // count as complete and pages 2 and 3 would be removed as stale.
  ond->OperationRunFlag = 0;  // Cancel
  FinishGraphicListPages();
  EXPECT_EQ(common::Pages().pageCount, 3) << "nothing removed";
  EXPECT_TRUE(PageRecords(1).Has("new")) << "the page in hand was saved whole";
  EXPECT_TRUE(PageRecords(2).Has("old"));
  EXPECT_TRUE(PageRecords(3).Has("old"));
  EXPECT_NE(Report().find("nem teljes"), std::string::npos);
}

TEST_F(GraphicListPages, APageThatCannotBeStoredStopsTheListOnIt) {
  const std::string page = "C:\\ZarvoWin32\\Data\\List\\AdatLista_2_";
  // A file cannot be created under the name of an existing folder, which makes storing page 2 fail
  // while page 1 goes through.
  ASSERT_TRUE(CreateDirectoryA((page + "2.Grf").c_str(), nullptr)) << "a folder where page 2's file goes";
  // Collects the path from the recorded message box calls that report a file error, so the test
  // can check both their number and the file they name.
  auto fileErrors = [] {
    std::vector<std::string> paths;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers[2] == 71) paths.push_back(c.texts[0]);
    return paths;
  };
  // Calls recorded earlier may be in the list already, so the test compares with this count and
  // does not expect exactly one.
  const size_t before = fileErrors().size();
  BeginGraphicList(2);
  // The loop watches the flag as it goes, and the four turns are only an upper bound in case the
  // list does not stop.
  for (int i = 0; i < 4 && ond->OperationRunFlag; ++i) {
    PlaceListCell(266, 410);
    DrawListText(2, listora::CellLeftX() + 5, listora::CellTopY() - 5, "cell");
  }
  EXPECT_EQ(ond->OperationRunFlag, 0) << "the run stops";
  FinishGraphicListPages();
  // Only the page that was really stored counts, not the one the list stopped on.
  EXPECT_EQ(common::Pages().pageCount, 1);
  EXPECT_FALSE(Exists(page + "3.Grf")) << "no page is written past the one not stored";
  const std::vector<std::string> errors = fileErrors();
  ASSERT_EQ(errors.size(), before + 1) << "reported once";
  EXPECT_EQ(errors.back(), page + "2.Grf");
  EXPECT_NE(Report().find("nem teljes"), std::string::npos) << "the list is named incomplete";
  // The folder is cleared away so that it does not block page 2 in a later test. The call succeeds
  // only on an empty folder.
  ASSERT_TRUE(RemoveDirectoryA((page + "2.Grf").c_str()));
}

TEST_F(GraphicListPages, TextsMarkedAsNotFoundAreNotWritten) {
  BeginGraphicList(2);
  PlaceListCell(50, 50);
  DrawListText(2, 10, 10, "?Ismeretlen");
  DrawListText(2, 10, 20, "");
  DrawListText(2, 10, 30, "Ismert");
  // The page must be finished before its records can be read back from the store.
  FinishGraphicListPages();
  const ListPageRecords r = PageRecords(1);
  EXPECT_FALSE(r.HasPrefix("?"));
  EXPECT_TRUE(r.Has("Ismert"));
}

TEST_F(GraphicListPages, TheTitleBlockKeepsTheUsersNumbersAndNamesTheScope) {
  // The names are set before the title block is loaded, since loading is what copies them into it.
  strcpy(ond->user_name, "Kovacs");
  strcpy(ond->boss, "Nagy");
  BeginGraphicList(2);
  PlanStampData* r = LoadListTitleBlock();
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->drawing_number, "R-000002") << "a stored \"?\" becomes the kind's number";
  EXPECT_STREQ(r->drawing_code, "K-000002");
  EXPECT_STREQ(r->plan_name, "\xc1ramutas szimb\xf3lumok lista");
  EXPECT_STREQ(r->plan_kind, "Radadevo.Msf");
  EXPECT_STREQ(r->plan_type, "<Munkahelyi adatb\xe1zis>");
  EXPECT_STREQ(r->names.designer, "Kovacs");
  EXPECT_STREQ(r->names.boss, "Nagy");
  EXPECT_EQ(r->names.flags, 7);
  const std::vector<hubrix_double::Call> dates = hubrix_double::CallsOf("DateString");
  ASSERT_FALSE(dates.empty()) << "an unset date becomes today's";
  // The last call is the one looked at, because earlier calls may have been recorded as well.
  EXPECT_EQ(dates.back().numbers, (std::vector<long long>{4})) << "the date alone";

  // The change is made in the record itself: SaveListTitleBlock takes no argument and stores what
  // the pointer from LoadListTitleBlock leads to.
  strcpy(r->drawing_number, "E-12");
  strcpy(r->date, "2020.02.02");
  ASSERT_EQ(SaveListTitleBlock(), 1);
  BeginGraphicList(4);
  EXPECT_STREQ(LoadListTitleBlock()->drawing_number, "R-000004") << "each kind has its own record";
  EXPECT_STREQ(LoadListTitleBlock()->plan_kind, "Elrendez.Msf");
  BeginGraphicList(2);
  // The pointer is fetched again because the other kind was loaded in between.
  r = LoadListTitleBlock();
  EXPECT_STREQ(r->drawing_number, "E-12") << "a set number is kept";
  EXPECT_STREQ(r->date, "2020.02.02");
}

// The texts on screen when the list page is shown as the page switch shows it: the title block of
// the page, then the page, then the window redrawn.
std::vector<std::string> ShownListPageTexts(int page) {
  // The page is set first and the title block loaded before the page, in the order of the page
  // switch. The display list is read only after the redraw, which fills it.
  common::Module().planState->current_page = static_cast<int16_t>(page);
  LoadEmblemPage(listora::kListPlanKind, page, 1);
  LoadPlanPage(page);
  WindowRedraw();
  std::vector<std::string> texts;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::Text) texts.push_back(d.text);
  return texts;
}

// Compares whole texts, so a page number such as "1" must stand alone and is not found inside a
// drawing number.
bool Shows(const std::vector<std::string>& texts, const std::string& text) {
  for (const std::string& t : texts)
    if (t == text) return true;
  return false;
}

TEST_F(GraphicListPages, EachPageShowsTheTitleBlockOfItsPageWithTheListsStampTexts) {
  // The title-block drawings must be on disk before a page is shown, as the emblem is loaded from
  // them.
  ASSERT_TRUE(WriteListTitleBlocks("C:\\ZarvoWin32\\Data\\"));
  strcpy(ond->user_name, "Kovacs");
  BeginGraphicList(2);
  // A height of 240 just fits the 241 of page 1, and a second cell of that height cannot go below
  // it, so each cell gets its page.
  PlaceListCell(240, 410);
  DrawListText(1, 10, 200, "Elso");
  PlaceListCell(240, 410);
  DrawListText(1, 10, 200, "Masodik");
  FinishGraphicListPages();
  ASSERT_EQ(common::Pages().pageCount, 2);

  const std::vector<std::string> first = ShownListPageTexts(1);
  EXPECT_TRUE(Shows(first, "Elso")) << "the page itself";
  for (const char* stamp : {"R-000002", "K-000002", "\xc1ramutas szimb\xf3lumok lista", "Radadevo.Msf",
                            "<Munkahelyi adatb\xe1zis>", "Kovacs", "1"})
    EXPECT_TRUE(Shows(first, stamp)) << "page 1's band shows " << stamp;

  // Page 2 is shown after page 1 in the same session, so a title block left over from page 1 would
  // show up in the last check.
  const std::vector<std::string> second = ShownListPageTexts(2);
  EXPECT_TRUE(Shows(second, "Masodik"));
  for (const char* stamp : {"R-000002", "\xc1ramutas szimb\xf3lumok lista", "2"})
    EXPECT_TRUE(Shows(second, stamp)) << "the other pages' strip shows " << stamp;
  EXPECT_FALSE(Shows(second, "<Munkahelyi adatb\xe1zis>")) << "the other pages have a title block of their own";
}

}  // namespace
}  // namespace listoratest
