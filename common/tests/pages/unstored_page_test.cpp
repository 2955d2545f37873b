// A page whose save fails: its drawing file cannot be written (a folder stands where it goes) or
// its logical page cannot be written. The save says so, the failure is reported with the page's
// file, the page count (in memory and stored) stays as it was, a later page of a run saved after
// it does not extend the count past it, and once it is stored the count grows again.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <windows.h>

#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "common/tests/testmodule/src/test_pages.h"
#include "page_fixture.h"

namespace commontest {
namespace {

constexpr int kPagesBeforeTheFailure = 4;

int FailingLogicalPageSaveOfUnstoredTest(int) { return 2; }

class UnstoredPageTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    MakePages(kPagesBeforeTheFailure);
    ASSERT_EQ(common::Pages().pageCount, kPagesBeforeTheFailure);
    hubrix_double::Reset();
  }
  void TearDown() override {
    RemoveDirectoryA(PagePath(kPagesBeforeTheFailure + 1).c_str());
    PageFixture::TearDown();
  }

  static std::string PagePath(int page) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    return path;
  }

  // Page n loaded, given its text and saved as a page-by-page run saves it.
  int WriteRunPage(int page) {
    LoadPlanPage(page);
    PutText("page " + std::to_string(page), 10, 100);
    host->logical_page_state = 2;
    return SavePlanPageWithProgress(page, 0);
  }

  // The page count of the field read again as its next opening reads it.
  int StoredPageCount() {
    DataBaseUnitClose(common::kFieldStoreUnit);
    EXPECT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    LoadPlanPageCounts();
    return common::Pages().pageCount;
  }

  std::vector<hubrix_double::Call> FileErrors() {
    std::vector<hubrix_double::Call> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers[2] == 71) out.push_back(c);
    return out;
  }
};

TEST_F(UnstoredPageTest, AFailedSaveKeepsTheCountReportsAndNoLaterPageExtendsPastIt) {
  struct Case {
    const char* what;
    bool folderInPlace;  // a folder where the page's drawing file goes
    bool logicalFails;   // the logical page's write fails
  };
  const Case cases[] = {
      {"the drawing file cannot be written", true, false},
      {"the logical page cannot be written", false, true},
  };
  const int next = kPagesBeforeTheFailure + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.folderInPlace) { ASSERT_TRUE(CreateDirectoryA(PagePath(next).c_str(), nullptr)); }
    if (c.logicalFails) common::PageHooks().saveLogicalPage = FailingLogicalPageSaveOfUnstoredTest;
    hubrix_double::Reset();

    EXPECT_EQ(WriteRunPage(next), common::kPlanPageNotStored);
    EXPECT_EQ(common::Pages().pageCount, kPagesBeforeTheFailure);
    const std::vector<hubrix_double::Call> errors = FileErrors();
    ASSERT_EQ(errors.size(), 1u) << "the failure is reported once";
    EXPECT_EQ(errors[0].texts[0], PagePath(next));

    // The next page of the run is written but names no count over the page that is missing.
    if (c.logicalFails) common::PageHooks().saveLogicalPage = testpages::Save;
    EXPECT_EQ(WriteRunPage(next + 1), 1);
    EXPECT_EQ(common::Pages().pageCount, kPagesBeforeTheFailure);
    EXPECT_EQ(StoredPageCount(), kPagesBeforeTheFailure);
    for (int page = 1; page <= kPagesBeforeTheFailure; ++page) EXPECT_EQ(PageText(page), "page " + std::to_string(page));

    // Once the page can be written its save extends the count, and the page after it then does too.
    if (c.folderInPlace) { ASSERT_TRUE(RemoveDirectoryA(PagePath(next).c_str())); }
    EXPECT_EQ(WriteRunPage(next), 1);
    EXPECT_EQ(common::Pages().pageCount, next);
    EXPECT_EQ(WriteRunPage(next + 1), 1);
    EXPECT_EQ(StoredPageCount(), next + 1);
    EXPECT_EQ(PageText(next), "page " + std::to_string(next));
    EXPECT_EQ(FileErrors().size(), 1u) << "the stored pages report nothing";

    // The field as before the case.
    LoadPlanPage(kPagesBeforeTheFailure);
    ASSERT_EQ(DeleteSurplusPageFiles(), 1);
    ASSERT_EQ(StoredPageCount(), kPagesBeforeTheFailure);
  }
}

TEST_F(UnstoredPageTest, ALaterPageSavedAfterAFailureExtendsTheCountOnlyUpToIt) {
  // Page 7 fails with the count at 4: page 6 (below it) still extends the count, page 8 does not.
  const int failing = kPagesBeforeTheFailure + 3;
  ASSERT_TRUE(CreateDirectoryA(PagePath(failing).c_str(), nullptr));
  EXPECT_EQ(WriteRunPage(failing), common::kPlanPageNotStored);
  EXPECT_EQ(WriteRunPage(failing - 1), 1);
  EXPECT_EQ(common::Pages().pageCount, failing - 1);
  EXPECT_EQ(WriteRunPage(failing + 1), 1);
  EXPECT_EQ(common::Pages().pageCount, failing - 1);
  EXPECT_EQ(StoredPageCount(), failing - 1);
  ASSERT_TRUE(RemoveDirectoryA(PagePath(failing).c_str()));
}

TEST_F(UnstoredPageTest, AFailedSaveOfAPageWithinThePlanKeepsTheCount) {
  // Page 3 rewritten: its drawing cannot be written (the file made a folder); the count stays 4.
  ASSERT_TRUE(DeleteFileA(PagePath(3).c_str()));
  ASSERT_TRUE(CreateDirectoryA(PagePath(3).c_str(), nullptr));
  LoadPlanPage(3);
  PutText("page 3 again", 10, 120);
  EXPECT_EQ(SaveCurrentPlanPage(3), common::kPlanPageNotStored);
  EXPECT_EQ(FileErrors().size(), 1u);
  EXPECT_EQ(StoredPageCount(), kPagesBeforeTheFailure);
  EXPECT_EQ(WriteRunPage(kPagesBeforeTheFailure + 1), 1) << "a page within the plan holds back no extension";
  EXPECT_EQ(common::Pages().pageCount, kPagesBeforeTheFailure + 1);
  ASSERT_TRUE(RemoveDirectoryA(PagePath(3).c_str()));
}

}  // namespace
}  // namespace commontest
