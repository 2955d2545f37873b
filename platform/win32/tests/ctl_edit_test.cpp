// Edit controls: notifications when the focus moves, typing rules (number-only, read-only,
// the limit), the selection, lines, and which ways of setting the text notify.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standin/resources.h"
#include "standin/ui_script.h"
#include "test_dialogs.h"

namespace {

using standin::res::DialogItem;
using standin::res::DialogTemplate;

// Null except while a test runs, so LoggingProc drops the notifications sent while the dialog is
// built and torn down.
std::vector<std::string>* gCtlEditLog = nullptr;

// Writes each edit notification as the control's id and the name of its code, so that the tests
// can check the order as well as the content.
INT_PTR CALLBACK LoggingProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) return FALSE;  // keeps the focus where it is
  if (msg == WM_HELP && gCtlEditLog) {
    // iCtrlId names the control that had the focus when help was asked for.
    gCtlEditLog->push_back("help " + std::to_string(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId));
    return TRUE;
  }
  if (msg != WM_COMMAND || !gCtlEditLog) return FALSE;
  // A code missing from the switch is still logged, as "?", so an unexpected notification fails
  // the comparison instead of vanishing.
  const char* code = "?";
  switch (HIWORD(wParam)) {
    case EN_SETFOCUS: code = "EN_SETFOCUS"; break;
    case EN_KILLFOCUS: code = "EN_KILLFOCUS"; break;
    case EN_CHANGE: code = "EN_CHANGE"; break;
    case EN_UPDATE: code = "EN_UPDATE"; break;
    case EN_MAXTEXT: code = "EN_MAXTEXT"; break;
  }
  gCtlEditLog->push_back(std::to_string(LOWORD(wParam)) + " " + code);
  return TRUE;
}

DialogItem Edit(int id, DWORD style, int y) { return win32test::ChildItem("EDIT", id, style, y, 80, 12); }

// Builds one dialog with five edits, one for each rule under test: 10 is plain, 11 takes numbers,
// 12 is read-only, 13 has several lines and 14 hides a password.
struct Edits : ::testing::Test {
  std::vector<std::string> log;
  HWND dlg = nullptr;
  void SetUp() override {
    dlg = win32test::MakeTestDialog("Edits", 200, 120,
                                    {Edit(10, ES_AUTOHSCROLL, 0), Edit(11, ES_NUMBER, 15), Edit(12, ES_READONLY, 30),
                                     Edit(13, ES_MULTILINE | ES_WANTRETURN, 45), Edit(14, ES_PASSWORD, 90)},
                                    LoggingProc);
    ASSERT_TRUE(dlg);
    gCtlEditLog = &log;
  }
  void TearDown() override {
    gCtlEditLog = nullptr;
    DestroyWindow(dlg);
  }
  HWND Item(int id) { return GetDlgItem(dlg, id); }
  std::string Text(int id) {
    char t[256];
    GetDlgItemTextA(dlg, id, t, sizeof t);
    return t;
  }
  // Sends the characters straight to the control without moving the focus, unlike TypeText of the
  // script. The cast keeps bytes above 127 from turning into negative values.
  void Type(int id, const char* chars) {
    for (const char* c = chars; *c; ++c) SendMessageA(Item(id), WM_CHAR, static_cast<unsigned char>(*c), 0);
  }
};

TEST_F(Edits, KillFocusOfTheOldEditComesBeforeSetFocusOfTheNew) {
  // Edit 10 already has the focus when the typing starts, so there is no second EN_SETFOCUS
  // between the two steps.
  standin::ui::Play(dlg, {standin::ui::FocusOn(10), standin::ui::TypeText(10, "5"), standin::ui::FocusOn(11)});
  EXPECT_EQ(log, (std::vector<std::string>{"10 EN_SETFOCUS", "10 EN_UPDATE", "10 EN_CHANGE", "10 EN_KILLFOCUS",
                                           "11 EN_SETFOCUS"}));
  log.clear();
  // Typing into another edit is clicking into it first.
  standin::ui::Play(dlg, {standin::ui::TypeText(13, "a")});
  EXPECT_EQ(log, (std::vector<std::string>{"11 EN_KILLFOCUS", "13 EN_SETFOCUS", "13 EN_UPDATE", "13 EN_CHANGE"}));
}

TEST_F(Edits, TypingKeepsTheStylesAndTheLimit) {
  // The three characters go in one by one; the a is dropped and the 2 after it still arrives.
  Type(11, "1a2");
  EXPECT_EQ(Text(11), "12") << "ES_NUMBER refuses non-digits";
  Type(12, "x");
  EXPECT_EQ(Text(12), "") << "ES_READONLY refuses typing";
  EXPECT_TRUE(SendMessageA(Item(12), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("set")));
  EXPECT_EQ(Text(12), "set") << "but the program may set the text";
  // With a limit of 3, the first three letters of "abcd" go in and the d is refused with
  // EN_MAXTEXT.
  SendMessageA(Item(10), EM_LIMITTEXT, 3, 0);
  log.clear();
  Type(10, "abcd");
  EXPECT_EQ(Text(10), "abc");
  EXPECT_EQ(log.back(), "10 EN_MAXTEXT");
  // Backspace makes the text shorter, so the limit does not stand in its way.
  SendMessageA(Item(10), WM_CHAR, VK_BACK, 0);
  EXPECT_EQ(Text(10), "ab");
  EXPECT_TRUE(SendMessageA(Item(10), EM_GETMODIFY, 0, 0));
  // Clears the read-only state at run time, so the same typing that was refused above now works.
  SendMessageA(Item(12), EM_SETREADONLY, FALSE, 0);
  Type(12, "!");
  EXPECT_EQ(Text(12), "!set") << "WM_SETTEXT leaves the caret at the start";
  EXPECT_EQ(SendMessageA(Item(14), EM_GETPASSWORDCHAR, 0, 0), '*');
}

TEST_F(Edits, SelectionReplaceAndLines) {
  // The line breaks count as two characters each: "one" is 0 to 2, "two" 5 to 7 and "three" 10 to
  // 14, which makes 15 in total.
  SetDlgItemTextA(dlg, 13, "one\r\ntwo\r\nthree");
  HWND e = Item(13);
  EXPECT_EQ(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(e, EM_LINEINDEX, 2, 0), 10);
  // Takes a character index, not a line number: 10 is the first letter of "three", whose length is
  // 5.
  EXPECT_EQ(SendMessageA(e, EM_LINELENGTH, 10, 0), 5);
  EXPECT_EQ(SendMessageA(e, EM_LINEFROMCHAR, 6, 0), 1);
  // EM_GETLINE reads the buffer's capacity from its first word, so that must be written before the
  // call. The text then overwrites it.
  char line[16] = {};
  *reinterpret_cast<WORD*>(line) = sizeof line;
  EXPECT_EQ(SendMessageA(e, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 3);
  // The copied line has no terminating null, so the length is given explicitly.
  EXPECT_EQ(std::string(line, 3), "two");
  // The end is exclusive: 5 to 8 covers exactly the three letters of "two".
  SendMessageA(e, EM_SETSEL, 5, 8);
  DWORD a = 0, b = 0;
  // The limits come back twice, through the two pointers and packed into the result, start in the
  // low word and end in the high word.
  EXPECT_EQ(SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b)), MAKELRESULT(5, 8));
  EXPECT_EQ(a, 5u);
  // TRUE makes the replacement undoable, which the undo below relies on.
  SendMessageA(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("2"));
  EXPECT_EQ(Text(13), "one\r\n2\r\nthree");
  EXPECT_TRUE(SendMessageA(e, EM_CANUNDO, 0, 0));
  SendMessageA(e, EM_UNDO, 0, 0);
  EXPECT_EQ(Text(13), "one\r\ntwo\r\nthree");
  SendMessageA(e, EM_SETSEL, 0, -1);
  SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(b, 15u) << "-1 selects to the end";
}

TEST_F(Edits, F1InAnEditAsksTheDialogForHelp) {
  // The key goes to the edit, yet the log entry comes from the dialog: the edit turns F1 into a
  // WM_HELP that names it.
  SendMessageA(Item(11), WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"help 11"}));
}

TEST_F(Edits, SettingTheTextNotifiesOnlyForSingleLineEdits) {
  SetDlgItemTextA(dlg, 10, "x");
  EXPECT_EQ(log, (std::vector<std::string>{"10 EN_UPDATE", "10 EN_CHANGE"}));
  log.clear();
  // Edit 13 has ES_MULTILINE, and for such edits WM_SETTEXT sends neither EN_UPDATE nor EN_CHANGE.
  SetDlgItemTextA(dlg, 13, "x");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(SendMessageA(Item(10), EM_GETMODIFY, 0, 0)) << "WM_SETTEXT clears the modified flag";
}

}  // namespace
