// The copy worker over pages of the open field copied into itself: where the new pages go (after
// the last page, or before the current one with the later pages moved up with their links), what
// a stop in the middle leaves, a new page that cannot be stored or put in place, the page limit, and the plan markers taken off a copied page.
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <gtest/gtest.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <windows.h>

#include "append_pages_fixture.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/append_worker.h"
#include "records/logical_grid.h"

namespace schemoratest {
namespace {

using namespace schemora;

// Shared with the hook below, which the worker calls from its own loop. SetUp zeroes both, and a
// test that installs the stopping hook has to set the limit before it runs the worker: with 0 left
// here the first saved page would already stop the copy, since 1 >= 0.
int g_stopAfterPages = 0;
int g_pagesSaved = 0;

// Clearing OperationRunFlag asks the worker to stop; it does not break off the page just saved.
// With a limit of 2 the first call compares 1 >= 2 and goes on, the second clears the flag, and a
// third selected page is not made.
void StopAfterSomePages(int) {
  if (++g_pagesSaved >= g_stopAfterPages) TheOnd()->OperationRunFlag = 0;
}

// Read only by BlockPageFileAfterSave, so a value left by one test has no effect unless that hook
// is installed.
int g_blockedPage = 0;

// After the page's drawing was staged, a folder takes its file's place.
void BlockPageFileAfterSave(int page) {
  if (page != g_blockedPage) return;
  char path[MAX_PATH];
  MakePlanPageFilePath(page, path);
  // A folder with the file's name keeps the staged drawing from taking that name later. The result
  // is not checked here; the test's own RemoveDirectoryA fails if the folder was never made.
  CreateDirectoryA(path, nullptr);
}

class AppendWorkerTest : public AppendPagesFixture {
 protected:
  void SetUp() override {
    AppendPagesFixture::SetUp();
    g_pagesSaved = g_stopAfterPages = 0;
  }
  void RunWorker(int insertMode, int currentPage) {
    // The qualified name is needed, as a plain RunWorker would call this method again without end.
    // The two checks after it hold for each run of these tests, so also for a stopped or failed
    // copy: both running states must be given up.
    AppendPagesFixture::RunWorker(insertMode, currentPage);
    EXPECT_FALSE(AppendCopyRunning());
    EXPECT_FALSE(common::PageRunBusy());
  }
};

TEST_F(AppendWorkerTest, InsertBeforeTheCurrentPageMovesTheLaterPagesUpWithTheirLinks) {
  // Page 9 links to page 5 and page 2 to page 10; pages 1, 2 and 5 are copied before page 4.
  MakePages(10, {{9, 5}, {2, 10}});
  Select({1, 2, 5});
  // Three pages go in at 4, so they become 4 to 6 and each old page from 4 on moves up by 3: old 5
  // is 8, old 9 is 12, old 10 is 13.
  RunWorker(1, 4);
  EXPECT_EQ(plan.current_page, 6) << "the last new page is shown";
  EXPECT_EQ(common::Pages().pageCount, 13);
  const char* expected[] = {"page 1", "page 2", "page 3", "page 1", "page 2", "page 5", "page 4",
                            "page 5", "page 6", "page 7", "page 8", "page 9", "page 10"};
  for (int page = 1; page <= 13; ++page) EXPECT_EQ(PageText(page), expected[page - 1]) << "page " << page;
  EXPECT_EQ(LinkTarget(12), 8) << "old page 9 (now 12) follows its target, old page 5, to 8";
  EXPECT_EQ(LinkTarget(2), 13) << "a page before the insert follows its moved target";
  // Page 5 now holds the copy of page 2. Its target, old page 10, is not among the selected 1, 2
  // and 5, so there is no copy to point to.
  EXPECT_EQ(LinkTarget(5), 0) << "the copy of page 2 links to a page that is not copied: cut";
  // The source's selection moved with its pages, and the completed copy kept the state.
  EXPECT_EQ(SavedPlanAppend().sourceField, 1);
  // Pages count from 1 and the selection array from 0. Old page 5 is selected, and 5 + 3 = 8 is
  // where the saved selection must find it; page 5 itself is now a copy and must not be marked as
  // a source.
  EXPECT_EQ(SavedPlanAppend().pageSelected[8 - 1], 1) << "page 5 was copied from its new place 8";
  EXPECT_EQ(SavedPlanAppend().pageSelected[5 - 1], 0);
}

TEST_F(AppendWorkerTest, AppendPutsTheCopiesBehindTheLastPage) {
  MakePages(12);
  Select({3, 7});
  // The current page 5 plays no part in append mode: the first new page is 12 + 1 = 13.
  RunWorker(0, 5);
  EXPECT_EQ(common::Pages().pageCount, 14);
  EXPECT_EQ(PageText(13), "page 3");
  EXPECT_EQ(PageText(14), "page 7");
  EXPECT_EQ(PageText(5), "page 5") << "append mode moves nothing";
}

TEST_F(AppendWorkerTest, AStoppedCopyKeepsThePagesMadeAndDoesNotSaveTheState) {
  MakePages(10);
  Select({1, 2, 3});
  g_stopAfterPages = 2;
  SetAppendPageSavedHook(StopAfterSomePages);
  RunWorker(0, 1);
  EXPECT_EQ(common::Pages().pageCount, 12) << "two whole new pages";
  EXPECT_EQ(PageText(11), "page 1");
  EXPECT_EQ(PageText(12), "page 2");
  // A completed copy from this field would have saved 1 here, as the insert test shows.
  EXPECT_EQ(SavedPlanAppend().sourceField, 0) << "the state of the last OK stays";
}

TEST_F(AppendWorkerTest, ANewPageThatCannotBeStoredEndsTheCopyBeforeIt) {
  MakePages(10);
  char path[MAX_PATH], after[MAX_PATH];
  MakePlanPageFilePath(12, path);
  MakePlanPageFilePath(13, after);
  // The folder stands before the run, so page 12 already fails when it is stored. The copies would
  // be pages 11, 12 and 13; only 11 gets through.
  ASSERT_TRUE(CreateDirectoryA(path, nullptr)) << "a folder where page 12's file goes";
  Select({1, 2, 3});
  SetAppendPageSavedHook(StopAfterSomePages);
  // Three pages cannot reach 100, so the hook only counts here and never stops the copy.
  g_stopAfterPages = 100;
  RunWorker(0, 1);
  EXPECT_EQ(g_pagesSaved, 1) << "the copy ends at the page it could not store";
  EXPECT_EQ(common::Pages().pageCount, 11);
  EXPECT_EQ(PageText(11), "page 1");
  EXPECT_EQ(GetFileAttributesA(after), INVALID_FILE_ATTRIBUTES) << "no page is written past it";
  EXPECT_EQ(SavedPlanAppend().sourceField, 0) << "an incomplete copy keeps the state of the last OK";
  ASSERT_TRUE(RemoveDirectoryA(path));
}

TEST_F(AppendWorkerTest, ADrawingThatCannotBePutInPlaceAtTheCommitLeavesTheCopyIncomplete) {
  MakePages(10);
  char path[MAX_PATH];
  MakePlanPageFilePath(12, path);
  g_blockedPage = 12;
  // The folder appears only after page 12 was staged, so storing succeeds for all three pages and
  // the failure comes at the commit.
  SetAppendPageSavedHook(BlockPageFileAfterSave);
  Select({1, 2, 3});
  // Forgets earlier calls, so the count below covers this run alone.
  hubrix_double::Reset();
  RunWorker(0, 1);
  EXPECT_EQ(common::Pages().pageCount, 13) << "the store's writes were committed";
  int reported = 0;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 71 && c.texts[0] == path) ++reported;
  EXPECT_EQ(reported, 1) << "the page left out is reported with its path";
  EXPECT_EQ(SavedPlanAppend().sourceField, 0) << "the copy is not taken as complete";
  // The obstacle gone, the next reading of the counts puts the drawing in place.
  ASSERT_TRUE(RemoveDirectoryA(path));
  // The folder has to be gone before this call, which tries again to place the drawing left out at
  // the commit.
  LoadPlanPageCounts();
  EXPECT_EQ(PageText(12), "page 2");
  EXPECT_EQ(PageText(13), "page 3");
}

TEST_F(AppendWorkerTest, ACopyWhoseJournalCannotBeWrittenIsReportedAndNotTakenAsComplete) {
  MakePages(10);
  char folder[MAX_PATH], name[MAX_PATH];
  // Page 1 serves only to get the folder. The journal's name is joined to it directly, so the
  // folder text has to end with its separator.
  MakePlanPageFileName(1, folder, name);
  const std::string journal = std::string(folder) + "PageFiles.jrn";
  ASSERT_TRUE(CreateDirectoryA(journal.c_str(), nullptr)) << "a folder where the journal goes";
  Select({1, 2});
  hubrix_double::Reset();
  RunWorker(0, 1);
  int reported = 0;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 71 && c.texts[0] == journal) ++reported;
  EXPECT_EQ(reported, 1) << "the journal left out is reported with its path";
  EXPECT_EQ(common::Pages().pageCount, 12) << "the copy itself was committed and its drawings put in place";
  EXPECT_EQ(PageText(11), "page 1");
  EXPECT_EQ(PageText(12), "page 2");
  EXPECT_EQ(SavedPlanAppend().sourceField, 0) << "the copy is not taken as complete";
  ASSERT_TRUE(RemoveDirectoryA(journal.c_str()));
}

TEST_F(AppendWorkerTest, ACopyThatWouldPassThePageLimitChangesNothing) {
  MakePages(4);
  // Only the count is raised; pages 1 to 4 are the ones that exist. Inserting three pages before
  // page 2 would move old page 2 to 5, so an empty page 5 shows that the refusal came before the
  // first move.
  common::Pages().pageCount = 510;  // the field is all but full
  Select({1, 2, 3});
  RunWorker(1, 2);
  EXPECT_EQ(common::Pages().pageCount, 510);
  EXPECT_EQ(PageText(2), "page 2") << "no page was moved";
  EXPECT_EQ(PageText(5), "") << "nor written";
  EXPECT_EQ(SavedPlanAppend().sourceField, 0);
}

// The result is the first new page, counted from 1, which leaves 0 free to mean that no copy is
// made. The limit follows from two cases: 509 + 3 = 512 still fits, 510 + 3 = 513 does not.
TEST(AppendCopyPlacement, FirstNewPage) {
  struct Case {
    int pageCount, current, insert, selected, first;
    const char* what;
  };
  const Case cases[] = {
      {10, 4, 1, 3, 4, "insert before the current page"},
      {12, 4, 0, 3, 13, "append after the last page"},
      {0, 1, 1, 2, 1, "an empty field starts at page 1"},
      {10, 11, 1, 1, 11, "a current page behind the last appends"},
      {509, 3, 1, 3, 3, "exactly filling the field"},
      {510, 3, 1, 3, 0, "one page too many"},
      {510, 3, 0, 5, 0, "appending past the limit"},
      {10, 4, 1, 0, 0, "nothing selected"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstAppendCopyPage(c.pageCount, c.current, c.insert, c.selected), c.first) << c.what;
}

TEST_F(AppendWorkerTest, TheSelectionMovesWithItsPagesAndDropsWhatPassesTheLastPage) {
  Select({1, 4, 6, 511});
  // Pages from 4 on move by 3: 4 becomes 7 and 6 becomes 9, page 1 stays, and 511 would become
  // 514, past the last page, so its mark is dropped.
  ShiftAppendSelection(4, 3);
  std::vector<int> selected;
  for (int p = 1; p <= kAppendPages; ++p)
    if (PlanAppend().pageSelected[p - 1]) selected.push_back(p);
  EXPECT_EQ(selected, (std::vector<int>{1, 7, 9}));
}

TEST_F(AppendWorkerTest, PlanMarkersAreTakenOffTheLoadedPage) {
  LoadPlanPage(1);
  PutText("before the markers", 10100);
  // The marker codes run from 10101 to 10274 with both ends included. The neighbours 10100 and
  // 10275 have to survive, in their old order.
  PutText("marker first code", 10101);
  PutText("marker last code", 10274);
  PutText("after the markers", 10275);
  EXPECT_EQ(DeletePlanMarkerRecords(), 2);
  EXPECT_EQ(SheetTexts(), (std::vector<std::string>{"before the markers", "after the markers"}));
}

}  // namespace
}  // namespace schemoratest
