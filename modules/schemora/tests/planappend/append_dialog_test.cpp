// The plan-parts append dialog: the selected-pages text, the first use with the open field's
// current page, Save and Cancel of the options, and a copy of the current page into its own field
// through the check and the progress box.
#include <string.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <drawcore.h>
#include <gtest/gtest.h>
#include <standin/threads.h>
#include <standin/ui_script.h>

#include "append_pages_fixture.h"
#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "planappend/append_dialog.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/append_worker.h"

namespace schemoratest {
namespace {

using namespace schemora;

TEST(AppendPagesText, RunsOfSelectedPages) {
  struct Case {
    std::vector<int> pages;
    int currentOnly, current, offset;
    const char* text;
  };
  const Case cases[] = {
      {{1, 2, 3, 5}, 0, 1, 0, "1-3, 5.lapok...."},
      {{7}, 0, 1, 0, "7.lap...."},
      {{1, 2}, 0, 1, 10, "11-12.lapok...."},
      {{4, 6, 8, 9}, 0, 1, 0, "4, 6, 8-9.lapok...."},
      {{511, 512}, 0, 1, 0, "511-512.lapok...."},
      {{}, 0, 1, 0, " - ?"},
      {{3}, 1, 3, 0, " 3. -Aktu\xE1lis"},
  };
  for (const Case& c : cases) {
    int16_t selected[kAppendPages] = {};
    for (int p : c.pages) selected[p - 1] = 1;
    EXPECT_EQ(AppendSelectedPagesText(selected, kAppendPages, c.currentOnly, c.current, c.offset, "Aktu\xE1lis",
                                      "lap....", "lapok...."),
              c.text);
  }
}

class AppendDialogTest : public AppendPagesFixture {
 protected:
  void SetUp() override {
    AppendPagesFixture::SetUp();
    PlanAppend().sourceField = 0;  // the module's first use of the command
  }
  void TearDown() override {
    FreeSourceTables();
    AppendPagesFixture::TearDown();
  }
  // The progress box's action that lets the copy's worker run to its end (its end message is
  // dispatched, so the box answers only after it).
  static standin::ui::ControlAction AfterTheWorkerEnded() {
    return standin::ui::RunCode([](HWND) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
        std::this_thread::yield();
      }
    });
  }
  // The dialog run with page `current` current; its selected-pages text.
  std::string OpenAndCancel(int current) {
    plan.current_page = static_cast<int16_t>(current);
    std::string text;
    standin::ui::AnswerNextDialog("PlanPartsAppendBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                                                     char t[96] = "";
                                                                     GetDlgItemTextA(box, 1851, t, sizeof t);
                                                                     text = t;
                                                                   }),
                                                                   standin::ui::ClickOn(IDCANCEL)});
    ShowPlanPartsAppendDialog();
    return text;
  }
};

TEST_F(AppendDialogTest, TheFirstUseChoosesTheOpenFieldsCurrentPage) {
  MakePages(4);
  EXPECT_EQ(OpenAndCancel(3), " 3. -Aktu\xE1lis tervlap!!!....");
  EXPECT_EQ(PlanAppend().sourceField, 1);
}

TEST_F(AppendDialogTest, PageFiveHundredTwelveIsNotChosen) {
  common::Pages().pageCount = kAppendPages;
  EXPECT_EQ(OpenAndCancel(kAppendPages), " - ?");
}

TEST_F(AppendDialogTest, CancelPutsAToggledOptionBackAndSaveKeepsIt) {
  MakePages(2);
  plan.current_page = 1;
  standin::ui::AnswerNextDialog("PlanPartsAppendBox", IDCANCEL,
                                {standin::ui::ClickOn(32107), standin::ui::ClickOn(IDCANCEL)});
  ShowPlanPartsAppendDialog();
  EXPECT_EQ(AppendSettings().values.cableClearCores, 0) << "\"KabelEr\" as before";
  EXPECT_EQ(SavedPlanAppend().sourceField, 0) << "nothing saved";
  standin::ui::AnswerNextDialog("PlanPartsAppendBox", IDCANCEL,
                                {standin::ui::ClickOn(32107), standin::ui::ClickOn(32102), standin::ui::ClickOn(7)});
  ShowPlanPartsAppendDialog();
  EXPECT_EQ(SavedPlanAppend().sourceField, 1) << "the state kept for the next use";
  // The keys as a new module start reads them.
  AppendSettings() = PlanAppendSettingsState();
  ReadPlanAppendSettings();
  EXPECT_EQ(AppendSettings().values.cableClearCores, 1);
  EXPECT_EQ(AppendSettings().values.insertMode, 1);
}

TEST_F(AppendDialogTest, NoInTheCheckReturnsToTheDialogWithThePlaceDetailsShown) {
  MakePages(2);
  plan.current_page = 2;
  std::string designation, field, sourceHeader;
  bool stillOpen = false;
  standin::ui::AnswerNextDialog("PlanPartsAppendBox", IDCANCEL,
                                {standin::ui::RunCode([&](HWND box) {
                                   char t[64] = "";
                                   GetDlgItemTextA(box, 1656, t, sizeof t);
                                   designation = t;
                                   GetDlgItemTextA(box, 10202, t, sizeof t);
                                   field = t;
                                   GetDlgItemTextA(box, 2021, t, sizeof t);
                                   sourceHeader = t;
                                 }),
                                 standin::ui::ClickOn(IDOK),
                                 standin::ui::RunCode([&](HWND box) { stillOpen = IsWindow(box) != 0; }),
                                 standin::ui::ClickOn(IDCANCEL)});
  standin::ui::AnswerNextDialog("QuestionForKabelErBox", IDCANCEL, {standin::ui::ClickOn(7)});
  ShowPlanPartsAppendDialog();
  EXPECT_EQ(designation, "+P1") << "the place the page uses, in the detail pane";
  EXPECT_EQ(field, "=ME001");
  EXPECT_EQ(sourceHeader, "1.") << "the source field's number";
  EXPECT_TRUE(stillOpen) << "No (7) keeps the append dialog open";
  EXPECT_EQ(common::Pages().pageCount, 2) << "nothing copied";
  EXPECT_EQ(SavedPlanAppend().sourceField, 0) << "and the Cancel after it saved nothing";
}

TEST_F(AppendDialogTest, OkCopiesTheCurrentPageIntoItsOwnField) {
  MakePages(4);
  plan.current_page = 3;
  standin::ui::AnswerNextDialog("PlanPartsAppendBox", IDCANCEL, {standin::ui::ClickOn(IDOK)});
  standin::ui::AnswerNextDialog("QuestionForKabelErBox", IDCANCEL, {standin::ui::ClickOn(IDOK)});
  // The progress box is answered once the worker has ended.
  standin::ui::AnswerNextDialog(kAppendProgressTemplate, 0, {AfterTheWorkerEnded()});
  ShowPlanPartsAppendDialog();
  EXPECT_EQ(common::Pages().pageCount, 5);
  EXPECT_EQ(PageText(5), "page 3");
  EXPECT_EQ(PageText(3), "page 3");
}

// The copy's message switch "Uzenet" goes to the progress box's check box 1811 and comes back
// from it: a stored 0 is shown off and stays 0, a switch flipped in the box is kept.
TEST_F(AppendDialogTest, TheProgressBoxShowsAndKeepsTheStoredMessageSwitch) {
  struct Case {
    const char* stored;
    bool flip;
    UINT shown;
    const char* written;
  };
  const Case kCases[] = {
      {"0", false, BST_UNCHECKED, "0"},
      {"1", false, BST_CHECKED, "1"},
      {"0", true, BST_UNCHECKED, "1"},
      {"1", true, BST_CHECKED, "0"},
  };
  common::EnsureUserSettingsFolder();
  MakePages(2);
  PlanAppend().sourceField = 1;  // the open field copies its own page 1
  for (const Case& c : kCases) {
    const int pagesBefore = common::Pages().pageCount;
    AppendSettings() = PlanAppendSettingsState();  // a new module load
    WritePrivateProfileStringA("CopyPages", "Uzenet", c.stored, common::UserIniPath());
    Select({1});
    // The box read and set before the copy's worker starts: a copy of one page could otherwise
    // end the box before the script's turn.
    standin::ThreadStartHold hold;
    UINT shown = 99;
    std::vector<standin::ui::ControlAction> actions{
        standin::ui::RunCode([&](HWND box) { shown = IsDlgButtonChecked(box, 1811); })};
    if (c.flip) actions.push_back(standin::ui::ClickOn(1811));
    actions.push_back(standin::ui::RunCode([&](HWND) { hold.Release(); }));
    actions.push_back(AfterTheWorkerEnded());
    standin::ui::AnswerNextDialog(kAppendProgressTemplate, 0, actions);
    StartAppendCopy(nullptr);
    char written[8] = "";
    GetPrivateProfileStringA("CopyPages", "Uzenet", "<none>", written, sizeof written, common::UserIniPath());
    EXPECT_EQ(shown, c.shown) << c.stored << " flip " << c.flip;
    EXPECT_STREQ(written, c.written) << c.stored << " flip " << c.flip;
    EXPECT_EQ(common::Pages().pageCount, pagesBefore + 1) << "the page was copied behind the box";
  }
}

}  // namespace
}  // namespace schemoratest
