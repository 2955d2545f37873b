// The page tool: the strip the host creates and places through its callback slot, the page state
// the modules set, the tab sizes, scrolling, clicks, the tree button and the tooltip texts.
#include <string>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

class PageToolTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    ASSERT_NE(host->page_tool_callback, nullptr) << "the installation puts the callback into +8962";
    host->system_flags |= 0x4 | 0x8;  // on, placed at the given bottom
    host->system_flags &= ~0x10;
    host->module_command_id = -1;
    host->menu_state_bits &= ~0x100;
    SetProjectPagesProhibid(0);
    host->page_tool_callback(1, nullptr);
    RECT area{0, 0, 600, 700};
    host->page_tool_callback(2, &area);
  }

  HubrixPageToolState State() {
    HubrixPageToolState s;
    HubrixGetPageToolState(&s);
    return s;
  }
  // A fresh page state: another count first, so that the call under test is never a repeat.
  void Set(int count, int page, int offset = 0) {
    ApplPageToolSet(count == 7 ? 8 : 7, 1, 0);
    ApplPageToolSet(count, page, offset);
  }
  int CommandsWithId(int id) {
    int n = 0;
    for (const auto& c : WindowLog().commands) n += c.id == id;
    return n;
  }
  // A client x inside tab k.
  int TabX(int k) {
    HubrixPageToolState s = State();
    return s.areaLeft + 16 + s.positions[k] + s.scroll + s.widths[k] / 2;
  }
  std::string Resource(int id) {
    char text[128] = {0};
    VrSysString(id, text, sizeof text);
    return text;
  }
  std::string TipText(int hovered) {
    char text[600] = {0};
    HubrixPageToolTipText(hovered, text, sizeof text);
    return text;
  }
  void Command(int id) { SendMessageA(State().strip, WM_COMMAND, static_cast<WPARAM>(id), 0); }
};

TEST_F(PageToolTest, CreationPlacesTheStripAndStartsWithoutPlanKind) {
  HubrixPageToolState s = State();
  ASSERT_NE(s.strip, nullptr);
  EXPECT_EQ(s.count, -1);
  EXPECT_EQ(s.areaLeft, 51);
  EXPECT_EQ(s.areaRight, 600 - 35);
  EXPECT_TRUE(GetWindowLongA(s.strip, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(HubrixPageToolHit(TabX(0), 5), -1) << "no pages";

  host->system_flags &= ~0x4;
  RECT area{0, 0, 600, 700};
  host->page_tool_callback(2, &area);
  EXPECT_FALSE(GetWindowLongA(s.strip, GWL_STYLE) & WS_VISIBLE) << "a switched-off page tool is hidden";
}

TEST_F(PageToolTest, PageBeingAddedAndRepeatedCalls) {
  Set(5, 6);
  HubrixPageToolState s = State();
  EXPECT_EQ(s.count, 6) << "page 6 of 5 is a page being added";
  EXPECT_EQ(s.current, 6);

  const int draws = State().draws;
  ApplPageToolSet(6, 6, 0);
  EXPECT_EQ(State().draws, draws) << "the same three values draw nothing";
  ApplPageToolSet(-3, 0, 0);
  EXPECT_EQ(State().draws, draws + 1) << "-3 only redraws";
  EXPECT_EQ(State().count, 6);

  host->system_flags |= 0x10;
  ApplPageToolSet(9, 2, 0);
  EXPECT_EQ(State().count, 6) << "a frozen page tool keeps its state";
}

TEST_F(PageToolTest, MarginsAndTabTextsFollowThePageCount) {
  struct Case {
    int count;
    int margin;
  } cases[] = {{1, 18}, {24, 18}, {25, 16}, {49, 16}, {50, 12}, {120, 12}};
  for (const Case& c : cases) {
    Set(c.count, 1);
    HubrixPageToolState s = State();
    EXPECT_EQ(s.margin, c.margin) << c.count;
    for (int k = 1; k < 8 && k < c.count; ++k) EXPECT_EQ(s.positions[k], s.positions[k - 1] + s.widths[k - 1]);
  }
  Set(49, 1);
  const int withSuffix = State().widths[0] - 16;
  Set(50, 1);
  EXPECT_LT(State().widths[0] - 12, withSuffix) << "from 50 pages the tabs show only the number";

  Set(0, 0);
  EXPECT_EQ(State().count, 0);
  EXPECT_GT(State().widths[0], 18) << "one tab with the text of a kind without pages";
}

TEST_F(PageToolTest, CountsBeyondTheTabTableAreCut) {
  Set(5000, 4000);
  HubrixPageToolState s = State();
  EXPECT_EQ(s.count, 2048);
  EXPECT_EQ(s.current, 2048);
  EXPECT_LE(s.last, 2047);
}

TEST_F(PageToolTest, ClicksAskTheModuleOrOpenThePageTree) {
  Set(-1, 0);
  EXPECT_EQ(State().count, -1) << "no plan kind chosen is not a page being added";
  const int trees = CommandsWithId(8802);
  SendMessageA(State().strip, WM_LBUTTONDOWN, 0, MAKELPARAM(TabX(0), 5));
  EXPECT_EQ(CommandsWithId(8802), trees + 1) << "no plan kind: the page tree";

  Set(10, 1);
  SendMessageA(State().strip, WM_LBUTTONDOWN, 0, MAKELPARAM(TabX(2), 5));
  EXPECT_EQ(CommandsWithId(8801), 1);
  EXPECT_EQ(State().clicked, 3);
  const int scroll = State().scroll;
  ApplPageToolSet(10, 3, 0);
  EXPECT_EQ(State().current, 3);
  EXPECT_EQ(State().scroll, scroll);
  EXPECT_EQ(State().clicked, 0) << "the answer is drawn and the click forgotten";

  int beeps = Beeps();
  host->menu_state_bits |= 0x100;
  SendMessageA(State().strip, WM_LBUTTONDOWN, 0, MAKELPARAM(TabX(1), 5));
  EXPECT_EQ(Beeps(), beeps + 1) << "page operations prohibited";
  EXPECT_EQ(CommandsWithId(8801), 1);
  host->menu_state_bits &= ~0x100;

  Set(0, 0);
  SendMessageA(State().strip, WM_LBUTTONDOWN, 0, MAKELPARAM(TabX(0), 5));
  EXPECT_EQ(Beeps(), beeps + 2) << "a kind without pages";
}

TEST_F(PageToolTest, TreeButtonFollowsTheRunningModuleAndTheProhibition) {
  const int trees = CommandsWithId(8802);
  Command(8802);
  EXPECT_EQ(CommandsWithId(8802), trees + 1);
  host->module_command_id = 32101;
  Command(8802);
  EXPECT_EQ(CommandsWithId(8804), 1);

  HWND tree = GetDlgItem(State().strip, 8802);
  ASSERT_NE(tree, nullptr);
  SetProjectPagesProhibid(1);
  EXPECT_FALSE(IsWindowEnabled(tree));
  const int beeps = Beeps();
  Command(8802);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(CommandsWithId(8804), 1);
  SetProjectPagesProhibid(0);
  EXPECT_TRUE(IsWindowEnabled(tree));
}

TEST_F(PageToolTest, CurrentPageIsScrolledIntoView) {
  Set(100, 1);
  HubrixPageToolState s = State();
  const int room = (s.areaRight - s.areaLeft) - 32;
  EXPECT_EQ(s.scroll, 0);
  EXPECT_EQ(s.first, 0);
  EXPECT_LT(s.last, 99);

  Set(100, 100);
  s = State();
  EXPECT_LT(s.scroll, 0);
  EXPECT_EQ(s.last, 99);
  EXPECT_GT(s.first, 0);

  Set(100, 50);
  s = State();
  const int cur = 49;
  EXPECT_EQ(s.scroll, room / 2 - s.positions[cur] - s.widths[cur] / 2) << "the current tab is centred";
  EXPECT_LE(s.first, cur);
  EXPECT_GE(s.last, cur);
  EXPECT_EQ(HubrixPageToolHit(TabX(cur), 5), 50);
  EXPECT_EQ(HubrixPageToolHit(10, 5), 0) << "outside the tab area";
}

TEST_F(PageToolTest, ScrollButtons) {
  Set(100, 1);
  int beeps = Beeps();
  Command(256);
  EXPECT_EQ(Beeps(), beeps + 1) << "page back at the start";
  Command(259);
  EXPECT_EQ(Beeps(), beeps + 2) << "one tab back at the start";

  HubrixPageToolState s = State();
  Command(258);
  EXPECT_EQ(State().first, 1);
  EXPECT_EQ(State().scroll, -s.widths[0]);
  Command(259);
  EXPECT_EQ(State().first, 0);
  EXPECT_EQ(State().scroll, 0);

  Command(257);
  s = State();
  EXPECT_GT(s.first, 0);
  EXPECT_EQ(s.scroll, -s.positions[s.first]) << "the first visible tab starts the area";
  Command(256);
  EXPECT_EQ(State().first, 0);
  EXPECT_EQ(State().scroll, 0);
  EXPECT_EQ(Beeps(), beeps + 2);

  Set(100, 100);
  beeps = Beeps();
  const int draws = State().draws;
  Command(257);
  Command(258);
  EXPECT_EQ(Beeps(), beeps + 2) << "at the end";
  EXPECT_EQ(State().draws, draws + 2) << "a refused step still redraws";

  host->system_flags |= 0x10;
  Command(259);
  EXPECT_EQ(Beeps(), beeps + 3);
  EXPECT_EQ(State().draws, draws + 2) << "frozen: a beep only";
}

TEST_F(PageToolTest, OneTabBackAtTheFirstTabOnlyRedraws) {
  // A current page centred while the first tab is still visible: scrolled, yet at the first tab.
  HubrixPageToolState s{};
  for (int page = 2; page < 60; ++page) {
    Set(100, page);
    s = State();
    if (s.first == 0 && s.scroll < 0) break;
  }
  ASSERT_TRUE(s.first == 0 && s.scroll < 0);
  const int beeps = Beeps();
  Command(259);
  EXPECT_EQ(Beeps(), beeps);
  EXPECT_EQ(State().scroll, s.scroll);
  EXPECT_EQ(State().draws, s.draws + 1);
}

TEST_F(PageToolTest, TooltipTexts) {
  Set(-1, 0);
  EXPECT_EQ(TipText(-3).rfind(Resource(259) + "\n" + Resource(260) + "\n(", 0), 0u);
  EXPECT_EQ(TipText(-1).rfind(Resource(264) + "\n - " + Resource(265), 0), 0u);
  Set(0, 0);
  EXPECT_EQ(TipText(-1), Resource(271));

  Set(3, 1);
  Ond& o = ond();
  const char titles[] = "Main circuit /Sheet 2\nSecond/page\n";
  memcpy(o.page_titles, titles, sizeof titles);
  o.page_title_line_starts[0] = 0;
  o.page_title_line_starts[1] = 22;
  o.page_title_line_starts[2] = -1;
  EXPECT_EQ(TipText(1), "Main circuit \nSheet 2");
  EXPECT_EQ(TipText(2), "Second/page") << "only a \"/\" after a space breaks the line";
  EXPECT_EQ(TipText(3), "\n - " + Resource(272));

  o.page_title_line_starts[0] = 300000;  // outside the buffer
  EXPECT_EQ(TipText(1), "\n - " + Resource(272));

  host->menu_state_bits |= 0x100;
  const std::string prohibited = "\n\n - " + Resource(274);
  const std::string text = TipText(2);
  ASSERT_GE(text.size(), prohibited.size());
  EXPECT_EQ(text.substr(text.size() - prohibited.size()), prohibited);
}

TEST_F(PageToolTest, MarkerLinesOfThePageTooltip) {
  Set(3, 1);
  Ond& o = ond();
  o.page_title_line_starts[0] = -1;
  o.page_marks[0] = 0x1 | 0x4 | 0x2;
  host->page_state_flags |= 0x10000;
  const std::string text = TipText(1);
  const std::string first = "\n - " + Resource(1608) + " '" + Resource(1609) + "' [" + Resource(1611) + ", " +
                            Resource(1612) + "] " + Resource(1613);
  const std::string second = "\n - " + Resource(1608) + " '" + Resource(1610) + "' [" + Resource(1611) + "] " +
                             Resource(1613);
  EXPECT_NE(text.find(first), std::string::npos) << text;
  EXPECT_NE(text.find(second), std::string::npos) << text;
  host->page_state_flags &= ~0x10000;
  EXPECT_EQ(TipText(1).find(Resource(1613)), std::string::npos) << "mark display off";
  o.page_marks[0] = 0;
}

TEST_F(PageToolTest, HoverStartsTheTipWhichTheHostCloses) {
  Set(10, 1);
  HWND strip = State().strip;
  POINT at{TabX(3), 5};
  ClientToScreen(strip, &at);
  SetCursorPos(at.x, at.y);
  SendMessageA(strip, WM_SETCURSOR, reinterpret_cast<WPARAM>(strip), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(State().hovered, 4);
  SendMessageA(strip, WM_TIMER, 32300, 0);
  ASSERT_NE(State().tip, nullptr);
  char text[64] = {0};
  GetWindowTextA(State().tip, text, sizeof text);
  EXPECT_EQ(std::string(text), TipText(4));
  host->page_tool_callback(4, nullptr);
  EXPECT_EQ(State().tip, nullptr);
  EXPECT_EQ(State().hovered, 0);
}

TEST_F(PageToolTest, ShutDownDestroysTheStripAndClearsTheSlot) {
  HWND strip = State().strip;
  EXPECT_EQ(SubSystemSave(0), 0);
  EXPECT_FALSE(IsWindow(strip));
  EXPECT_EQ(host->page_tool_callback, nullptr);
}

}  // namespace
}  // namespace hubrixtest
