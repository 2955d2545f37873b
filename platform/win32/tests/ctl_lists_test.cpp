// Combo boxes and list boxes: adding, sorting and finding texts with Windows' case-insensitive
// rules in Windows-1250 (accented letters too), selections, item data, and what a person's pick
// sends to the dialog.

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

// Set while a test runs and null otherwise, so that building and destroying the dialog leaves no
// entries.
std::vector<std::string>* gCtlListsLog = nullptr;

// Logs each command as "id:code" with the bare number of the code. Combo boxes and list boxes
// number their codes separately, so the id is needed to read an entry.
INT_PTR CALLBACK CtlListsLoggingProc(HWND, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_COMMAND && gCtlListsLog)
    gCtlListsLog->push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
  return msg == WM_INITDIALOG ? FALSE : msg == WM_COMMAND;
}

DialogItem Control(const char* cls, int id, DWORD style, int y) {
  return win32test::ChildItem(cls, id, style, y, 100, 60);
}

// Holds two combo boxes and two list boxes: 20 sorts and has an edit part, 21 does neither, 30
// sorts and selects one row, and 31 selects several.
struct Lists : ::testing::Test {
  std::vector<std::string> log;
  HWND dlg = nullptr;
  void SetUp() override {
    dlg = win32test::MakeTestDialog("Lists", 300, 300,
                                    {Control("COMBOBOX", 20, CBS_DROPDOWN | CBS_SORT, 0),
                                     Control("COMBOBOX", 21, CBS_DROPDOWNLIST, 70),
                                     Control("LISTBOX", 30, LBS_NOTIFY | LBS_SORT, 140),
                                     Control("LISTBOX", 31, LBS_NOTIFY | LBS_EXTENDEDSEL, 210)},
                                    CtlListsLoggingProc);
    ASSERT_TRUE(dlg);
    gCtlListsLog = &log;
  }
  void TearDown() override {
    gCtlListsLog = nullptr;
    DestroyWindow(dlg);
  }
  // Passes lParam as a text pointer. Messages that expect a number there, such as item data or a
  // row, get it cast to a pointer.
  LRESULT Send(int id, UINT msg, WPARAM w, const char* text) {
    return SendDlgItemMessageA(dlg, id, msg, w, reinterpret_cast<LPARAM>(text));
  }
  // Reads one row with the message given, so it serves combo boxes and list boxes alike. These
  // messages carry no buffer size, so a row must be shorter than the 128 bytes here.
  std::string Row(int id, UINT getText, int i) {
    char t[128] = {};
    SendDlgItemMessageA(dlg, id, getText, i, reinterpret_cast<LPARAM>(t));
    return t;
  }
};

// Windows-1250 bytes of the texts.
const char* kArvizturo = "\xe1rv\xedzt\xfbr\xf5";  // árvíztűrő
const char* kAlma = "alma";
// The escape ends after da, because t is no hex digit.
const char* kUtca = "\xdatca";  // Útca
const char* kBarack = "barack";

TEST_F(Lists, SortedCombosKeepAccentedLettersWithTheirBaseLetters) {
  // Added out of order, so the order checked below can come only from CBS_SORT.
  for (const char* t : {kBarack, kUtca, kArvizturo, kAlma}) Send(20, CB_ADDSTRING, 0, t);
  ASSERT_EQ(Send(20, CB_GETCOUNT, 0, nullptr), 4);
  EXPECT_EQ(Row(20, CB_GETLBTEXT, 0), kAlma);
  // Once á ranks with a, the second letter decides: l comes before r, so alma stays ahead.
  EXPECT_EQ(Row(20, CB_GETLBTEXT, 1), kArvizturo) << "á sorts with a, before b";
  EXPECT_EQ(Row(20, CB_GETLBTEXT, 2), kBarack);
  EXPECT_EQ(Row(20, CB_GETLBTEXT, 3), kUtca);
  // Counts the characters without the terminating null. With four rows, index 9 in the next check
  // is out of range and gives CB_ERR.
  EXPECT_EQ(Send(20, CB_GETLBTEXTLEN, 1, nullptr), 9);
  EXPECT_EQ(Send(20, CB_GETLBTEXTLEN, 9, nullptr), CB_ERR);
}

TEST_F(Lists, FindsAreCaseInsensitivePrefixSearchesThatWrap) {
  // After sorting, the rows are 0 alma, 1 árvíztűrő, 2 barack and 3 Útca; the expected numbers
  // below refer to these.
  for (const char* t : {kBarack, kUtca, kArvizturo, kAlma}) Send(20, CB_ADDSTRING, 0, t);
  struct Case {
    // The search begins with the row after this one, so -1 begins at the top.
    int start;
    const char* text;
    UINT msg;
    int expected;
    const char* why;
  };
  // In the wrapping case, the start at 1 means that rows 2 and 3 are tried first; neither begins
  // with a, so the search goes on from the top and stops at row 0.
  const Case cases[] = {
      {-1, "\xc1RV", CB_FINDSTRING, 1, "upper-case Á finds á"},
      {-1, "\xc1RV\xcdZT\xdbR\xd5", CB_FINDSTRINGEXACT, 1, "whole text in upper case"},
      {-1, "ARV", CB_FINDSTRING, CB_ERR, "a is not á"},
      {1, "a", CB_FINDSTRING, 0, "the search starts after the row and wraps round"},
      {-1, "alm", CB_FINDSTRINGEXACT, CB_ERR, "exact needs the whole text"},
      {-1, "\xfatc", CB_FINDSTRING, 3, "ú finds Ú"},
  };
  for (const Case& c : cases) EXPECT_EQ(Send(20, c.msg, static_cast<WPARAM>(c.start), c.text), c.expected) << c.why;
  // Finds by prefix like CB_FINDSTRING and selects the hit as well: "BAR" leads to row 2.
  EXPECT_EQ(Send(20, CB_SELECTSTRING, static_cast<WPARAM>(-1), "BAR"), 2);
  EXPECT_EQ(Send(20, CB_GETCURSEL, 0, nullptr), 2);
  char edit[32];
  GetDlgItemTextA(dlg, 20, edit, sizeof edit);
  EXPECT_STREQ(edit, kBarack) << "selecting puts the row's text into the edit part";
  EXPECT_TRUE(log.empty()) << "messages that select do not notify";
}

TEST_F(Lists, APickSendsTheNotificationsOfAPerson) {
  Send(21, CB_ADDSTRING, 0, "one");
  Send(21, CB_ADDSTRING, 0, "two");
  // The number is attached to row 1 before the pick, to show that selecting leaves item data
  // alone.
  Send(21, CB_SETITEMDATA, 1, reinterpret_cast<const char*>(0x1234));
  // The script finds the row by its text without regard to case, so "TWO" picks "two".
  standin::ui::Play(dlg, {standin::ui::PickRowText(21, "TWO")});
  EXPECT_EQ(Send(21, CB_GETCURSEL, 0, nullptr), 1);
  EXPECT_EQ(Send(21, CB_GETITEMDATA, 1, nullptr), 0x1234);
  // Focus, open the list, the new selection, its confirmation, the list closes.
  EXPECT_EQ(log, (std::vector<std::string>{"21:3", "21:7", "21:1", "21:9", "21:8"}));
  log.clear();
  // For a combo box the codes 6 and 5 are CBN_EDITUPDATE and CBN_EDITCHANGE, so the higher number
  // rightly comes first. One pair covers the whole word typed.
  standin::ui::Play(dlg, {standin::ui::TypeText(20, "typed")});
  EXPECT_EQ(log, (std::vector<std::string>{"21:4", "20:3", "20:6", "20:5"}))
      << "kill focus of the other combo, then set focus, edit update and edit change";
}

TEST_F(Lists, ListBoxSelectionsAndData) {
  for (const char* t : {kBarack, kUtca, kArvizturo, kAlma}) Send(30, LB_ADDSTRING, 0, t);
  EXPECT_EQ(Row(30, LB_GETTEXT, 1), kArvizturo);
  EXPECT_EQ(Send(30, LB_FINDSTRING, static_cast<WPARAM>(-1), "\xdaT"), 3);
  EXPECT_EQ(Send(30, LB_SETCURSEL, 2, nullptr), 2);
  EXPECT_EQ(Send(30, LB_GETCURSEL, 0, nullptr), 2);
  EXPECT_EQ(Send(30, LB_GETSELCOUNT, 0, nullptr), LB_ERR) << "single selection";
  // Returns the number of rows left. Removing alma at 0 moves barack, the selected row, from 2 to
  // 1.
  EXPECT_EQ(Send(30, LB_DELETESTRING, 0, nullptr), 3);
  EXPECT_EQ(Send(30, LB_GETCURSEL, 0, nullptr), 1) << "the selection follows its row";
  EXPECT_TRUE(log.empty());
  // A scripted pick acts as the user does and notifies, whereas LB_SETCURSEL above left the log
  // empty.
  standin::ui::Play(dlg, {standin::ui::PickRow(30, 0)});
  EXPECT_EQ(log.back(), "30:1") << "LBN_SELCHANGE";

  for (const char* t : {"a", "b", "c", "d"}) Send(31, LB_ADDSTRING, 0, t);
  // The first row is in the low word and the last in the high word, both included, so 1 and 2
  // select two rows.
  Send(31, LB_SELITEMRANGE, TRUE, reinterpret_cast<const char*>(MAKELPARAM(1, 2)));
  EXPECT_EQ(Send(31, LB_GETSELCOUNT, 0, nullptr), 2);
  int rows[4] = {};
  // wParam is the number of ints the array can hold, and the result is how many were filled in.
  EXPECT_EQ(SendDlgItemMessageA(dlg, 31, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(rows)), 2);
  EXPECT_EQ(rows[0], 1);
  EXPECT_EQ(rows[1], 2);
  // For LB_SETSEL, wParam says whether to select and lParam which row. Row 1 is cleared and row 2
  // stays selected.
  Send(31, LB_SETSEL, FALSE, reinterpret_cast<const char*>(1));
  EXPECT_EQ(Send(31, LB_GETSEL, 1, nullptr), 0);
  RECT rc{};
  EXPECT_EQ(SendDlgItemMessageA(dlg, 31, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rc)), 1);
  // Rows are 13 pixels high here, so row 2 starts at 2 * 13 = 26 while the list is not scrolled.
  EXPECT_EQ(rc.top, 26);
  // Scrolling puts row 2 at the top, so the click at y = 1 below hits row 2 and not row 0.
  Send(31, LB_SETTOPINDEX, 2, nullptr);
  EXPECT_EQ(Send(31, LB_GETTOPINDEX, 0, nullptr), 2);
  // A click in an extended list selects that row only.
  SendDlgItemMessageA(dlg, 31, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 1));
  EXPECT_EQ(Send(31, LB_GETSELCOUNT, 0, nullptr), 1);
  EXPECT_EQ(Send(31, LB_GETSEL, 2, nullptr), 1);
}

}  // namespace
