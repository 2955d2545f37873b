// The symbol selection dialog on a list prepared as its callers prepare it: picks up to the wanted
// count, the locked group, the group filter, the search and number modes, and the position keys.
#include <gtest/gtest.h>

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <standin/call_log.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/datascope/scope_combo.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_select.h"

namespace datoratest {
namespace {

using datora::BuildShownList;
using datora::Selection;
using datora::SelectSymbolDlg;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// Builds a list in which index i holds number i + 1 and a matching name, so index 2 is symbol 3,
// "S3". The tests rely on this shift between cell or index and number.
std::vector<SymbolListItem> SymbolSelectItems(int count) {
  std::vector<SymbolListItem> items(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    items[static_cast<size_t>(i)].number = static_cast<int16_t>(i + 1);
    snprintf(items[static_cast<size_t>(i)].name, sizeof items[0].name, "S%i", i + 1);
  }
  return items;
}

// Fixture with 20 symbols and a fresh selection. The dialog works on the global Selection(), which
// points to this fixture's choice, so a test can set the choice before the dialog and read it
// afterwards.
class SymbolSelectTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    choice = datora::ResetChoiceState();
    // The selection is reset before the pointer to choice is set, as the assignment replaces the
    // whole record and would wipe the pointer.
    Selection() = datora::SymbolSelection();
    Selection().choice = &choice;
    Selection().kind = 2;
    Selection().unit = 4;
    datora::ResetSymbolListColours();
    common::MasterDataState& md = common::MasterData();
    // The count is set before AllocSymbolList, which takes no size of its own; the copy below
    // needs room for 20 items.
    md.symbolCount = 20;
    ASSERT_EQ(AllocSymbolList(), 0);
    const std::vector<SymbolListItem> items = SymbolSelectItems(20);
    memcpy(md.symbolList, items.data(), items.size() * sizeof items[0]);
  }
  void TearDown() override {
    // The list is freed while the base fixture is still set up, in the reverse order of SetUp.
    FreeSymbolList();
    DatoraFixture::TearDown();
  }
  datora::SymbolChoiceState choice;
};

TEST_F(SymbolSelectTest, TheWantedCountOfClicksEndsTheDialogWithTheLastPick) {
  Selection().wanted = 5;
  Selection().currentScope = 3;
  // The answer is queued before the dialog is opened. No button is given, because the fifth click
  // is expected to end the dialog by itself.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0,
                                {ClickOn(31000), ClickOn(31001), ClickOn(31002), ClickOn(31003), ClickOn(31005)});
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 6);
  ASSERT_EQ(Selection().pickCount, 5);
  // Each pick is the symbol's number plus 2048: cell 31005 is symbol 6 and gives 2054. The return
  // value and choice.number carry the plain 6. Cell 31004 is skipped, so the order of the clicks
  // shows and not just their count.
  const int expected[] = {2049, 2050, 2051, 2052, 2054};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Selection().picks[i], expected[i]);
  EXPECT_EQ(choice.number, 6);
}

TEST_F(SymbolSelectTest, CancelChoosesNothingAndOkTheCurrentSymbol) {
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), -1);
  // No cell is clicked in the second dialog, so OK has to return the number that stood in the
  // choice beforehand.
  choice.number = 7;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK);
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 7);
}

// The help button and F1 open topic 117 of the database help; the dialog stays open.
TEST_F(SymbolSelectTest, F1AndTheHelpButtonOpenTheSelectionsTopicOfTheDatabaseHelp) {
  // Calls logged before this point would otherwise be counted among the help calls.
  standin::ClearCallLog();
  // Two ways to the same topic: the button 2082 and WM_HELP, the message Windows sends for F1. The
  // Cancel that follows ends the dialog, so neither of them may have closed it.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL,
                                {ClickOn(2082), RunCode([](HWND d) { SendMessageA(d, WM_HELP, 0, 0); })});
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), -1);
  std::vector<std::string> help;
  // A search that may match only at position 0 tests for a prefix, so other logged calls are left
  // out.
  for (const std::string& call : standin::CallLog())
    if (call.rfind("HtmlHelp ", 0) == 0) help.push_back(call);
  ASSERT_EQ(help.size(), 2u);
  for (const std::string& call : help) {
    EXPECT_NE(call.find("Database"), std::string::npos) << call;
    // The expected ending "HH_HELP_CONTEXT 117" is 19 characters long, hence the 19 taken from the
    // end.
    EXPECT_EQ(call.substr(call.size() - 19), "HH_HELP_CONTEXT 117") << call;
  }
}

TEST_F(SymbolSelectTest, ALockedGroupShowsOnlyItsMembersRefusesChangesAndIsUndoneAfterOk) {
  // These three values differ from what the lock sets up while the dialog runs; the checks at the
  // end expect them back unchanged after OK.
  choice.mode = datora::kModeList;
  choice.groupsLow = 0xff;
  choice.group = 7;
  std::vector<std::string> shown;
  int beeps = 0;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK,
                                {RunCode([&](HWND dialog) {
                                   // Symbols 3 and 4 in group 2 (index 2), the store's links as read.
                                   Selection().links.assign(Selection().full.size(), 0);
                                   // A link is a bit mask with bit g for group g: 1 << 2 is 4,
                                   // group index 2. The indices 2 and 3 are the symbols S3 and S4.
                                   Selection().links[2] = Selection().links[3] = 1u << 2;
                                   Selection().groupsRead = true;
                                   SendMessageA(dialog, WM_COMMAND, 32111, 0);  // list mode: all of the group
                                   // The names are copied while the dialog is open, in the state
                                   // the lock gives the list.
                                   for (const SymbolListItem& i : Selection().shown) shown.push_back(i.name);
                                   // The beep count runs on from earlier actions, so just the
                                   // difference over this one command is taken.
                                   const int before = Beeps();
                                   // Command 20002 hides a group; under the lock it has to be
                                   // refused with one beep.
                                   SendMessageA(dialog, WM_COMMAND, 20002, 0);
                                   beeps = Beeps() - before;
                                 })});
  // The lock counts from one: 3 locks group index 2, and the 0 passed by other tests means no
  // lock.
  SelectSymbolDlg(mainWindow, 3);
  EXPECT_EQ(shown, (std::vector<std::string>{"S3", "S4"}));
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(choice.mode, datora::kModeList);
  EXPECT_EQ(choice.groupsLow, 0xffu);
  EXPECT_EQ(choice.group, 7);
}

TEST_F(SymbolSelectTest, TheNumberSpinStopsAt2048WithABeep) {
  choice.mode = datora::kModeNumber;
  std::string atTop;
  int beeps = 0;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL,
                                {standin::ui::TypeText(1828, "2047"), RunCode([&](HWND dialog) {
                                   // The first step goes from 2047 to 2048 and is not part of the
                                   // beep count; the second one meets the limit.
                                   SendMessageA(dialog, WM_COMMAND, 1849, 0);
                                   const int before = Beeps();
                                   SendMessageA(dialog, WM_COMMAND, 1849, 0);
                                   beeps = Beeps() - before;
                                   char text[8] = {0};
                                   GetDlgItemTextA(dialog, 1828, text, sizeof text);
                                   atTop = text;
                                 })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(atTop, "2048");
  EXPECT_EQ(beeps, 1);
}

TEST_F(SymbolSelectTest, ThePositionIsWrittenToTheFramesKeysOnlyWhenItChanged) {
  Selection().kind = 1;
  // A position is given beforehand, so the first dialog has nothing new to store.
  choice.left = 40;
  choice.top = 50;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(hubrix_double::CountOf("SaveQualifiedDataBaseState_Property_Int"), 0);
  const std::vector<hubrix_double::Call> loads = hubrix_double::CallsOf("LoadQualifiedDataBaseState_Property_Int");
  // Checked before the calls are indexed. Kind 1 reads its position under the two keys ending in
  // F, x before y.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].texts[0], "Matrix.XF");
  EXPECT_EQ(loads[1].texts[0], "Matrix.YF");
  // The flags keep size and stacking order, so this changes the position alone, from 40, 50 to 70,
  // 90.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  SetWindowPos(dialog, nullptr, 70, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
                                })});
  SelectSymbolDlg(mainWindow, 0);
  // One save for x and one for y. The count covers the whole test, and the first dialog added
  // none.
  EXPECT_EQ(hubrix_double::CountOf("SaveQualifiedDataBaseState_Property_Int"), 2);
  EXPECT_EQ(choice.changed, datora::kChoiceChanged);
}

// The group list's context menu offers only what would change the selected row's group: a hidden
// group can be shown or turned over, not hidden; the choice is applied; with the lock nothing.
TEST_F(SymbolSelectTest, TheGroupMenuOffersOnlyWhatChangesTheSelectedGroup) {
  choice.mode = datora::kModeGroups;
  choice.groupsLow = 1;  // group 0 shown, group 1 hidden
  // Queues the answer for the next menu. It has to be called before WM_CONTEXTMENU is sent, since
  // the menu takes its answer from the queue while the message is handled.
  auto menuWith = [](int answer) {
    standin::ui::Step step;
    step.kind = standin::ui::StepKind::Menu;
    step.answer = answer;
    standin::ui::Queue(step);
  };
  uint32_t afterShow = 0;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  Selection().links.assign(Selection().full.size(), 0);
                                  // Mask 1 puts S1 into group 0 and mask 2 puts S2 into group 1,
                                  // so both rows have a member.
                                  Selection().links[0] = 1;
                                  Selection().links[1] = 2;
                                  Selection().groupsRead = true;
                                  // The dialog starts in groups mode, before the links above were
                                  // set; going to list mode and back makes it fill the list with
                                  // them.
                                  SendMessageA(dialog, WM_COMMAND, 32111, 0);
                                  SendMessageA(dialog, WM_COMMAND, 32112, 0);  // groups: the list refilled
                                  HWND list = GetDlgItem(dialog, 32102);
                                  // Row 1 is group 1, the hidden one, and both menus below act on
                                  // it.
                                  SendMessageA(list, LB_SETCURSEL, 1, 0);
                                  menuWith(20002);  // hiding a hidden group is not offered
                                  SendMessageA(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), 0);
                                  menuWith(20001);
                                  SendMessageA(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), 0);
                                  // Showing group 1 adds bit 1 to the mask: 1 becomes 3. It is
                                  // read inside the dialog, before Cancel.
                                  afterShow = choice.groupsLow;
                                })});
  SelectSymbolDlg(mainWindow, 0);
  // The events also hold other steps, so the menu answers are picked out; a choice that was not
  // offered is recorded as 0.
  std::vector<INT_PTR> menuAnswers;
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Menu) menuAnswers.push_back(e.answer);
  EXPECT_EQ(menuAnswers, (std::vector<INT_PTR>{0, 20001})) << "20002 is greyed for a hidden group";
  EXPECT_EQ(afterShow, 3u);
}

// The group list's keys and icon column: Insert shows the selected group, Delete hides it, a
// click on a row's icon turns it over and a click beside the icon only selects; while a group is
// locked the key beeps and changes nothing. The rows are as high as the "Select" strip's icons.
TEST_F(SymbolSelectTest, InsertDeleteAndTheIconColumnChangeTheShownGroups) {
  choice.mode = datora::kModeGroups;
  choice.groupsLow = 1;  // group 0 shown, group 1 hidden
  std::vector<uint32_t> after;
  int rowHeight = 0, iconSize = 0;
  // Shared by both dialogs of this test, because each needs the group links set again once it is
  // open.
  auto links = [] {
    Selection().links.assign(Selection().full.size(), 0);
    Selection().links[0] = 1;
    Selection().links[1] = 2;
    Selection().groupsRead = true;
  };
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  links();
                                  SendMessageA(dialog, WM_COMMAND, 32111, 0);
                                  SendMessageA(dialog, WM_COMMAND, 32112, 0);
                                  HWND list = GetDlgItem(dialog, 32102);
                                  // Icon size and row height are read while the dialog is open, as
                                  // the click positions below are worked out from them.
                                  iconSize = Selection().iconSize;
                                  rowHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
                                  SendMessageA(list, LB_SETCURSEL, 1, 0);
                                  SendMessageA(list, WM_KEYDOWN, VK_INSERT, 0);
                                  after.push_back(choice.groupsLow);
                                  SendMessageA(list, LB_SETCURSEL, 0, 0);
                                  SendMessageA(list, WM_KEYDOWN, VK_DELETE, 0);
                                  after.push_back(choice.groupsLow);
                                  // One and a half row heights is the middle of row 1: at a height
                                  // of 16 it would be 24.
                                  const int y = rowHeight + rowHeight / 2;  // row 1
                                  // Half an icon's width lies inside the icon column, so this
                                  // click turns the group over.
                                  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(iconSize / 2, y));
                                  after.push_back(choice.groupsLow);
                                  // This point lies to the right of the icon column and in the
                                  // middle of row 0, so it moves the selection from row 1 to row 0
                                  // and leaves the mask alone.
                                  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(iconSize + 40, rowHeight / 2));
                                  after.push_back(choice.groupsLow);
                                  // The last entry is the selected row and not a mask; the cast
                                  // lets it share the vector.
                                  after.push_back(static_cast<uint32_t>(SendMessageA(list, LB_GETCURSEL, 0, 0)));
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_GT(iconSize, 0) << "the strip is loaded";
  EXPECT_EQ(rowHeight, iconSize);
  // The mask starts at 1. Insert on row 1 gives 3, Delete on row 0 gives 2, the icon click on row
  // 1 gives 0, and the click beside the icon leaves 0. The final 0 is the selected row.
  EXPECT_EQ(after, (std::vector<uint32_t>{3, 2, 0, 0, 0}));

  int beeps = 0;
  uint32_t locked = 0;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  links();
                                  HWND list = GetDlgItem(dialog, 32102);
                                  SendMessageA(list, LB_SETCURSEL, 0, 0);
                                  const int before = Beeps();
                                  SendMessageA(list, WM_KEYDOWN, VK_DELETE, 0);
                                  beeps = Beeps() - before;
                                  locked = choice.groupsLow;
                                })});
  // Lock 2 is group index 1, whose bit is the 2 expected for the mask after the refused Delete.
  SelectSymbolDlg(mainWindow, 2);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(locked, 2u) << "the locked group stays shown";
}

// The colours are COLORREF values with blue in the high byte and red in the low one, so 0x0000FF
// is red and 0x7F0000 a dark blue.
TEST(SymbolSelectRows, TheRowColoursFollowTheRowsState) {
  const COLORREF window = 0xFFFFFF;
  struct Case {
    bool selected, focused, current, last, members;
    COLORREF back, text;
    const char* why;
  };
  // The rows also fix which state wins when several are set: selection goes before the current
  // group, and focus before the last row. The current group shows in the text colour while
  // selected without focus.
  const Case cases[] = {
      {true, true, false, false, false, 0x7F0000, 0xFFFFFF, "selected with the focus"},
      {true, false, true, false, true, 0x7F7F7F, 0x7F7FFF, "the selected current group"},
      {true, false, false, false, false, 0xC40000, 0xFFFFFF, "selected elsewhere"},
      {false, true, false, true, false, 0x7F7F7F, 0, "focused only"},
      {false, false, false, true, true, 0xC0C0C0, 0x0000FF, "the row of symbols without group"},
      {false, false, true, false, true, 0xBAFFBA, 0, "a group with members"},
      {false, false, false, false, false, window, 0, "an empty group"},
  };
  for (const Case& c : cases) {
    const datora::ListRowColours colours = datora::GroupRowColours(c.selected, c.focused, c.current, c.last, c.members, window);
    EXPECT_EQ(colours.back, c.back) << c.why;
    EXPECT_EQ(colours.text, c.text) << c.why;
  }
  // Selected with the focus gives the search list its own background; in the next line the third
  // flag alone turns the text red.
  EXPECT_EQ(datora::SearchRowColours(true, true, false, window).back, 0xD77800u);
  EXPECT_EQ(datora::SearchRowColours(false, false, true, window).text, 0x0000FFu);
}

// Button 32115 hands over to the page view, whose own button brings the grid back; the dialog's
// answer is the second grid's.
TEST_F(SymbolSelectTest, ThePageViewButtonHandsOverToThePageViewAndItsButtonBringsTheGridBack) {
  choice.number = 4;
  // Three dialogs are queued in the order in which they open: grid, page view, grid again. The
  // number 4 set above has to survive both changes, as no symbol is clicked.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(32115)});
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", 0, {ClickOn(32115)});
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK);
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 4);
  // The flag is 0 again once the grid is back.
  EXPECT_EQ(Selection().viewFlag[2], 0);
}

// The system item puts the window back where it was created and forgets the stored position.
TEST_F(SymbolSelectTest, TheSystemItemResetsThePosition) {
  // Starts from a placed window, so that the change to kNotPlaced can be seen.
  choice.left = 40;
  choice.top = 50;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL,
                                {RunCode([&](HWND dialog) { SendMessageA(dialog, WM_SYSCOMMAND, 397, 0); })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(choice.left, datora::kNotPlaced);
  EXPECT_EQ(choice.top, datora::kNotPlaced);
}

// Resting on a cell names its symbol in the name line and arms the hover timer; leaving the
// cells clears the line; a cabinet symbol's hover opens its views window for the hovered symbol.
TEST_F(SymbolSelectTest, HoveringACellNamesItsSymbolAndArmsTheExample) {
  std::string onCell, offCells, cabinetLine;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  // Cell 31000 is symbol 1, so 31002 is symbol 3, the "S3"
                                  // expected in the name line.
                                  HWND cell = GetDlgItem(dialog, 31002);
                                  // WM_SETCURSOR carries the window under the pointer, then the
                                  // hit code and the mouse message. Sending it directly stands for
                                  // resting on the cell without moving the real pointer.
                                  SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(cell), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                                  char text[64] = {0};
                                  GetDlgItemTextA(dialog, 31101, text, sizeof text);
                                  onCell = text;
                                  // The dialog itself as the window under the pointer means that
                                  // no cell is hovered.
                                  SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                                  GetDlgItemTextA(dialog, 31101, text, sizeof text);
                                  offCells = text;
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(onCell, "S3");
  EXPECT_EQ(offCells, "");
  Selection().kind = 5;
  // The views window's record is global; it is reset so that the number 3 found later can only
  // come from this hover.
  datora::ViewsWindow() = datora::CabinetViewsWindow();
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  HWND cell = GetDlgItem(dialog, 31002);
                                  SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(cell), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                                  // The hover timer's message is sent by hand, so the test need
                                  // not wait. It acts on the symbol hovered just before, which is
                                  // why the cell message has to come first.
                                  SendMessageA(dialog, WM_TIMER, 10000, 0);
                                  cabinetLine = drawcore::CurrentMessageLine();
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(cabinetLine.find("not built"), std::string::npos) << cabinetLine;
  EXPECT_EQ(datora::ViewsWindow().number, 3) << "the views window is asked for the hovered symbol";
  // Leaves a fresh record for the tests that follow.
  datora::ViewsWindow() = datora::CabinetViewsWindow();
}

// The database combo of a caller that lets the dialog open stores: switching to the workspace
// opens its store and takes its state file; switching to a project without a store ends the
// dialog with 0 and the combo index 255.
TEST_F(SymbolSelectTest, AScopeSwitchOpensTheChosenStoreOrEndsTheDialogWhenItDoesNotOpen) {
  common::MasterData().currentKind = 2;
  const short levels[] = {2, 2048, 1024, 0};
  // Creates the workspace's store on unit 4, the unit the fixture gave the selection. It is closed
  // again at once, so the dialog has to open it itself.
  ASSERT_GE(CreateMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", "Radadevo", levels, common::kCircuitSymbolSignature), 0);
  DataBaseUnitClose(4);
  // The project gets a name but no store, which makes the last switch of this test fail.
  strcpy(system.project_name, "Proba");
  // Two scopes are allowed, which gives the two rows counted in the combo.
  Selection().scopeMask = datascope::kProjectData | datascope::kWorkspaceData;
  Selection().currentScope = 2;  // the centre's store, open as the caller left it
  Selection().opensStores = true;
  int rows = 0, scopeAfter = -1;
  std::string stateAfter;
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  rows = static_cast<int>(SendDlgItemMessageA(dialog, 1111, CB_GETCOUNT, 0, 0));
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(rows, 2);
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL,
                                {standin::ui::PickRowText(1111, "WorkSpace..."), RunCode([&](HWND) {
                                   // Scope and state path are read inside the dialog, right after
                                   // the switch. The path has the store's folder and name with the
                                   // ending .Sta.
                                   scopeAfter = Selection().currentScope;
                                   stateAfter = Selection().statePath;
                                 })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(scopeAfter, 1);
  EXPECT_EQ(stateAfter, "C:\\ZarvoWin32\\Data\\Radadevo.Sta");
  // OK is queued, but the failed switch ends the dialog before it; the dialog's 0 comes out of
  // SelectSymbolDlg as -1.
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDOK, {standin::ui::PickRowText(1111, "Project...")});
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), -1);
  EXPECT_EQ(Selection().comboIndex, 255);
}

// The text match handed to BuildShownList. With matchFlag 0 both texts are compared in capitals,
// otherwise exactly as written; the capitals are made in copies, so the list's names are not
// changed.
bool Contains(const char* name, const char* text, int matchFlag) {
  std::string n = name, t = text;
  // The cast to unsigned char below is needed because toupper is undefined for negative values,
  // which a plain char above 127 can have.
  if (!matchFlag)
    for (std::string* s : {&n, &t})
      for (char& c : *s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return n.find(t) != std::string::npos;
}

TEST(SymbolShownList, EachModeFiltersTheFullListInItsOrder) {
  std::vector<SymbolListItem> full = SymbolSelectItems(5);
  // Two names differing in case, one in capitals and one in small letters, tell the two search
  // settings apart.
  strcpy(full[1].name, "XAB1");
  strcpy(full[3].name, "xab2");
  // S1 in group 0, XAB1 in groups 0 and 1, S3 none, xab2 in group 1, S5 none.
  const std::vector<uint64_t> links = {1, 3, 0, 2, 0};
  // Joins the names with a blank after each, so the expected texts end in a blank too.
  const auto names = [](const std::vector<SymbolListItem>& items) {
    std::string out;
    for (const SymbolListItem& i : items) out += std::string(i.name) + " ";
    return out;
  };
  // One call of BuildShownList with its expected result. Here lock is a group index counted from
  // 0, with -1 for no lock, unlike the dialog's argument, which counts from one.
  struct Case {
    const char* what;
    bool groups;
    int32_t mode;
    uint64_t shown;
    int lock;
    const char* search;
    int match;
    const char* expected;
  };
  // Shown is a mask: 2 is group 1, which meets the links 3 and 2 and so gives XAB1 and xab2. The
  // ungrouped flag adds the links that are 0, S3 and S5. A lock on group 0 keeps the links with
  // bit 0, which are 1 and 3, even in list mode.
  const Case cases[] = {
      {"list", true, datora::kModeList, 0, -1, "", 0, "S1 XAB1 S3 xab2 S5 "},
      {"group 1 shown", true, datora::kModeGroups, 2, -1, "", 0, "XAB1 xab2 "},
      {"group 1 and those without", true, datora::kModeGroups | datora::kModeUngroupedShown, 2, -1, "", 0, "XAB1 S3 xab2 S5 "},
      {"no group shown", true, datora::kModeGroups, 0, -1, "", 0, ""},
      {"a store without groups", false, datora::kModeGroups, 0, -1, "", 0, "S1 XAB1 S3 xab2 S5 "},
      {"locked group 0 in list mode", true, datora::kModeList, 0, 0, "", 0, "S1 XAB1 "},
      {"search ab, either case", true, datora::kModeSearch, 0, -1, "ab", 0, "XAB1 xab2 "},
      {"search ab, exact case", true, datora::kModeSearch, 0, -1, "ab", 1, "xab2 "},
      {"search in the locked group", true, datora::kModeSearch, 0, 1, "ab", 0, "XAB1 xab2 "},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, as the comparison below is the same line for each of
    // them.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names(BuildShownList(full, links, c.groups, c.mode, c.shown, c.lock, c.search, c.match, Contains)), c.expected);
  }
}

}  // namespace
}  // namespace datoratest
