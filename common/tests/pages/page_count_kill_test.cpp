// A run that extends the plan page by page and then cuts it, killed (SIGKILL) at each of its
// steps: inside a page's save (after its logical page is written, before its drawing), right after
// each save and right after the cut. The field read again (as its next opening reads it) has a page
// count that names only stored pages, and keeps every page whose save had returned. A cut whose
// shorter count cannot be stored keeps its pages, and a cut inside a run that holds the store's
// commits deletes nothing before the run's commit.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>
#include <tabulon.h>
#include <tabulon_testing.h>
#include <windows.h>

#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/tests/testmodule/src/test_pages.h"
#include "page_fixture.h"

namespace commontest {
namespace {

constexpr int kStoredPages = 3;

int& PageCountKillStep() {
  static int step = 0;
  return step;
}
int& PageCountKillAt() {
  static int at = 0;
  return at;
}

// One step of the child's run done: the process is killed when it is the chosen one.
void PageCountKillPoint() {
  if (++PageCountKillStep() == PageCountKillAt()) kill(getpid(), SIGKILL);
}

// The logical page written and committed, as the circuit modules' logical page store commits its
// writes; the drawing and the count not yet: a step inside the save.
int SaveLogicalPageThenKillPoint(int page) {
  const int result = testpages::Save(page);
  DataBaseUnitCloseOpen(common::kFieldStoreUnit);
  PageCountKillPoint();
  return result;
}

class PageCountKillTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    MakePages(kStoredPages);
    ASSERT_EQ(common::Pages().pageCount, kStoredPages);
    ASSERT_EQ(DataBaseUnitCloseOpen(common::kFieldStoreUnit), 0);
  }

  void SaveNewPage(int page) {
    LoadPlanPage(page);
    PutText("page " + std::to_string(page), 10, 100);
    host->logical_page_state = 2;
    SaveCurrentPlanPage(page);
  }

  // Runs `run` in a child that is killed at step `at` (it kills itself at the chosen step), then
  // reads the field again as its next opening does.
  template <typename Run>
  void InAKilledChild(int at, Run run) {
    const pid_t child = fork();
    if (child == 0) {
      PageCountKillStep() = 0;
      PageCountKillAt() = at;
      run();
      kill(getpid(), SIGKILL);
      _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
    ReopenField();
  }

  void ReopenField() {
    DataBaseUnitClose(common::kFieldStoreUnit);
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    LoadPlanPageCounts();
  }

  // Every page the count names has its own drawing.
  void ExpectCountNamesStoredPages() {
    for (int page = 1; page <= common::Pages().pageCount; ++page)
      EXPECT_EQ(PageText(page), "page " + std::to_string(page)) << "page " << page << " of " << common::Pages().pageCount;
  }
};

TEST_F(PageCountKillTest, AKilledRunLeavesACountOfStoredPagesAndLosesNoSavedPage) {
  // The run: pages 4, 5 and 6 saved, then the plan cut after page 2. The steps in order, with the
  // page count the field must have when the run is killed at each.
  struct Case {
    int step;
    int count;
    const char* where;
  };
  const Case cases[] = {
      {1, 3, "inside the save of page 4"}, {2, 4, "after the save of page 4"}, {3, 4, "inside the save of page 5"},
      {4, 5, "after the save of page 5"},  {5, 5, "inside the save of page 6"}, {6, 6, "after the save of page 6"},
      {7, 2, "after the cut after page 2"},
  };
  common::PageHooks().saveLogicalPage = SaveLogicalPageThenKillPoint;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("killed ") + c.where);
    InAKilledChild(c.step, [this] {
      for (int page = kStoredPages + 1; page <= 6; ++page) {
        SaveNewPage(page);
        PageCountKillPoint();
      }
      LoadPlanPage(2);
      DeleteSurplusPageFiles();
      PageCountKillPoint();
    });
    EXPECT_EQ(common::Pages().pageCount, c.count);
    ExpectCountNamesStoredPages();
    // The field as before the run for the next case.
    common::PageHooks().saveLogicalPage = testpages::Save;
    MakePages(kStoredPages);
    for (int page = kStoredPages + 1; page <= 6; ++page) {
      char path[MAX_PATH];
      MakePlanPageFilePath(page, path);
      DeleteFileA(path);
    }
    common::Pages().pageCount = kStoredPages;
    SavePlanPageCounts();
    ASSERT_EQ(DataBaseUnitCloseOpen(common::kFieldStoreUnit), 0);
    common::PageHooks().saveLogicalPage = SaveLogicalPageThenKillPoint;
  }
}

TEST_F(PageCountKillTest, ACutWhoseCountIsNotStoredKeepsItsPages) {
  LoadPlanPage(1);
  tabulon::testing::FailWrite(common::kFieldStoreUnit, 1);
  DeleteSurplusPageFiles();
  tabulon::testing::FailWrite(common::kFieldStoreUnit, 0);
  ReopenField();
  EXPECT_EQ(common::Pages().pageCount, kStoredPages);
  ExpectCountNamesStoredPages();
}

TEST_F(PageCountKillTest, ACutInsideAHeldRunDeletesNothingBeforeTheRunsCommit) {
  // Killed before the commit: the field as before the run.
  InAKilledChild(1, [] {
    DataBaseUnitHoldCommits(common::kFieldStoreUnit, 1);
    common::StagePageFiles();
    LoadPlanPage(1);
    DeleteSurplusPageFiles();
    PageCountKillPoint();
  });
  EXPECT_EQ(common::Pages().pageCount, kStoredPages);
  ExpectCountNamesStoredPages();
  // Committed: the cut pages go with the run's commit.
  DataBaseUnitHoldCommits(common::kFieldStoreUnit, 1);
  common::StagePageFiles();
  LoadPlanPage(1);
  ASSERT_EQ(DeleteSurplusPageFiles(), 1);
  EXPECT_TRUE(PageFileExists(3)) << "nothing is deleted while the run holds the store's commits";
  ASSERT_TRUE(common::WriteStagedPageJournal(kStoredPages, 1));
  ASSERT_EQ(DataBaseUnitHoldCommits(common::kFieldStoreUnit, 0), 0);
  common::CommitStagedPageFiles();
  EXPECT_FALSE(PageFileExists(2));
  EXPECT_FALSE(PageFileExists(3));
  ReopenField();
  EXPECT_EQ(common::Pages().pageCount, 1);
  ExpectCountNamesStoredPages();
}

}  // namespace
}  // namespace commontest
