/*
 * Exercises window messages and message boxes on the Win32 calls themselves. The window tests
 * share one class whose procedure writes the messages it is interested in to the running test's
 * log through a global pointer, and some of its replies send or post further messages, so the log
 * shows the order of delivery. The message box tests need no window: they queue answers or turn on
 * strict mode, then read back what was recorded. Both the pointers and the clock are process-wide,
 * so each test has to put back what it changed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "standin/clock.h"
#include "standin/ui_script.h"

namespace {

// A window class whose procedure writes every message it sees into a log.
std::vector<std::string>* gUserMessagesLog = nullptr;
// The window that message WM_USER + 5 calls back to; while it is null that message gets the
// default handling.
HWND gPeer = nullptr;

LRESULT CALLBACK UserMessagesLoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Messages are logged by their distance from WM_USER, so WM_USER + 1 with wParam 7 reads "msg 1
  // 7".
  if (gUserMessagesLog && msg >= WM_USER) gUserMessagesLog->push_back("msg " + std::to_string(msg - WM_USER) + " " + std::to_string(wParam));
  if (gUserMessagesLog && msg == WM_TIMER) gUserMessagesLog->push_back("timer " + std::to_string(wParam));
  if (msg == WM_USER + 1) {
    // A sent message that sends another one re-enters the procedure before returning.
    SendMessageA(hwnd, WM_USER + 2, wParam * 10, 0);
    // This one is only queued, so it is handled after whatever was posted before the current send.
    PostMessageA(hwnd, WM_USER + 3, wParam, 0);
    return 11;
  }
  // The peer answers 41 and this adds 1, so a result of 42 proves that the nested call went there
  // and back.
  if (msg == WM_USER + 5 && gPeer) return SendMessageA(gPeer, WM_USER + 6, 0, 0) + 1;  // calls back across
  if (msg == WM_USER + 6) return 41;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

struct Windows : ::testing::Test {
  std::vector<std::string> log;
  void SetUp() override {
    gUserMessagesLog = &log;
    WNDCLASSA wc{};
    wc.lpfnWndProc = UserMessagesLoggingProc;
    wc.lpszClassName = "LoggingWindow";
    RegisterClassA(&wc);
  }
  void TearDown() override {
    // The log is a member of the fixture and goes away with it, so the global must not keep
    // pointing at it.
    gUserMessagesLog = nullptr;
    gPeer = nullptr;
  }
  HWND Make() { return CreateWindowExA(0, "LoggingWindow", "t", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr); }
  // Empties the calling thread's queue and returns at once when nothing is left, without waiting.
  void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
};

TEST_F(Windows, SentMessagesRunAtOncePostedOnesAfterInOrder) {
  HWND w = Make();
  // Posted before the send but logged after it. The queue ends up as 4 with 1, 3 with 7 posted
  // during the send, and 4 with 2.
  PostMessageA(w, WM_USER + 4, 1, 0);
  EXPECT_EQ(SendMessageA(w, WM_USER + 1, 7, 0), 11);
  PostMessageA(w, WM_USER + 4, 2, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"msg 1 7", "msg 2 70"})) << "send is synchronous and re-entrant";
  Pump();
  EXPECT_EQ(log, (std::vector<std::string>{"msg 1 7", "msg 2 70", "msg 4 1", "msg 3 7", "msg 4 2"}));
  DestroyWindow(w);
}

TEST_F(Windows, CrossThreadSendBlocksUntilTheOwnerPumpsAndServesCallsBack) {
  HWND mine = Make();
  gPeer = mine;
  HWND theirs = nullptr;
  std::atomic<bool> ready{false}, stop{false};
  // A window belongs to the thread that creates it, so this thread has to create it, pump its
  // messages and destroy it.
  std::thread owner([&] {
    theirs = Make();
    // Set after the handle is stored, so that the waiting thread sees a valid window once ready is
    // true.
    ready = true;
    while (!stop) {
      MSG m;
      if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      std::this_thread::yield();
    }
    DestroyWindow(theirs);
  });
  while (!ready) std::this_thread::yield();
  // Their procedure sends back to our window while we wait: we must serve it, not lock up.
  EXPECT_EQ(SendMessageA(theirs, WM_USER + 5, 0, 0), 42);
  stop = true;
  owner.join();
  DestroyWindow(mine);
}

TEST_F(Windows, TimersFireOnTheFixedClockWhenTheThreadWaits) {
  // The third member is the day of the week, so the day is 16 and the hour 10.
  SYSTEMTIME t{2026, 12, 3, 16, 10, 0, 0, 0};
  ZarvoClockSet(&t);
  HWND w = Make();
  SetTimer(w, 7, 500, nullptr);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, w, WM_TIMER, WM_TIMER, PM_REMOVE)) << "not due yet";
  ASSERT_TRUE(GetMessageA(&m, w, WM_TIMER, WM_TIMER));  // waits: the fixed clock moves to the timer
  EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(m.wParam, 7u);
  KillTimer(w, 7);
  EXPECT_FALSE(PeekMessageA(&m, w, WM_TIMER, WM_TIMER, PM_REMOVE));
  DestroyWindow(w);
  // Lets the clock run again, as a fixed one would carry over into later tests.
  ZarvoClockRun();
}

TEST_F(Windows, QuitComesAfterPostedMessages) {
  HWND w = Make();
  PostMessageA(w, WM_USER + 4, 9, 0);
  PostQuitMessage(3);
  MSG m;
  ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 4));
  // GetMessage returns 0 for the quit message, and its wParam is the exit code given to
  // PostQuitMessage.
  EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.wParam, 3u);
  DestroyWindow(w);
}

TEST_F(Windows, TextsLongValuesChildrenAndFocus) {
  HWND w = Make();
  // For a child window the menu argument carries the control id, here 1234.
  HWND c = CreateWindowExA(0, "LoggingWindow", "child", WS_CHILD | WS_VISIBLE, 10, 20, 50, 30, w, (HMENU)1234, nullptr, nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(GetDlgItem(w, 1234), c);
  EXPECT_EQ(GetDlgCtrlID(c), 1234);
  EXPECT_EQ(GetParent(c), w);
  char buf[4];
  EXPECT_EQ(GetWindowTextA(c, buf, sizeof buf), 3) << "cut to the buffer";
  EXPECT_STREQ(buf, "chi");
  SetWindowTextA(w, "Főablak");
  // The length is in bytes: the accented letter takes two in UTF-8 and the other six letters one
  // each.
  EXPECT_EQ(GetWindowTextLengthA(w), 8);
  SetWindowLongA(w, GWL_USERDATA, 77);
  EXPECT_EQ(GetWindowLongA(w, GWL_USERDATA), 77);
  RECT wr, cr;
  GetWindowRect(c, &wr);
  GetClientRect(w, &cr);
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  // A child's position counts from its parent's client area, so the screen position of that corner
  // is added to 10 and 20.
  EXPECT_EQ(wr.left, origin.x + 10);
  EXPECT_EQ(wr.top, origin.y + 20);
  SetFocus(c);
  EXPECT_EQ(GetFocus(), c);
  HWND off = CreateWindowExA(0, "LoggingWindow", "", WS_CHILD | WS_DISABLED, 0, 0, 5, 5, w, (HMENU)7, nullptr, nullptr);
  EXPECT_FALSE(IsWindowEnabled(off)) << "created disabled";
  DestroyWindow(w);
  EXPECT_FALSE(IsWindow(c)) << "children go with their parent";
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST(MessageBoxes, ScriptedAnswerAndDefaultButton) {
  standin::ui::ClearEvents();
  // The prepared answer goes to the box whose text contains the given word; the two boxes after it
  // fall back to their default button.
  standin::ui::AnswerNextBox(IDNO, "mentse");
  EXPECT_EQ(MessageBoxA(nullptr, "Kívánja mentse?", "Kérdés", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBoxA(nullptr, "Nincs válasz", "x", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO) << "default button 2";
  EXPECT_EQ(MessageBoxA(nullptr, "Ok?", "x", MB_OKCANCEL), IDOK);
  auto ev = standin::ui::Events();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_TRUE(ev[0].scripted);
  EXPECT_FALSE(ev[1].scripted);
  EXPECT_EQ(ev[0].caption, "Kérdés");
}

TEST(MessageBoxes, StrictModeRecordsUnexpectedBoxes) {
  standin::ui::SetStrict(true);
  standin::ui::ClearFailures();
  MessageBoxA(nullptr, "váratlan", "x", MB_OK);
  EXPECT_EQ(standin::ui::Failures().size(), 1u);
  // Strict mode and its failures are global, so both are reset for the tests that follow.
  standin::ui::SetStrict(false);
  standin::ui::ClearFailures();
}

}  // namespace
