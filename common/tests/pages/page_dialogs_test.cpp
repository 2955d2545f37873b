// The page dialogs: choosing a page, the buttons by plan state, the page operations run from the
// selection dialog, the insert count limits, the move target and the remembered rectangle.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>


#include "common/pages/page_dialogs.h"
#include "page_dialogs_fixture.h"

namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The dialogs are modal, so a test queues its script with AnswerNextDialog before the call that
// opens the dialog. Checks on the open dialog run inside the script through RunCode, the others
// after the call has returned.
class PageDialogsTest : public commontest::PageDialogsFixture {
 protected:
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

  // One press of a spin button sends its command once (a held button repeats it on the timer).
  static ControlAction Press(int button) {
    // SendMessageA returns once the dialog has handled the command, so the count has already
    // changed when the next action of the script runs.
    return RunCode([button](HWND d) { SendMessageA(d, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); });
  }

  // The page selection dialog run by command 13003 with the actions and the closing button.
  int Choose(const std::vector<ControlAction>& actions, int button) {
    standin::ui::AnswerNextDialog("LapKijelolBox", button, actions);
    // The result is the chosen page, or the page that was current when the dialog is cancelled.
    return RunLapKijelolBox(common::CurrentPlanPage());
  }

  // The rectangles lie in the state block as 32-bit values of four bytes each, so index 2 is read
  // from bytes 8 to 11. Indexes 2 and 3 are the width and height of the selection dialog, index 6
  // the width of the move dialog. The copy with memcpy needs no alignment of the field.
  static int32_t StoredRect(const SystemStateBlock& s, int index) {
    int32_t v;
    memcpy(&v, s.reserved_816 + 4 * index, 4);
    return v;
  }
};

TEST_F(PageDialogsTest, AChosenRowOpensItsPageAndTheCurrentRowChangesNothing) {
  MakePages(3);
  // Rows count from 0 and pages from 1, so row 2 is page 3.
  EXPECT_EQ(Choose({PickRow(common::kPageListId, 2)}, IDOK), 3);
  EXPECT_EQ(common::CurrentPlanPage(), 3);
  EXPECT_EQ(PageText(3), "page 3");

  LoadPlanPage(2);
  // Forgets the calls recorded while page 2 was loaded; otherwise the count of 0 below could not
  // show that the dialog opened no page.
  hubrix_double::Reset();
  EXPECT_EQ(Choose({PickRow(common::kPageListId, 1)}, IDOK), 2);
  EXPECT_EQ(common::CurrentPlanPage(), 2);
  EXPECT_EQ(hubrix_double::CountOf("MarkeredDisabledSTROVANToolBar"), 0) << "no page was opened";
  EXPECT_GT(hubrix_double::CountOf("SetMainSTROVANPageBars"), 0) << "only the buttons were updated";

  // Row 0 would be page 1, but the cancelled dialog still returns the current page 2.
  EXPECT_EQ(Choose({PickRow(common::kPageListId, 0)}, IDCANCEL), 2) << "cancel opens nothing";
  EXPECT_EQ(common::CurrentPlanPage(), 2);
}

TEST_F(PageDialogsTest, TheButtonsFollowThePlan) {
  struct Case {
    int count, current, editable;
    bool newPage, collect, move, previous, next;
    int rows;
    const char* why;
  };
  // The list has as many rows as the larger of count and current: 3 pages with page 4 current give
  // 4 rows. Moving needs at least two pages. Next stays enabled on the last page, where it leads
  // to the new page, except on page 512 and on a page that is itself the new one.
  const Case kCases[] = {
      {3, 2, 1, true, true, true, true, true, 3, "a page inside the plan"},
      {3, 4, 1, false, true, true, true, false, 4, "the new page after the last is a row of its own"},
      {0, 1, 1, false, false, false, false, false, 1, "an empty plan: the new page is current already"},
      {1, 1, 1, true, true, false, false, true, 1, "one page cannot be moved"},
      {512, 512, 1, false, true, true, true, false, 512, "page 512 is the last"},
      {3, 2, 0, false, true, true, true, true, 3, "no new page while the plan may not be changed"},
  };
  for (const Case& c : kCases) {
    // Only the counts are stored and no page is drawn, so the case with 512 rows needs no page
    // files.
    StoreCounts({0, static_cast<int16_t>(c.count)});
    plan.current_page = static_cast<int16_t>(c.current);
    host->plan_writable = c.editable;
    // The expectations run inside the dialog's script. Without this flag a dialog that never
    // opened would skip them all and the case would pass.
    bool checked = false;
    Choose({RunCode([&](HWND d) {
             checked = true;
             EXPECT_EQ(Enabled(d, common::kNewPageButton), c.newPage) << c.why;
             EXPECT_EQ(Enabled(d, common::kCollectTitlesButton), c.collect) << c.why;
             EXPECT_EQ(Enabled(d, common::kInsertPagesButton), c.collect) << c.why;
             EXPECT_EQ(Enabled(d, common::kDeletePageButton), c.collect) << c.why;
             EXPECT_EQ(Enabled(d, common::kMovePageButton), c.move) << c.why;
             EXPECT_EQ(Enabled(d, common::kPreviousPageButton), c.previous) << c.why;
             EXPECT_EQ(Enabled(d, common::kNextPageButton), c.next) << c.why;
             HWND list = GetDlgItem(d, common::kPageListId);
             EXPECT_EQ(ListView_GetItemCount(list), c.rows) << c.why;
             EXPECT_EQ(ListView_GetNextItem(list, -1, LVNI_SELECTED), c.count == 0 ? 0 : c.current - 1) << c.why;
           })},
           IDCANCEL);
    EXPECT_TRUE(checked) << c.why;
  }
}

TEST_F(PageDialogsTest, TheNewPageButtonOpensThePageAfterTheLast) {
  MakePages(3);
  LoadPlanPage(2);
  // No closing button is named here: the click on the new page button has to end the dialog
  // itself.
  EXPECT_EQ(Choose({ClickOn(common::kNewPageButton)}, 0), 4);
  EXPECT_EQ(common::CurrentPlanPage(), 4);
  EXPECT_EQ(common::Pages().pageCount, 3) << "an untouched new page does not extend the plan";
}

TEST_F(PageDialogsTest, PagesInsertedFromTheSelectionDialogGoBeforeTheCurrentPage) {
  MakePages(3);
  LoadPlanPage(2);
  // Both scripts are queued before the selection dialog runs, because the insert dialog opens from
  // within its first action. The second action runs after the insert is done and sees 3 + 2 = 5
  // rows.
  standin::ui::AnswerNextDialog("LapKijelolBox", IDCANCEL,
                                {ClickOn(common::kInsertPagesButton), RunCode([](HWND d) {
                                   // The list follows the longer plan at once.
                                   EXPECT_EQ(ListView_GetItemCount(GetDlgItem(d, common::kPageListId)), 5);
                                 })});
  // One press raises the count from 1 to 2.
  standin::ui::AnswerNextDialog("LapBeszurBox", IDOK, {Press(common::kInsertCountUp)});
  RunLapKijelolBox(2);
  EXPECT_EQ(common::Pages().pageCount, 5);
  EXPECT_EQ(common::PageChoice().insertCount, 2) << "the count is kept for the next insert";
  EXPECT_EQ(PageText(1), "page 1");
  // Pages 2 and 3 are the inserted ones, so the old page 2 is now page 4 and the old page 3 is
  // page 5.
  EXPECT_EQ(PageText(2), "");
  EXPECT_EQ(PageText(4), "page 2");
  EXPECT_EQ(PageText(5), "page 3");
}

TEST_F(PageDialogsTest, TheNavigationButtonsOpenPagesWhileTheDialogStays) {
  MakePages(3);
  // Two presses lead from page 1 to page 3. The checks run before the dialog closes, since the
  // selected row, 2 for page 3, has to follow the page while the dialog stays open.
  Choose({ClickOn(common::kNextPageButton), ClickOn(common::kNextPageButton), RunCode([](HWND d) {
            EXPECT_EQ(common::CurrentPlanPage(), 3);
            EXPECT_TRUE(IsWindowVisible(d));
            EXPECT_EQ(ListView_GetNextItem(GetDlgItem(d, common::kPageListId), -1, LVNI_SELECTED), 2);
          })},
         IDCANCEL);
  EXPECT_EQ(common::CurrentPlanPage(), 3);
}

TEST_F(PageDialogsTest, TheInsertCountStaysWithinTheFreePages) {
  struct Case {
    int count;
    std::vector<ControlAction> actions;
    int expected;
    int beeps;
    const char* why;
  };
  // The upper limit is 512 less the page count: with 3 pages 600 is cut to 509, and with 510 pages
  // the first press reaches 2 and the second only beeps. With 512 pages the limit is 0, which
  // overrides the lower limit of 1.
  const std::vector<Case> kCases = {
      {3, {TypeText(common::kInsertCountEdit, "600")}, 509, 1, "a typed number above the free pages is cut"},
      {3, {TypeText(common::kInsertCountEdit, "  7 lap")}, 7, 0, "the leading number counts"},
      {3, {Press(common::kInsertCountDown)}, 1, 1, "never below 1"},
      {510, {Press(common::kInsertCountUp), Press(common::kInsertCountUp)}, 2, 1, "up stops at the free pages"},
      {512, {Press(common::kInsertCountUp)}, 0, 1, "a full plan has no page to insert"},
  };
  for (const Case& c : kCases) {
    StoreCounts({0, static_cast<int16_t>(c.count)});
    // The count is kept from one dialog to the next, so each case starts again from 1; the press
    // down relies on that to meet the lower limit.
    common::PageChoice().insertCount = 1;
    standin::ClearCallLog();
    standin::ui::AnswerNextDialog("LapBeszurBox", IDOK, c.actions);
    // Starts at a value that no case expects, so a count the dialog did not write shows up.
    int count = -1;
    EXPECT_EQ(common::RunInsertCountDialog(mainWindow, &count), 1) << c.why;
    EXPECT_EQ(count, c.expected) << c.why;
    EXPECT_EQ(Beeps(), c.beeps) << c.why;
  }
  // The shown text is the count and the page word.
  StoreCounts({0, 3});
  common::PageChoice().insertCount = 4;
  std::string shown;
  standin::ui::AnswerNextDialog("LapBeszurBox", IDCANCEL, {RunCode([&](HWND d) {
                                  char text[64];
                                  GetDlgItemTextA(d, common::kInsertCountEdit, text, sizeof text);
                                  shown = text;
                                })});
  // A cancelled dialog returns 0, and the caller may pass no place for the count.
  EXPECT_EQ(common::RunInsertCountDialog(mainWindow, nullptr), 0);
  EXPECT_EQ(shown, "  4 lap...");
  EXPECT_EQ(common::PageChoice().insertCount, 4) << "cancel keeps the count";
}

TEST_F(PageDialogsTest, TheMoveTargetIsAPageOfThePlan) {
  MakePages(3);
  LoadPlanPage(4);  // the new page after the last: a row without a page
  standin::ClearCallLog();
  int target = 0;
  standin::ui::AnswerNextDialog("SLapKijelolBox", IDOK, {PickRow(common::kPageListId, 3)});
  EXPECT_EQ(common::RunMoveTargetDialog(mainWindow, 4, &target), 1);
  // Row 3 stands for page 4, which is also the current page, so the target is 4 with or without
  // the refusal. The beep is what tells them apart.
  EXPECT_EQ(target, 4) << "the new page's row is refused";
  EXPECT_GE(Beeps(), 1);

  LoadPlanPage(1);
  standin::ui::AnswerNextDialog("SLapKijelolBox", IDOK, {PickRow(common::kPageListId, 2)});
  EXPECT_EQ(common::RunMoveTargetDialog(mainWindow, 1, &target), 1);
  EXPECT_EQ(target, 3);

  // Through the page manager: the pages change places.
  standin::ui::AnswerNextDialog("SLapKijelolBox", IDOK, {PickRow(common::kPageListId, 2)});
  // MovePlanPage opens the same dialog for the current page 1; row 2 makes page 3 the target.
  EXPECT_EQ(MovePlanPage(mainWindow), 1);
  EXPECT_EQ(PageText(1), "page 3");
  EXPECT_EQ(PageText(3), "page 1");
}

TEST_F(PageDialogsTest, TheDialogRectangleIsRememberedAndTheDefaultSizeRestored) {
  MakePages(2);
  // A value that the save of the state block replaces, so the check after the dialog can tell
  // whether a save took place.
  system.change_marker = 255;
  int width = 0, height = 0;
  Choose({RunCode([&](HWND d) {
           RECT w;
           GetWindowRect(d, &w);
           // Makes the dialog larger than its default size, so that restoring the default below
           // gives a smaller width.
           width = w.right - w.left + 80;
           height = w.bottom - w.top + 40;
           SetWindowPos(d, nullptr, 30, 20, width, height, SWP_NOZORDER);
         })},
         IDCANCEL);
  EXPECT_EQ(StoredRect(system, 2), width);
  EXPECT_EQ(StoredRect(system, 3), height);
  EXPECT_NE(system.change_marker, 255) << "the state block is saved with the new rectangle";

  int reopened = 0, restored = 0;
  Choose({RunCode([&](HWND d) {
            RECT w;
            GetWindowRect(d, &w);
            // Read before the default size command is sent: this is the width the dialog opened
            // with, taken from the stored rectangle.
            reopened = w.right - w.left;
            SendMessageA(d, WM_SYSCOMMAND, common::kDefaultSizeItem, 0);
            GetWindowRect(d, &w);
            restored = w.right - w.left;
          })},
         IDCANCEL);
  EXPECT_EQ(reopened, width);
  EXPECT_LT(restored, width);
  EXPECT_EQ(StoredRect(system, 2), restored);
  EXPECT_EQ(StoredRect(system, 6), 0) << "the move dialog keeps its own rectangle";
}

TEST_F(PageDialogsTest, TheDifferenceDisplayAddsTheMarkColumnForTheOpenDialogOnly) {
  MakePages(2);
  int plainWidth = 0;
  Choose({RunCode([&](HWND d) {
           RECT w;
           GetWindowRect(d, &w);
           plainWidth = w.right - w.left;
         })},
         IDCANCEL);
  // Set only after the plain width was measured, so the two openings differ in nothing but the
  // difference display.
  hubrix_double::SetResult("IsDiffrent", 1);
  int columns = 0, wideWidth = 0;
  Choose({RunCode([&](HWND d) {
           HWND header = ListView_GetHeader(GetDlgItem(d, common::kPageListId));
           columns = Header_GetItemCount(header);
           RECT w;
           GetWindowRect(d, &w);
           wideWidth = w.right - w.left;
         })},
         IDCANCEL);
  EXPECT_EQ(columns, 3);
  EXPECT_GT(wideWidth, plainWidth);
  // If the wider size were stored, the next opening without the difference display would come up
  // too wide.
  EXPECT_EQ(StoredRect(system, 2), plainWidth) << "the stored width is without the mark column";
}

TEST_F(PageDialogsTest, TheFrameworkResourcesHoldThePageDialogs) {
  for (const char* name : {"LapKijelolBox", "LapBeszurBox", "SLapKijelolBox"})
    EXPECT_NE(FindResourceA(resources, name, RT_DIALOG), nullptr) << name;
  char text[64];
  // LoadStringA returns the number of characters loaded, which is 0 for a string missing from the
  // library.
  for (int id : {1203, 1204, 15003, 15004, 15005}) EXPECT_GT(LoadStringA(resources, id, text, sizeof text), 0) << id;
}

// Derives from the module fixture, not the dialog one: the test looks at the built library and
// needs neither pages nor the loaded resource script.
class PageDialogExportTest : public testsupport::ModuleFixture {};

TEST_F(PageDialogExportTest, ModuleLibrariesExportThePageSelectionProcedure) {
  root->CopyInstallation();
  HMODULE module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\TestModul.Dll");
  ASSERT_NE(module, nullptr);
  // The lookup is by the exact exported name, so a decorated export would not be found.
  EXPECT_NE(reinterpret_cast<void*>(GetProcAddress(module, "LapKijelolDlg")), nullptr);
  FreeLibrary(module);
}

}  // namespace
