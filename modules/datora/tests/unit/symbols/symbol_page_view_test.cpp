// The page view of the symbol selection: its settings' keys and sections per kind (the pickers'
// apart), the choice of a row, the number mode and the switch back to the grid.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/display_list.h>
#include <standin/user_internal.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_cards.h"
#include "libs/masterdialogs/symbol_page_view.h"
#include "libs/masterdialogs/symbol_select.h"

namespace datoratest {
namespace {

using datora::Selection;
using datora::SelectSymbolDlg;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// The expected key strings follow one pattern: the general form is "Point.X", the pickers put a
// hyphen for the dot ("Point-X"), and kind 1 adds F at the very end ("Point-YF", "Size.XF"). The
// row height differs: without a picker it is plain "Hight", with one "Hight-Y". The spelling is
// compared exactly, since a value saved under one key is not found under another.
TEST(SymbolPageViewKeys, EachKindAndThePickersKeepTheirOwnSettingsAndLayouts) {
  const datora::PageViewKeys circuit = datora::PageViewSettingKeys(2, false);
  EXPECT_EQ(circuit.left, "Point.X");
  EXPECT_EQ(circuit.height, "Size.Y");
  EXPECT_EQ(circuit.rowHeight, "Hight");
  EXPECT_EQ(circuit.frame, "Frame");
  const datora::PageViewKeys picker = datora::PageViewSettingKeys(5, true);
  EXPECT_EQ(picker.left, "Point-X");
  EXPECT_EQ(picker.width, "Size-X");
  EXPECT_EQ(picker.rowHeight, "Hight-Y");
  EXPECT_EQ(picker.sign, "Sign-Y");
  EXPECT_EQ(picker.dimension, "Dimension-Y");
  const datora::PageViewKeys frames = datora::PageViewSettingKeys(1, true);
  EXPECT_EQ(frames.top, "Point-YF");
  EXPECT_EQ(frames.rowHeight, "Hight-YF") << "F after -Y";
  EXPECT_EQ(datora::PageViewSettingKeys(1, false).width, "Size.XF");
  // Kinds 1 and 5 expect the same two sections, so their lists share one place. A picker adds "-S"
  // after the kind's own letter, which is why kind 3 gives "SymbolSelected-S" but kind 2 in a
  // picker gives "SymbolSelected-C-S".
  struct Case { int kind; bool picker; const char* rows; const char* groups; } const cases[] = {
      {1, false, "SymbolSelected-P", "SzimbolGroup-P"}, {2, false, "SymbolSelected-C", "SzimbolGroup-C"},
      {3, false, "SymbolSelected-S", "SzimbolGroup-S"}, {4, false, "SymbolSelected-D", "SzimbolGroup-D"},
      {5, false, "SymbolSelected-P", "SzimbolGroup-P"}, {2, true, "SymbolSelected-C-S", "SzimbolGroup-C-S"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(datora::PageListSection(c.kind, c.picker), c.rows);
    EXPECT_EQ(datora::PageGroupSection(c.kind, c.picker), c.groups);
  }
  // The heights expected here fit 14 pixels a line plus 2: 28 lines give 392 + 2 = 394, and 4
  // lines give 56 + 2 = 58. These are the two bounds of the row height.
  EXPECT_EQ(datora::PageRowPixels(28), 394);
  EXPECT_EQ(datora::PageRowPixels(4), 58);
}

// The picture grid's selection of the kind on the store of unit 4 (the kind's view on, the choice
// fresh), the page view as a load leaves it, and the master symbol list of count symbols numbered
// from 1 and named by name(i).
template <typename Name>
void SelectKindOnUnit4(datora::SymbolChoiceState& choice, int kind, int count, Name name) {
  choice = datora::ResetChoiceState();
  // The whole selection is replaced before its fields are set; done later, this would wipe the
  // choice, kind, unit and view flag again.
  Selection() = datora::SymbolSelection();
  // The selection keeps the address of the caller's choice. A test may therefore change
  // choice.number or choice.mode after the setup and the dialog sees it, but the choice has to
  // outlive the use of the selection.
  Selection().choice = &choice;
  Selection().kind = kind;
  Selection().unit = 4;
  // The flag is indexed by the kind itself. With 1 the selection opens in the page view; the grid
  // button sets it to 0 and the grid's button puts it back to 1.
  Selection().viewFlag[kind] = 1;
  datora::PageView() = datora::PageViewSettings();
  common::MasterDataState& md = common::MasterData();
  md.symbolCount = count;
  // A fatal assertion returns from this function alone, not from the SetUp that called it, and it
  // needs a function returning void. Here it keeps the loop below from writing into a list that
  // was not allocated.
  ASSERT_EQ(AllocSymbolList(), 0);
  for (int i = 0; i < count; ++i) {
    // Numbers start at 1 while rows start at 0, so with nothing filtered out row r shows symbol r
    // + 1. The tests rely on this: picking row 7 must give 8, and symbol 3 must be selected in row
    // 2.
    md.symbolList[i].number = static_cast<int16_t>(i + 1);
    snprintf(md.symbolList[i].name, sizeof md.symbolList[i].name, "%s", name(i).c_str());
  }
}

// Gives the tests twelve symbols of kind 2, S1 to S12. A test first queues its answers with
// AnswerNextDialog, in the order the dialogs will open, and then calls SelectSymbolDlg, which runs
// the queued steps while its dialogs are up. Locals captured by reference are thus filled during
// that call and are checked after it. Queuing an answer after the call would come too late.
class SymbolPageViewTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    SelectKindOnUnit4(choice, 2, 12, [](int i) { return "S" + std::to_string(i + 1); });
  }
  void TearDown() override {
    // The symbol list is freed while the base fixture still stands, the reverse of the order in
    // SetUp.
    FreeSymbolList();
    DatoraFixture::TearDown();
  }
  // A member and not a local of SetUp, because Selection().choice points to it for the length of
  // the test.
  datora::SymbolChoiceState choice;
};

TEST_F(SymbolPageViewTest, ARowChosenIsTheResultAndTheRowsAreAsHighAsTheirLines) {
  choice.number = 3;
  int rows = 0, selected = -1;
  UINT measured = 0;
  // The steps run in the listed order and IDOK ends the dialog afterwards. The reading of the
  // selected row therefore comes before PickRow moves the selection from symbol 3 to row 7.
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDOK, {RunCode([&](HWND dialog) {
                                  HWND list = GetDlgItem(dialog, datora::kPageList);
                                  rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                  // Starting at -1 makes the search begin before the first row, so
                                  // a selection in row 0 would be found too.
                                  selected = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
                                  // The height is changed in the live settings and the measure
                                  // message is sent by hand, so that the dialog's answer for 28
                                  // lines can be read from item.itemHeight. It also leaves 28 as
                                  // the value to be written back when the dialog ends.
                                  datora::PageView().rowHeight = 28;
                                  MEASUREITEMSTRUCT item = {};
                                  item.CtlType = ODT_LISTVIEW;
                                  item.CtlID = datora::kPageList;
                                  SendMessageA(dialog, WM_MEASUREITEM, datora::kPageList, reinterpret_cast<LPARAM>(&item));
                                  measured = item.itemHeight;
                                }),
                                                                 standin::ui::PickRow(datora::kPageList, 7)});
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 8);
  EXPECT_EQ(rows, 12);
  EXPECT_EQ(selected, 2) << "the current symbol's row";
  EXPECT_EQ(measured, 394u);
  // The row height is written back under the kind's key.
  bool wroteHeight = false;
  // In the recorded call the first text is the key and the second number the value. Any matching
  // call will do, as other integers, such as the placement, are saved through the same function.
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_Int"))
    wroteHeight = wroteHeight || (call.texts[0] == "Hight" && call.numbers[1] == 28);
  EXPECT_TRUE(wroteHeight);
  // Cancel chooses nothing.
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {standin::ui::PickRow(datora::kPageList, 1)});
  // A row was picked before Cancel, so the -1 shows that the row picked is dropped and not
  // returned.
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), -1);
}

TEST_F(SymbolPageViewTest, TheGridButtonHandsOverToTheGridAndTheGridsButtonBack) {
  choice.number = 4;
  // Three dialogs are queued for a single SelectSymbolDlg call: page view, grid, page view again.
  // The same id, 32115, switches over in both directions. No row is picked on the way, so OK in
  // the third dialog returns the 4 set at the start.
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", 0, {ClickOn(32115)});
  standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(32115)});
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDOK);
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 4);
  EXPECT_EQ(Selection().viewFlag[2], 1) << "the grid handed back to the page view";
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", 0, {ClickOn(32115)});
  standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), -1);
  // The flag stays at the view last shown even though the grid was cancelled: the switch itself is
  // remembered, not the outcome of the choice.
  EXPECT_EQ(Selection().viewFlag[2], 0);
}

TEST_F(SymbolPageViewTest, InNumberModeOnlyShownNumbersAreTakenAndTheDownButtonStopsAtOne) {
  choice.mode = datora::kModeNumber;
  choice.number = 5;
  // The starting values differ from the expected ones, 0 against 5 or 9 and true against false, so
  // a step that never ran would fail the test.
  int afterZero = 0, afterNine = 0, afterTwenty = 0;
  bool downAtOne = true;
  // The order of the typed numbers matters. 0 and 20 come while the choice is still 5, so a
  // refused number shows as an unchanged 5; 9 is then taken, and the last, 1, brings the choice to
  // its lower end, where button 1850 must be disabled. OK then returns that 1.
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDOK,
                                {standin::ui::TypeText(1828, "0"), RunCode([&](HWND) { afterZero = choice.number; }),
                                 standin::ui::TypeText(1828, "20"), RunCode([&](HWND) { afterTwenty = choice.number; }),
                                 standin::ui::TypeText(1828, "9"), RunCode([&](HWND) { afterNine = choice.number; }),
                                 standin::ui::TypeText(1828, "1"),
                                 RunCode([&](HWND dialog) { downAtOne = IsWindowEnabled(GetDlgItem(dialog, 1850)) != 0; })});
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 1);
  EXPECT_EQ(afterZero, 5);
  EXPECT_EQ(afterTwenty, 5) << "20 is not in the store";
  EXPECT_EQ(afterNine, 9);
  EXPECT_FALSE(downAtOne);
}

TEST_F(SymbolPageViewTest, ThePickersSettingsAreReadUnderTheirOwnKeys) {
  // Set after the fixture has reset the page view and before the dialog opens, since the keys are
  // chosen while the settings are loaded.
  datora::PageView().picker = true;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL);
  SelectSymbolDlg(mainWindow, 0);
  std::vector<std::string> keys;
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("LoadQualifiedDataBaseState_Property_Int")) keys.push_back(call.texts[0]);
  const std::vector<std::string> expected = {"Point-X", "Point-Y", "Size-X", "Size-Y", "Hight-Y"};
  // Comparing the whole vector checks the order as well as the names, and also that no other
  // integer setting is read: placement first, row height last.
  EXPECT_EQ(keys, expected);
  const std::vector<hubrix_double::Call> flags = hubrix_double::CallsOf("LoadQualifiedDataBaseState_Property_State");
  ASSERT_FALSE(flags.empty());
  EXPECT_EQ(flags[0].texts[0], "Frame-Y");
}

TEST_F(SymbolPageViewTest, TheOptionsChangeTheRowHeightWithinItsBoundsAndHideTheFrame) {
  int beeps = 0;
  UINT measured = 0;
  // The options dialog opens from within the click on 32135, so its answer is queued second. The
  // RunCode step after the click runs once the options are closed, and so measures the row with
  // the new height already in force.
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {ClickOn(32135), RunCode([&](HWND dialog) {
                                  MEASUREITEMSTRUCT item = {};
                                  item.CtlType = ODT_LISTVIEW;
                                  item.CtlID = datora::kPageList;
                                  SendMessageA(dialog, WM_MEASUREITEM, datora::kPageList, reinterpret_cast<LPARAM>(&item));
                                  measured = item.itemHeight;
                                })});
  standin::ui::AnswerNextDialog("SymbolSelectSet_Circiut_Box", IDOK,
                                {standin::ui::TypeText(1828, "28"), RunCode([&](HWND dialog) {
                                   // Beeps() is a running count, so the difference around the
                                   // command is taken. The command is sent straight to the dialog
                                   // because at 28 button 1849 is disabled, and the handler must
                                   // still keep to the bound.
                                   const int before = Beeps();
                                   SendMessageA(dialog, WM_COMMAND, 1849, 0);
                                   beeps = Beeps() - before;
                                 }),
                                 ClickOn(1850), ClickOn(32102)});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(beeps, 1) << "no row height above 28";
  // One press of 1850 brings 28 down to 27, and 27 * 14 + 2 = 380 pixels.
  EXPECT_EQ(measured, 380u) << "27 lines, measured at once";
  EXPECT_EQ(datora::PageView().rowHeight, 27);
  EXPECT_TRUE(datora::PageView().hideFrame);
  bool wroteFrame = false;
  // The value saved under "Frame" is 1 when the frame is hidden, the same sense as hideFrame and
  // the opposite of what the key suggests.
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("SaveQualifiedDataBaseState_Property_State"))
    wroteFrame = wroteFrame || (call.texts[0] == "Frame" && call.numbers[1] == 1);
  EXPECT_TRUE(wroteFrame);
  // Cancel in the options changes nothing.
  int afterCancel = 0;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL,
                                {ClickOn(32135), RunCode([&](HWND) { afterCancel = datora::PageView().rowHeight; })});
  standin::ui::AnswerNextDialog("SymbolSelectSet_Circiut_Box", IDCANCEL, {standin::ui::TypeText(1828, "5")});
  SelectSymbolDlg(mainWindow, 0);
  // The second opening starts from 10 again and not from the 27 left by the first, because the
  // settings are loaded anew on opening. The 5 typed into the options must not replace that 10.
  EXPECT_EQ(afterCancel, 10);
}

TEST_F(SymbolPageViewTest, TheOptionsButtonShowsTheCentralLibrarysSettingsPicture) {
  // Opens the page view anew for each question, so that the button is set up with the resources in
  // force at that moment, and returns the bitmap handle it holds, 0 if none.
  auto picture = [&] {
    LRESULT shown = -1;
    standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {RunCode([&](HWND d) {
                                    shown = SendDlgItemMessageA(d, 32135, BM_GETIMAGE, IMAGE_BITMAP, 0);
                                  })});
    SelectSymbolDlg(mainWindow, 0);
    return shown;
  };
  HMODULE central = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\HubrixHunRc.dll");
  ASSERT_NE(central, nullptr);
  ond->hubrix_resources = central;
  EXPECT_NE(picture(), 0);
  // The pointer is cleared before the library is freed, so the second opening cannot reach into an
  // unloaded module.
  ond->hubrix_resources = nullptr;
  FreeLibrary(central);
  EXPECT_EQ(picture(), 0) << "without the central library's resources the button keeps its text";
}

TEST_F(SymbolPageViewTest, F1AndTheHelpButtonOpenThePageViewsTopicOfTheDatabaseHelp) {
  // Leaves just the calls of this test in the log. The button 2082 and the WM_HELP message, which
  // Windows sends for F1, must each add one help call, hence the two expected below.
  standin::ClearCallLog();
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL,
                                {ClickOn(2082), RunCode([](HWND d) { SendMessageA(d, WM_HELP, 0, 0); })});
  SelectSymbolDlg(mainWindow, 0);
  std::vector<std::string> help;
  for (const std::string& call : standin::CallLog())
    if (call.rfind("HtmlHelp ", 0) == 0) help.push_back(call);
  ASSERT_EQ(help.size(), 2u);
  for (const std::string& call : help) {
    EXPECT_NE(call.find("Database"), std::string::npos) << call;
    // 19 is the length of "HH_HELP_CONTEXT 117", so the call has to end with exactly this topic;
    // 1117 or 1170 would not pass.
    EXPECT_EQ(call.substr(call.size() - 19), "HH_HELP_CONTEXT 117") << call;
  }
}

// The layout by mode: OK at the bottom right of the client, Cancel beside it in group mode and above
// it otherwise, the list between the mode box and the bottom band; in number mode the two spin
// buttons halve the height of the number edit at its right.
TEST_F(SymbolPageViewTest, TheLayoutPutsTheButtonsAndTheBandOfEachMode) {
  // GetWindowRect gives screen coordinates; mapping the rectangle as two points turns them into
  // client coordinates of the dialog, so they can be compared with GetClientRect and with each
  // other wherever the dialog stands.
  auto rectOf = [](HWND d, int id) {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(GetDlgItem(d, id), &r);
    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  struct Case {
    int mode;
    bool cancelBeside;
  } const cases[] = {{datora::kModeList, false}, {datora::kModeGroups, true}, {datora::kModeSearch, false}, {datora::kModeNumber, false}};
  for (const Case& c : cases) {
    choice.mode = c.mode;
    // Set again in each round, since the same choice object serves all four modes and number mode
    // needs a number that is in the store.
    choice.number = 3;
    RECT client = {}, ok = {}, cancel = {}, list = {}, box = {}, header = {}, edit = {}, up = {}, down = {};
    RECT bigger = {};
    standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {RunCode([&](HWND d) {
                                    GetClientRect(d, &client);
                                    ok = rectOf(d, IDOK);
                                    cancel = rectOf(d, IDCANCEL);
                                    list = rectOf(d, datora::kPageList);
                                    box = rectOf(d, 32110);
                                    header = rectOf(d, 1110);
                                    edit = rectOf(d, 1828);
                                    up = rectOf(d, 1849);
                                    down = rectOf(d, 1850);
                                    RECT outer;
                                    GetWindowRect(d, &outer);
                                    // The dialog grows by 100 and 80 pixels; with SWP_NOMOVE the
                                    // position 0, 0 is ignored. The client area is read again
                                    // afterwards, as the checks on the right and bottom edges
                                    // concern the new size, while the other rectangles keep the
                                    // layout from before.
                                    SetWindowPos(d, nullptr, 0, 0, outer.right - outer.left + 100, outer.bottom - outer.top + 80,
                                                 SWP_NOMOVE | SWP_NOZORDER);
                                    GetClientRect(d, &client);
                                    bigger = rectOf(d, IDOK);
                                  })});
    SelectSymbolDlg(mainWindow, 0);
    // The layout keeps a margin of one sizing frame at the edges: OK ends that far from the right
    // and the bottom, and the header control starts that far from the left.
    const int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(bigger.right, client.right - fx) << c.mode << ": OK follows the right edge";
    EXPECT_EQ(bigger.bottom, client.bottom - fy) << c.mode << ": and the bottom";
    // Growing the dialog must move OK and not stretch it, so its width is compared before and
    // after.
    EXPECT_EQ(ok.right - ok.left, bigger.right - bigger.left) << c.mode << ": OK keeps its template size";
    if (c.cancelBeside) {
      EXPECT_EQ(cancel.top, ok.top) << c.mode;
      EXPECT_LT(cancel.right, ok.left) << c.mode;
    } else {
      EXPECT_EQ(cancel.left, ok.left) << c.mode;
      EXPECT_LT(cancel.bottom, ok.top) << c.mode;
    }
    EXPECT_EQ(header.left, fx) << c.mode;
    EXPECT_GT(box.top, header.bottom) << c.mode;
    EXPECT_GT(list.top, box.bottom) << c.mode;
    EXPECT_LT(list.bottom, cancel.top) << c.mode << ": the list ends above the band";
    if (c.mode == datora::kModeNumber) {
      EXPECT_EQ(up.left, edit.right);
      EXPECT_EQ(up.top, edit.top);
      // The equal edges leave neither a gap nor an overlap: the up button takes the top of the
      // edit's height, the down button the rest to its bottom.
      EXPECT_EQ(down.top, up.bottom);
      EXPECT_EQ(down.bottom, edit.bottom);
      EXPECT_LT(edit.bottom, cancel.top) << "the number row above Cancel";
    }
  }
}

// Holding a row height button: drawn pressed, it repeats its step on timer 32000 while the mouse
// button stays down, and stops at the bound with a beep.
TEST_F(SymbolPageViewTest, AHeldRowHeightButtonRepeatsUntilReleasedOrAtItsBound) {
  auto hold = HoldSpinButton;
  auto text = [](HWND d) { return ItemText(d, 1828); };
  std::string held, released, atTop;
  int beepsAtTop = 0;
  bool upAtTop = true;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {ClickOn(32135)});
  standin::ui::AnswerNextDialog(
      "SymbolSelectSet_Circiut_Box", IDOK,
      {RunCode([&](HWND d) {
         // Three repeats are asked for, which take the default height from 10 to 13.
         hold(d, 1849, 3);
         held = text(d);
         // With the mouse button reported as up, the two timer messages sent by hand must change
         // nothing. This shows that the timer handler looks at the button's state and does not
         // rely on the timer having been stopped.
         standin::user::SetKeyDown(VK_LBUTTON, false);
         SendMessageA(d, WM_TIMER, 32000, 0);
         SendMessageA(d, WM_TIMER, 32000, 0);
         released = text(d);
       }),
       standin::ui::TypeText(1828, "26"), RunCode([&](HWND d) {
         const int before = Beeps();
         // From 26 the four repeats give 27, 28 and then two refused steps, each with a beep. The
         // text stays at 28 and button 1849 ends up disabled.
         hold(d, 1849, 4);
         standin::user::SetKeyDown(VK_LBUTTON, false);
         beepsAtTop = Beeps() - before;
         atTop = text(d);
         upAtTop = IsWindowEnabled(GetDlgItem(d, 1849)) != 0;
       })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(held, "13") << "three repeats from 10";
  EXPECT_EQ(released, "13") << "the timer stops with the mouse button";
  EXPECT_EQ(atTop, "28");
  EXPECT_EQ(beepsAtTop, 2) << "the two steps past 28 beep";
  EXPECT_FALSE(upAtTop);
  EXPECT_EQ(datora::PageView().rowHeight, 28);
}

// The row height typed: the buttons follow it, and leaving the edit puts a value outside 4..28 on
// its bound with a beep.
TEST_F(SymbolPageViewTest, ATypedRowHeightEnablesTheButtonsAndIsClampedWhenTheEditIsLeft) {
  // up and down are the expected button states right after typing, before the edit is left; the
  // member left is the text after leaving it. So "40" already disables the up button while 40 is
  // still in the edit, and is then replaced by 28 with one beep, while "2" does the same at the
  // lower bound, 4.
  struct Case {
    const char* typed;
    bool up, down;
    const char* left;
    int beeps;
  } const cases[] = {
      {"4", true, false, "4", 0},  {"5", true, true, "5", 0},    {"27", true, true, "27", 0},
      {"28", false, true, "28", 0}, {"40", false, true, "28", 1}, {"2", true, false, "4", 1},
  };
  // Both dialogs are opened again for each value and cancelled, so no case starts from the height
  // typed in the one before.
  for (const Case& c : cases) {
    bool up = false, down = false;
    std::string left;
    // Starts at -1 because 0 is an expected result; a step that did not run would otherwise pass
    // for a silent one.
    int beeps = -1;
    standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {ClickOn(32135)});
    standin::ui::AnswerNextDialog("SymbolSelectSet_Circiut_Box", IDCANCEL,
                                  {standin::ui::TypeText(1828, c.typed), RunCode([&](HWND d) {
                                     up = IsWindowEnabled(GetDlgItem(d, 1849)) != 0;
                                     down = IsWindowEnabled(GetDlgItem(d, 1850)) != 0;
                                     const int before = Beeps();
                                     // The loss of focus is sent as Windows reports it, with the
                                     // notification code in the high word and the edit's handle in
                                     // lParam. The beeps are counted around this message, so
                                     // typing alone is not blamed for them.
                                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(1828, EN_KILLFOCUS),
                                                  reinterpret_cast<LPARAM>(GetDlgItem(d, 1828)));
                                     beeps = Beeps() - before;
                                     char t[16] = {0};
                                     GetDlgItemTextA(d, 1828, t, sizeof t);
                                     left = t;
                                   })});
    SelectSymbolDlg(mainWindow, 0);
    EXPECT_EQ(up, c.up) << c.typed;
    EXPECT_EQ(down, c.down) << c.typed;
    EXPECT_EQ(left, c.left) << c.typed;
    EXPECT_EQ(beeps, c.beeps) << c.typed;
  }
}

TEST_F(SymbolPageViewTest, TheNameSearchNarrowsTheCardsAndItsMatchListChoosesOne) {
  choice.mode = datora::kModeSearch;
  choice.number = 2;
  int rows = 0, matches = 0, before = 0;
  // IsTextInText reports a match with 0 and a miss with 1. The double gives the same answer for
  // all names, so the list is either empty or complete. The result is switched to 0 before "S1" is
  // typed, as the typing starts the new search.
  hubrix_double::SetResult("IsTextInText", 1);  // nothing found: no cards
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDOK,
                                {RunCode([&](HWND dialog) {
                                   before = static_cast<int>(SendDlgItemMessageA(dialog, datora::kPageList, LVM_GETITEMCOUNT, 0, 0));
                                   hubrix_double::SetResult("IsTextInText", 0);  // every name holds the text
                                 }),
                                 standin::ui::TypeText(20108, "S1"), RunCode([&](HWND dialog) {
                                   rows = static_cast<int>(SendDlgItemMessageA(dialog, datora::kPageList, LVM_GETITEMCOUNT, 0, 0));
                                   matches = static_cast<int>(SendDlgItemMessageA(dialog, 32104, LB_GETCOUNT, 0, 0));
                                 }),
                                 standin::ui::PickRow(32104, 10)});
  // Row 10 of the match list is the eleventh match, and as all twelve names match, that is symbol
  // 11.
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 11);
  EXPECT_EQ(before, 1) << "the placeholder alone";
  EXPECT_EQ(rows, 12);
  EXPECT_EQ(matches, 12);
  const std::vector<hubrix_double::Call> finds = hubrix_double::CallsOf("IsTextInText");
  ASSERT_FALSE(finds.empty());
  EXPECT_EQ(finds.back().texts[1], "S1");
  // The text is kept in the choice and not in the dialog, so it is still there after the dialog
  // has closed.
  EXPECT_STREQ(choice.search, "S1") << "the search text kept with the choice";
}

TEST_F(SymbolPageViewTest, TheResetItemForgetsThePlacementAndTheRowHeight) {
  datora::PageViewSettings seen;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {RunCode([&](HWND dialog) {
                                  // The dialog is moved and resized and the row height changed
                                  // first, so that the values checked later can only come from the
                                  // reset and not from an untouched start.
                                  SetWindowPos(dialog, nullptr, 60, 70, 700, 500, SWP_NOZORDER);
                                  datora::PageView().rowHeight = 20;
                                  // The reset is an item of the window's system menu, so it
                                  // arrives as WM_SYSCOMMAND and not as WM_COMMAND. The settings
                                  // are copied right after it, while the dialog is still open, so
                                  // nothing done on closing can alter what is checked.
                                  SendMessageA(dialog, WM_SYSCOMMAND, 397, 0);
                                  seen = datora::PageView();
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(seen.left, datora::kNotSet);
  EXPECT_EQ(seen.top, datora::kNotSet);
  EXPECT_EQ(seen.width, datora::kNotSet);
  EXPECT_EQ(seen.height, datora::kNotSet);
  EXPECT_EQ(seen.rowHeight, 10);
}

TEST_F(SymbolPageViewTest, TheGroupRowsShowHideAndSingleOutTheGroupsWhoseCardsAreListed) {
  choice.groupsLow = 1;  // group 1 shown, group 2 hidden
  std::vector<int> rows;
  int groupRows = 0, lockBeeps = 0;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {RunCode([&](HWND dialog) {
                                  // links runs parallel to full, one entry for each symbol, and 0
                                  // means no group: ten of the twelve symbols stay without one.
                                  // groupsRead is set and the mode switched to groups by 32112
                                  // after that, so the rows are built from these links.
                                  Selection().links.assign(Selection().full.size(), 0);
                                  Selection().links[0] = 1;  // S1 in group 1
                                  Selection().links[1] = 2;  // S2 in group 2
                                  Selection().groupsRead = true;
                                  SendMessageA(dialog, WM_COMMAND, 32112, 0);
                                  HWND list = GetDlgItem(dialog, 32102), cards = GetDlgItem(dialog, datora::kPageList);
                                  auto count = [&] { rows.push_back(static_cast<int>(SendMessageA(cards, LVM_GETITEMCOUNT, 0, 0))); };
                                  groupRows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
                                  count();
                                  // Index -1 clears the selection of the whole list box. Doing
                                  // this before one row is selected makes the next command act on
                                  // that row alone.
                                  SendMessageA(list, LB_SETSEL, FALSE, -1);
                                  SendMessageA(list, LB_SETSEL, TRUE, 1);
                                  SendMessageA(dialog, WM_COMMAND, 20001, 0);  // group 2 shown too
                                  count();
                                  // The double click message carries no row, so the caret is put
                                  // on row 2, the row of the symbols without group, to tell the
                                  // dialog which one is meant.
                                  SendMessageA(list, LB_SETCARETINDEX, 2, 0);
                                  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(32102, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
                                  count();  // only those without group
                                  SendMessageA(list, LB_SETSEL, FALSE, -1);
                                  SendMessageA(list, LB_SETSEL, TRUE, 0);
                                  SendMessageA(dialog, WM_COMMAND, 20003, 0);  // group 1 turned on as well
                                  count();
                                  // lockGroup counts from 0, so this locks group 1, whose row is
                                  // still selected from the step before; -1 means no lock. Command
                                  // 20002 must then leave the group shown and beep once.
                                  Selection().lockGroup = 0;
                                  const int before = Beeps();
                                  SendMessageA(dialog, WM_COMMAND, 20002, 0);
                                  lockBeeps = Beeps() - before;
                                  count();
                                  Selection().lockGroup = -1;
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(groupRows, 3) << "two groups and the row of those without";
  // Traced: S1 alone; S1 and S2 with group 2 shown; the ten without group, singled out; those ten
  // and S1; the same eleven, because the locked group cannot be hidden.
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 10, 11, 11}));
  EXPECT_EQ(lockBeeps, 1);
}

// The group rows are the grid's: named with their member counts and painted with their icons; the
// Delete and Insert keys hide and show the selected groups, and a press on a row's icon turns that
// row over.
TEST_F(SymbolPageViewTest, TheGroupRowsAreTheGridsAndTheirKeysAndIconsShowAndHideGroups) {
  choice.groupsLow = 1;  // group 1 shown, group 2 hidden
  std::vector<int> rows;
  std::vector<std::string> texts;
  bool iconPainted = false;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {RunCode([&](HWND dialog) {
                                  Selection().links.assign(Selection().full.size(), 0);
                                  Selection().links[0] = 1;  // S1 in group 1
                                  Selection().links[1] = 2;  // S2 in group 2
                                  strcpy(Selection().groupNames[0], "Relek");
                                  Selection().groupsRead = true;
                                  SendMessageA(dialog, WM_COMMAND, 32112, 0);
                                  HWND list = GetDlgItem(dialog, 32102), cards = GetDlgItem(dialog, datora::kPageList);
                                  auto count = [&] { rows.push_back(static_cast<int>(SendMessageA(cards, LVM_GETITEMCOUNT, 0, 0))); };
                                  for (int row = 0; row < 3; ++row) {
                                    char text[96] = {0};
                                    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
                                    texts.push_back(text);
                                  }
                                  // Earlier painting is dropped, then the list is invalidated and
                                  // updated. UpdateWindow paints before it returns, so the record
                                  // read next holds this repaint.
                                  standin::gdi::ClearPaintings();
                                  InvalidateRect(list, nullptr, TRUE);
                                  UpdateWindow(list);
                                  for (const std::string& call : standin::gdi::CallNames(standin::gdi::WindowPainting(list)))
                                    iconPainted = iconPainted || call == "BitBlt";
                                  count();
                                  SendMessageA(list, LB_SETSEL, FALSE, -1);
                                  SendMessageA(list, LB_SETSEL, TRUE, 1);
                                  // The key goes to the list box itself and not to the dialog,
                                  // since that is the window holding the focus when a user presses
                                  // it.
                                  SendMessageA(list, WM_KEYDOWN, VK_INSERT, 0);  // group 2 shown too
                                  count();
                                  SendMessageA(list, LB_SETSEL, FALSE, -1);
                                  SendMessageA(list, LB_SETSEL, TRUE, 1);
                                  SendMessageA(list, WM_KEYDOWN, VK_DELETE, 0);  // and hidden again
                                  count();
                                  // A press on the icon of group 2's row shows it; one beside the icon does not.
                                  RECT row = {0, 0, 0, 0};
                                  SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
                                  const int iconSize = Selection().iconSize;
                                  // iconSize + 4 lies to the right of the icon, so this press must
                                  // not change the number of cards; x = 1 further down lies on the
                                  // icon and shows group 2 again. The row's top comes from
                                  // LB_GETITEMRECT, which answers in client coordinates, as the
                                  // mouse messages expect.
                                  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(iconSize + 4, row.top + 1));
                                  SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(iconSize + 4, row.top + 1));
                                  count();
                                  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, row.top + 1));
                                  SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(1, row.top + 1));
                                  count();
                                })});
  SelectSymbolDlg(mainWindow, 0);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Relek (1)");
  EXPECT_EQ(texts[1], "(2.) ??? (1)");
  EXPECT_NE(texts[2].find("(10)"), std::string::npos) << texts[2] << ": the symbols without group";
  EXPECT_TRUE(iconPainted) << "the rows carry the icons of the \"Select\" strip";
  // Traced: 1 card at the start, 2 after Insert, 1 after Delete, still 1 after the press beside
  // the icon, 2 after the press on it.
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 1, 1, 2}));
}

TEST_F(SymbolPageViewTest, ThePropertyButtonServesOnlyTheCertifiedAndManufacturerStores) {
  // Both flags start with the opposite of what is expected, so they pass only if the steps have
  // run.
  bool enabledInWorkspace = true, enabledInCertified = false;
  Selection().currentScope = 1;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL,
                                {RunCode([&](HWND dialog) { enabledInWorkspace = IsWindowEnabled(GetDlgItem(dialog, 4103)) != 0; })});
  SelectSymbolDlg(mainWindow, 0);
  Selection().currentScope = 3;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL,
                                {RunCode([&](HWND dialog) { enabledInCertified = IsWindowEnabled(GetDlgItem(dialog, 4103)) != 0; }),
                                 ClickOn(4103)});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_FALSE(enabledInWorkspace);
  EXPECT_TRUE(enabledInCertified);
  const std::vector<hubrix_double::Call> shown = hubrix_double::CallsOf("GetQualifiedSymbols_Property");
  // Exactly one call over both openings: it comes from the click in scope 3. The check also guards
  // the access to shown[0] below.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].numbers.back(), 4103);
  std::vector<std::pair<long long, long long>> tips;
  for (const hubrix_double::Call& call : hubrix_double::CallsOf("SetToolTipWindow")) tips.emplace_back(call.numbers[2], call.numbers[3]);
  // The pairs are a control's id and the id of its tip text. The LL suffixes give them the same
  // pair type as the entries of tips, which std::find needs to compare them. The order in which
  // the tips are set does not matter.
  for (const auto& tip : {std::make_pair(4103LL, 1673LL), std::make_pair(32115LL, 331LL), std::make_pair(32135LL, 1676LL)})
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << tip.first;
}

TEST_F(SymbolPageViewTest, AnEmptyListShowsItsPlaceholderAndOkGivesTheCurrentSymbol) {
  choice.mode = datora::kModeSearch;
  choice.number = 6;
  hubrix_double::SetResult("IsTextInText", 1);  // the search finds nothing
  int rows = 0;
  LPARAM data = 0;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDOK, {RunCode([&](HWND dialog) {
                                  HWND list = GetDlgItem(dialog, datora::kPageList);
                                  rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                  LVITEMA item = {};
                                  item.mask = LVIF_PARAM;
                                  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
                                  data = item.lParam;
                                }),
                                                                standin::ui::PickRow(datora::kPageList, 0)});
  // Picking the placeholder's row must not count as a choice: OK falls back on the current number,
  // 6.
  EXPECT_EQ(SelectSymbolDlg(mainWindow, 0), 6);
  EXPECT_EQ(rows, 1);
  // The row is told from a real card by its item data, so code that reads a card from lParam has
  // to check for this value first.
  EXPECT_EQ(data, datora::kCardPlaceholderItem);
}

// Sets up kind 5 with a real data file on unit 4: symbols 1 and 2, A and B, each with a segment
// listing one view, "Oldal". The views window reads from such data, so a symbol list in memory
// alone would not do.
class CabinetPageViewTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    common::MasterData().currentKind = 5;
    const short levels[] = {1, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", "Szekreny", levels, common::kCabinetSymbolSignature), 0);
    static datora::CabinetViewList list;
    // The list is static and keeps its contents from one test to the next, so it is cleared before
    // it is filled.
    memset(&list, 0, sizeof list);
    strcpy(list.tag, "V10.0");
    list.viewCount = 1;
    strcpy(list.views[0].name, "Oldal");
    for (int n = 1; n <= 2; ++n) {
      ASSERT_GE(DataBaseNameWrite(4, 1, n, n == 1 ? "A" : "B"), 0);
      ASSERT_GE(DataBaseSegmensWrite(4, 1, n, datora::kViewListSegment, &list, sizeof list), 0);
    }
    hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
    host->resource_instance = hostResources;
    // The two names and numbers match those written to the file above, A as 1 and B as 2, so that
    // list and file describe the same symbols.
    SelectKindOnUnit4(choice, 5, 2, [](int i) { return std::string(1, static_cast<char>('A' + i)); });
    datora::ViewsWindow() = datora::CabinetViewsWindow();
  }
  void TearDown() override {
    FreeSymbolList();
    DataBaseUnitClose(4);
    // The host lets go of the library before it is freed. The handle is tested first because
    // TearDown also runs when SetUp stopped early and nothing was loaded.
    host->resource_instance = nullptr;
    if (hostResources) FreeLibrary(hostResources);
    datora::ViewsWindow() = datora::CabinetViewsWindow();
    DatoraFixture::TearDown();
  }
  datora::SymbolChoiceState choice;
  HMODULE hostResources = nullptr;
};

TEST_F(CabinetPageViewTest, AClickInTheViewsColumnOpensTheViewsWindowAndOneElsewhereOnlySelects) {
  ASSERT_NE(hostResources, nullptr);
  // Symbol 1 means that row 0 is selected on opening. The first click on row 1 and the second back
  // on row 0 are thus both real changes of selection; a list view sends no change notice for a row
  // whose state stays the same.
  choice.number = 1;
  bool openedElsewhere = true, openedInColumn = false;
  int current = 0;
  standin::ui::AnswerNextDialog("SymbolSelectList_Box", IDCANCEL, {RunCode([&](HWND dialog) {
                                  HWND list = GetDlgItem(dialog, datora::kPageList);
                                  // No mouse message is sent: the cursor is placed over the row
                                  // and the row is then selected by a message. The change notice
                                  // names no column a user clicked in, so the dialog has to find
                                  // the views column from the cursor position, which must be set
                                  // first.
                                  auto clickRow = [&](int row, int x) {
                                    // LVM_GETITEMRECT takes the part wanted in the left member and
                                    // overwrites it with the result, so the rectangle has to be
                                    // prepared like this for each call.
                                    RECT r = {LVIR_BOUNDS, 0, 0, 0};
                                    SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
                                    POINT at = {r.left + x, (r.top + r.bottom) / 2};
                                    ClientToScreen(list, &at);
                                    SetCursorPos(at.x, at.y);
                                    LVITEMA state = {};
                                    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                                    state.state = LVIS_SELECTED | LVIS_FOCUSED;
                                    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
                                  };
                                  clickRow(1, 20);  // in the labels
                                  openedElsewhere = datora::ViewsWindow().window != nullptr;
                                  current = choice.number;
                                  // The three columns before the views column take 120 + 180 + 160
                                  // = 460 pixels, so 470 lies 10 pixels inside it. A change to
                                  // those widths has to be followed here.
                                  clickRow(0, 120 + 180 + 160 + 10);  // in the views column
                                  openedInColumn = datora::ViewsWindow().window != nullptr;
                                  // The views window is closed within the step, while the page
                                  // view that opened it still exists, and after its handle has
                                  // been noted.
                                  datora::CloseViewsWindow();
                                })});
  SelectSymbolDlg(mainWindow, 0);
  EXPECT_EQ(current, 2);
  EXPECT_FALSE(openedElsewhere);
  EXPECT_TRUE(openedInColumn);
}

}  // namespace
}  // namespace datoratest
