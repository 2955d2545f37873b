// Buttons (automatic radio groups, three-state boxes, refused clicks, owner drawing), scroll
// bars, trackbars, progress bars, up-downs, tab controls, tooltips, image lists and animations.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "standin/call_log.h"
#include "standin/ui_script.h"

namespace {

// Points at the running test's log, and is null outside SetUp and TearDown. While it is null,
// ParentProc hands each message to DefWindowProcA, so creating and destroying the windows records
// nothing.
std::vector<std::string>* gCtlCommonLog = nullptr;

// Turns what the controls send to their parent into short strings, which the tests compare in
// order. The return values matter as well: they are the parent's answers to the controls.
LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
  if (!gCtlCommonLog) return DefWindowProcA(h, msg, w, l);
  switch (msg) {
    // The low word is the control's id and the high word its notification code, so a click on
    // button 1 reads "cmd 1:0" (BN_CLICKED is 0).
    case WM_COMMAND: gCtlCommonLog->push_back("cmd " + std::to_string(LOWORD(w)) + ":" + std::to_string(HIWORD(w))); return 0;
    case WM_HSCROLL: gCtlCommonLog->push_back("hscroll " + std::to_string(LOWORD(w))); return 0;
    case WM_VSCROLL: gCtlCommonLog->push_back("vscroll " + std::to_string(LOWORD(w)) + " " + std::to_string(HIWORD(w))); return 0;
    case WM_DRAWITEM: {
      // For WM_DRAWITEM, lParam points at the drawing request. Its itemState is logged as a
      // number: 0 for a button at rest, 1 for ODS_SELECTED.
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(l);
      gCtlCommonLog->push_back("draw " + std::to_string(di->CtlID) + " " + std::to_string(di->itemState));
      return TRUE;
    }
    case WM_NOTIFY: {
      // Each notification structure begins with an NMHDR, so the code can be read first and the
      // pointer cast to the fuller type once the code is known.
      auto* hdr = reinterpret_cast<NMHDR*>(l);
      // The comma operator logs first and then yields TRUE, which refuses the change.
      if (hdr->code == TCN_SELCHANGING) return gCtlCommonLog->push_back("tab changing"), TRUE;  // keeps the tab
      if (hdr->code == TTN_GETDISPINFOA) {
        auto* di = reinterpret_cast<NMTTDISPINFOA*>(l);
        // szText is the 80-character buffer inside the structure, so the short answer fits and
        // needs no storage of its own.
        strcpy(di->szText, "asked");
        gCtlCommonLog->push_back("tip text " + std::to_string(hdr->idFrom));
        return 0;
      }
      if (hdr->code == TTN_SHOW) gCtlCommonLog->push_back("tip show");
      if (hdr->code == TTN_POP) gCtlCommonLog->push_back("tip pop");
      if (hdr->code == UDN_DELTAPOS) gCtlCommonLog->push_back("delta " + std::to_string(reinterpret_cast<NMUPDOWN*>(l)->iDelta));
      return 0;
    }
    default: return DefWindowProcA(h, msg, w, l);
  }
}

// Gives each test a visible parent window and an empty log. Controls are made as children of that
// parent, so their notifications arrive in ParentProc.
struct Controls : ::testing::Test {
  std::vector<std::string> log;
  HWND parent = nullptr;
  void SetUp() override {
    InitCommonControls();
    WNDCLASSA wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "ControlParent";
    // SetUp runs before each test, so the class may already be registered. The result is not
    // checked, because the earlier registration carries the same window procedure.
    RegisterClassA(&wc);
    parent = CreateWindowExA(0, "ControlParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                             nullptr, nullptr);
    // Set after the parent exists, so the messages of its creation stay out of the log.
    gCtlCommonLog = &log;
    // The call log lives outside the fixture, so entries of an earlier test would otherwise show
    // up in this one.
    standin::ClearCallLog();
  }
  void TearDown() override {
    // Cleared before the window goes, because destroying the parent and its children sends more
    // messages, and the vector ends with the fixture.
    gCtlCommonLog = nullptr;
    DestroyWindow(parent);
  }
  // Creates a visible child at the parent's top left corner. For a child window the menu argument
  // carries the control id, and the cast through intptr_t widens the int to pointer size first.
  HWND Make(const char* cls, DWORD style, int id, const char* text = "", int w = 100, int h = 20) {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
  }
};

TEST_F(Controls, AutomaticRadioButtonsKeepOneCheckedInTheirGroup) {
  // WS_GROUP starts a group that runs up to the next control with that style. Buttons 1 to 3 thus
  // form one group, and button 4 starts another.
  HWND a = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 1);
  HWND b = Make("BUTTON", BS_AUTORADIOBUTTON, 2);
  HWND c = Make("BUTTON", BS_AUTORADIOBUTTON, 3);
  HWND other = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 4);
  // BM_SETCHECK changes the button without a WM_COMMAND, which is why the log below has no entry
  // for button 4.
  SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(a, BM_CLICK, 0, 0);
  // Clicking c must clear a, which the click before had checked.
  SendMessageA(c, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED) << "another group is left alone";
  EXPECT_TRUE(GetWindowLongA(c, GWL_STYLE) & WS_TABSTOP) << "the checked radio button is the group's tab stop";
  EXPECT_EQ(log, (std::vector<std::string>{"cmd 1:0", "cmd 3:0"}));
  // Takes ids, not handles: within 1 to 3 it checks button 2 and clears the rest, so the check
  // moves from c to b.
  CheckRadioButton(parent, 1, 3, 2);
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Controls, CheckBoxesThreeStatesAndRefusedClicks) {
  HWND three = Make("BUTTON", BS_AUTO3STATE, 5);
  UINT seen[3];
  // Each click moves an automatic three-state box one step on, so three clicks lead from unchecked
  // through checked and indeterminate back to unchecked.
  for (UINT& s : seen) {
    SendMessageA(three, BM_CLICK, 0, 0);
    s = static_cast<UINT>(SendMessageA(three, BM_GETCHECK, 0, 0));
  }
  EXPECT_EQ(seen[0], static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(seen[1], static_cast<UINT>(BST_INDETERMINATE));
  EXPECT_EQ(seen[2], static_cast<UINT>(BST_UNCHECKED));
  HWND plain = Make("BUTTON", BS_CHECKBOX, 6);
  SendMessageA(plain, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "a plain check box is set by its owner";
  // The click leaves the check mark alone but still tells the parent, which is where the owner
  // would set it.
  EXPECT_EQ(log.back(), "cmd 6:0");
  HWND push = Make("BUTTON", BS_PUSHBUTTON, 7);
  EnableWindow(push, FALSE);
  log.clear();
  SendMessageA(push, BM_CLICK, 0, 0);
  EXPECT_TRUE(log.empty()) << "a disabled button refuses the click";
  // BM_SETSTATE changes the pushed look directly and is no click, so it works on the disabled
  // button too.
  SendMessageA(push, BM_SETSTATE, TRUE, 0);
  EXPECT_TRUE(SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED);
}

TEST_F(Controls, OwnerDrawnButtonsAreDrawnByTheirParent) {
  HWND owner = Make("BUTTON", BS_OWNERDRAW, 8);
  // Painting waits until it is asked for. UpdateWindow forces it here, so the resting state is
  // drawn before the next message changes it; without this call the log would lack "draw 8 0".
  UpdateWindow(owner);
  SendMessageA(owner, BM_SETSTATE, TRUE, 0);
  UpdateWindow(owner);
  EXPECT_EQ(log, (std::vector<std::string>{"draw 8 0", "cmd 8:2", "draw 8 1"})) << "BN_HILITE, then ODS_SELECTED";
}

TEST_F(Controls, ScrollBarsKeepRangePageAndPosition) {
  // Range 0 to 100, page 10, wanted position 95. The highest position is nMax - nPage + 1 = 100 -
  // 10 + 1 = 91, where the last page still fits.
  SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 95, 0};
  EXPECT_EQ(SetScrollInfo(parent, SB_VERT, &si, FALSE), 91) << "the position stops where the page ends";
  EXPECT_EQ(GetScrollPos(parent, SB_VERT), 91);
  SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(parent, SB_VERT, &got));
  EXPECT_EQ(got.nMax, 100);
  EXPECT_EQ(got.nPage, 10u);
  HWND bar = Make("SCROLLBAR", SBS_VERT, 9, "", 16, 100);
  SetScrollRange(bar, SB_CTL, 0, 20, FALSE);
  // Returns the position before the call, here 0. The new one is cut from 30 to the upper end of
  // the range, 20.
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 30, FALSE), 0);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
  // The key makes the bar send a request. The position stays at 20 until the owner sets another,
  // and this parent does not.
  SendMessageA(bar, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(log.front(), "vscroll 1 0") << "the bar asks its owner to move (SB_LINEDOWN)";
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
}

TEST_F(Controls, TrackBarsProgressBarsAndUpDowns) {
  HWND track = Make(TRACKBAR_CLASSA, TBS_AUTOTICKS, 10, "", 200, 30);
  // MAKELPARAM packs the minimum into the low word and the maximum into the high word. The range
  // has to come before the position, which is cut to it: 15 becomes 10.
  SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
  SendMessageA(track, TBM_SETTICFREQ, 2, 0);
  SendMessageA(track, TBM_SETPOS, TRUE, 15);
  EXPECT_EQ(SendMessageA(track, TBM_GETPOS, 0, 0), 10);
  EXPECT_EQ(SendMessageA(track, TBM_GETNUMTICS, 0, 0), 6) << "ticks at 2, 4, 6, 8 and the two ends";
  EXPECT_TRUE(log.empty()) << "TBM_SETPOS is silent";
  // Unlike TBM_SETPOS, a key acts as the user: the thumb moves from 10 to 9 and the parent hears
  // of the step and of its end.
  SendMessageA(track, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(SendMessageA(track, TBM_GETPOS, 0, 0), 9);
  EXPECT_EQ(log, (std::vector<std::string>{"hscroll 0", "hscroll 8"})) << "TB_LINEUP, TB_ENDTRACK";

  HWND bar = Make(PROGRESS_CLASSA, 0, 11);
  // The 32-bit range message takes the lower limit in wParam and the upper one in lParam, so
  // neither is packed.
  SendMessageA(bar, PBM_SETRANGE32, 0, 50);
  SendMessageA(bar, PBM_SETSTEP, 20, 0);
  // Two steps of 20 from the start at 0 give 40.
  SendMessageA(bar, PBM_STEPIT, 0, 0);
  SendMessageA(bar, PBM_STEPIT, 0, 0);
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 40);
  // Returns the position before the move. The sum 40 + 100 lies beyond the range, so the bar stops
  // at 50.
  EXPECT_EQ(SendMessageA(bar, PBM_DELTAPOS, 100, 0), 40);
  EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 50);

  // UDS_AUTOBUDDY takes the window just before the up-down in the z-order as its buddy, so the
  // edit has to be created right before it.
  HWND buddy = Make("EDIT", 0, 12);
  HWND spin = Make(UPDOWN_CLASSA, UDS_SETBUDDYINT | UDS_AUTOBUDDY, 13, "", 16, 20);
  SendMessageA(spin, UDM_SETRANGE32, 0, 2000);
  SendMessageA(spin, UDM_SETPOS32, 0, 999);
  char text[16];
  GetWindowTextA(buddy, text, sizeof text);
  EXPECT_STREQ(text, "999");
  // Drops what the setup has logged, so that the first entry is what the press itself sends.
  log.clear();
  // The control is 20 pixels high, so y = 2 hits the upper arrow and the value rises by one, from
  // 999 to 1000.
  SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 2));
  GetWindowTextA(buddy, text, sizeof text);
  EXPECT_STREQ(text, "1 000") << "thousands separated";
  // The separator belongs to the buddy's text; the position still reads back as the plain number.
  EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 1000);
  EXPECT_EQ(log.front(), "delta 1");
}

TEST_F(Controls, TabControlsAskBeforeChangingTheTab) {
  HWND tab = Make(WC_TABCONTROLA, 0, 14, "", 300, 100);
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  for (const char* t : {"General", "Pages"}) {
    item.pszText = const_cast<char*>(t);
    // Inserting at the current count appends, so the tabs keep the order of the array.
    TabCtrl_InsertItem(tab, TabCtrl_GetItemCount(tab), &item);
  }
  // The first tab inserted becomes the selected one without any call to select it.
  EXPECT_EQ(TabCtrl_GetCurSel(tab), 0);
  RECT second;
  ASSERT_TRUE(TabCtrl_GetItemRect(tab, 1, &second));
  // The click lands two pixels inside the second tab. Its place comes from the control, so the
  // test does not depend on how wide the tabs turn out.
  SendMessageA(tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left + 2, 5));
  EXPECT_EQ(TabCtrl_GetCurSel(tab), 0) << "the parent answered TCN_SELCHANGING with TRUE";
  EXPECT_EQ(log.front(), "tab changing");
  // Setting the tab from code does not ask the parent, so its refusal has no effect here. The
  // result is the tab selected before, 0.
  EXPECT_EQ(TabCtrl_SetCurSel(tab, 1), 0);
  EXPECT_EQ(TabCtrl_GetCurSel(tab), 1);
}

TEST_F(Controls, TooltipsAskForCallbackTextsWhenShown) {
  HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, parent,
                             nullptr, nullptr, nullptr);
  TOOLINFOA ti{};
  ti.cbSize = sizeof ti;
  // A tracking tip stays hidden until TTM_TRACKACTIVATE shows it, so the test needs neither mouse
  // movement nor timers.
  ti.uFlags = TTF_TRACK;
  ti.hwnd = parent;
  // The window and this id together name the tool. The later messages find it again through the
  // same two fields, and the id arrives as idFrom in the text request.
  ti.uId = 33;
  ti.lpszText = LPSTR_TEXTCALLBACKA;
  ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  // The position is set before the tip is shown: x in the low word, y in the high word, in screen
  // coordinates.
  SendMessageA(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(100, 120));
  // Showing the tip asks the parent for the text first and then sends TTN_SHOW, the order the log
  // below confirms.
  SendMessageA(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
  char text[32];
  GetWindowTextA(tip, text, sizeof text);
  EXPECT_STREQ(text, "asked");
  EXPECT_TRUE(IsWindowVisible(tip));
  RECT r;
  GetWindowRect(tip, &r);
  EXPECT_EQ(r.left, 100);
  SendMessageA(tip, TTM_POP, 0, 0);
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_EQ(log, (std::vector<std::string>{"tip text 33", "tip show", "tip pop"}));
  ti.lpszText = const_cast<char*>("fixed");
  SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
  char buf[80] = {};
  // The same field works in both directions: it held the new text for the update, and now it
  // points at the buffer that TTM_GETTEXTA fills.
  ti.lpszText = buf;
  SendMessageA(tip, TTM_GETTEXTA, sizeof buf, reinterpret_cast<LPARAM>(&ti));
  EXPECT_STREQ(buf, "fixed");
  SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(Controls, ImageListsAndAnimationsAreRecorded) {
  HIMAGELIST list = ImageList_Create(10, 10, ILC_MASK, 3, 1);
  // Index -1 appends instead of replacing, and the result is the new image's index. The handle is
  // a plain number, not a loaded icon, since the test looks at indexes and counts.
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, reinterpret_cast<HICON>(0x10)), 0);
  EXPECT_EQ(ImageList_AddIcon(list, reinterpret_cast<HICON>(0x11)), 1);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  EXPECT_TRUE(ImageList_Draw(list, 1, nullptr, 4, 5, ILD_TRANSPARENT));
  // Two images have the indexes 0 and 1, so 2 fails. The call log below shows no entry for it.
  EXPECT_FALSE(ImageList_Draw(list, 2, nullptr, 4, 5, ILD_NORMAL));
  EXPECT_TRUE(ImageList_Destroy(list));
  EXPECT_EQ(ImageList_GetImageCount(list), 0) << "a destroyed list is no list";

  HWND anim = Make(ANIMATE_CLASSA, ACS_CENTER, 15);
  Animate_OpenEx(anim, nullptr, MAKEINTRESOURCEA(1002));
  // The arguments are the first frame, the last frame and the repeat count. As last frame -1 means
  // the end of the clip, and as count it means without end.
  Animate_Play(anim, 0, -1, -1);
  EXPECT_TRUE(Animate_IsPlaying(anim));
  Animate_Stop(anim);
  EXPECT_EQ(standin::CallLog(), (std::vector<std::string>{"ImageList_Draw 1 at 4,5 style 1", "ACM_OPEN #1002",
                                                           "ACM_PLAY #1002 0..-1 x-1", "ACM_STOP #1002"}));
  // The animation control reports its start and stop as WM_COMMAND codes 1 (ACN_START) and 2
  // (ACN_STOP).
  EXPECT_EQ(log, (std::vector<std::string>{"cmd 15:1", "cmd 15:2"}));
}

TEST_F(Controls, ToolbarButtonsCheckEnableClickAndAskForTheirTips) {
  HWND toolbar = Make(TOOLBARCLASSNAMEA, TBSTYLE_TOOLTIPS, 16, "", 300, 28);
  // Tells the toolbar how large the caller's TBBUTTON is, which it must know before it can step
  // through an array of buttons.
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBADDBITMAP picture = {nullptr, 701};
  // Returns the index of the first image added, so the second call gives 1. The buttons below use
  // these indexes as their first field.
  EXPECT_EQ(SendMessageA(toolbar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&picture)), 0);
  EXPECT_EQ(SendMessageA(toolbar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&picture)), 1);
  TBBUTTON buttons[3] = {};
  buttons[0] = {0, 31, TBSTATE_ENABLED, TBSTYLE_CHECK, {0, 0}, 0, 0};
  buttons[1] = {0, 0, 0, TBSTYLE_SEP, {0, 0}, 0, 0};
  buttons[2] = {1, 32, TBSTATE_ENABLED, TBSTYLE_BUTTON, {0, 0}, 0, 0};
  ASSERT_TRUE(SendMessageA(toolbar, TB_ADDBUTTONSA, 3, reinterpret_cast<LPARAM>(buttons)));
  EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 3);

  std::string why;
  EXPECT_TRUE(standin::ui::ClickToolbarButton(parent, 31, &why)) << why;
  EXPECT_EQ(SendMessageA(toolbar, TB_ISBUTTONCHECKED, 31, 0), TRUE) << "a check button stays pressed";
  // The new state is the low word of lParam, so MAKELPARAM(0, 0) releases the button. No
  // WM_COMMAND follows.
  EXPECT_TRUE(SendMessageA(toolbar, TB_CHECKBUTTON, 31, MAKELPARAM(0, 0)));
  EXPECT_EQ(SendMessageA(toolbar, TB_ISBUTTONCHECKED, 31, 0), FALSE);
  EXPECT_TRUE(SendMessageA(toolbar, TB_ENABLEBUTTON, 32, MAKELPARAM(0, 0)));
  EXPECT_FALSE(standin::ui::ClickToolbarButton(parent, 32, &why)) << "a disabled button refuses";
  EXPECT_FALSE(standin::ui::ClickToolbarButton(parent, 33, &why)) << "no such button";
  // The answer -1 tells an unknown id from a button that is merely unchecked, which gives 0.
  EXPECT_EQ(SendMessageA(toolbar, TB_ISBUTTONCHECKED, 33, 0), -1);
  // The second button lies after the first (23 pixels) and the gap (8): a click there is refused
  // while it is disabled, and sent once it is enabled again.
  SendMessageA(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(35, 10));
  // The second button starts at 23 + 8 = 31, so x = 35 is four pixels inside it both times; its
  // enabled state is what differs between the two clicks.
  SendMessageA(toolbar, TB_ENABLEBUTTON, 32, MAKELPARAM(1, 0));
  SendMessageA(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(35, 10));
  EXPECT_EQ(standin::ui::ToolbarTip(parent, 32), "asked");
  // The refused clicks on 32 and 33 and the messages that set states leave no entries; just the
  // two accepted clicks and the tip request do.
  EXPECT_EQ(log, (std::vector<std::string>{"cmd 31:0", "cmd 32:0", "tip text 32"}));
}

}  // namespace
