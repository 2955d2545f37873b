// Modal and modeless dialogs driven by the UI script: the order of the messages a dialog
// procedure sees, the EndDialog value, Cancel with nothing queued, strict mode, the owner
// disabled while the dialog runs, nested dialogs in the log, the idle limit, templates in
// binary form, the dialog item helpers, and a click made when a worker shows a text.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "standin/resources.h"
#include "standin/threads.h"
#include "standin/ui_script.h"

namespace {

using standin::res::DialogItem;
using standin::res::DialogTemplate;

// Adds the child and visible styles that every control here needs. All items get the same size
// and, by default, the same position, so they overlap; the tests address them by id, not by place.
DialogItem Item(const char* cls, int id, DWORD style, const char* text = "", int x = 10, int y = 10) {
  DialogItem it;
  it.className = cls;
  it.id = id;
  it.style = style | WS_CHILD | WS_VISIBLE;
  it.text = text;
  it.x = x;
  it.y = y;
  it.cx = 60;
  it.cy = 12;
  return it;
}

// "EditBox": an edit 102, a check box 103, OK and Cancel.
DialogTemplate EditBox(const char* name = "EditBox") {
  DialogTemplate t;
  t.name = name;
  t.caption = "Edit it";
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  t.cx = 200;
  t.cy = 100;
  // The item order is the tab order. The edit comes first and so takes the initial focus, followed
  // by the check box, OK and Cancel; the keyboard test relies on this sequence.
  t.items = {Item("EDIT", 102, WS_TABSTOP | ES_AUTOHSCROLL), Item("BUTTON", 103, WS_TABSTOP | BS_AUTOCHECKBOX, "Check"),
             Item("BUTTON", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"),
             Item("BUTTON", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, "Cancel")};
  return t;
}

// Lets the dialog procedures, which are plain callbacks, write to the running test's log. The
// fixture sets it in SetUp and clears it in TearDown; while it is null EditProc still works but
// records nothing.
std::vector<std::string>* gDlgModalLog = nullptr;
// The edit's text as EditProc read it at the last OK. The fixture does not reset it, so it keeps
// its value from one test to the next.
std::string gText;

// Edit and button notifications both arrive in the high word of WM_COMMAND's wParam. Their codes
// do not overlap (BN_CLICKED is 0, the EN_ codes start at 0x100), so the name can be found without
// knowing the control. Other codes are written as decimal numbers.
std::string CodeName(int code) {
  switch (code) {
    case EN_SETFOCUS: return "EN_SETFOCUS";
    case EN_KILLFOCUS: return "EN_KILLFOCUS";
    case EN_CHANGE: return "EN_CHANGE";
    case EN_UPDATE: return "EN_UPDATE";
    case BN_CLICKED: return "BN_CLICKED";
    default: return std::to_string(code);
  }
}

// Logs WM_INITDIALOG and every WM_COMMAND; OK ends with 7 + the edit's length, Cancel with
// IDCANCEL.
INT_PTR CALLBACK EditProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) {
    if (gDlgModalLog) gDlgModalLog->push_back("WM_INITDIALOG");
    // TRUE leaves the initial focus to the dialog manager, which gives it to the first tab stop.
    return TRUE;
  }
  if (msg != WM_COMMAND) return FALSE;
  if (gDlgModalLog) gDlgModalLog->push_back(std::to_string(LOWORD(wParam)) + " " + CodeName(HIWORD(wParam)));
  if (LOWORD(wParam) == IDOK) {
    char text[64];
    GetDlgItemTextA(dlg, 102, text, sizeof text);
    gText = text;
    // The offset keeps this result apart from IDOK (1) and IDCANCEL (2): an empty edit gives 7,
    // "abc" gives 10. The 64-byte buffer holds 63 characters, so the result is at most 70.
    EndDialog(dlg, 7 + static_cast<INT_PTR>(strlen(text)));
  } else if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dlg, IDCANCEL);
  }
  return TRUE;
}

// A procedure that ignores Cancel: the stand-in has to end the dialog itself.
INT_PTR CALLBACK StubbornProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

struct Dialogs : ::testing::Test {
  std::vector<std::string> log;
  void SetUp() override {
    gDlgModalLog = &log;
    // The queue, the events and the failures are shared by all tests in the process, so each test
    // starts by emptying them; otherwise a step left by one test could answer a dialog of the
    // next.
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    standin::ui::ClearFailures();
  }
  void TearDown() override {
    gDlgModalLog = nullptr;
    standin::ui::SetStrict(false);
  }
};

TEST_F(Dialogs, ScriptedEditAndOkGivesTheMessagesInWindowsOrderAndTheEndDialogValue) {
  // The name is given in lower case while the template says "EditBox": matching ignores case, and
  // the event below keeps the template's spelling. The actions in braces are played first, then
  // the button is clicked.
  standin::ui::AnswerNextDialog("editbox", IDOK, {standin::ui::TypeText(102, "abc")});
  INT_PTR r = standin::ui::DialogBoxFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0);
  EXPECT_EQ(r, 10) << "EndDialog value: 7 + strlen(\"abc\")";
  EXPECT_EQ(gText, "abc");
  // The edit is the first tab stop and gets the focus after WM_INITDIALOG; pressing OK takes
  // the focus from it before the click arrives.
  EXPECT_EQ(log, (std::vector<std::string>{"WM_INITDIALOG", "102 EN_SETFOCUS", "102 EN_UPDATE", "102 EN_CHANGE",
                                           "102 EN_KILLFOCUS", "1 BN_CLICKED"}));
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, standin::ui::StepKind::Dialog);
  EXPECT_EQ(events[0].name, "EditBox");
  EXPECT_EQ(events[0].caption, "Edit it");
  // The event holds the EndDialog value, not the id of the button that was clicked.
  EXPECT_EQ(events[0].answer, 10);
  EXPECT_TRUE(events[0].scripted);
  EXPECT_EQ(standin::ui::Pending(), 0u);
}

TEST_F(Dialogs, UnscriptedDialogTakesCancelAndIsLoggedAndStrictModeRecordsIt) {
  standin::ui::SetStrict(true);
  // No step is queued, so the dialog is answered with Cancel, and EditProc itself ends it with
  // IDCANCEL.
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0), IDCANCEL);
  EXPECT_NE(std::find(log.begin(), log.end(), "2 BN_CLICKED"), log.end()) << "Cancel reaches the procedure as Escape sends it";
  // A procedure that does not end the dialog on Cancel is ended with IDCANCEL all the same.
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox("Stubborn"), nullptr, nullptr, StubbornProc, 0), IDCANCEL);
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(events[0].scripted);
  EXPECT_EQ(events[0].answer, IDCANCEL);
  EXPECT_EQ(events[1].name, "Stubborn");
  auto failures = standin::ui::Failures();
  // One failure for each dialog that no step answered, whether or not its procedure handled
  // Cancel.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("EditBox"), std::string::npos);
}

TEST_F(Dialogs, AStepForAnotherTemplateIsLeftInTheQueue) {
  standin::ui::AnswerNextDialog("OtherBox", IDOK);
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0), IDCANCEL);
  // The step does not match, so it is neither played nor dropped, and EditBox is cancelled as an
  // unanswered dialog.
  EXPECT_EQ(standin::ui::Pending(), 1u);
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(Dialogs, TheOwnerIsDisabledWhileTheDialogRunsAndEnabledAfter) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainProc;
  wc.lpszClassName = "OwnerWindow";
  RegisterClassA(&wc);
  HWND owner = CreateWindowExA(0, "OwnerWindow", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
  // Starts as TRUE so that the check below fails if the scripted code never runs.
  BOOL during = TRUE;
  // The code runs inside the modal loop, the only time at which the owner's disabled state can be
  // seen; DialogBoxFromTemplate does not return until the dialog has ended.
  standin::ui::AnswerNextDialog("EditBox", IDOK, {standin::ui::RunCode([&](HWND) { during = IsWindowEnabled(owner); })});
  standin::ui::DialogBoxFromTemplate(EditBox(), nullptr, owner, EditProc, 0);
  EXPECT_FALSE(during);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

INT_PTR CALLBACK OuterProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND && LOWORD(wParam) == 103) {
    DialogTemplate inner = EditBox("InnerBox");
    // Runs a second modal loop inside the handling of the click, with the outer dialog as owner.
    // The call returns only when the inner dialog has ended, so the outer script reaches its own
    // OK after that.
    standin::ui::DialogBoxFromTemplate(inner, nullptr, dlg, EditProc, 0);
    return TRUE;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(dlg, LOWORD(wParam));
  return msg == WM_COMMAND;
}

TEST_F(Dialogs, NestedDialogsAreLoggedInTheOrderShown) {
  standin::ui::AnswerNextDialog("OuterBox", IDOK, {standin::ui::ClickOn(103)});
  // Queued before either dialog opens, and taken while the outer one is still running.
  standin::ui::AnswerNextDialog("InnerBox", IDOK, {standin::ui::TypeText(102, "xy")});
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox("OuterBox"), nullptr, nullptr, OuterProc, 0), IDOK);
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "OuterBox");
  EXPECT_EQ(events[0].answer, IDOK);
  EXPECT_EQ(events[1].name, "InnerBox");
  // 7 plus the two characters of "xy". The inner dialog ends first but is listed second, because
  // events stand in the order of opening.
  EXPECT_EQ(events[1].answer, 9);
}

TEST_F(Dialogs, ADialogLeftOpenByItsScriptIsCancelledAfterTheIdleLimit) {
  standin::ui::SetStrict(true);
  standin::ui::SetDialogIdleLimit(20);
  // With 0 as the answer no button is pressed. StubbornProc never calls EndDialog either, so only
  // the idle limit can close this dialog.
  standin::ui::AnswerNextDialog("Stubborn", 0);
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox("Stubborn"), nullptr, nullptr, StubbornProc, 0), IDCANCEL);
  auto failures = standin::ui::Failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("idle"), std::string::npos);
}

// Global so that the test can join it after the dialog has closed. A std::thread that is still
// joinable when it is destroyed or assigned to ends the program, so each start needs its join.
std::thread gWorker;

// A progress dialog: a worker started at WM_INITDIALOG posts its completion, which ends it.
INT_PTR CALLBACK ProgressProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) {
    // The handle is captured by value because the worker may outlive this call. Posting, rather
    // than calling EndDialog here, lets the dialog's own thread end the dialog.
    gWorker = std::thread([dlg] { PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
    return TRUE;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(dlg, 55);
  return msg == WM_COMMAND;
}

TEST_F(Dialogs, TheModalLoopWaitsForAWorkerThatEndsTheDialog) {
  standin::ui::SetStrict(true);
  standin::ui::AnswerNextDialog("Progress", 0);
  // Only ProgressProc gives 55, so this value shows that the worker's message ended the dialog. A
  // cancellation would give IDCANCEL and, in strict mode, leave a failure.
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox("Progress"), nullptr, nullptr, ProgressProc, 0), 55);
  gWorker.join();
  EXPECT_TRUE(standin::ui::Failures().empty());
}

// A worker that shows its steps in control 102 of a dialog and notes, as each text is taken,
// how many clicks of 103 the dialog had had.
struct TextWorker {
  HWND dialog = nullptr;
  std::vector<std::string> texts;
  // One entry for each text, added by the worker. The test reads it only after the thread has
  // finished.
  std::vector<int> clicksSeen;
};
int gTextClicks = 0;
INT_PTR CALLBACK TextClickCountingProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_COMMAND && LOWORD(wParam) == 103) ++gTextClicks;
  return msg == WM_INITDIALOG || msg == WM_COMMAND;
}
DWORD WINAPI ShowWorkerTexts(LPVOID param) {
  TextWorker& w = *static_cast<TextWorker*>(param);
  for (const std::string& text : w.texts) {
    // The dialog belongs to another thread, so this call returns only once that thread has handled
    // the text. A click made in response is therefore already counted when the next line reads the
    // counter.
    SetDlgItemTextA(w.dialog, 102, text.c_str());
    w.clicksSeen.push_back(gTextClicks);
  }
  return 0;
}

TEST_F(Dialogs, AClickWaitingForATextIsMadeBeforeTheWorkerThatShowsItGoesOnAndOnlyOnce) {
  HWND dlg = standin::ui::CreateDialogFromTemplate(EditBox("Worker"), nullptr, nullptr, TextClickCountingProc, 0);
  ASSERT_NE(dlg, nullptr);
  gTextClicks = 0;
  // The text is matched as a part of what is shown, so "at step 9 now" takes the click. "step 9
  // again" contains it as well, but the click has been used up by then.
  standin::ui::ClickWhenTextShown(dlg, 102, "step 9", 103);
  standin::ui::ClickWhenTextShown(dlg, 103, "step 8", 103);  // another control's text: never taken
  TextWorker w;
  w.dialog = dlg;
  w.texts = {"step 8", "at step 9 now", "step 9 again"};
  HANDLE thread = CreateThread(nullptr, 0, ShowWorkerTexts, &w, 0, nullptr);
  // The worker's texts are delivered to this thread, so it has to keep taking messages while the
  // worker runs. Simply waiting for the thread would block both: PeekMessageA is also what lets
  // messages sent from other threads in.
  while (standin::RunningThreads() > 0) {
    standin::WaitForInputOrThreads(standin::RunningThreads(), 1000);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  CloseHandle(thread);
  EXPECT_EQ(w.clicksSeen, (std::vector<int>{0, 1, 1})) << "clicked while the second text was taken, once";
  // The click waiting for "step 8" in control 103 is still pending here. The next line shows
  // exactly that text there, so the count would rise to 2 if the clear had left it.
  standin::ui::ClearQueue();
  SetDlgItemTextA(dlg, 103, "step 8");
  EXPECT_EQ(gTextClicks, 1) << "the queue's clear drops the clicks not taken";
  DestroyWindow(dlg);
}

TEST_F(Dialogs, ActionsOnMissingOrDisabledControlsAreRefusedAndRecorded) {
  standin::ui::SetStrict(true);
  standin::ui::AnswerNextDialog("EditBox", IDOK,
                                {standin::ui::TypeText(999, "x"),
                                 standin::ui::RunCode([](HWND d) { EnableWindow(GetDlgItem(d, 102), FALSE); }),
                                 standin::ui::TypeText(102, "x")});
  // OK is still clicked after the two refused actions, and 7 + 0 characters gives 7. Control 102
  // is disabled between them, so the second typing fails for a different reason than the first.
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0), 7) << "the edit stayed empty";
  auto failures = standin::ui::Failures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find("no such control"), std::string::npos);
  EXPECT_NE(failures[1].find("disabled"), std::string::npos);
}

// A step the script names outright that cannot be played is a failed step also outside strict
// mode, and a row the list does not hold is named with the rows it does hold.
TEST_F(Dialogs, AStepThatCannotBePlayedFailsWithoutStrictModeAndNamesTheListsRows) {
  DialogTemplate t = EditBox("ListBox");
  t.items.push_back(Item("LISTBOX", 104, WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS));
  standin::ui::AnswerNextDialog("ListBox", IDOK,
                                {standin::ui::RunCode([](HWND d) {
                                   // EditProc does not fill the list, so the script adds the rows
                                   // itself, before the two picks that look for them.
                                   for (const char* row : {"Demo", "Starter"})
                                     SendDlgItemMessageA(d, 104, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
                                 }),
                                 standin::ui::PickRowText(104, "Nope"), standin::ui::PickRowText(104, "Start"),
                                 standin::ui::TypeText(999, "x")});
  standin::ui::DialogBoxFromTemplate(t, nullptr, nullptr, EditProc, 0);
  const std::vector<std::string> steps = standin::ui::StepFailures();
  // Two of the four actions fail: "Nope" matches no row and control 999 does not exist. "Start" is
  // accepted for the row "Starter", so a part of the text is enough.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_NE(steps[0].find("no row \"Nope\" (its rows: \"Demo\", \"Starter\")"), std::string::npos) << steps[0];
  EXPECT_NE(steps[1].find("no such control"), std::string::npos) << steps[1];
  EXPECT_TRUE(standin::ui::Failures().empty()) << "outside strict mode nothing is unexpected";
}

// A dialog nobody answered keeps what its statics said, so that the log can tell the user what
// took the default answer; a scripted one keeps nothing.
TEST_F(Dialogs, AnUnansweredDialogKeepsTheTextsItShowed) {
  DialogTemplate t = EditBox("SayBox");
  t.items.push_back(Item("STATIC", -1, SS_LEFT, "Nincs kijel\xF6lt l\xE9tes\xEDtm\xE9ny!"));
  t.items.push_back(Item("STATIC", -1, SS_LEFT, "Choose one."));
  EXPECT_EQ(standin::ui::DialogBoxFromTemplate(t, nullptr, nullptr, EditProc, 0), IDCANCEL);
  standin::ui::AnswerNextDialog("SayBox", IDOK);
  standin::ui::DialogBoxFromTemplate(t, nullptr, nullptr, EditProc, 0);
  const auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 2u);
  // The statics' texts are joined with " / " in template order. The captions of the check box and
  // the buttons are left out.
  EXPECT_EQ(events[0].shown, "Nincs kijel\xF6lt l\xE9tes\xEDtm\xE9ny! / Choose one.");
  EXPECT_EQ(events[1].shown, "");
}

TEST_F(Dialogs, MissingTemplateGivesMinusOne) {
  EXPECT_EQ(DialogBoxParamA(nullptr, "NoSuchBox", nullptr, EditProc, 0), -1);
  // MAKEINTRESOURCEA packs a number into the name pointer, so lookup by number is covered as well
  // as lookup by name. The modal calls report failure as -1, the modeless one as a null handle.
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(123), nullptr, EditProc, 0), -1);
  EXPECT_EQ(CreateDialogParamA(nullptr, "NoSuchBox", nullptr, EditProc, 0), nullptr);
}

// A DLGTEMPLATE in memory: WORD-aligned, UTF-16 texts, items DWORD-aligned.
std::vector<WORD> BinaryTemplate() {
  std::vector<WORD> t;
  // The low word goes first, as a DWORD lies in little-endian memory.
  auto dword = [&](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  auto text = [&](const char16_t* s) {
    while (*s) t.push_back(*s++);
    t.push_back(0);
  };
  // Positions are counted in WORDs, so an odd count is one WORD short of a DWORD boundary. This
  // relies on the vector's storage itself starting on such a boundary.
  auto align = [&] {
    if (t.size() % 2) t.push_back(0);
  };
  // DS_SETFONT announces that a point size and a face name follow the caption. Without it a reader
  // would take them for the start of the first item.
  dword(WS_POPUP | WS_CAPTION | DS_SETFONT);
  dword(0);
  // Has to equal the number of items written below, since nothing else marks the end of the
  // template.
  t.push_back(2);  // items
  t.push_back(0);
  t.push_back(0);
  t.push_back(100);
  t.push_back(50);
  t.push_back(0);  // no menu
  t.push_back(0);  // the dialog class
  text(u"Bin\u00e1ris");
  t.push_back(8);
  text(u"MS Sans Serif");
  // 34 WORDs have been written by now, so no padding is added; a face name one letter longer would
  // make it 35 and need one.
  align();
  dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
  dword(0);
  // Position, size and id: x 5, y 5, width 50, height 12, id 201.
  for (WORD v : {5, 5, 50, 12, 201}) t.push_back(v);
  // 0xFFFF says that the class follows as a number instead of a text.
  t.push_back(0xFFFF);
  t.push_back(0x0081);  // EDIT
  text(u"x");
  // The size of the creation data: none.
  t.push_back(0);
  align();
  dword(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);
  dword(0);
  for (WORD v : {5, 20, 50, 14, IDOK}) t.push_back(v);
  t.push_back(0xFFFF);
  t.push_back(0x0080);  // BUTTON
  text(u"OK");
  t.push_back(0);
  return t;
}

TEST_F(Dialogs, BinaryTemplatesBuildTheirControls) {
  std::vector<WORD> bin = BinaryTemplate();
  HWND dlg = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(bin.data()), nullptr, EditProc, 0);
  ASSERT_TRUE(dlg);
  char caption[32];
  GetWindowTextA(dlg, caption, sizeof caption);
  EXPECT_STREQ(caption, "Bin\xe1ris") << "UTF-16 text read as Windows-1250";
  char cls[32];
  GetClassNameA(GetDlgItem(dlg, 201), cls, sizeof cls);
  EXPECT_STREQ(cls, "EDIT");
  GetDlgItemTextA(dlg, IDOK, caption, sizeof caption);
  EXPECT_STREQ(caption, "OK");
  RECT rc;
  GetWindowRect(GetDlgItem(dlg, 201), &rc);
  EXPECT_EQ(rc.right - rc.left, 75) << "50 dialog units at 6 pixels a base width";
  // A vertical unit is an eighth of the base height: 12 * 13 / 8 is 19.5, rounded up to 20. A
  // horizontal one is a quarter of the base width: 50 * 6 / 4 is 75.
  EXPECT_EQ(rc.bottom - rc.top, 20) << "12 dialog units at 13 pixels a base height";
  DestroyWindow(dlg);
}

TEST_F(Dialogs, DialogUnitsAndDefaultButton) {
  HWND dlg = standin::ui::CreateDialogFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13));
  // Chosen to divide evenly: x goes 4 * 6 / 4 = 6 and 40 * 6 / 4 = 60, y goes 8 * 13 / 8 = 13 and
  // 16 * 13 / 8 = 26.
  RECT r{4, 8, 40, 16};
  ASSERT_TRUE(MapDialogRect(dlg, &r));
  EXPECT_EQ(r.left, 6);
  EXPECT_EQ(r.top, 13);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.bottom, 26);
  EXPECT_EQ(SendMessageA(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  SendMessageA(dlg, DM_SETDEFID, IDCANCEL, 0);
  // The mask separates the button's kind from its other style bits. Setting a new default has to
  // turn the old one back into a plain push button, so that just one looks like the default.
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dlg, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dlg, IDCANCEL), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  auto events = standin::ui::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].modeless);
  DestroyWindow(dlg);
}

TEST_F(Dialogs, AModelessDialogPlaysOnlyAStepNamedForItWhenItIsCreated) {
  standin::ui::AnswerNextDialog("", IDOK);  // a step for any modal dialog stays for one
  HWND plain = standin::ui::CreateDialogFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0);
  ASSERT_TRUE(plain);
  EXPECT_EQ(standin::ui::Pending(), 1u);
  DestroyWindow(plain);
  standin::ui::ClearQueue();
  // Earlier tests type "abc" too, so a text left over from them would let the check below pass
  // without any typing.
  gText.clear();
  standin::ui::AnswerNextDialog("editbox", IDOK, {standin::ui::TypeText(102, "abc")});
  // The step is played during creation: when the call returns, the text has been typed and OK
  // clicked.
  HWND dlg = standin::ui::CreateDialogFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0);
  ASSERT_TRUE(dlg);
  EXPECT_EQ(standin::ui::Pending(), 0u);
  EXPECT_EQ(gText, "abc") << "the answer clicked OK after the typing";
  const auto events = standin::ui::Events();
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(events.back().modeless);
  EXPECT_TRUE(events.back().scripted);
  EXPECT_TRUE(standin::ui::Failures().empty());
  // EditProc answers OK with EndDialog here as well, so the handle is checked before it is
  // destroyed.
  if (IsWindow(dlg)) DestroyWindow(dlg);
}

TEST_F(Dialogs, KeyboardTabEnterAndEscapeThroughIsDialogMessage) {
  HWND dlg = standin::ui::CreateDialogFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0);
  HWND edit = GetDlgItem(dlg, 102), check = GetDlgItem(dlg, 103), ok = GetDlgItem(dlg, IDOK);
  EXPECT_EQ(GetFocus(), edit);
  // Passes a key press straight to IsDialogMessageA, without the message queue. GetFocus is asked
  // on each call, so the key goes to whichever control has the focus by then.
  auto key = [&](WPARAM vk) {
    MSG m{GetFocus(), WM_KEYDOWN, vk, 1, 0, {0, 0}};
    return IsDialogMessageA(dlg, &m);
  };
  EXPECT_TRUE(key(VK_TAB));
  EXPECT_EQ(GetFocus(), check);
  // OK stands between the check box and Cancel in the tab order, so disabling it makes the next
  // Tab skip over it.
  EnableWindow(ok, FALSE);
  key(VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDCANCEL)) << "a disabled control is no tab stop";
  EnableWindow(ok, TRUE);
  // With TRUE as the last argument wParam is the handle of the control to focus; with FALSE it
  // would choose the next or the previous tab stop.
  SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
  EXPECT_EQ(GetFocus(), edit);
  // Moving the focus back to the edit logged notifications of its own, which have to go before the
  // exact comparison.
  log.clear();
  key(VK_RETURN);
  EXPECT_EQ(log, (std::vector<std::string>{"1 BN_CLICKED"})) << "Enter in an edit presses the default button";
  log.clear();
  key(VK_ESCAPE);
  EXPECT_EQ(log, (std::vector<std::string>{"2 BN_CLICKED"}));
  DestroyWindow(dlg);
}

TEST_F(Dialogs, GetDlgItemIntFollowsWindowsParsing) {
  HWND dlg = standin::ui::CreateDialogFromTemplate(EditBox(), nullptr, nullptr, EditProc, 0);
  struct Case {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
    const char* why;
  };
  // A result of 0 can be a real number or a failure, so each row also gives the expected flag. The
  // last two rows sit at the limits: 4294967295 is the largest 32-bit unsigned value, and
  // 2147483648 is one above the largest signed one.
  const Case cases[] = {
      {"12", TRUE, 12, TRUE, "plain number"},
      {"-5", TRUE, static_cast<UINT>(-5), TRUE, "minus sign for a signed value"},
      {"-5", FALSE, 0, FALSE, "no sign for an unsigned value"},
      {" 7", FALSE, 7, TRUE, "leading spaces skipped"},
      {"x", TRUE, 0, FALSE, "no digit"},
      {"", TRUE, 0, FALSE, "empty"},
      {"12ab", TRUE, 12, TRUE, "translation stops at the first other character"},
      {"4294967295", FALSE, 4294967295u, TRUE, "largest unsigned"},
      {"2147483648", TRUE, 0, FALSE, "above the signed range"},
  };
  for (const Case& c : cases) {
    SetDlgItemTextA(dlg, 102, c.text);
    // 2 is neither TRUE nor FALSE, so a call that never writes the flag fails the comparison.
    BOOL translated = 2;
    EXPECT_EQ(GetDlgItemInt(dlg, 102, &translated, c.isSigned), c.value) << c.why;
    EXPECT_EQ(translated, c.translated) << c.why;
  }
  // As a UINT, -42 is 4294967254; the TRUE makes it be written as a signed number again.
  SetDlgItemInt(dlg, 102, static_cast<UINT>(-42), TRUE);
  char text[16];
  GetDlgItemTextA(dlg, 102, text, sizeof text);
  EXPECT_STREQ(text, "-42");
  CheckDlgButton(dlg, 103, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, 103), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(SendDlgItemMessageA(dlg, 103, BM_GETCHECK, 0, 0), BST_CHECKED);
  DestroyWindow(dlg);
}

}  // namespace
