// Plan-marker commands: what their result flags store, the refresh of one page or of all pages,
// and the marker runs over all pages behind the progress dialog.
#include <gtest/gtest.h>

#include <drawcore/testing.h>
#include <standin/call_log.h>
#include <standin/ui_script.h>
#include <standin/user_internal.h>

#include <hubrix/page_services.h>

#include "common/pages/page_runs.h"
#include "common/pages/plan_marker_runs.h"
#include "hubrix_double.h"
#include "page_dialogs_fixture.h"

namespace {

using hubrix_double::CallsOf;
using hubrix_double::CountOf;

// Runs marker commands with a recording double in the central library's place.
// RunPlanMarkerCommand hands a callback to that library; the tests take it from the call log and
// call it themselves with chosen result flags, so no marker dialog of the library is needed.
// Outcomes are read from three places: the double's call log, the marks segment of the field store
// and the user-interface event list. Commands 31724 and 31730 can also start a run over all pages,
// whose dialog must be answered in advance.
class PlanMarkerRunsTest : public commontest::PageDialogsFixture {
 protected:
  void SetUp() override {
    PageDialogsFixture::SetUp();
    host->page_state_flags |= 0x10000;  // page marks in use
    hubrix_double::Reset();
  }
  void TearDown() override {
    // Key states outlive a test body that a failed ASSERT ends early, so the held keys are
    // released here as well.
    for (int key : {VK_SHIFT, VK_CONTROL, VK_SPACE}) standin::user::SetKeyDown(key, false);
    PageDialogsFixture::TearDown();
  }

  // A segment written with zero bytes reads back with length 0 and counts as not stored. The tests
  // use this to wipe the marks before each case.
  bool MarksStored() {
    char buffer[64] = {0};
    int length = 0;
    return DataBaseSegmensRead(common::kFieldStoreUnit, 0, 5, 14, buffer, sizeof buffer, &length) >= 0 && length > 0;
  }
  // The callback the command handed to the central library.
  MarkeredResultCallback HandedCallback() {
    // The double logs arguments as integers: numbers[0] is the command and numbers[1] the
    // callback's address. The last call counts, and without a call the result is nullptr, which
    // the ASSERT on the callback catches before it is called.
    auto calls = CallsOf("ExecuteMarkeredCommand");
    if (calls.empty()) return nullptr;
    return reinterpret_cast<MarkeredResultCallback>(static_cast<uintptr_t>(calls.back().numbers[1]));
  }
  // Counts over the whole event list, which hubrix_double::Reset leaves as it is: the refresh test
  // resets in each round and still finds three dialogs at its end.
  int DialogsShown(const std::string& name) {
    int n = 0;
    for (const auto& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Dialog && e.name == name) ++n;
    return n;
  }
};

TEST_F(PlanMarkerRunsTest, ResultFlagsStoreTitlesBeforeMarksAndNothingElse) {
  // Bit 1 stores titles and marks, bit 2 the marks alone, so 3 gives the same as 1. With this
  // callback 4 and 8 store nothing, although 4 starts the page run in OnMarkerDeleteResult.
  struct Case {
    int flags;
    bool titles, marks;
  } cases[] = {{1, true, true}, {3, true, true}, {2, false, true}, {0, false, false}, {4, false, false}, {8, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    DataBaseSegmensWrite(common::kFieldStoreUnit, 0, 5, 14, "", 0);
    hubrix_double::Reset();
    ond->page_marks[0] = 5;
    ASSERT_EQ(RunPlanMarkerCommand(31727), 1);
    EXPECT_EQ(CallsOf("ExecuteMarkeredCommand").back().numbers[0], 31727);
    MarkeredResultCallback callback = HandedCallback();
    ASSERT_EQ(callback, &OnMarkerCommandResult);
    callback(c.flags);
    // Storing the titles clears the page tree's state; storing only the marks does not.
    EXPECT_EQ(CountOf("ClearProjectTreePagesState") > 0, c.titles);
    EXPECT_EQ(MarksStored(), c.marks);
    EXPECT_EQ(DialogsShown("MarkerGeneralDeleteBox"), 0) << "only the delete command runs over the pages";
  }
  // Numbers that are not marker commands give 0, where a handled one gives 1.
  EXPECT_EQ(RunPlanMarkerCommand(31723), 0);
  EXPECT_EQ(RunPlanMarkerCommand(31737), 0);
}

TEST_F(PlanMarkerRunsTest, DeleteRunVisitsEveryPageAndRestoresTheStartingPage) {
  StoreCounts({0, 3});
  MakePages(3);
  // The middle page of three is the start, so a run that ended on the first or last page would be
  // noticed.
  LoadPlanPage(2);
  settings.run_message_line_echo = 1;
  ond->page_titles[0] = 'x';
  hubrix_double::Reset();
  // The answer is queued before the callback runs, because the dialog opens inside callback(4).
  standin::ui::AnswerNextDialog("MarkerGeneralDeleteBox", 0);
  ASSERT_EQ(RunPlanMarkerCommand(31724), 1);
  MarkeredResultCallback callback = HandedCallback();
  ASSERT_EQ(callback, &OnMarkerDeleteResult);
  callback(4);
  EXPECT_EQ(DialogsShown("MarkerGeneralDeleteBox"), 1);
  // The marker data is fetched once and saved once around the run, while the delete, the ordering
  // and the context list happen once for each of the three pages.
  EXPECT_EQ(CountOf("GetUserMarkered_PageExecute"), 1);
  EXPECT_EQ(CountOf("MarkeredDeleteAreaSelect"), 3);
  EXPECT_EQ(CountOf("Order_Markered_Elems"), 3);
  EXPECT_EQ(CountOf("GetContextListFromOnePage"), 3);
  ASSERT_EQ(CountOf("SaveUserMarkered_PageExecute"), 1);
  EXPECT_EQ(TitleLines().size(), 3u) << "the old title text went; one context line per page";
  EXPECT_EQ(plan.current_page, 2);
  EXPECT_EQ(settings.run_message_line_echo, 1) << "the start message word is restored";
  EXPECT_FALSE(common::PageRunBusy());
  EXPECT_GE(CountOf("ClearProjectTreePagesState"), 1) << "the titles are stored at the end";
}

TEST_F(PlanMarkerRunsTest, MarkerDeleteDuringARunningPageRunOnlyBeeps) {
  // The busy flag is shared by the whole program. Only EXPECT checks follow, so the test reaches
  // the line that clears it even when one fails.
  common::SetPageRunBusy(true);
  const int before = Beeps();
  OnMarkerDeleteResult(4);
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_EQ(DialogsShown("MarkerGeneralDeleteBox"), 0);
  EXPECT_EQ(CountOf("GetUserMarkered_PageExecute"), 0);
  EXPECT_EQ(CountOf("SaveUserMarkered_PageExecute"), 0);
  common::SetPageRunBusy(false);
}

TEST_F(PlanMarkerRunsTest, RefreshOfTheCurrentPageStoresWhatChangedAndEndsTheCommand) {
  // A changed context list stores titles and marks; a mere reordering stores only the marks, as in
  // {0, 1, false, true}; with neither nothing is written.
  struct Case {
    int contextChanged, reordered;
    bool titles, marks;
  } cases[] = {{1, 0, true, true}, {1, 1, true, true}, {0, 1, false, true}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.contextChanged << "/" << c.reordered);
    DataBaseSegmensWrite(common::kFieldStoreUnit, 0, 5, 14, "", 0);
    hubrix_double::Reset();
    hubrix_double::SetResult("RefreshContextListOnePage", c.contextChanged);
    hubrix_double::SetResult("Order_Markered_Elems", c.reordered);
    ond->page_marks[0] = 9;
    ASSERT_EQ(RunPlanMarkerCommand(31730), 1);
    // Command 31730 is carried out here without the central library, so there is no callback to
    // fetch.
    EXPECT_EQ(CountOf("ExecuteMarkeredCommand"), 0);
    EXPECT_EQ(CountOf("ClearProjectTreePagesState") > 0, c.titles);
    EXPECT_EQ(MarksStored(), c.marks);
    auto tools = CallsOf("ApplPageToolSet");
    ASSERT_FALSE(tools.empty());
    // The page tool is set even in the case where nothing changed, so the command ends the same
    // way each time.
    EXPECT_EQ(tools.back().numbers, (std::vector<long long>{-3, 0, 0}));
    auto toolbar = CallsOf("MarkeredDisabledSTROVANToolBar");
    ASSERT_FALSE(toolbar.empty());
    EXPECT_EQ(toolbar.back().numbers, (std::vector<long long>{1, 9})) << "the marks of the current page";
  }
  EXPECT_EQ(DialogsShown("MarkerGeneralRefreshBox"), 0);
}

TEST_F(PlanMarkerRunsTest, RefreshWithAKeyHeldRunsOverAllPages) {
  StoreCounts({0, 2});
  MakePages(2);
  for (int key : {VK_SHIFT, VK_CONTROL, VK_SPACE}) {
    SCOPED_TRACE(key);
    hubrix_double::Reset();
    standin::user::SetKeyDown(key, true);
    standin::ui::AnswerNextDialog("MarkerGeneralRefreshBox", 0);
    ASSERT_EQ(RunPlanMarkerCommand(31730), 1);
    // Released before the next round, so each key is shown to start the run on its own.
    standin::user::SetKeyDown(key, false);
    EXPECT_EQ(CountOf("Order_Markered_Elems"), 2);
    EXPECT_EQ(CountOf("MarkeredDeleteAreaSelect"), 0) << "a refresh deletes nothing";
    EXPECT_EQ(CountOf("RefreshContextListOnePage"), 0);
    EXPECT_EQ(CountOf("SaveUserMarkered_PageExecute"), 1);
    EXPECT_EQ(CountOf("MarkeredDisabledSTROVANToolBar"), 1);
  }
  EXPECT_EQ(DialogsShown("MarkerGeneralRefreshBox"), 3);
}

}  // namespace
