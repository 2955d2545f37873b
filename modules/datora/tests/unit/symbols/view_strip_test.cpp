// The view strip of the cabinet editor: the tab layout, the tab menu's texts, a click on the
// placeholder with its rename, the rename that refuses a taken name, the delete question and the
// plate plan put on a view from the menu.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>


#include "common/masterdata/symbol_graphics.h"
#include "symbol_editor_fixture.h"
#include "symbols/cabinet_views.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/view_strip.h"

namespace datoratest {
namespace {

using datora::Views;

// Each width is the text plus 18, so 60 gives 78 and 40 gives 58. The lefts are running sums: 0,
// 78, 136, 194, 252, 310. The current tab counts from 1, while the width and left arrays count
// from 0.
TEST(ViewStripLayout, TabsAreTheirTextPlus18AndTheCurrentOneIsKeptInView) {
  const std::vector<int> texts = {60, 40, 40, 40, 40, 40};   // 78 + 5 x 58 = 368
  // Centring has limits at both ends. Tab 6 centred in 200 pixels would need 100 - (310 + 29) =
  // -239, but the offset stops at 200 - 368 = -168, so no gap opens behind the last tab. Tab 1
  // would need +61 and stays at 0.
  struct Case { int current, area, offset; const char* why; } const cases[] = {
      {4, 368, 0, "everything fits: nothing scrolls"},
      {1, 200, 0, "near the start nothing scrolls"},
      {6, 200, -168, "near the end the last tab ends at the right edge"},
      {4, 200, -123, "otherwise the current tab is centred: 100 - (194 + 29)"},
  };
  for (const Case& c : cases) {
    const datora::StripLayout l = datora::LayoutViewTabs(texts, c.current, c.area);
    EXPECT_EQ(l.offset, c.offset) << c.why;
    EXPECT_EQ(l.width[0], 78) << c.why;
    EXPECT_EQ(l.left[2], 136) << c.why;
  }
  // 268 less four buttons of 17 pixels leaves 200.
  EXPECT_EQ(datora::TabAreaWidth(268), 200) << "between the two pairs of 17-pixel buttons";
}

// Tabs at 0, 78, 136, 194, 252 and 310 (368 wide in all) in an area of 150 pixels.
TEST(ViewStripLayout, TheScrollButtonsMoveByPagesOrOneTabAndStopAtTheEnds) {
  datora::StripLayout l = datora::LayoutViewTabs({60, 40, 40, 40, 40, 40}, 1, 150);
  // Offsets are zero or negative, and none may pass 150 - 368 = -218. From -136 the tab at 252 is
  // cut at the right edge, and -252 would be too far, so the page stops at -218. Paging back from
  // there, 218 - 150 = 68, and the first tab starting at or after 68 is the one at 78.
  struct Case { int offset, command, want; const char* why; } const cases[] = {
      {0, datora::kScrollPageRight, -136, "the first tab that does not end in the area comes to the left edge"},
      {-136, datora::kScrollPageRight, -218, "the last page ends with the last tab at the right edge"},
      {-218, datora::kScrollPageRight, -218, "at the end nothing moves"},
      {-218, datora::kScrollPageLeft, -78, "back from the left edge by the whole tabs that fit"},
      {-78, datora::kScrollPageLeft, 0, "back to the first tab"},
      {0, datora::kScrollPageLeft, 0, "at the start nothing moves"},
      {0, datora::kScrollOneRight, -78, "one tab forward"},
      {-194, datora::kScrollOneRight, -218, "one tab forward, but not past the end"},
      {-218, datora::kScrollOneRight, -218, "at the end nothing moves"},
      {-218, datora::kScrollOneLeft, -194, "one tab back: the tab cut at the left edge shows whole"},
      {-78, datora::kScrollOneLeft, 0, "one tab back to the start"},
      {0, datora::kScrollOneLeft, 0, "at the start nothing moves"},
  };
  for (const Case& c : cases) {
    // ScrollViewTabs returns the new offset, so each case sets its own starting offset on the one
    // layout; widths and lefts stay as laid out.
    l.offset = c.offset;
    EXPECT_EQ(datora::ScrollViewTabs(l, c.command, 150), c.want) << c.why;
  }
  l.offset = -136;
  // At -136 the area shows pixels 136 to 286: tabs 3 and 4 whole, and tab 5, from 252 to 310, cut.
  // First and last are tab numbers from 1 and include a cut tab.
  const datora::VisibleTabs shown = datora::VisibleViewTabs(l, 150);
  EXPECT_EQ(shown.first, 3);
  EXPECT_EQ(shown.last, 5) << "the fifth tab shows in part";
  EXPECT_TRUE(datora::CanScrollBack(l));
  EXPECT_TRUE(datora::CanScrollForward(l, 150));
  l.offset = -218;
  EXPECT_FALSE(datora::CanScrollForward(l, 150));
  l.offset = 0;
  EXPECT_FALSE(datora::CanScrollBack(l));
}

class ViewStripTest : public SymbolEditorFixture {
 public:
  // Runs the steps in the editor after a first step that makes the cabinet symbol. The box's
  // answer is queued before RunEditor, since the steps run inside that call. An ASSERT in a step
  // leaves only that lambda, so the tests copy results into outer variables and check them
  // afterwards.
  void RunCabinet(std::vector<std::function<void()>> steps) {
    standin::ui::AnswerNextBox(IDYES, "Szekreny");
    steps.insert(steps.begin(), [] { NewSymbol("Szekr\xe9ny A"); });
    RunEditor(5, std::move(steps));
  }
  // A click on the placeholder tab, the last one: the strip is clicked from its right end leftwards
  // until a view is added. The messages it posts meanwhile are handled.
  static void ClickPlaceholder() {
    // The strip has to exist already, and the placeholder has to be in view, because the clicks
    // reach only what the strip currently shows.
    HWND strip = datora::ViewStripWindow();
    RECT r = {0, 0, 0, 0};
    GetClientRect(strip, &r);
    const int before = Views().list.viewCount;
    // The 34 pixels at each end belong to the scroll buttons. Going leftwards, the placeholder is
    // the first tab hit, so no other tab gets selected before it. Steps of 3 pixels cannot jump
    // over a tab, which is at least 18 wide. The view count ends the loop after one new view.
    for (int x = r.right - 36; x >= 34 && Views().list.viewCount == before; x -= 3)
      SendMessageA(strip, WM_LBUTTONDOWN, 0, MAKELPARAM(x, 8));
    // The rename is posted, not run within the click, so the queue has to be emptied here before a
    // caller reads the new tab's text.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
};

std::vector<std::string> Texts(const std::vector<datora::StripMenuItem>& items) {
  std::vector<std::string> texts;
  // The suffix puts the enabled state into the compared string, so one vector comparison checks
  // wording, order and greying together.
  for (const auto& i : items) texts.push_back(i.text + (i.enabled ? "" : " (grey)"));
  return texts;
}

TEST_F(ViewStripTest, TheTabMenuNamesTheClickedAndTheCurrentView) {
  std::vector<std::string> front, named, placeholder;
  // Tab 1 is the front view and the last tab is the placeholder. Choosing the placeholder's number
  // adds a view, so choosing 2 and then 3 makes two views, leaves B current and moves the
  // placeholder to 4.
  RunCabinet({[&] {
    ASSERT_TRUE(datora::ChooseViewTab(2));
    ASSERT_TRUE(datora::RenameView(2, "A"));
    ASSERT_TRUE(datora::ChooseViewTab(3));
    ASSERT_TRUE(datora::RenameView(3, "B"));
    const double margins[4] = {1, 1, 1, 1};
    // The plan lies on view 3, which is why the menu of tab 2 gets a fifth entry that moves it to
    // A.
    ASSERT_TRUE(datora::SetPlatePlanView(3, margins));
    front = Texts(datora::ViewTabMenu(1));
    named = Texts(datora::ViewTabMenu(2));
    placeholder = Texts(datora::ViewTabMenu(4));
  }});
  // All four entries of the front view are grey, and the entry for the plan is absent. Its fixed
  // name takes the article "Az", while names that users type get "A(z)", which fits any first
  // letter.
  const std::vector<std::string> expectedFront = {
      "Az 'El\xf5l n\xe9zet' \xe1tnevez\xe9se... (grey)", "\xdaj besz\xfar\xe1sa ide az 'El\xf5l n\xe9zet' el\xe9 (grey)",
      "A(z) 'B' \xe1thelyez\xe9se ide az 'El\xf5l n\xe9zet' el\xe9? (grey)", "Az 'El\xf5l n\xe9zet' t\xf6rl\xe9se (grey)"};
  EXPECT_EQ(front, expectedFront);
  const std::vector<std::string> expectedNamed = {
      "A(z) 'A' \xe1tnevez\xe9se...", "\xdaj besz\xfar\xe1sa ide a(z) 'A' n\xe9zet el\xe9",
      "A(z) 'B' \xe1thelyez\xe9se ide a(z) 'A' el\xe9?", "A(z) 'A' t\xf6rl\xe9se",
      "A 'Lemez kiv\xe1g\xe1sterv' \xe1thelyez\xe9se a(z) 'A' n\xe9zetre"};
  EXPECT_EQ(named, expectedNamed);
  // The size is asserted first because indexing a shorter vector would be undefined.
  ASSERT_EQ(placeholder.size(), 4u);
  EXPECT_EQ(placeholder[2], "A(z) 'B' \xe1thelyez\xe9se ide a 'K\xf6vetkez\xf5 n\xe9zet' hely\xe9re? (grey)");
}

TEST_F(ViewStripTest, ThePlaceholderMakesAViewThatIsRenamedAndATakenNameIsRefused) {
  std::string first, second;
  int viewsAfterNoDelete = -1, viewsAfterDelete = -1;
  RunCabinet({[&] {
    // The placeholder's click: the new view, then its rename posted and answered.
    standin::ui::AnswerNextDialog("SetBoardWiewNameBox", IDOK, {standin::ui::TypeText(1617, "Bels\xf5")});
    HWND strip = datora::ViewStripWindow();
    ASSERT_NE(strip, nullptr);
    // The dialog's answer is queued above, since the rename opens while this call empties the
    // message queue.
    ClickPlaceholder();
    first = datora::ViewTabText(Views(), 2);
    // A second view may not take that name: the question's OK closes the rename unchanged.
    ASSERT_TRUE(datora::ChooseViewTab(3));
    // Here OK is a click among the dialog's steps, so the refusal comes up while the dialog is
    // still open. Both answers have to be queued before the command, which does not return until
    // dialog and box are done.
    standin::ui::AnswerNextDialog("SetBoardWiewNameBox", 0, {standin::ui::TypeText(1617, "Bels\xf5"), standin::ui::ClickOn(IDOK)});
    standin::ui::AnswerNextBox(IDOK);
    ASSERT_TRUE(datora::RunViewStripCommand(strip, datora::kRenameViewCommand, 3));
    // The unnamed view keeps its default text, built from its tab number: "3. " and the word for
    // view.
    second = datora::ViewTabText(Views(), 3);
    // Delete: no keeps it, yes deletes it.
    standin::ui::AnswerNextBox(IDNO);
    datora::RunViewStripCommand(strip, datora::kDeleteViewCommand, 3);
    // Two views exist by now, one from the click and one from choosing tab 3. No leaves 2, yes
    // leaves 1.
    viewsAfterNoDelete = Views().list.viewCount;
    standin::ui::AnswerNextBox(IDYES);
    datora::RunViewStripCommand(strip, datora::kDeleteViewCommand, 3);
    viewsAfterDelete = Views().list.viewCount;
  }});
  EXPECT_EQ(first, "Bels\xf5");
  EXPECT_EQ(second, "3. N\xe9zet");
  EXPECT_EQ(viewsAfterNoDelete, 2);
  EXPECT_EQ(viewsAfterDelete, 1);
  bool asked = false;
  // Refusal and delete questions go through the same call, so the log is searched instead of
  // relying on a position. The literal is split before "ban" because b and a are hex digits and
  // would otherwise be read as part of the \xf3 escape.
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (!call.texts.empty() && call.texts[0].find("N\xe9zet=3. N\xe9zet\nVal\xf3" "ban t\xf6r\xf6lni akarja a n\xe9zetet?") != std::string::npos)
      asked = true;
  EXPECT_TRUE(asked);
  bool refused = false;
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (!call.texts.empty() && call.texts[0] == "M\xe1r van ilyen 'Bels\xf5' elnevez\xe9s\xfb n\xe9zet!") refused = true;
  EXPECT_TRUE(refused);
}

// Twelve named views do not fit the strip: the current last one is in view with the buttons
// forward off; the back buttons move the tabs, and at the start they beep.
TEST_F(ViewStripTest, TheScrollButtonsMoveTheTabsOfManyViewsAndBeepAtTheEnd) {
  // The flags start opposite to what is expected, so a step that never ran fails the test.
  bool forwardAtEnd = true, backAtEnd = false, backAtStart = true;
  int offsetAtEnd = 0, offsetAfterPage = 0, beeps = -1;
  RunCabinet({[&] {
    // Each number is the placeholder's at that moment, so every pass adds one view and makes it
    // current.
    for (int tab = 2; tab <= 13; ++tab) ASSERT_TRUE(datora::ChooseViewTab(tab));
    datora::ShowViews();
    HWND strip = datora::ViewStripWindow();
    offsetAtEnd = datora::ViewStripOffset();
    forwardAtEnd = IsWindowEnabled(GetDlgItem(strip, datora::kScrollPageRight)) != FALSE;
    backAtEnd = IsWindowEnabled(GetDlgItem(strip, datora::kScrollPageLeft)) != FALSE;
    SendMessageA(strip, WM_COMMAND, datora::kScrollPageLeft, 0);
    offsetAfterPage = datora::ViewStripOffset();
    // There are fourteen tabs, counting the front view and the placeholder, so twenty single steps
    // are enough to reach 0, and the limit ends the loop if the offset sticks.
    for (int i = 0; i < 20 && datora::ViewStripOffset() < 0; ++i) SendMessageA(strip, WM_COMMAND, datora::kScrollOneLeft, 0);
    backAtStart = IsWindowEnabled(GetDlgItem(strip, datora::kScrollOneLeft)) != FALSE;
    const int before = Beeps();
    // The command is sent straight to the strip, because the disabled button would not send it.
    // Beeps are counted as a difference from the total so far.
    SendMessageA(strip, WM_COMMAND, datora::kScrollOneLeft, 0);
    beeps = Beeps() - before;
  }});
  EXPECT_LT(offsetAtEnd, 0);
  EXPECT_FALSE(forwardAtEnd) << "the last tab ends at the right edge";
  EXPECT_TRUE(backAtEnd);
  EXPECT_GT(offsetAfterPage, offsetAtEnd);
  EXPECT_FALSE(backAtStart);
  EXPECT_EQ(beeps, 1);
}

TEST_F(ViewStripTest, ThePlanPutOnAViewFromTheMenuKeepsTheDialogsMargins) {
  uint8_t plateView = 0;
  double top = 0;
  RunCabinet({[&] {
    common::CurrentArrangement().dimensions[0] = 600;
    common::CurrentArrangement().dimensions[2] = 400;
    ASSERT_TRUE(datora::ChooseViewTab(2));
    // The text typed into 32101 comes back as margins[0], and the view number passed to the
    // command becomes plateView.
    standin::ui::AnswerNextDialog("Lemez_KivagasTerv_Box", IDOK, {standin::ui::TypeText(32101, "25")});
    ASSERT_TRUE(datora::RunViewStripCommand(datora::ViewStripWindow(), datora::kPlanCommand, 2));
    plateView = Views().list.plateView;
    top = Views().list.margins[0];
  }});
  EXPECT_EQ(plateView, 2);
  EXPECT_EQ(top, 25);
}

// The plan dialog shows the central library's margin and size pictures; a held margin button
// steps by 1 mm on timer 32000 until it is let go; the lock of the margins refuses it.
TEST_F(ViewStripTest, ThePlanDialogShowsTheCentralPicturesAndAHeldMarginButtonRepeats) {
  HMODULE central = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll");
  ASSERT_NE(central, nullptr);
  // The pictures come from this module, so it has to be set before the editor opens the dialog.
  ond->hubrix_resources = central;
  std::vector<int> pictured;
  std::string held, afterRelease;
  int heldBeeps = -1;
  double bottom = 0;
  RunCabinet({[&] {
    common::CurrentArrangement().dimensions[0] = 600;
    common::CurrentArrangement().dimensions[2] = 400;
    ASSERT_TRUE(datora::ChooseViewTab(2));
    standin::ui::AnswerNextDialog(
        "Lemez_KivagasTerv_Box", IDOK, {standin::ui::TypeText(32102, "10"), standin::ui::RunCode([&](HWND d) {
          // STM_GETIMAGE gives 0 for a control without a bitmap. Such a control is left out of the
          // list, and the comparison below then shows which one.
          for (int control : {20012, 20010, 20011, 20013, 1665, 1666})
            if (SendDlgItemMessageA(d, control, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0) pictured.push_back(control);
          const int before = Beeps();
          // Three repeats take the typed 10 to 13. The text is read while the button still counts
          // as held.
          HoldSpinButton(d, 32202, 3);
          heldBeeps = Beeps() - before;
          held = ItemText(d, 32102);
          standin::user::SetKeyDown(VK_LBUTTON, false);
          // With the button up, two more ticks are sent by hand; neither may change the value, so
          // nothing depends on real time.
          SendMessageA(d, WM_TIMER, 32000, 0);
          SendMessageA(d, WM_TIMER, 32000, 0);
          afterRelease = ItemText(d, 32102);
        })});
    ASSERT_TRUE(datora::RunViewStripCommand(datora::ViewStripWindow(), datora::kPlanCommand, 2));
    bottom = Views().list.margins[1];
  }});
  // The pointer is cleared before the library is freed, so later code cannot use a module that is
  // gone.
  ond->hubrix_resources = nullptr;
  FreeLibrary(central);
  EXPECT_EQ(pictured, (std::vector<int>{20012, 20010, 20011, 20013, 1665, 1666}));
  EXPECT_EQ(held, "13.00mm") << "three repeats of 1 mm from 10";
  EXPECT_EQ(afterRelease, "13.00mm") << "the timer stops with the mouse button";
  EXPECT_EQ(heldBeeps, 0);
  // OK stores the stepped value, not the 10 that was typed.
  EXPECT_EQ(bottom, 13);
}

}  // namespace
}  // namespace datoratest
