// Showing menus: popup menus answered by the UI script, owner-drawn items measured and drawn
// by their owner, and clicks on a window's menu bar.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/display_list.h"
#include "standin/menus.h"
#include "standin/ui_script.h"

namespace {

std::vector<std::string>* gMenuTrackLog = nullptr;
bool gGrayExitOnInit = false;

// Logs the menu messages; draws an owner-drawn item as the text its item data points at.
LRESULT CALLBACK Owner(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto log = [&](const std::string& s) {
    if (gMenuTrackLog) gMenuTrackLog->push_back(s);
  };
  switch (msg) {
    case WM_INITMENU:
      log("init");
      return 0;
    case WM_INITMENUPOPUP:
      log("popup " + std::to_string(LOWORD(lParam)) + (HIWORD(lParam) ? " system" : ""));
      if (gGrayExitOnInit) EnableMenuItem(reinterpret_cast<HMENU>(wParam), 13, MF_BYCOMMAND | MF_GRAYED);
      return 0;
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      log("measure " + std::to_string(mis->itemID));
      mis->itemWidth = 120;
      mis->itemHeight = 22;
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      log("draw " + std::to_string(dis->itemID) + ((dis->itemState & ODS_GRAYED) ? " grayed" : ""));
      const char* text = reinterpret_cast<const char*>(dis->itemData);
      TextOutA(dis->hDC, dis->rcItem.left + 2, dis->rcItem.top + 2, text, static_cast<int>(strlen(text)));
      return TRUE;
    }
    case WM_COMMAND:
      log("command " + std::to_string(LOWORD(wParam)));
      return 0;
    case WM_SYSCOMMAND:
      log("syscommand " + std::to_string(wParam));
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

struct Tracking : ::testing::Test {
  std::vector<std::string> log;
  HWND hwnd = nullptr;
  HMENU bar = nullptr, file = nullptr, recent = nullptr;
  void SetUp() override {
    gMenuTrackLog = &log;
    gGrayExitOnInit = false;
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    standin::ui::ClearFailures();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Owner;
    wc.lpszClassName = "MenuOwner";
    RegisterClassA(&wc);
    bar = CreateMenu();
    file = CreatePopupMenu();
    recent = CreatePopupMenu();
    AppendMenuA(recent, MF_STRING, 11, "One");
    AppendMenuA(file, MF_STRING, 10, "Open");
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "Recent");
    AppendMenuA(file, MF_STRING, 13, "Exit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "File");
    hwnd = CreateWindowExA(0, "MenuOwner", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, bar, nullptr, nullptr);
    log.clear();
  }
  void TearDown() override {
    DestroyWindow(hwnd);
    DestroyMenu(bar);
    gMenuTrackLog = nullptr;
    standin::ui::SetStrict(false);
  }
  void Choose(INT_PTR id, const std::string& name = std::string()) {
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.match = name;
    step.answer = id;
    standin::ui::Queue(step);
  }
  std::vector<MSG> Posted() {
    std::vector<MSG> out;
    MSG m;
    while (PeekMessageA(&m, hwnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) out.push_back(m);
    return out;
  }
};

TEST_F(Tracking, TheScriptedChoiceIsReturnedOrPostedAfterTheInitMessage) {
  Choose(13);
  EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 10, 10, 0, hwnd, nullptr), 13);
  EXPECT_EQ(log, (std::vector<std::string>{"popup 0"})) << "no WM_COMMAND with TPM_RETURNCMD";
  EXPECT_TRUE(Posted().empty());

  log.clear();
  Choose(10);
  EXPECT_TRUE(TrackPopupMenu(file, TPM_LEFTALIGN, 10, 10, 0, hwnd, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"popup 0"})) << "the command comes through the queue, later";
  std::vector<MSG> posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wParam, MAKEWPARAM(10, 0));

  log.clear();
  Choose(11);
  EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr), 11);
  EXPECT_EQ(log, (std::vector<std::string>{"popup 0", "popup 1"})) << "the submenu opened on the way is initialised";

  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(events[0].scripted);
  EXPECT_EQ(events[0].answer, 13);
}

TEST_F(Tracking, NothingQueuedChoosesNothingAndIsLogged) {
  EXPECT_EQ(TrackPopupMenuEx(file, TPM_RETURNCMD, 0, 0, hwnd, nullptr), 0);
  EXPECT_TRUE(TrackPopupMenu(file, 0, 0, 0, 0, hwnd, nullptr)) << "a dismissed menu is no failure";
  EXPECT_TRUE(Posted().empty());
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(events[0].scripted);
  EXPECT_EQ(events[0].kind, standin::ui::StepKind::Menu);
  EXPECT_TRUE(standin::ui::Failures().empty()) << "not strict";

  standin::ui::SetStrict(true);
  TrackPopupMenu(file, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr);
  EXPECT_EQ(standin::ui::Failures().size(), 1u);
}

TEST_F(Tracking, AGrayedOrMissingChoiceIsRefused) {
  EnableMenuItem(file, 13, MF_BYCOMMAND | MF_GRAYED);
  Choose(13);
  EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr), 0);
  Choose(999);
  EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr), 0);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "both steps were taken";
  // The owner greys the item itself while the popup opens: still refused.
  EnableMenuItem(file, 13, MF_BYCOMMAND | MF_ENABLED);
  gGrayExitOnInit = true;
  Choose(13);
  EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr), 0);
}

TEST_F(Tracking, AStepForAnotherMenuIsLeftInTheQueue) {
  HMENU named = CreatePopupMenu();
  AppendMenuA(named, MF_STRING, 10, "Open");
  Choose(10, "AramMenu");
  EXPECT_EQ(TrackPopupMenu(named, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr), 0) << "a menu built in code has no name";
  EXPECT_EQ(standin::ui::Pending(), 1u);
  DestroyMenu(named);
}

TEST_F(Tracking, OwnerDrawnItemsAreMeasuredOnceAndDrawnWithTheirData) {
  static const char kCopy[] = "Copy";
  static const char kPaste[] = "Paste";
  ModifyMenuA(file, 0, MF_BYPOSITION | MF_OWNERDRAW, 10, kCopy);
  ModifyMenuA(file, 2, MF_BYPOSITION | MF_OWNERDRAW | MF_GRAYED, 13, kPaste);
  standin::gdi::DisplayList shown = standin::menus::DrawMenu(hwnd, file);
  EXPECT_EQ(log, (std::vector<std::string>{"measure 10", "measure 13", "draw 10", "draw 13 grayed"}));
  EXPECT_EQ(standin::gdi::Texts(shown), (std::vector<std::string>{"Copy", "Recent", "Paste"}))
      << "owner-drawn items draw themselves, the others are drawn as text";
  ASSERT_GE(shown.ops.size(), 3u);
  EXPECT_EQ(shown.ops[0].points[0].y, 2) << "first item at the top";
  EXPECT_EQ(shown.ops.back().points[0].y, 22 + 19 + 2) << "below the 22-pixel item and the 19-pixel text row";

  log.clear();
  Choose(10);
  TrackPopupMenu(file, TPM_RETURNCMD, 0, 0, 0, hwnd, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"popup 0", "draw 10", "draw 13 grayed"})) << "measured once";
  EXPECT_EQ(standin::gdi::Texts(standin::menus::LastShownMenu()).front(), "Copy");

  log.clear();
  ModifyMenuA(file, 10, MF_BYCOMMAND | MF_OWNERDRAW, 10, kPaste);
  standin::menus::DrawMenu(hwnd, file);
  EXPECT_EQ(log.front(), "measure 10") << "a changed item is measured again";
}

TEST_F(Tracking, ClickingTheMenuBarInitialisesThePathAndSendsTheCommand) {
  ASSERT_TRUE(standin::menus::ClickMenuItem(hwnd, 11));
  EXPECT_EQ(log, (std::vector<std::string>{"init", "popup 0", "popup 1", "command 11"}));

  log.clear();
  EnableMenuItem(bar, 10, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_FALSE(standin::menus::ClickMenuItem(hwnd, 10));
  EXPECT_EQ(log, (std::vector<std::string>{"init", "popup 0"})) << "a grayed item is refused";

  log.clear();
  gGrayExitOnInit = true;
  EXPECT_FALSE(standin::menus::ClickMenuItem(hwnd, 13)) << "greyed by the window itself as the popup opened";
  EXPECT_FALSE(standin::menus::ClickMenuItem(hwnd, 4242));

  log.clear();
  ASSERT_NE(GetSystemMenu(hwnd, FALSE), nullptr);
  EXPECT_TRUE(standin::menus::ClickMenuItem(hwnd, SC_CLOSE));
  EXPECT_EQ(log.back(), "syscommand " + std::to_string(SC_CLOSE));
}

TEST_F(Tracking, WindowMenusAndTheSystemMenu) {
  EXPECT_EQ(GetMenu(hwnd), bar);
  RECT withBar;
  GetClientRect(hwnd, &withBar);
  ASSERT_TRUE(SetMenu(hwnd, nullptr));
  RECT without;
  GetClientRect(hwnd, &without);
  EXPECT_EQ(without.bottom - withBar.bottom, GetSystemMetrics(SM_CYMENU)) << "the bar's row goes back to the client";
  EXPECT_FALSE(DrawMenuBar(hwnd)) << "no bar to draw";
  ASSERT_TRUE(SetMenu(hwnd, bar));
  EXPECT_TRUE(DrawMenuBar(hwnd));
  EXPECT_EQ(standin::menus::MenuBarDrawCount(hwnd), 1);

  HMENU system = GetSystemMenu(hwnd, FALSE);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(GetSystemMenu(hwnd, FALSE), system);
  EXPECT_NE(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(GetSystemMenu(hwnd, TRUE), nullptr);
  EXPECT_FALSE(IsMenu(system)) << "reverting drops the window's copy";
}

}  // namespace
