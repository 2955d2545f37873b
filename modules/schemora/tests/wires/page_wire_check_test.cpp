// The page wire check over the pages of a field: the usage it marks, the rewrite of the lines whose
// type changed its line style (with the progress total of three steps a page), and a stopped
// check, which leaves the usage of the pages it did not reach unknown and the check pending.
#include <gtest/gtest.h>

#include <atomic>

#include "wire_list_fixture.h"
#include "wires/wire_type_edits.h"

namespace schemoratest {
namespace {

class PageWireCheck : public WireListFixture {
 protected:
  void Collect() {
    ASSERT_EQ(schemora::AllocWireTypeUsage(), 0);
    schemora::CollectWireTypeUsage();
  }
  int State(int p) { return schemora::WireTypes().usage[p].state; }
};

TEST_F(PageWireCheck, AskingForAnUnknownUsageChecksEveryPageOnce) {
  StoreTypes({"Base", "Here", "On page three", "Nowhere"});
  MakePages({{1}, {}, {2}});
  Collect();
  EXPECT_EQ(State(1), 2) << "the current page is examined at once";
  EXPECT_EQ(State(2), 1);
  AnswerPageRun();
  EXPECT_EQ(schemora::GetWireTypeUsage(2, 1), 2);
  EXPECT_EQ(schemora::WireTypes().pendingCheck, 0);
  EXPECT_EQ(common::PageRun().total, 2 * 3) << "two steps a page without a rewrite";
  EXPECT_EQ(common::PageRun().counter, 2 * 3);
  EXPECT_EQ(schemora::GetWireTypeUsage(3, 1), 1) << "no second check";
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  char stored[8] = "";
  GetPrivateProfileStringA("PageWireCheck", "Grafika", "", stored, sizeof stored, common::UserIniPath());
  EXPECT_STREQ(stored, "") << "a setting that did not change is not written";
}

TEST_F(PageWireCheck, ARewriteRequestRewritesTheChangedLinesOfEveryPage) {
  StoreTypes({"Base", "Changed", "Kept"});
  MakePages({{1, 2}, {2}, {1}});
  Collect();
  const LineStyleData changed{5, 3, 2};
  memcpy(&schemora::WireTypeAt(1)->line_style, &changed, sizeof changed);
  schemora::WireTypes().rewriteRequest = 1;
  AnswerPageRun();
  schemora::RunPageWireCheck();
  EXPECT_EQ(common::PageRun().total, 9) << "three pages, three steps each";
  for (int page : {1, 3}) {
    LoadPlanPage(page);
    EXPECT_EQ(LineStylesOf(1), std::vector<int>{5}) << "page " << page;
  }
  LoadPlanPage(1);
  EXPECT_EQ(LineStylesOf(2), std::vector<int>{2}) << "a type whose style stayed keeps its lines";
}

// The check stopped before it reached a page (its run flag cleared by the progress dialog's
// Cancel): the usage of the pages not visited stays unknown, so the check stays pending and the
// next question about a type's usage runs it again.
TEST_F(PageWireCheck, AStoppedCheckLeavesTheCheckPending) {
  StoreTypes({"Base", "On page two"});
  MakePages({{}, {1}});
  Collect();
  ond->OperationRunFlag = 0;
  schemora::PageWireCheckWorker(nullptr);
  EXPECT_EQ(State(1), 1);
  EXPECT_EQ(schemora::WireTypes().pendingCheck, 1);
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  EXPECT_EQ(schemora::PageWireCheck().running, 0);
  AnswerPageRun();
  EXPECT_EQ(schemora::GetWireTypeUsage(1, 1), 2);
  EXPECT_EQ(schemora::WireTypes().pendingCheck, 0);
}

// A stopped check with a rewrite request writes nothing on the pages it did not reach.
TEST_F(PageWireCheck, AStoppedRewriteKeepsThePagesNotVisited) {
  StoreTypes({"Base", "Changed"});
  MakePages({{1}, {1}});
  Collect();
  const LineStyleData changed{5, 3, 2};
  memcpy(&schemora::WireTypeAt(1)->line_style, &changed, sizeof changed);
  schemora::WireTypes().rewriteRequest = 1;
  ond->OperationRunFlag = 0;
  schemora::PageWireCheckWorker(nullptr);
  EXPECT_EQ(schemora::WireTypes().pendingCheck, 1);
  for (int page : {1, 2}) {
    LoadPlanPage(page);
    EXPECT_EQ(LineStylesOf(1), std::vector<int>{1}) << "page " << page;
  }
}

std::atomic<int> redraws{0};
void CountRedraw(HDC) { ++redraws; }

// "Grafika" 0: no page is drawn while the check runs, only the page it started on at the end;
// with 1 every page is drawn as it is loaded.
TEST_F(PageWireCheck, WithoutGraphicsOnlyTheFinalPageIsDrawn) {
  StoreTypes({"Base", "Here"});
  MakePages({{1}, {}, {1}});
  const HostPageRedrawCallback kept = host->redraw_hook;
  host->redraw_hook = CountRedraw;
  auto run = [&](int grafika) {
    schemora::PageWireCheckState& c = schemora::PageWireCheck();
    c.settingRead = true;
    c.grafika = c.storedGrafika = grafika;
    schemora::WireTypes().pendingCheck = 1;
    Collect();
    redraws = 0;
    AnswerPageRun();
    schemora::RunPageWireCheck();
    return redraws.load();
  };
  const int without = run(0), with = run(1);
  host->redraw_hook = kept;
  EXPECT_EQ(without, 1) << "only the final page is drawn";
  EXPECT_EQ(with - without, 3) << "one drawing a page with the graphics on";
  EXPECT_EQ(common::CurrentPlanPage(), 1);
}

TEST_F(PageWireCheck, ASecondStartWhileOneRunsOnlyBeeps) {
  StoreTypes({"Base"});
  schemora::PageWireCheck().running = 1;
  standin::ClearCallLog();
  schemora::RunPageWireCheck();
  schemora::PageWireCheck().running = 0;
  EXPECT_EQ(CountLogged("MessageBeep"), 1);
  EXPECT_TRUE(standin::ui::Events().empty() || standin::ui::Failures().empty());
}

}  // namespace
}  // namespace schemoratest
