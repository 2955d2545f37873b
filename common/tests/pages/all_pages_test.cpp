// Runs over all pages: the progress dialog and its worker (a whole run, Cancel before the start
// and while a page is in hand, a worker that cannot start, a second run while one is busy), the
// switches of the dialog, its placement, the bar, the load and save steps of generating runs,
// the dialog position settings, the message icons, the file-open dialog, the log line and the
// page memory preloading.
#include <string.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <drawcore/testing.h>
#include <standin/display_list.h>

#include "common/base/user_ini.h"
#include "common/pages/page_runs.h"
#include "page_dialogs_fixture.h"

namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::SetCheckState;

// What the test workers saw and the gates they wait at (the worker thread and the dialog's
// thread meet only here).
struct WorkerLog {
  // Filled by Work in the order of the visits. It is a plain vector without a lock, so a test
  // reads it once no further page can begin.
  std::vector<int> pages;
  // Work sets this and leaves it set, so it tells that at least one page has been reached, not
  // that a page is in hand at this moment. SetUp clears it for the next test.
  std::atomic<bool> inPage{false};
  // Both gates start open, so a test that does not care about timing runs straight through.
  // Closing release holds the worker inside a page, closing go holds it before its first page.
  std::atomic<bool> release{true};
  std::atomic<bool> go{true};
  // The page for which Work returns 1. Pages count from 1, so the default 0 matches no page.
  int changePage = 0;
  // Stays -1 until RunPagesInWorker has returned, which lets a test tell a worker still at work
  // from one that visited no page.
  std::atomic<int> visited{-1};
  std::atomic<int> running{0};  // test workers not yet returned
};
// The log is allocated once and not deleted, so a worker thread that is late to return still finds
// it. All tests share the one object, hence the resets in SetUp.
WorkerLog& W() {
  static WorkerLog* w = new WorkerLog;
  return *w;
}

// Polls the condition for up to five seconds and gives false instead of hanging the test run. It
// handles no messages, so on the dialog's thread it must not wait for something the worker can
// reach only through a send to the dialog; PumpUntil is for that.
template <class Ready>
bool WaitFor(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// Handles the dialog's messages until the condition holds (the worker's sends need the thread).
template <class Ready>
bool PumpUntil(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!ready()) {
    MSG m;
    // The queue is emptied before the condition and the clock are looked at again. PeekMessageA
    // also delivers messages sent from other threads, which is what frees a worker blocked in a
    // send.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// The page is recorded before inPage is raised, so whoever sees the flag can count on the entry
// being there. The result of the wait is ignored: a gate left closed delays the page by five
// seconds and then the page ends anyway.
int Work(int page, void*) {
  W().pages.push_back(page);
  W().inPage = true;
  WaitFor([] { return W().release.load(); });
  return page == W().changePage ? 1 : 0;
}

// The thread function handed to the dialog. It raises running first and lowers it last, after
// visited is stored, so a count of 0 after a run means that the thread has finished with the log.
DWORD WINAPI Worker(LPVOID) {
  W().running += 1;
  WaitFor([] { return W().go.load(); });
  W().visited = common::RunPagesInWorker(Work, nullptr);
  W().running -= 1;
  return 0;
}

// Each test scripts the dialog through Run or AnswerNextDialog and steers the worker through the
// gates of the log. The dialog runs on the test's own thread, so the scripted actions are the
// place to look at it while it is open.
class AllPagesTest : public commontest::PageDialogsFixture {
 protected:
  void SetUp() override {
    PageDialogsFixture::SetUp();
    W().pages.clear();
    W().inPage = false;
    W().release = true;
    W().go = true;
    W().changePage = 0;
    W().visited = -1;
    W().running = 0;
    // A default run state drops the counter and the total that the previous test left behind.
    common::PageRun() = common::PageRunState();
  }

  void TearDown() override {
    // The dialog may end before its worker has returned from its last lines.
    EXPECT_TRUE(WaitFor([] { return W().running.load() == 0; }));
    // The base fixture is taken down only after the wait, so its teardown does not run beside a
    // worker that is still returning.
    PageDialogsFixture::TearDown();
  }

  // The item ids have to agree with the constants by which the tests address the items, such as
  // kProgressBarItem and kDialogLogItem. A hex escape takes in every hex digit after it, so a
  // caption with a letter from a to f right behind an escaped byte would need its literal split in
  // two.
  std::string ExtraResources() override {
    return "RunTestBox DIALOGEX 0, 0, 200, 80\n"
           "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
           "FONT 8, \"MS Sans Serif\"\n"
           "BEGIN\n"
           "  LTEXT \"\", 1823, 4, 4, 60, 10\n"
           "  LTEXT \"\", 1818, 70, 4, 120, 10\n"
           "  LTEXT \"\", 1824, 4, 16, 180, 10\n"
           "  CONTROL \"\", 2080, \"msctls_progress32\", 0, 4, 30, 190, 10\n"
           "  AUTOCHECKBOX \"Lapok\", 1810, 4, 44, 60, 10\n"
           "  AUTOCHECKBOX \"Sz\xf6vegek\", 1811, 70, 44, 60, 10\n"
           "  AUTOCHECKBOX \"Jelz\xe9s\", 1812, 136, 44, 60, 10\n"
           "  PUSHBUTTON \"M\xe9gsem\", IDCANCEL, 140, 60, 50, 14\n"
           "END\n"
           "LogTestBox DIALOGEX 0, 0, 200, 80\n"
           "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
           "FONT 8, \"MS Sans Serif\"\n"
           "BEGIN\n"
           "  EDITTEXT 2049, 4, 4, 190, 40, ES_MULTILINE\n"
           "  CONTROL \"\", 10501, \"Static\", SS_OWNERDRAW, 4, 50, 20, 20\n"
           "END\n";
  }

  // The answer is queued first because RunPagesWithProgress blocks until the dialog has ended. The
  // actions run in their order inside the open dialog; the tests pass 0 as the button where the
  // run or a scripted click is to end it.
  INT_PTR Run(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button, bool search = false) {
    standin::ui::AnswerNextDialog("RunTestBox", button, actions);
    return common::RunPagesWithProgress(mainWindow, "RunTestBox", Worker, search);
  }

  // Creates a modeless dialog for the log and icon functions and for use as an owner window. The
  // template has no WS_VISIBLE, so the window starts hidden. The caller destroys it.
  HWND LogDialog() {
    HWND d = CreateDialogParamA(resources, "LogTestBox", mainWindow,
                                [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; }, 0);
    return d;
  }
};

TEST_F(AllPagesTest, AWholeRunVisitsEveryPageAndEndsTheDialogItself) {
  MakePages(3);
  // Page 2 is neither the first nor the last page of the run, so finding it current afterwards
  // shows a real return and not just where the walk stopped.
  LoadPlanPage(2);
  W().changePage = 3;
  EXPECT_EQ(Run({}, 0), 1) << "the run ended by itself";
  EXPECT_EQ(W().pages, (std::vector<int>{1, 2, 3}));
  // The dialog can end before the worker has stored its result, so the count is waited for and not
  // read at once.
  EXPECT_TRUE(WaitFor([] { return W().visited.load() == 3; }));
  EXPECT_EQ(common::CurrentPlanPage(), 2) << "the page that was current is current again";
  EXPECT_FALSE(common::PageRunBusy());
  // Three steps are counted for a page, so three pages give 3 * 3 = 9.
  EXPECT_EQ(common::PageRun().counter, 9);
  EXPECT_EQ(common::PageRun().total, 9);
  EXPECT_EQ(ond->OperationRunFlag, 0) << "the closing command clears the run flag";
  EXPECT_EQ(host->system_flags & 0x10, 0) << "the page-run flag is gone after the run";
}

// The first action waits until page 1 is in hand, the second clicks Cancel, and the third looks at
// the dialog before it opens the gate. An ASSERT inside an action leaves only that lambda, so the
// checks after the run are still made.
TEST_F(AllPagesTest, CancelWhileAPageIsInHandWaitsForTheWorker) {
  MakePages(3);
  W().release = false;
  bool openWhileBusy = false;
  int barAfterFirstPage = -1;
  const INT_PTR result =
      Run({RunCode([](HWND) { ASSERT_TRUE(PumpUntil([] { return W().inPage.load(); })); }), ClickOn(IDCANCEL),
           RunCode([&](HWND d) {
             openWhileBusy = IsWindow(d) && IsWindowVisible(d) && common::PageRunBusy();
             W().release = true;
             ASSERT_TRUE(PumpUntil([] { return !common::PageRunBusy(); }));
             // The bar is read inside the action because the dialog is gone once Run returns. One
             // finished page is three of nine steps, and 3 * 1000 / 9 is 333.
             barAfterFirstPage = static_cast<int>(SendDlgItemMessageA(d, common::kProgressBarItem, PBM_GETPOS, 0, 0));
           })},
          0);
  EXPECT_TRUE(openWhileBusy) << "Cancel keeps the dialog while the worker is busy";
  EXPECT_EQ(result, 0) << "the run was stopped";
  EXPECT_EQ(W().pages, std::vector<int>{1}) << "the page in hand is finished, no further page begins";
  EXPECT_EQ(barAfterFirstPage, 333) << "three steps of nine";
  EXPECT_EQ(common::CurrentPlanPage(), 1);
}

TEST_F(AllPagesTest, CancelBeforeTheStartVisitsNoPage) {
  MakePages(2);
  // The closed gate keeps the worker in front of RunPagesInWorker until the click on Cancel has
  // been handled. With the gate open, page 1 could already have been visited by then.
  W().go = false;
  EXPECT_EQ(Run({ClickOn(IDCANCEL), RunCode([](HWND) { W().go = true; })}, 0), 0);
  EXPECT_TRUE(W().pages.empty());
  EXPECT_FALSE(common::PageRunBusy());
}

TEST_F(AllPagesTest, AWorkerThatCannotStartIsReportedAndTheDialogWaitsForCancel) {
  bool stillOpen = false;
  standin::ui::AnswerNextDialog("RunTestBox", IDCANCEL, {RunCode([&](HWND d) {
                                  // The report may come only after the dialog has opened, so
                                  // messages are handled until it is in the call log. The result
                                  // of the wait is not checked here; a missing report shows in the
                                  // count of boxes below.
                                  PumpUntil([] { return hubrix_double::CountOf("StrovanBoxQuestion") > 0; });
                                  stillOpen = IsWindowVisible(d) != 0;
                                })});
  // A null thread function stands for the worker that cannot start. The result is 0, the same as
  // for a stopped run.
  EXPECT_EQ(common::RunPagesWithProgress(mainWindow, "RunTestBox", nullptr), 0);
  EXPECT_TRUE(stillOpen);
  auto boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 50);
  EXPECT_EQ(boxes[0].numbers[3], 16) << "stop icon";
}

// The busy flag is set by hand in place of a real first run. The refused run gives -1 and one
// beep, and no dialog opens.
TEST_F(AllPagesTest, OneRunAtATime) {
  common::SetPageRunBusy(true);
  // Emptied so that the beep counted below belongs to this call alone.
  standin::ClearCallLog();
  EXPECT_EQ(common::RunPagesWithProgress(mainWindow, "RunTestBox", Worker), -1);
  EXPECT_EQ(Beeps(), 1);
  bool shown = false;
  for (const standin::ui::Event& e : standin::ui::Events()) shown = shown || e.name == "RunTestBox";
  EXPECT_FALSE(shown);
  // No worker runs here that would clear the flag, so the test does it.
  common::SetPageRunBusy(false);
}

TEST_F(AllPagesTest, TheSwitchesOfTheDialogGoToTheRunStateAndTheSettings) {
  MakePages(1);
  // The gate holds the run until all three boxes have been set; otherwise it could end the dialog
  // in the middle of the clicks. The last action opens it.
  W().go = false;
  // Each switch starts at the opposite of what its click sets, so a value that is merely left
  // alone fails the check.
  ond->ProgressShowPages = 0;
  ond->progress_texts_on = 1;
  settings.run_message_line_echo = 0;
  settings.change_marker = 255;
  Run({SetCheckState(common::kShowPagesBox, BST_CHECKED), SetCheckState(common::kProgressTextsBox, BST_UNCHECKED),
       SetCheckState(common::kSearchOptionBox, BST_CHECKED), RunCode([](HWND) { W().go = true; })},
      0, true);
  EXPECT_EQ(ond->ProgressShowPages, 1);
  EXPECT_EQ(ond->progress_texts_on, 0);
  EXPECT_EQ(common::SearchProgressOption(), 1);
  EXPECT_EQ(settings.run_message_line_echo, 1) << "option 1812 is mirrored into the settings";
  EXPECT_NE(settings.change_marker, 255);
  EXPECT_EQ(ond->PageDrawingOn, 1) << "the pages are drawn from the next run on";
}

TEST_F(AllPagesTest, TheDialogGoesToItsRememberedPlaceOrTheCentre) {
  host->drawing_settings->viewRect[0] = 0;
  host->drawing_settings->viewRect[1] = 0;
  host->drawing_settings->viewRect[2] = 700;
  host->drawing_settings->viewRect[3] = 500;
  struct Case {
    POINT screen, client;
    bool search;
    common::ProgressPlacement expected;
    const char* why;
  };
  using P = common::ProgressPlacement;
  // The drawing window is 700 by 500 from 0, 0, and each row gives the same point in screen and
  // client coordinates. At x 680 only 20 pixels are left to the right edge, which is too few, yet
  // the point is on the screen, so the dialog stays as created instead of being centred.
  const Case kCases[] = {
      {{-16384, -16384}, {-16384, -16384}, false, P::Centre, "never placed: far off the screen"},
      {{-17, 40}, {-17, 40}, false, P::Centre, "more than 16 pixels left of the screen"},
      {{120, 80}, {120, 80}, false, P::Remembered, "inside the drawing window"},
      {{680, 80}, {680, 80}, false, P::AsCreated, "too close to the right edge"},
      {{0, 80}, {0, 80}, true, P::Centre, "the search dialog centres at a coordinate below 1"},
      {{120, 80}, {120, 80}, true, P::Remembered, "the search dialog at its place"},
  };
  for (const Case& c : kCases) EXPECT_EQ(common::ChooseProgressPlacement(c.screen, c.client, c.search), c.expected) << c.why;
}

// A run window started at a remembered place hands a place back only when it was moved (a window
// centred because its place was off the screen keeps the remembered one), and hides its owner for
// the run only when asked to.
TEST_F(AllPagesTest, AGenerationRunHidesItsOwnerWhenAskedAndHandsBackOnlyAMovedPlace) {
  MakePages(1);
  host->drawing_settings->viewRect[0] = 0;
  host->drawing_settings->viewRect[1] = 0;
  host->drawing_settings->viewRect[2] = 700;
  host->drawing_settings->viewRect[3] = 500;
  HWND owner = LogDialog();
  ASSERT_NE(owner, nullptr);
  struct Case {
    bool hide, move;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    // The owner is shown anew in each round because the dialog is created hidden, and only a
    // visible owner can reveal whether the run hides it.
    ShowWindow(owner, SW_SHOW);
    W().go = false;
    bool shownDuringRun = true;
    const bool move = c.move;
    // The local flag can be captured by reference because RunGenerationProgress returns within the
    // same round. The owner's visibility is read before the gate opens, while the run is certain
    // to be going on.
    standin::ui::AnswerNextDialog("RunTestBox", 0, {RunCode([&shownDuringRun, owner, move](HWND d) {
                                    shownDuringRun = IsWindowVisible(owner) != FALSE;
                                    if (move) SetWindowPos(d, nullptr, 200, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                                    W().go = true;
                                  })});
    // The value -16384 means that no place has been set. It lies off the screen, so the window is
    // centred, and it must come back unchanged unless the window was moved.
    POINT place = {-16384, -16384};
    EXPECT_GE(common::RunGenerationProgress(owner, "RunTestBox", Worker, &place, c.hide), 0);
    // The worker of this round has to be gone before the next round closes the gate and starts
    // another one.
    EXPECT_TRUE(WaitFor([] { return W().running.load() == 0; }));
    EXPECT_EQ(shownDuringRun, !c.hide) << "hide " << c.hide;
    EXPECT_NE(IsWindowVisible(owner), FALSE) << "the owner is shown again after the run";
    if (c.move) {
      EXPECT_NE(place.x, -16384) << "the moved window's place comes back";
    } else {
      EXPECT_EQ(place.x, -16384) << "the centred window's place is not remembered";
      EXPECT_EQ(place.y, -16384);
    }
  }
  DestroyWindow(owner);
}

// The position is the counter's share of 1000 in whole numbers: 5 * 1000 / 9 gives 555, with the
// fraction dropped. A total of 0 gives 0 for any counter and so avoids the division.
TEST_F(AllPagesTest, TheBarFollowsTheCounterAndStaysAtZeroWithoutATotal) {
  EXPECT_EQ(common::PageProgressPosition(0, 0), 0);
  EXPECT_EQ(common::PageProgressPosition(7, 0), 0);
  EXPECT_EQ(common::PageProgressPosition(5, 9), 555);
  EXPECT_EQ(common::PageProgressPosition(9, 9), 1000);
}

TEST_F(AllPagesTest, TheLoadStepMakesLayerThreeTheGeneratedLayerAndTheSaveStepStoresThePage) {
  MakePages(2);
  // Generated content of an earlier run on layer 3 of page 2.
  LoadPlanPage(2);
  SetWriteLayer(3);
  PutText("old generated", 50, 50);
  SetWriteLayer(1);
  host->logical_page_state = 2;
  SaveCurrentPlanPage(2);
  // Going back to page 1 makes the load step really change the page, and layer 1 set below is the
  // write layer that the save step has to restore.
  LoadPlanPage(1);
  host->drawing_size->currentLayer = 1;
  ond->PageDrawingOn = 0;

  LoadPlanPageWithProgress(2);
  EXPECT_EQ(common::CurrentPlanPage(), 2);
  EXPECT_EQ(host->drawing_size->currentLayer, 3);
  EXPECT_EQ(host->system_flags & 0x10, 0);
  PutText("new generated", 60, 60);
  SavePlanPageWithProgress(2, 0);
  EXPECT_EQ(host->drawing_size->currentLayer, 1) << "the write layer comes back";

  // The page is loaded again, so the walk sees what was stored and not what the save step left in
  // memory.
  LoadPlanPage(2);
  std::vector<std::string> texts;
  DrawingDataAdress(1);
  rewind_record();
  // next_record gives 0 at the end of the records, which ends the loop. Only text records are
  // read, and their order is kept in the list.
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
    if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT)) texts.push_back(host->drawing_settings->elementText);
  EXPECT_EQ(texts, (std::vector<std::string>{"page 2", "new generated"})) << "layer 3 was cleared before";
}

TEST_F(AllPagesTest, TheSaveStepWritesTheGeneratedTitleIntoTheTitleSlot) {
  MakePages(1);
  LoadPlanPageWithProgress(1);
  // The title slot of the page's title block and a title too long for one text.
  common::PendingPageTitle& title = common::PendingTitle();
  title.found = true;
  title.x = 100;
  title.y = 20;
  title.style = host->drawing_settings->elementTextStyle;
  title.style.TextHeigth = 2.5;
  strcpy(title.first, "Generated list");
  strcpy(title.continuation, "and the rest");
  title.overflow = true;
  // Measured with the same style before the save step, because that step flushes the pending title
  // the style belongs to.
  const double width = TxtBefHosszUserKiszamol("Generated list", &title.style);
  SavePlanPageWithProgress(1, 1);
  EXPECT_EQ(common::PendingTitle().first[0], 0) << "the pending title is flushed";
  EXPECT_NE(std::string(ond->page_titles).find("Generated list\n"), std::string::npos);

  LoadPlanPage(1);
  struct Text {
    std::string text;
    double x;
    int layer, type;
  };
  std::vector<Text> texts;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
    if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT)) {
      // The block is filled anew by each record that is read, so the values are copied into the
      // list before the walk goes on.
      const DrawingSettingsBlock& b = *host->drawing_settings;
      texts.push_back({b.elementText, b.elementTextPoint.x, b.elementLayer, b.elementGraphicType});
    }
  // The page's own text comes first, then the two parts of the title. The count is asserted
  // because the lines below index the second and third entries.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "Generated list");
  EXPECT_DOUBLE_EQ(texts[1].x, 100);
  EXPECT_EQ(texts[1].layer, 3);
  EXPECT_EQ(texts[1].type, common::kContextTextType);
  EXPECT_EQ(texts[2].text, "and the rest");
  // The second part starts where the first one ends plus a gap of 0.25, so at 100 + width + 0.25.
  EXPECT_DOUBLE_EQ(texts[2].x, 100 + width + 0.25) << "the continuation follows the first part";
}

TEST_F(AllPagesTest, DialogPositionsAreReadOnceAndKeptOnTheScreen) {
  const char* ini = common::UserIniPath();
  WritePrivateProfileStringA("RunBox", "Point.X", "-500", ini);
  WritePrivateProfileStringA("RunBox", "Point.Y", "120", ini);
  WritePrivateProfileStringA("RunBox", "Size.X", "300", ini);
  int x = 0, y = 0, w = 0, h = 0;
  // The x of -500 is replaced by -16384 while the y of 120 is kept, so each coordinate is judged
  // by itself. Size.Y has no entry in the file, so the size read below takes the default 150.
  ReadDialogPosition("RunBox", 10, 10, &x, &y);
  EXPECT_EQ(x, -16384) << "left of the screen: not set";
  EXPECT_EQ(y, 120);
  ReadDialogSize("RunBox", 200, 150, &w, &h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 150);
  // Changes the file behind the back of the values already read. The next read still gives 120,
  // while WriteDialogPosition below updates both the file and the remembered values.
  WritePrivateProfileStringA("RunBox", "Point.Y", "300", ini);
  ReadDialogPosition("RunBox", 10, 10, &x, &y);
  EXPECT_EQ(y, 120) << "read once per library";
  WriteDialogPosition("RunBox", 40, 50);
  char value[32];
  GetPrivateProfileStringA("RunBox", "Point.X", "", value, sizeof value, ini);
  EXPECT_STREQ(value, "40");
  ReadDialogPosition("RunBox", 10, 10, &x, &y);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
}

TEST_F(AllPagesTest, TheLogLineAndTheMessageIcons) {
  HWND d = LogDialog();
  ASSERT_NE(d, nullptr);
  // The flag 1 starts a new line and 0 continues the last one. The line break goes in front of a
  // new line and only when there is text already, so the log neither begins nor ends with an empty
  // line.
  AppendDialogLogLine(d, 1, "first");
  AppendDialogLogLine(d, 1, "second");
  AppendDialogLogLine(d, 0, " and more");
  char text[128];
  GetDlgItemTextA(d, common::kDialogLogItem, text, sizeof text);
  EXPECT_STREQ(text, "first\r\nsecond and more");

  HWND icon = GetDlgItem(d, common::kMessageIconItem);
  for (int type : {3, 7}) {
    // Cleared in each round so that the icons counted belong to one type: type 3 draws one, type 7
    // none.
    standin::gdi::ClearPaintings();
    DrawMessageIcon(d, type);
    int icons = 0;
    for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(icon).ops)
      if (op.call == standin::gdi::Call::DrawIcon) ++icons;
    EXPECT_EQ(icons, type == 3 ? 1 : 0) << type;
  }
  DestroyWindow(d);
}

TEST_F(AllPagesTest, TheFileOpenDialogGivesTheFolderAndTheNameWithTheDefaultExtension) {
  struct Case {
    const char* chosen;
    const char* extension;
    const char* expected;
  };
  // A different extension is replaced and a missing one is added. The comparison ignores case, so
  // x.DAT keeps its spelling, and the pattern *.* leaves the name as chosen.
  const Case kCases[] = {{"x.txt", "dat", "x.dat"}, {"x.DAT", "dat", "x.DAT"}, {"x.txt", "*.*", "x.txt"}, {"x", "dat", "x.dat"}};
  for (const Case& c : kCases) EXPECT_EQ(common::WithDefaultExtension(c.chosen, c.extension), c.expected) << c.chosen;

  CreateDirectoryA("C:\\Data", nullptr);
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\Data\\x.txt");
  char file[MAX_PATH] = "start.dat";
  char folder[MAX_PATH] = "C:\\Data\\";
  // The filter is a list of strings closed by an empty one: the written \0 at its end and the
  // literal's own terminator make up that double zero.
  EXPECT_EQ(ShowOpenFileDialog(mainWindow, file, folder, MAX_PATH, "Data\0*.dat\0All\0*.*\0", 1, "dat", "Open",
                               "Choose"),
            1);
  EXPECT_STREQ(file, "x.dat");
  EXPECT_STREQ(folder, "C:\\Data\\");
  // The buffers still hold the result of the first call, so an unchanged x.dat shows that a
  // cancelled dialog writes nothing into the name.
  standin::ui::AnswerNextCommonDialog(FALSE);
  EXPECT_EQ(ShowOpenFileDialog(mainWindow, file, folder, MAX_PATH, "Data\0*.dat\0", 1, "dat", "Open", nullptr), 0);
  EXPECT_STREQ(file, "x.dat") << "cancel leaves the buffers";
}

int g_flagPage = 2;
std::vector<int>& Preloaded() {
  static std::vector<int> pages;
  return pages;
}
// The callback of the load. It notes the page, and by returning 1 it flags the page for the later
// walk over the pages in memory.
int FlagOnePage(int page, void*) {
  Preloaded().push_back(page);
  return page == g_flagPage ? 1 : 0;
}
std::vector<std::string>& Visited() {
  static std::vector<std::string> texts;
  return texts;
}
// Reads the sheet through the same record calls as for a loaded page. Each text overwrites the one
// before, so the last text is noted, or an empty one for a sheet without texts.
int ReadSheet(HWND, int page) {
  std::string found;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
    if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT))
      found = common::Module().host->drawing_settings->elementText;
  Visited().push_back(std::to_string(page) + ":" + found);
  return 0;
}

TEST_F(AllPagesTest, PreloadedPagesAreWorkedOnFromMemory) {
  MakePages(3);
  // Both lists are statics that outlive a test, so they are emptied before use.
  Preloaded().clear();
  Visited().clear();
  HWND d = LogDialog();
  EXPECT_EQ(LoadAllPagesIntoMemory(d, 1, FlagOnePage, nullptr), 0);
  EXPECT_EQ(Preloaded(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(common::CurrentPlanPage(), 1);
  // The load gave all three pages to FlagOnePage, but only page 2 was flagged, so ReadSheet is
  // called once and notes 2:page 2.
  EXPECT_EQ(ForEachPageInMemory(d, ReadSheet, 1), 0);
  EXPECT_EQ(Visited(), std::vector<std::string>{"2:page 2"});
  EXPECT_EQ(PageText(1), "page 1") << "the sheet store is the page's own again";
  char text[1024];
  GetDlgItemTextA(d, common::kDialogLogItem, text, sizeof text);
  EXPECT_NE(std::string(text).find("Loading 3. Plan pages: Plan Page..."), std::string::npos);
  EXPECT_NE(std::string(text).find("All operation is succesfull..."), std::string::npos);
  ReleasePageMemoryBlocks();
  // After the release there is no page in memory to walk. The call still gives 0, and the list
  // keeps its single entry from before.
  EXPECT_EQ(ForEachPageInMemory(d, ReadSheet, 1), 0);
  EXPECT_EQ(Visited().size(), 1u);

  // A plan of one page is given to the callback at once.
  StoreCounts({0, 1});
  Preloaded().clear();
  EXPECT_EQ(LoadAllPagesIntoMemory(d, 1, FlagOnePage, nullptr), 0);
  EXPECT_EQ(Preloaded(), std::vector<int>{1});
  DestroyWindow(d);
}

}  // namespace
