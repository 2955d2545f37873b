// The plan page manager: page counts, the page primitives, navigation and its buttons, and page
// insert, move and delete with the cross-page references renumbered.
#include <algorithm>
#include <map>

#include "common/project/project_paths.h"
#include "common/titleblock/emblem_pages.h"
#include "page_fixture.h"

namespace {

using commontest::PageFixture;

class PageManagerTest : public PageFixture {};

TEST_F(PageManagerTest, CountsComeFromTheCountRecordOfTheModulesSlot) {
  // Nothing has been stored yet. The missing record is read as zeros, and slot 0 then rises to 1
  // for this plan kind, while the offset stays 0.
  LoadPlanPageCounts();
  EXPECT_EQ(common::Pages().pageCount, 0) << "no count record";
  EXPECT_EQ(common::Pages().pageOffset, 0);
  EXPECT_EQ(common::Pages().counts[0], 1) << "plan kind 2 keeps slot 0 at 1";

  struct Case {
    std::vector<int16_t> stored;
    int kind, flags, count, offset, total, free;
    const char* why;
  };
  // In the first case the offset is slot 0, 3, the total 3 + 5 + 2 = 10, and the free pages 512 -
  // 5 = 507. With the GOST flag kind 2 leaves slot 2 out, 3 + 5 = 8, and kind 4 counts its own 5
  // pages alone. In the last case 900 becomes 512 and -7 becomes 0, so the total is 3 + 512 = 515
  // and no page is free.
  const Case cases[] = {
      {{3, 5, 2, 0, 0}, 2, 0, 5, 3, 10, 507, "slot 1 after slot 0"},
      {{0, 5, 2, 0, 0}, 3, 0, 5, 1, 8, 507, "kinds 2 to 4 raise slot 0 to 1"},
      {{3, 5, 2, 0, 0}, 2, 0x10000, 5, 3, 8, 507, "GOST: kinds 1 and 2 count slots 0 and 1"},
      {{3, 5, 2, 0, 0}, 4, 0x10000, 5, 0, 5, 507, "GOST: kinds 3 and 4 number by themselves"},
      {{3, 900, -7, 0, 0}, 2, 0, 512, 3, 515, 0, "counts beyond the page table are limited"},
  };
  for (const Case& c : cases) {
    // Kind and flags are set before StoreCounts, because the numbering depends on them and is
    // checked right after that call with no further load.
    plan.plan_kind = static_cast<uint8_t>(c.kind);
    host->system_flags = c.flags;
    StoreCounts(c.stored);
    const common::PageNumbering& n = common::Pages();
    EXPECT_EQ(n.pageCount, c.count) << c.why;
    EXPECT_EQ(n.pageOffset, c.offset) << c.why;
    EXPECT_EQ(n.totalPages, c.total) << c.why;
    EXPECT_EQ(n.freePages, c.free) << c.why;
  }
}

TEST_F(PageManagerTest, SavingTheNextPageExtendsThePlanOnlyWithSomethingOnIt) {
  StoreCounts({1, 2});
  plan.current_page = 3;
  LoadPlanPage(3);
  // Page 3 is the new page after the stored 2. Saving it returns 0 and writes neither a file nor a
  // longer count until something is drawn on it.
  EXPECT_EQ(SaveCurrentPlanPage(3), 0) << "an untouched new page";
  EXPECT_EQ(common::Pages().pageCount, 2);
  EXPECT_FALSE(PageFileExists(3));

  PutText("drawn", 5, 5);
  EXPECT_EQ(SaveCurrentPlanPage(3), 1);
  EXPECT_EQ(common::Pages().pageCount, 3);
  EXPECT_TRUE(PageFileExists(3));
  // Reads the record again, so the next check sees the stored count and not the one left in memory
  // by the save.
  LoadPlanPageCounts();
  EXPECT_EQ(common::Pages().pageCount, 3) << "the extended count was stored";
  EXPECT_EQ(PageText(3), "drawn");
}

TEST_F(PageManagerTest, NothingIsSavedWhileThePlanMayNotBeEdited) {
  LoadPlanPage(1);
  PutText("drawn", 5, 5);
  // Editing is switched off only after the text was drawn: the sheet has something to save, and
  // the flag alone is what stops it.
  host->plan_writable = 0;
  hubrix_double::Reset();
  EXPECT_EQ(SaveCurrentPlanPage(1), 0);
  EXPECT_FALSE(PageFileExists(1));
  EXPECT_EQ(hubrix_double::CountOf("ApplPageToolSet"), 0) << "the page tool is not updated";
  EXPECT_EQ(common::Pages().pageCount, 0);
}

TEST_F(PageManagerTest, AnEmptiedPageLosesItsFile) {
  MakePages(1);
  ASSERT_TRUE(PageFileExists(1));
  LoadPlanPage(1);
  // Empties the sheet in memory only. The file is removed by the save that follows.
  grafik_layers_clear();
  SaveCurrentPlanPage(1);
  EXPECT_FALSE(PageFileExists(1)) << "without page settings an empty sheet has no file";
}

TEST_F(PageManagerTest, NavigationOutsideThePlanOnlyBeeps) {
  MakePages(3);
  plan.current_page = 2;
  LoadPlanPage(2);
  // With 3 pages GoToPlanPage takes 1 to 3. Page 4, the new page, is refused here too and is
  // reached only by a step forward from the last page.
  GoToPlanPage(0);
  GoToPlanPage(4);
  EXPECT_EQ(Beeps(), 2);
  EXPECT_EQ(plan.current_page, 2);
  GoToPlanPage(3);
  EXPECT_EQ(plan.current_page, 3);
  EXPECT_EQ(plan.change_marker, 1);
  // Argument 1 steps to the next page, 0 to the previous one.
  GoToAdjacentPlanPage(1);
  EXPECT_EQ(plan.current_page, 4) << "next from the last page opens the new page";
  GoToAdjacentPlanPage(1);
  EXPECT_EQ(Beeps(), 3) << "beyond the new page";
  plan.current_page = 1;
  GoToAdjacentPlanPage(0);
  EXPECT_EQ(Beeps(), 4);
}

TEST_F(PageManagerTest, PageButtonsFollowTheCurrentPage) {
  struct Case {
    int count, current, writable;
    int newDisabled, previousDisabled, nextDisabled;
    const char* why;
  };
  // The new page button is disabled when the new page is already current, when the plan may not be
  // changed and when the plan has its 512 pages. Next is disabled only where no page can follow.
  const Case cases[] = {
      {3, 1, 1, 0, 1, 0, "first page"},
      {3, 4, 1, 1, 0, 1, "the new page after the last"},
      {3, 2, 0, 1, 0, 0, "no editing: no new page"},
      {512, 512, 1, 1, 0, 1, "page 512 is the last"},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    StoreCounts({1, static_cast<int16_t>(c.count)});
    plan.current_page = static_cast<int16_t>(c.current);
    host->plan_writable = c.writable;
    UpdatePageNavigationButtons();
    // Keeps the last state sent for each button, by command number. A button that got no call
    // reads as 0, the same as enabled.
    std::map<long long, long long> disabled;
    for (const hubrix_double::Call& call : hubrix_double::CallsOf("DisabledSTROVANToolBar"))
      disabled[call.numbers[0]] = call.numbers[1];
    EXPECT_EQ(disabled[1001], c.newDisabled) << c.why;
    EXPECT_EQ(disabled[13004], c.previousDisabled) << c.why;
    EXPECT_EQ(disabled[13005], c.nextDisabled) << c.why;
    std::vector<hubrix_double::Call> bars = hubrix_double::CallsOf("SetMainSTROVANPageBars");
    ASSERT_EQ(bars.size(), 1u);
    // The page bar gets the opposite sense: 1 where a new page may be opened, while the toolbar
    // calls carry 1 for disabled.
    EXPECT_EQ(bars[0].numbers[0], 1 - c.newDisabled) << c.why;
  }
  // The next page command on page 512 opens nothing.
  StoreCounts({1, 512});
  plan.current_page = 512;
  GoToAdjacentPlanPage(1);
  EXPECT_EQ(plan.current_page, 512);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(PageManagerTest, MovingTwoPagesSwapsThemAndTheirReferences) {
  // Each reference is its page, its position and its target page, with the target's field as an
  // optional fifth value. Swapping 4 and 7 turns page 2's targets 4 and 7 into 7 and 4. The
  // reference on page 4 to page 7 ends up on page 7 and names page 4.
  MakePages(8, {{2, 10, 10, 4}, {2, 11, 10, 7}, {2, 12, 10, 5}, {2, 13, 10, 4, 3}, {4, 20, 20, 7}});
  plan.current_page = 4;
  LoadPlanPage(4);
  ASSERT_EQ(common::MovePlanPageTo(mainWindow, 7), 1);
  EXPECT_EQ(plan.current_page, 7);
  EXPECT_EQ(PageText(7), "page 4");
  EXPECT_EQ(PageText(4), "page 7");
  EXPECT_EQ(StoredTarget(2, 10, 10), 7);
  EXPECT_EQ(StoredTarget(2, 11, 10), 4);
  EXPECT_EQ(StoredTarget(2, 12, 10), 5) << "other pages keep their number";
  EXPECT_EQ(StoredTarget(2, 13, 10), 4) << "a reference into another field is left alone";
  EXPECT_EQ(StoredTarget(7, 20, 20), 4) << "the moved page's own reference follows the swap";
  // The swap passes through the scratch page. Both its file and its element in the store must be
  // gone afterwards, or they would remain as a page beyond the 512 of the plan.
  EXPECT_FALSE(PageFileExists(common::kScratchPage));
  // DataBaseCheck returns 0 for an element that exists, so any other value means it is gone.
  EXPECT_NE(DataBaseCheck(common::kFieldStoreUnit, 4, common::kScratchPage), 0) << "no element 513 remains";
  EXPECT_EQ(common::Pages().pageCount, 8);
  std::vector<std::string> titles = TitleLines();
  // The title lines count from 0: entry 3 belongs to page 4, entry 6 to page 7.
  ASSERT_EQ(titles.size(), 8u);
  EXPECT_EQ(titles[3], "page 7");
  EXPECT_EQ(titles[6], "page 4");
}

// A store whose page level cannot hold the scratch page must not lose the page being moved.
TEST_F(PageManagerTest, AMoveThatCannotKeepTheScratchPageChangesNothing) {
  MakePages(3, {{1, 4, 4, 3}});
  // The page level is set up anew with 255 elements. Pages 1 to 3 still fit, but the scratch page,
  // element 513, does not, so the move fails at its first store step.
  ASSERT_GE(ReduceDataHiearc(common::kFieldStoreUnit, 4, 255), 0);
  ASSERT_GE(SetDataNewHiearc(common::kFieldStoreUnit, 4, 255), 0);
  // An empty handler takes the store's error message, which is expected here. The default is put
  // back as soon as the move has returned.
  DataBaseSetErrorMapping([](int, const char*) {});
  plan.current_page = 1;
  LoadPlanPage(1);
  EXPECT_EQ(common::MovePlanPageTo(mainWindow, 3), 0);
  DataBaseSetErrorMapping(nullptr);
  EXPECT_EQ(PageText(1), "page 1");
  EXPECT_EQ(PageText(3), "page 3");
  // The references must be renumbered only once the pages have moved, so the target is still 3.
  EXPECT_EQ(StoredTarget(1, 4, 4), 3);
  EXPECT_FALSE(PageFileExists(common::kScratchPage));
}

TEST_F(PageManagerTest, InsertingPagesMovesTheLaterPagesAndTheirReferences) {
  // Two pages before page 2 shift pages 2 and 3 to 4 and 5. The reference from page 1 to page 2
  // then names 4, the one to page 1 stays, and the one from page 3 to page 2 is found on page 5
  // and names 4.
  MakePages(3, {{1, 1, 1, 2}, {1, 2, 1, 1}, {3, 3, 3, 2}});
  plan.current_page = 2;
  LoadPlanPage(2);
  // Drops the entries made while the pages were set up, so those checked below come from the
  // insert.
  testpages::S().devicePages.clear();
  ASSERT_EQ(common::InsertPlanPagesBefore(mainWindow, 2), 1);
  EXPECT_EQ(common::Pages().pageCount, 5);
  // The current number stays 2, which is now the first of the empty inserted pages.
  EXPECT_EQ(plan.current_page, 2);
  EXPECT_EQ(PageText(4), "page 2");
  EXPECT_EQ(PageText(5), "page 3");
  EXPECT_EQ(PageText(2), "");
  EXPECT_FALSE(PageFileExists(2));
  EXPECT_NE(DataBaseCheck(common::kFieldStoreUnit, 4, 3), 0) << "the inserted pages have no logical page";
  EXPECT_EQ(StoredTarget(1, 1, 1), 4);
  EXPECT_EQ(StoredTarget(1, 2, 1), 1);
  EXPECT_EQ(StoredTarget(5, 3, 3), 4);
  const std::vector<int>& pages = testpages::S().devicePages;
  EXPECT_NE(std::find(pages.begin(), pages.end(), 5), pages.end()) << "devices of page 3 are on page 5 now";
  std::vector<std::string> titles = TitleLines();
  ASSERT_EQ(titles.size(), 5u);
  EXPECT_EQ(titles[1], "");
  EXPECT_EQ(titles[3], "page 2");
}

// Page 1 of a single-line plan has a title block of its own: an insert before it asks when the
// layers its records use are set differently in the other pages' title block.
TEST_F(PageManagerTest, InsertBeforeTheFirstPageAsksWhenTheTitleBlockLayersDiffer) {
  common::SetDataFolder("C:\\Projects\\Proj.All\\");
  plan.plan_kind = 5;
  ASSERT_EQ(AllocEmblemMemory(5), 1);
  LoadEmblemPage(5, 1, 1);
  // The two title block variants get different states, 1 and 2, for the first layer. This
  // difference is what the insert has to ask about.
  for (int variant = 1; variant <= 2; ++variant) {
    host->drawing_size->layerStates[0] = static_cast<int16_t>(variant);
    host->drawing_size->changed = 1;
    ASSERT_EQ(SaveEmblemPage(5, variant, 1), 1);
  }
  MakePages(2);
  LoadPlanPage(1);
  // The question concerns only layers used by the page's records, so one text has to lie on layer
  // 1. The write layer is set back to 0 before the page is saved.
  SetWriteLayer(1);
  PutText("on layer 1", 3, 3, 0);
  SetWriteLayer(0);
  SaveCurrentPlanPage(1);
  LoadEmblemPage(5, 1, 1);
  hubrix_double::Reset();
  // Answer 2 is IDCANCEL and stops the insert before any page moves; answer 1, IDOK below, lets it
  // go on.
  hubrix_double::SetResult("StrovanBoxQuestion", 2);
  EXPECT_EQ(common::InsertPlanPagesBefore(mainWindow, 1), 0);
  std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 1205);
  // The question names the layer that differs.
  EXPECT_EQ(asked[0].texts[0], "1");
  EXPECT_EQ(common::Pages().pageCount, 2);
  hubrix_double::SetResult("StrovanBoxQuestion", 1);
  EXPECT_EQ(common::InsertPlanPagesBefore(mainWindow, 1), 1) << "the user goes on";
  EXPECT_EQ(common::Pages().pageCount, 3);
  FreeEmblemMemory();
}

TEST_F(PageManagerTest, InsertRefusesMorePagesThanAreFree) {
  // With 510 pages only 2 are free, so 3 is refused, and so is 0. No page files exist here, only
  // the count.
  StoreCounts({1, 510});
  plan.current_page = 1;
  EXPECT_EQ(common::InsertPlanPagesBefore(mainWindow, 3), 0);
  EXPECT_EQ(common::InsertPlanPagesBefore(mainWindow, 0), 0);
  testpages::S().insertCount = 0;
  EXPECT_EQ(InsertPlanPages(mainWindow), 0) << "the cancelled dialog";
  EXPECT_EQ(common::Pages().pageCount, 510);
}

TEST_F(PageManagerTest, PageOperationsNeedAWritablePlan) {
  MakePages(3);
  plan.current_page = 2;
  // This is the field store's own flag, not host->plan_writable. Each operation must test it
  // before its first step, since a refusal halfway would leave pages shifted.
  ond->field_store_writable = 0;
  EXPECT_EQ(common::InsertPlanPagesBefore(mainWindow, 1), 0);
  EXPECT_EQ(common::DeleteCurrentPlanPage(mainWindow, false), 0);
  EXPECT_EQ(common::MovePlanPageTo(mainWindow, 3), 0);
  ond->field_store_writable = 1;
  EXPECT_EQ(PageText(2), "page 2") << "nothing was shifted or emptied";
  EXPECT_EQ(common::Pages().pageCount, 3);
}

TEST_F(PageManagerTest, DeletingTheOnlyPageLeavesAnEmptyPlanOnPageOne) {
  MakePages(1);
  // DeletePlanPage asks first, and 6 is IDYES. The answer has to be set before the call.
  hubrix_double::SetResult("StrovanBoxQuestion", 6);
  ASSERT_EQ(DeletePlanPage(mainWindow), 1);
  EXPECT_EQ(common::Pages().pageCount, 0);
  // The current page does not fall to 0 with the count: page 1 is then the new page of an empty
  // plan.
  EXPECT_EQ(plan.current_page, 1);
  EXPECT_FALSE(PageFileExists(1));
  EXPECT_EQ(testpages::S().releasedParts, 1);
  std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[2], 1200);
}

TEST_F(PageManagerTest, DeletePageAnsweredNoKeepsThePlan) {
  MakePages(2);
  // 7 is IDNO.
  hubrix_double::SetResult("StrovanBoxQuestion", 7);
  EXPECT_EQ(DeletePlanPage(mainWindow), 0);
  EXPECT_EQ(common::Pages().pageCount, 2);
}

// A reference to the deleted page must not silently name the page that took its number.
TEST_F(PageManagerTest, DeletingAPageBreaksTheReferencesToItAndReportsThem) {
  // Deleting page 2 turns pages 3 and 4 into 2 and 3. References to 2 become 0, the one to 3
  // becomes 2, and old page 4's reference to itself becomes 3.
  MakePages(4, {{1, 5, 5, 2}, {1, 6, 5, 3}, {4, 7, 7, 2}, {4, 8, 7, 4}});
  plan.current_page = 2;
  LoadPlanPage(2);
  // The list of broken references is emptied first, so the two entries below come from this
  // deletion.
  common::ClearBrokenPageLinks();
  ASSERT_EQ(common::DeleteCurrentPlanPage(mainWindow, false), 1);
  EXPECT_EQ(common::Pages().pageCount, 3);
  EXPECT_EQ(PageText(2), "page 3");
  EXPECT_EQ(PageText(3), "page 4");
  EXPECT_FALSE(PageFileExists(4));
  EXPECT_EQ(StoredTarget(1, 5, 5), 0) << "broken, not pointing at the old page 3";
  EXPECT_EQ(StoredTarget(1, 6, 5), 2);
  EXPECT_EQ(StoredTarget(3, 7, 7), 0);
  EXPECT_EQ(StoredTarget(3, 8, 7), 3);
  const std::vector<common::BrokenPageLink>& broken = common::BrokenPageLinks();
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(broken[0].page, 1);
  EXPECT_EQ(broken[0].oldTarget, 2);
  EXPECT_EQ(broken[1].page, 3) << "numbered as the page is now";
  EXPECT_EQ(hubrix_double::CountOf("SystemLogMap"), 2);
}

TEST_F(PageManagerTest, CuttingThePlanDeletesThePagesAfterTheCurrentOne) {
  MakePages(4);
  plan.current_page = 2;
  // The cut is made after plan.current_page, here 2, and returns 1. A second call finds nothing
  // after page 2 and returns 0.
  EXPECT_EQ(DeleteSurplusPageFiles(), 1);
  EXPECT_EQ(common::Pages().pageCount, 2);
  EXPECT_FALSE(PageFileExists(3));
  EXPECT_FALSE(PageFileExists(4));
  EXPECT_TRUE(PageFileExists(2));
  EXPECT_EQ(DeleteSurplusPageFiles(), 0);
}

TEST_F(PageManagerTest, TheWindowTitleNamesTheProjectFieldAndPage) {
  // Slot 0 holds 3 pages and the current page is 2, so the title shows page 3 + 2 = 5.
  StoreCounts({3, 5});
  strcpy(common::Stores().descriptions.names[0], "Main");
  plan.current_page = 2;
  UpdateMainWindowTitle(1);
  char title[512] = {0};
  GetWindowTextA(mainWindow, title, sizeof title);
  std::string t = title;
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the title.
  EXPECT_EQ(t.rfind("Brinvexo STROVAN V10.1 - ", 0), 0u) << t;
  EXPECT_NE(t.find(" [Proj] "), std::string::npos) << t;
  EXPECT_NE(t.find("(1.) =Main, "), std::string::npos) << t;
  EXPECT_NE(t.find("  5. lap..."), std::string::npos) << "page + offset: " << t;
  // A database list names the list instead of the facility and the field.
  plan.plan_kind = 14;
  strcpy(common::Pages().listName, "Cables");
  UpdateMainWindowTitle(1);
  GetWindowTextA(mainWindow, title, sizeof title);
  t = title;
  EXPECT_NE(t.find(" - Adatb\xe1zislista:...Cables"), std::string::npos) << t;
  EXPECT_EQ(t.find("[Proj]"), std::string::npos) << t;
  EXPECT_EQ(std::string(host->page_text).rfind("Cables:", 0), 0u) << host->page_text;
  host->system_flags |= 0x2000;
  // With the flag set the title must be left alone. A text that the update would not produce makes
  // any write visible.
  SetWindowTextA(mainWindow, "frozen");
  UpdateMainWindowTitle(1);
  GetWindowTextA(mainWindow, title, sizeof title);
  EXPECT_STREQ(title, "frozen");
}

}  // namespace
