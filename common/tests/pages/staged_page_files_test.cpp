// Page drawings staged beside their files while a run's field-store writes are held in one
// transaction: loads see the staged state, nothing reaches the page files before the commit, and
// a run that ended after its journal was written is finished or dropped at the next reading of
// the page counts, as the store's page count says whether its writes were committed. A drawing
// whose rename fails at the commit is reported and stays staged with the journal until a later
// count read can put it in place.
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <drawcore.h>
#include <gtest/gtest.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <windows.h>

#include "common/pages/page_manager.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "page_fixture.h"

namespace commontest {
namespace {

class StagedPageFilesTest : public PageFixture {
 protected:
  // Inside a held run: page 2 drawn anew and page 4 added, both staged.
  void StagePage2NewAndPage4() {
    common::StagePageFiles();
    LoadPlanPage(2);
    PutText("page 2 new", 10, 120);
    host->logical_page_state = 2;
    SaveCurrentPlanPage(2);
    LoadPlanPage(4);
    PutText("page 4", 10, 100);
    host->logical_page_state = 2;
    SaveCurrentPlanPage(4);
  }
  // In a child: page 2 drawn anew and page 4 added, staged, the journal written, the store's
  // writes committed or not, and the child gone before the drawings are put in place.
  void StopAfterJournal(bool committed) {
    const pid_t child = fork();
    if (child == 0) {
      DataBaseUnitHoldCommits(common::kFieldStoreUnit, 1);
      StagePage2NewAndPage4();
      if (!common::WriteStagedPageJournal(3, 4)) _exit(3);
      if (committed) DataBaseUnitHoldCommits(common::kFieldStoreUnit, 0);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    DataBaseUnitClose(common::kFieldStoreUnit);
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    LoadPlanPageCounts();
  }
  static std::string JournalPath() {
    char folder[MAX_PATH], name[MAX_PATH];
    MakePlanPageFileName(1, folder, name);
    return std::string(folder) + "PageFiles.jrn";
  }
  // The paths of the file errors (message 71) shown so far.
  static std::vector<std::string> FileErrors() {
    std::vector<std::string> paths;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers[2] == 71) paths.push_back(c.texts[0]);
    return paths;
  }
  static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  static std::string PathOf(int page) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    return path;
  }
};

TEST_F(StagedPageFilesTest, StagedDrawingsAreLoadedButReachTheFilesOnlyAtTheCommit) {
  MakePages(3);
  common::StagePageFiles();
  LoadPlanPage(2);
  PutText("page 2 new", 10, 120);
  ASSERT_EQ(SaveCurrentPlanPage(2), 1);
  LoadPlanPage(3);
  DrawingDataAdress(1);
  grafik_layers_clear();
  SaveCurrentPlanPage(3);  // an empty sheet: the drawing is deleted
  EXPECT_EQ(PageText(2), "page 2 new") << "a load reads the staged drawing";
  EXPECT_EQ(PageText(3), "") << "and sees the staged delete";
  EXPECT_TRUE(Exists(PathOf(3)));
  common::CommitStagedPageFiles();
  EXPECT_FALSE(common::PageFilesStaged());
  EXPECT_EQ(PageText(2), "page 2 new");
  EXPECT_FALSE(Exists(PathOf(3)));
  EXPECT_FALSE(Exists(PathOf(2) + ".new"));
}

TEST_F(StagedPageFilesTest, AStoppedRunIsFinishedOrDroppedByTheStoresPageCount) {
  struct Case {
    bool committed;
    int pages;
    const char* page2;
    const char* what;
  };
  const Case cases[] = {
      {false, 3, "page 2", "not committed: the drawings are dropped"},
      {true, 4, "page 2 new", "committed: the drawings are put in place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePages(3);
    StoreCounts({0, 3});
    LoadPlanPageCounts();
    ASSERT_EQ(DataBaseUnitCloseOpen(common::kFieldStoreUnit), 0);
    StopAfterJournal(c.committed);
    EXPECT_EQ(common::Pages().pageCount, c.pages);
    EXPECT_EQ(PageText(2), c.page2);
    EXPECT_EQ(Exists(PathOf(4)), c.committed);
    EXPECT_FALSE(Exists(PathOf(2) + ".new"));
    EXPECT_FALSE(Exists(PathOf(4) + ".new"));
  }
}

TEST_F(StagedPageFilesTest, ADrawingThatCannotBePutInPlaceIsReportedAndFinishedAtTheNextCountRead) {
  MakePages(3);
  StoreCounts({0, 3});
  LoadPlanPageCounts();
  DataBaseUnitHoldCommits(common::kFieldStoreUnit, 1);
  StagePage2NewAndPage4();
  ASSERT_TRUE(common::WriteStagedPageJournal(3, 4));
  ASSERT_EQ(DataBaseUnitHoldCommits(common::kFieldStoreUnit, 0), 0);
  // A folder takes page 4's place after its drawing was staged: its rename fails.
  ASSERT_TRUE(CreateDirectoryA(PathOf(4).c_str(), nullptr));
  hubrix_double::Reset();
  EXPECT_FALSE(common::CommitStagedPageFiles()) << "the failed rename is not a commit done";
  EXPECT_EQ(FileErrors(), std::vector<std::string>{PathOf(4)}) << "reported with the page's path";
  EXPECT_FALSE(common::PageFilesStaged());
  EXPECT_EQ(PageText(2), "page 2 new") << "the other pages are in place";
  EXPECT_FALSE(Exists(PathOf(2) + ".new"));
  EXPECT_TRUE(Exists(PathOf(4) + ".new")) << "the drawing stays staged";
  ASSERT_TRUE(Exists(JournalPath())) << "and the journal stays for the retry";
  // While the folder stands, a count read tries again, reports again and keeps the journal.
  LoadPlanPageCounts();
  EXPECT_EQ(FileErrors().size(), 2u);
  EXPECT_TRUE(Exists(JournalPath()));
  EXPECT_TRUE(Exists(PathOf(4) + ".new"));
  // With the folder gone the next count read puts the drawing in place.
  ASSERT_TRUE(RemoveDirectoryA(PathOf(4).c_str()));
  LoadPlanPageCounts();
  EXPECT_EQ(FileErrors().size(), 2u) << "nothing more to report";
  EXPECT_EQ(common::Pages().pageCount, 4);
  EXPECT_EQ(PageText(4), "page 4");
  EXPECT_EQ(PageText(2), "page 2 new");
  EXPECT_FALSE(Exists(PathOf(4) + ".new"));
  EXPECT_FALSE(Exists(JournalPath()));
}

}  // namespace
}  // namespace commontest
