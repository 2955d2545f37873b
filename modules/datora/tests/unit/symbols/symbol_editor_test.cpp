// The symbol database editor window opened from the main dialog's buttons: the store created
// after message 202, the title, new symbols, their drawings saved and loaded, stepping, renaming,
// the save question on closing and the host's blocks given back. The window runs its own loop;
// the test's steps run in it from a thread timer.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "symbol_editor_fixture.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "symbols/symbol_editor.h"
#include "symbols/current_symbol.h"
#include "framework/framework_builds.h"
#include "symbols/symbol_editor_state.h"
#include "libs/datascope/scope_combo.h"
#include "symbols/symbol_kinds.h"
#include "symbols/symbol_list_ops.h"

namespace datoratest {
namespace {

using standin::ui::TypeText;
using standin::ui::RunCode;

// The steps of a test run while the editor's loop is active and the window is gone when RunEditor
// returns. Tests therefore collect values into locals inside the steps and mostly check them
// afterwards, often by opening the store file again under another unit.
class SymbolEditorTest : public SymbolEditorFixture {
 public:
  static std::string Title() {
    char text[300] = {0};
    GetWindowTextA(datora::Editor().window, text, sizeof text);
    return text;
  }
  // Reads from whichever unit is given, so it also works on a store opened after the editor
  // closed. When the length stays 0 the result is an empty string, which is how the tests
  // recognise a symbol that was never drawn.
  std::string Segment(int unit, int level, int element, int segment) {
    std::vector<char> buffer(200000);
    int length = 0;
    DataBaseSegmensRead(unit, level, element, segment, buffer.data(), static_cast<int>(buffer.size()), &length);
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  // A cabinet store whose elements 1..6 are taken (by elements outside its list).
  static void CabinetStoreWithSixElements() {
    // Has to be set before the file is made, because the creating call takes no kind as an
    // argument.
    common::MasterData().currentKind = 5;
    const short levels[] = {1, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(7, "C:\\ZarvoWin32\\Data\\", "Szekreny", levels, common::kCabinetSymbolSignature), 0);
    for (int n = 1; n <= 6; ++n) DataBaseNameWrite(7, 1, n, "regi");
    DataBaseUnitClose(7);
  }
  static int Records() {
    int n = 0;
    // Selects the sheet store first, so the count does not depend on which store was current.
    DrawingDataAdress(1);
    rewind_record();
    while (next_record(DC_WALK_ALL, 1) != DC_REC_END) ++n;
    return n;
  }
};

// Follows two symbols through one session: the first is drawn and saved, the second stays empty,
// stepping back returns to the first, which is then renamed and drawn on again. The store is
// reopened at the end to see what really reached the file.
TEST_F(SymbolEditorTest, ACircuitStoreIsCreatedAndItsSymbolsDrawnSavedSteppedAndRenamed) {
  // Queued before the editor opens, because the question about the missing store comes up during
  // opening, before any step has run.
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  std::string title;
  int emptyAfterDrawn = -1;
  int stepped = 0;
  std::string drawnTitle, saveQuestion;
  RunEditor(2, {[&] {
                  // The title can be read only here, while the window exists.
                  title = Title();
                  Name("Ny\xedt\xf3");
                  Command(20102);
                  DrawLine();
                  // Saves the drawing, yet the next new symbol still brings up question 102,
                  // because the changed flags stay set after a save.
                  Command(1003);
                  drawnTitle = Title();
                  Name("Z\xe1r\xf3");
                  Command(20102);
                  // The log holds every question so far. The loop keeps the text of the last one
                  // with message number 102, which is the one asked before the second symbol was
                  // made.
                  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
                    if (c.numbers[2] == 102) saveQuestion = c.texts[0];
                  emptyAfterDrawn = Records();
                  // Steps back from symbol 2 to symbol 1.
                  Command(13766);
                  stepped = datora::Editor().choice.number;
                  Command(13766);  // the first entry: a beep, it stays
                  // The literal is split because a hex escape takes in all the hex digits that
                  // follow it: written in one piece, \xf32 would be read as a single value too
                  // large for a char.
                  Name("Ny\xedt\xf3" "2");
                  Command(20108);
                  DrawLine();
                  // The new line is refused at closing, so what the file holds for the first
                  // symbol comes from the earlier save.
                  standin::ui::AnswerNextBox(IDNO);
                  Command(21002);
                }});
  EXPECT_EQ(title.rfind("WorkSpace...: ", 0), 0u) << title;
  EXPECT_NE(title.find(" 'V8.40'"), std::string::npos) << title;
  // The save question before the new symbol names the drawn one as the title does, frame and all.
  EXPECT_NE(saveQuestion.find("Keret: Nincs elnevezve... (-1)"), std::string::npos) << saveQuestion;
  EXPECT_NE(drawnTitle.find(saveQuestion), std::string::npos) << drawnTitle;
  EXPECT_EQ(emptyAfterDrawn, 0) << "a new symbol after a drawn one shows an empty drawing";
  EXPECT_EQ(stepped, 1);
  // A kind of -1 marks the editor as closed. The page redraw callback must be cleared too, since
  // it would otherwise outlive the window it served.
  EXPECT_EQ(datora::Editor().kind, -1);
  EXPECT_EQ(host->page_redraw_callback, nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(mainWindow, 1111)) || !GetDlgItem(mainWindow, 1111));

  // A unit number of the test's own is used to read the finished file, independently of the
  // editor's state.
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 0), 0);
  int capacity1 = 0, capacity2 = 0, listSegments = 0;
  GetHiearcElems(30, 1, &capacity1);
  GetHiearcElems(30, 2, &capacity2);
  DataBaseGetSegmens(30, 0, 2, &listSegments, nullptr, 0);
  EXPECT_EQ(capacity1, 2048);
  EXPECT_EQ(capacity2, 1024);
  EXPECT_EQ(listSegments, 2) << "the frames' list element";
  int16_t count = 0;
  DataBaseJellemzoRead(30, 0, 1, &count, 1);
  EXPECT_EQ(count, 2);
  const std::string list = Segment(30, 0, 1, 1);
  // Two entries of 38 bytes make 76. The name starts 2 bytes into each entry, so the first is at 2
  // and the second at 38 + 2 = 40.
  ASSERT_EQ(list.size(), 76u);
  EXPECT_STREQ(list.c_str() + 2, "Ny\xedt\xf3" "2");
  EXPECT_STREQ(list.c_str() + 40, "Z\xe1r\xf3");
  const std::string first = Segment(30, 1, 1, 1);
  EXPECT_GT(first.size(), 13u) << "the line was saved";
  EXPECT_TRUE(Segment(30, 1, 2, 1).empty()) << "the second symbol was never drawn";
  int segments = 0;
  DataBaseGetSegmens(30, 1, 2, &segments, nullptr, 0);
  // The second symbol has its two segments although the one for the drawing is empty: the element
  // is set up when the symbol is made, not when it is first drawn.
  EXPECT_EQ(segments, 2);
  DataBaseUnitClose(30);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Radadevo.Sta").size(), 96u);
}

TEST_F(SymbolEditorTest, TheHostBlocksComeBackAndPassOnCommandsReachTheHost) {
  standin::ui::AnswerNextBox(IDYES, "Egyvonal");
  DrawingSettingsBlock before;
  memcpy(&before, host->drawing_settings, sizeof before);
  // The host must know the main window for commands to be passed on to it. The size set next
  // matters as well, because the editor's place is worked out from the height of the host window.
  host->main_window = mainWindow;
  SetWindowPos(mainWindow, nullptr, 0, 0, 1400, 1000, SWP_NOZORDER);
  RECT placed = {};
  RunEditor(3, {[&] {
                  GetWindowRect(datora::Editor().window, &placed);
                  // These changes stand for what an editor session does to the host's blocks. Both
                  // must be undone when the window closes.
                  host->drawing_settings->displayColours[2] = 0x123456;
                  host->drawing_settings->gridStepX = 77.0;
                  Command(302);
                  Command(362);
                  Command(1108);
                  SendMessageA(datora::Editor().window, WM_CLOSE, 0, 0);
                }});
  // Commands 302 and 1108 were sent to the editor and must turn up at the main window, while 362
  // must not.
  const std::vector<WPARAM> commands = MainWindowCommands();
  EXPECT_NE(std::find(commands.begin(), commands.end(), 302u), commands.end());
  EXPECT_EQ(std::find(commands.begin(), commands.end(), 362u), commands.end());
  EXPECT_NE(std::find(commands.begin(), commands.end(), 1108u), commands.end());
  EXPECT_EQ(host->drawing_settings->displayColours[2], before.displayColours[2]);
  EXPECT_EQ(host->drawing_settings->gridStepX, before.gridStepX);
  // A single-line editor outside the qualified scope under a host window 1000 pixels high.
  POINT origin = {0, 0};
  // GetWindowRect gives screen coordinates, so the client origin of the main window is converted
  // to the screen before the two are subtracted.
  ClientToScreen(mainWindow, &origin);
  EXPECT_EQ(placed.top - origin.y, 50);
  EXPECT_EQ(placed.right - placed.left, 746);
  // The height follows the system's caption height: with a caption of 20 pixels, for example, it
  // would be 780 + 40 = 820.
  EXPECT_EQ(placed.bottom - placed.top, 780 + 2 * GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(SymbolEditorTest, AStoreWithSixHeaderSegmentsOpensReadOnly) {
  common::MasterData().currentKind = 2;
  const short levels[] = {2, 2048, 1024, 0};
  ASSERT_GE(CreateMasterDataFile(4, "C:\\ZarvoWin32\\Data\\", "Radadevo", levels, common::kCircuitSymbolSignature), 0);
  // Six segments on the header element are the only thing that sets this store apart from an
  // ordinary one, and they alone make it read only.
  DataBaseSetSegmens(4, 0, 1, 6);
  DataBaseUnitClose(4);
  int edit = -1;
  std::vector<int> disabled;
  RunEditor(2, {[&] {
                  // The sum is 0 when the editor's permission and the host's plan permission are
                  // both off. The starting value of -1 would show that the step never ran.
                  edit = ond->edit_permission + host->plan_writable;
                  for (int id : {20102, 20103, 20105, 20106, 20107, 20108, 1640}) disabled.push_back(DrawcoreToolbarDisabled(id));
                }});
  EXPECT_EQ(edit, 0);
  // One entry for each of the seven commands asked about, in the same order, with 1 for a disabled
  // button.
  EXPECT_EQ(disabled, (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
}

// The six elements taken beforehand make A number 7 and B number 8. Deleting B, the last entry,
// moves back to 7, and deleting A leaves no current symbol, shown as -1.
TEST_F(SymbolEditorTest, CabinetSymbolsGetTheirCodeAndCostAndTheDeleteMovesTheCurrentOne) {
  CabinetStoreWithSixElements();
  std::vector<int> currents;
  int ownNameRefusals = 0;
  RunEditor(5, {[&] {
                  Name("A");
                  Command(20102);
                  Name("B");
                  Command(20102);
                  // Its own name again: message 203, then Cancel.
                  standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {TypeText(20108, "B")});
                  standin::ui::AnswerNextBox(IDOK, "#203 B");
                  standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDCANCEL);
                  Command(20108);
                  // Counts only refusals with message 203 that name B, so other questions asked so
                  // far do not disturb the result.
                  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
                    ownNameRefusals += c.numbers[2] == 203 && c.texts[0] == "B";
                  standin::ui::AnswerNextBox(IDYES);
                  Command(20107);  // the last entry: the previous one becomes current
                  currents.push_back(datora::Editor().choice.number);
                  standin::ui::AnswerNextBox(IDYES);
                  Command(20107);  // the only one: none
                  currents.push_back(datora::Editor().choice.number);
                  Command(21002);
                }});
  EXPECT_EQ(ownNameRefusals, 1);
  EXPECT_EQ(currents, (std::vector<int>{7, -1}));
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Szekreny.Msf", 0), 0);
  int16_t count = -1;
  DataBaseJellemzoRead(30, 0, 1, &count, 1);
  // The list is empty again although elements 1 to 6 still carry names, because those were never
  // entered in it.
  EXPECT_EQ(count, 0);
  DataBaseUnitClose(30);
}

// 20112 shows the data of the store the editor works on ("SzimbolDataBox": its file and kind); the
// frames are kept in the circuit symbol store, whatever their editor's state file is called.
TEST_F(SymbolEditorTest, TheStoreDataButtonShowsTheOpenStoresData) {
  // The store is made for the frames' kind, so that it has the frames' list.
  common::MasterData().currentKind = 1;
  const short levels[] = {2, 2048, 1024, 0};
  ASSERT_GE(CreateMasterDataFile(3, "C:\\ZarvoWin32\\Data\\", "Radadevo", levels, common::kCircuitSymbolSignature), 0);
  DataBaseUnitClose(3);
  CabinetStoreWithSixElements();
  struct Case { int kind; const char* path; };
  // The cabinet editor comes first and the frames' editor second. The second row is the telling
  // one: kind 1 must show the circuit symbol store.
  for (const Case& c : {Case{5, "C:\\ZarvoWin32\\Data\\Szekreny.Msf"}, Case{1, "C:\\ZarvoWin32\\Data\\Radadevo.Msf"}}) {
    SCOPED_TRACE(c.kind);
    std::string path, title;
    RunEditor(c.kind, {[&] {
                         // The fields are read by code that runs inside the dialog, since they no
                         // longer exist once it has been answered.
                         standin::ui::AnswerNextDialog("SzimbolDataBox", 2, {RunCode([&](HWND d) {
                                                         char text[MAX_PATH] = {0};
                                                         GetDlgItemTextA(d, 20208, text, sizeof text);
                                                         path = text;
                                                         GetDlgItemTextA(d, 20207, text, sizeof text);
                                                         title = text;
                                                       })});
                         Command(20112);
                         Command(21002);
                       }});
    EXPECT_EQ(path, c.path);
    // The heading is checked for the cabinet store alone; for the frames the path is what matters.
    if (c.kind == 5) {
      EXPECT_EQ(title, "Szekr\xe9ny szimb\xf3lumok");
    }
  }
}

// The new symbol takes element 7 after the six occupied ones, and its number goes into the code
// padded to five digits: 7 becomes X-B-00007.
TEST_F(SymbolEditorTest, ANewCabinetSymbolSevenIsCodedAndCosted) {
  CabinetStoreWithSixElements();
  RunEditor(5, {[&] {
                  Name("Tabla");
                  Command(20102);
                  Command(21002);
                }});
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Szekreny.Msf", 0), 0);
  EXPECT_STREQ(Segment(30, 1, 7, 4).c_str(), "X-B-00007");
  const std::string cost = Segment(30, 1, 7, 5);
  ASSERT_GT(cost.size(), 15u);
  // The text of the cost segment starts at byte 15 and joins the kind's name and the symbol's
  // name.
  EXPECT_STREQ(cost.c_str() + 15, "Szekr\xe9ny: Tabla");
  int segments = 0;
  DataBaseGetSegmens(30, 1, 7, &segments, nullptr, 0);
  // A cabinet symbol has five segments, where a circuit symbol has two; the code and the cost are
  // the fourth and fifth.
  EXPECT_EQ(segments, 5);
  DataBaseUnitClose(30);
}

// Saves a line on layer 3, leaves the symbol and comes back to it. The offer to move records is
// made when the drawing is loaded, so the line has to be stored first and then read again.
TEST_F(SymbolEditorTest, RecordsAboveLayerTwoAreOfferedToMoveToLayerOne) {
  standin::ui::AnswerNextBox(IDYES, "Egyvonal");
  std::vector<int> layers;
  bool changed = false;
  RunEditor(3, {[&] {
                  Name("A");
                  Command(20102);
                  Name("B");
                  Command(20102);
                  SetWriteLayer(3);
                  DrawLine();
                  // The write layer goes back to 1 at once, so the recorded line is the only thing
                  // left on layer 3.
                  SetWriteLayer(1);
                  Command(1003);
                  standin::ui::AnswerNextBox(IDNO);  // the flags stay set after a save: asked again
                  Command(13766);
                  // Stepping forward loads symbol B again. The answer accepts the move to layer 1.
                  standin::ui::AnswerNextBox(IDYES, "1.");
                  Command(13767);
                  // The move alters a drawing that has only just been loaded, so it must count as
                  // changed, and closing asks about it once more.
                  changed = datora::Editor().SymbolGraphicsChanged;
                  DrawingDataAdress(1);
                  rewind_record();
                  while (next_record(DC_WALK_ALL, 1) != DC_REC_END) layers.push_back(get_record_layer());
                  standin::ui::AnswerNextBox(IDNO);
                  Command(21002);
                }});
  EXPECT_TRUE(changed);
  EXPECT_EQ(layers, (std::vector<int>{1}));
}

TEST_F(SymbolEditorTest, AnOlderFrameStoreIsRaisedOnlyWhenItMayBeWritten) {
  // The first pass may not write and the second may. Both start from the same older store, so the
  // permission is the only difference between them.
  for (int write : {0, 1}) {
    SCOPED_TRACE(write);
    common::MasterData().currentKind = 1;
    const short levels[] = {2, 2048, 1024, 0};
    ASSERT_GE(CreateMasterDataFile(3, "C:\\ZarvoWin32\\Data\\", "Radadevo", levels,
                                   "LogikalSymbolData for Brinvexo STROVAN V8.0"), 0);
    DataBaseUnitClose(3);
    // Replaces the value 1 that the fixture sets for every test, so the first pass opens the store
    // without the right to write.
    datascope::Scope().current = write;
    std::string title;
    RunEditor(1, {[&] { title = Title(); }});
    // Without the right to write the title keeps V8.00 and the signature in the file stays as it
    // was; with it both become the current ones.
    EXPECT_NE(title.find(write ? " 'V8.40'" : " 'V8.00'"), std::string::npos) << title;
    ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Radadevo.Msf", 0), 0);
    char signature[65] = {0};
    DataBaseNameRead(30, 0, 1, signature, sizeof signature);
    DataBaseUnitClose(30);
    EXPECT_STREQ(signature, write ? common::kCircuitSymbolSignature : "LogikalSymbolData for Brinvexo STROVAN V8.0");
    // The second pass creates the same file again and must not find the one that the first pass
    // left.
    DeleteFileA("C:\\ZarvoWin32\\Data\\Radadevo.Msf");
  }
}

// The first session only makes the symbol and closes without drawing. The second one draws with
// the drawing calls directly and leaves the editor's changed flag alone, so the editor has to
// notice the new record by itself.
TEST_F(SymbolEditorTest, ALineTheHostDrewIsSavedAndAskedAbout) {
  standin::ui::AnswerNextBox(IDYES, "Egyvonal");
  int asked = 0;
  RunEditor(3, {[&] {
                  Name("A");
                  Command(20102);
                  Command(21002);
                }});
  RunEditor(3, {[&] {
                  DrawPoint points[2] = {{0, 0}, {10, 5}};
                  LineStyleData style = {};
                  DrawingDataAdress(1);
                  SetLine(&style, 2, points);
                  record_write(DC_REC_LINE);
                  // The log of questions also holds those of the first session, so the test counts
                  // from its length at this point.
                  const size_t before = hubrix_double::CallsOf("StrovanBoxQuestion").size();
                  standin::ui::AnswerNextBox(IDYES, "#102");
                  Command(21002);
                  asked = static_cast<int>(hubrix_double::CallsOf("StrovanBoxQuestion").size() - before);
                }});
  EXPECT_EQ(asked, 1);
  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Egyvonal.Msf", 0), 0);
  // Yes was answered at closing, so the line must be in the file.
  EXPECT_GT(Segment(30, 1, 1, 1).size(), 13u);
  DataBaseUnitClose(30);
}

// The same question is asked in two ways: command 21002 can be cancelled and the window stays,
// while the close box leaves a choice of saving or not.
TEST_F(SymbolEditorTest, CloseOffersCancelAndTheCloseBoxOnlyYesOrNo) {
  standin::ui::AnswerNextBox(IDYES, "Egyvonal");
  bool keptOpen = false;
  RunEditor(3, {[&] {
                  Name("A");
                  Command(20102);
                  DrawLine();
                  standin::ui::AnswerNextBox(IDCANCEL, "#102");
                  Command(21002);
                  // Taken between the two closings: the window must still exist after the
                  // cancelled one.
                  keptOpen = IsWindow(datora::Editor().window) != FALSE;
                  standin::ui::AnswerNextBox(IDNO, "#102");
                  SendMessageA(datora::Editor().window, WM_CLOSE, 0, 0);
                }});
  EXPECT_TRUE(keptOpen);
  std::vector<long long> buttons;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    if (c.numbers[2] == 102) buttons.push_back(c.numbers[4]);
  // The button styles in the order asked: 3 is the value of MB_YESNOCANCEL and 4 that of MB_YESNO.
  EXPECT_EQ(buttons, (std::vector<long long>{3, 4}));
  EXPECT_EQ(datora::Editor().kind, -1);
}

TEST_F(SymbolEditorTest, TheEditMenuFollowsTheDesignationTheClipboardTheLastCommandAndThePermission) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  const std::vector<int> items = {1015, 8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008};
  // Sends the message Windows sends before a menu drops down, which is when the editor updates its
  // items, and returns those left enabled. GetMenuState gives -1 for an item that is not there;
  // that has the grey bit set, so a missing item counts as not enabled.
  auto open = [&](HWND w) {
    HMENU popup = GetSubMenu(GetMenu(w), 4);
    SendMessageA(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(4, 0));
    std::vector<int> enabled;
    for (int id : items)
      if (!(GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED)) enabled.push_back(id);
    return enabled;
  };
  std::vector<int> bare, designated, readOnly;
  int repeatItems = 0;
  RunEditor(2, {[&] {
                  HWND w = datora::Editor().window;
                  Name("Egy");
                  Command(20102);
                  host->last_command = 105;  // the module has just started: nothing to repeat
                  bare = open(w);
                  host->last_command = 360;
                  // An element is designated and the clipboard is filled, so together with the
                  // last command 360 each item of the menu has what it needs.
                  DesignationElemListaAdd(1, 7, 0);
                  DrawcoreSetClipboardData(1);
                  designated = open(w);
                  datora::SetSymbolEditPermission(0);
                  readOnly = open(w);
                  HMENU popup = GetSubMenu(GetMenu(w), 4);
                  // The menu has been opened three times by now. Counting by position finds every
                  // copy of item 1015, which a lookup by its id would not.
                  for (int at = 0; at < GetMenuItemCount(popup); ++at) repeatItems += GetMenuItemID(popup, at) == 1015;
                }});
  EXPECT_EQ(bare, (std::vector<int>{}));
  EXPECT_EQ(designated, items);
  // Without edit permission only copying and repeating are left.
  EXPECT_EQ(readOnly, (std::vector<int>{1015, 8001}));
  EXPECT_EQ(repeatItems, 1) << "the repeat item is put back in its place, not added";
}

TEST_F(SymbolEditorTest, TheMenusAndThePageBarFollowThePermissionAndTheList) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  std::vector<int> editable, readOnly;
  std::vector<long long> pageBar;
  RunEditor(2, {[&] {
                  HWND w = datora::Editor().window;
                  // Asks the menu bar of the window by command id, which also searches the
                  // submenus. Here the editor's own update sets the states, without any menu being
                  // opened.
                  auto enabled = [w] {
                    std::vector<int> on;
                    for (int id : {1003, 20102, 20107, 20117, 1640})
                      if (!(GetMenuState(GetMenu(w), static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED)) on.push_back(id);
                    return on;
                  };
                  Name("Egy");
                  Command(20102);
                  Name("Kett\xf5");
                  Command(20102);
                  editable = enabled();
                  // The page bar is set repeatedly while the symbols are made, so the last call is
                  // the one that shows the present state.
                  pageBar = hubrix_double::CallsOf("SetMainSTROVANPageBars").back().numbers;
                  datora::SetSymbolEditPermission(0);
                  // The update runs after the permission is withdrawn, so that the menu states
                  // read next reflect it.
                  datora::UpdateSymbolEditorToolbar();
                  readOnly = enabled();
                }});
  EXPECT_EQ(editable, (std::vector<int>{1003, 20102, 20107, 20117, 1640}));
  EXPECT_EQ(readOnly, (std::vector<int>{}));
  // Two symbols, the second current: a new one may be added, back is possible, forward is not.
  EXPECT_EQ(pageBar, (std::vector<long long>{1, 1, 0}));
  // One matching call anywhere in the log is enough, because other calls to the same function
  // concern other buttons.
  bool hostSaveOff = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("DisabledSTROVANToolBar"))
    hostSaveOff = hostSaveOff || (c.numbers == std::vector<long long>{1003, 1});
  EXPECT_TRUE(hostSaveOff) << "the host's own page save is not offered in the editor";
}

TEST_F(SymbolEditorTest, KeysGoToTheHostsDrawingEngineAndClosingGivesTheCursorBack) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  // The rectangle the cursor should be confined to again after closing. Its unusual numbers make
  // it easy to recognise in the clip rectangle read at the end.
  host->window_rect_copy = {10, 20, 610, 420};
  int runningBefore = -1, runningAfter = -1;
  RunEditor(2, {[&] {
                  HWND w = datora::Editor().window;
                  // Starts a command that waits for a point or for Escape. It must really be
                  // running, or the key sent to the editor window would have nothing to end.
                  ProcessClear();
                  ProcessItem(&Point, nullptr, 0, nullptr, 0);
                  ProcessItem(&EscapeCommandProcessing, nullptr, 0, nullptr, 0);
                  CommandProcessing();
                  runningBefore = DrawcoreIsCommandRunning();
                  SendMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
                  runningAfter = DrawcoreIsCommandRunning();
                  SendMessageA(w, WM_CLOSE, 0, 0);
                }});
  EXPECT_EQ(runningBefore, 1);
  EXPECT_EQ(runningAfter, 0);
  RECT clip = {};
  GetClipCursor(&clip);
  EXPECT_EQ(clip.left, 10);
  EXPECT_EQ(clip.bottom, 420);
  // The clip rectangle applies to the whole desktop, so it is lifted before other tests run.
  ClipCursor(nullptr);
}

// The qualified scope opens the certified circuit store the central library gives (its unit kept
// open afterwards) with the standard paths and no qualify button; a missing one is offered to the
// owner installation only.
TEST_F(SymbolEditorTest, TheQualifiedScopeOpensTheCertifiedStoreOrOffersANewOneToTheOwner) {
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  // No certified store is found. The same opening is tried twice, first as an ordinary
  // installation and then as the owner, who is asked; both end with 0, because the owner declines.
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
  EXPECT_EQ(datora::OpenSymbolDataBaseEditor(mainWindow, 2), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0) << "only the owner is offered a new store";
  hubrix_double::SetResult("IsQualifiedOwnerInstallation", 1);
  standin::ui::AnswerNextBox(IDNO, "Min\xf5s\xedtett \xe1ramutas");
  EXPECT_EQ(datora::OpenSymbolDataBaseEditor(mainWindow, 2), 0);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1);

  common::MasterData().currentKind = 2;
  const short levels[] = {2, 2048, 1024, 0};
  ASSERT_GE(CreateMasterDataFile(20, "C:\\ZarvoWin32\\Gyarto\\", "Zarvo-Standard-Radadevo", levels,
                                 common::kCircuitSymbolSignature), 0);
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 20);
  hubrix_double::SetResult("ReOpenQualifiedDataBase_Symbol", 20);
  std::string title, statePath;
  bool qualifyButton = true;
  int edit = -1;
  RunEditor(2, {[&] {
                  title = Title();
                  statePath = datora::Editor().statePath;
                  qualifyButton = GetDlgItem(datora::Editor().window, 3205) != nullptr;
                  edit = ond->edit_permission;
                }});
  EXPECT_EQ(title.rfind("Qualified...: ", 0), 0u) << title;
  // The state file takes its folder and name from the certified store, with only the ending
  // changed.
  EXPECT_EQ(statePath, "C:\\ZarvoWin32\\Gyarto\\Zarvo-Standard-Radadevo.Sta");
  EXPECT_FALSE(qualifyButton);
  EXPECT_EQ(edit, 1);
  int count = 0;
  // A successful read on unit 20 proves that closing the editor did not close a unit that belongs
  // to the library. The test closes it itself.
  EXPECT_GE(DataBaseGetSegmens(20, 0, 1, &count, nullptr, 0), 0) << "the certified unit stays open";
  DataBaseUnitClose(20);
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The names of the layer combo's entries with the layer index each keeps.
std::vector<std::pair<std::string, int>> LayerEntries(HWND combo) {
  std::vector<std::pair<std::string, int>> entries;
  const int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[40] = {0};
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    entries.emplace_back(text, static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
  }
  return entries;
}

// Runs two kinds in turn, because they differ in their controls: the circuit editor has the
// buttons 1130 to 1133 and 3205, the cabinet editor has 20120 and 1220, and both have the layer
// combo 1511.
TEST_F(SymbolEditorTest, TheWindowCarriesTheControlsOfItsKindAndMovesTheHostsDrawingArea) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  std::vector<int> circuitControls;
  DrawingSizeBlock circuitSheet;
  RunEditor(2, {[&] {
                  HWND w = datora::Editor().window;
                  for (int id : {1130, 1131, 1132, 1133, 3205, 1511, 20120, 1220})
                    if (GetDlgItem(w, id)) circuitControls.push_back(id);
                  // Copied while the editor is open, since closing gives the host its own sheet
                  // back.
                  circuitSheet = *host->drawing_size;
                  Command(21002);
                }});
  EXPECT_EQ(circuitControls, (std::vector<int>{1130, 1131, 1132, 1133, 3205, 1511}));
  EXPECT_EQ(circuitSheet.sheetWidth, 30);
  // A sheet 30 wide that starts at -15 reaches to 15, so the origin of the symbol lies in the
  // middle.
  EXPECT_EQ(circuitSheet.originX, -15);

  CabinetStoreWithSixElements();
  host->view_rect = {10, 20, 610, 420};
  host->view_rect_copy = host->view_rect;  // as the host keeps it
  const RECT viewBefore = host->view_rect;
  std::vector<int> cabinetControls;
  std::vector<std::pair<std::string, int>> layers;
  int writeLayer = 0;
  RECT area = {};
  RECT client = {};
  RunEditor(5, {[&] {
                  HWND w = datora::Editor().window;
                  for (int id : {1130, 3205, 1511, 20120, 1220})
                    if (GetDlgItem(w, id)) cabinetControls.push_back(id);
                  HWND combo = GetDlgItem(w, 1511);
                  layers = LayerEntries(combo);
                  // The text layer chosen in the combo becomes the write layer.
                  SendMessageA(combo, CB_SETCURSEL, 1, 0);
                  // CB_SETCURSEL does not notify the parent window, so the test sends the
                  // selection message that a user's choice would cause.
                  SendMessageA(w, WM_COMMAND, MAKEWPARAM(1511, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                  writeLayer = GetWriteLayer();
                  // The editor refits the drawing area when it is moved, so the message makes it
                  // do so just before the area is read.
                  SendMessageA(w, WM_MOVE, 0, 0);
                  area = host->view_rect;
                  GetClientRect(w, &client);
                  Command(21002);
                }});
  EXPECT_EQ(cabinetControls, (std::vector<int>{1511, 20120, 1220}));
  ASSERT_GE(layers.size(), 2u);
  EXPECT_EQ(layers[0], (std::pair<std::string, int>{"Rajz", 0}));
  EXPECT_EQ(layers[1], (std::pair<std::string, int>{"Sz\xf6veg", 1}));
  // The combo keeps layer indexes from 0 and write layers count from 1, so the entry with index 1
  // sets write layer 2.
  EXPECT_EQ(writeLayer, 2);
  // Inset by a caption height, the top one more below the controls' row.
  const int c = GetSystemMetrics(SM_CYCAPTION);
  EXPECT_EQ(area.left, client.left + c);
  EXPECT_EQ(area.right, client.right - c);
  EXPECT_EQ(area.top, client.top + 2 * c);
  EXPECT_EQ(area.bottom, client.bottom - c);
  EXPECT_EQ(memcmp(&host->view_rect, &viewBefore, sizeof viewBefore), 0) << "given back on close";
}


TEST_F(SymbolEditorTest, TheFirstMenuFollowsTheListThePermissionAndARunningHostCommand) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  // Opens the first menu as Windows would and returns the ids left enabled, in the order of the
  // list below and not in menu order.
  auto open = [](HWND w, HMENU popup) {
    SendMessageA(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(0, 0));
    std::vector<int> enabled;
    for (int id : {1003, 20101, 20102, 13766, 13767, 20107, 20108, 20103, 20105, 20106})
      if (!(GetMenuState(popup, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED)) enabled.push_back(id);
    return enabled;
  };
  std::vector<int> one, oneChanged, busy;
  RunEditor(2, {[&] {
                  HWND w = datora::Editor().window;
                  HMENU popup = GetSubMenu(GetMenu(w), 0);
                  ASSERT_NE(popup, nullptr);
                  Name("Egy");
                  Command(20102);
                  one = open(w, popup);
                  DrawLine();
                  oneChanged = open(w, popup);
                  // The bit stands for a running host command. It is cleared again right after the
                  // menu is read, so that it has no effect on closing the editor.
                  host->menu_state_bits |= 8;
                  busy = open(w, popup);
                  host->menu_state_bits &= ~8;
                  // The line is still unsaved, so closing asks about the symbol.
                  standin::ui::AnswerNextBox(IDNO, "Egy");
                  Command(21002);
                }});
  // One symbol: step, replace, insert and move are off; nothing to save yet.
  EXPECT_EQ(one, (std::vector<int>{20101, 20102, 20107, 20108}));
  EXPECT_EQ(oneChanged, (std::vector<int>{1003, 20101, 20102, 20107, 20108}));
  // A host command runs: no choosing, new symbol or stepping.
  EXPECT_EQ(busy, (std::vector<int>{1003, 20107, 20108}));
}

// The arrangement symbols of a maker's database: the window's combo 1111 offers the kind's
// manufacturer databases with the open one selected; choosing another one asks to save a change
// (Cancel keeps the open database and its row), then opens the chosen one in its place with its
// own state path and title; a database that does not open closes the window.
TEST_F(SymbolEditorTest, TheMakerComboSwitchesTheManufacturerDataBase) {
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  datascope::InitDataBaseScopeFromState(3);
  // The table belongs to the test and the module only gets a pointer to it. The pointer must be
  // cleared before the table goes out of scope.
  auto table = std::make_unique<QualifiedDataBaseTable>();
  memset(table.get(), 0, sizeof *table);
  ond->qualified_databases = table.get();
  constexpr int kGroup = 3;
  hubrix_double::SetResult("GetFromModul_Manufacturer", kGroup);
  for (const auto& [slot, name] : {std::pair<int, const char*>{0, "Alfa"}, {1, "Beta"}}) {
    // The manufacturer slots follow those of the symbol kinds in blocks of 48, one block per group
    // starting with group 3. For group 3 the offset is (3 - 3) * 48 = 0, so Alfa and Beta take the
    // first two slots of the first block.
    QualifiedDataBaseSlot& entry = table->slots[QUALIFIED_SYMBOL_KINDS + (kGroup - 3) * 48 + slot];
    strcpy(entry.name, name);
    entry.used = 1;
  }
  table->kinds[kGroup].selected = 0;
  table->kinds[kGroup].qualified = 1;
  const datora::StoreKind& store = datora::SymbolStore(*datora::FindSymbolKind(4));
  common::MasterData().currentKind = 4;
  for (const auto& [unit, name] : {std::pair<int, const char*>{20, "Alfa-"}, {21, "Beta-"}})
    ASSERT_GE(CreateMasterDataFile(unit, "C:\\ZarvoWin32\\Gyarto\\", (std::string(name) + store.baseName).c_str(),
                                   store.levels, store.signature), 0);
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer.unit", 20);
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  std::vector<std::string> rows;
  bool enabled = false;
  int cancelledUnit = 0, cancelledRow = -1, switchedUnit = 0;
  std::string title, statePath;
  bool closePosted = false;
  std::vector<std::pair<COLORREF, COLORREF>> bands;
  RunEditor(4, {[&] {
                  HWND w = datora::Editor().window;
                  HWND combo = GetDlgItem(w, 1111);
                  const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
                  for (LRESULT i = 0; i < count; ++i) {
                    char text[64] = {0};
                    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
                    // A star marks the selected row, so one comparison covers both the entries and
                    // the selection.
                    rows.push_back(text + std::string(i == SendMessageA(combo, CB_GETCURSEL, 0, 0) ? " *" : ""));
                  }
                  enabled = IsWindowEnabled(combo) != FALSE;
                  // The band behind the combo: its colour, and the brush it is painted with.
                  HDC dc = GetDC(w);
                  for (int id : {1110, 4004}) {
                    // The handler answers in two ways: it sets the background colour in the device
                    // context and returns a brush. Both are read, because text and surface would
                    // differ if only one of them were right.
                    const LRESULT brush = SendMessageA(w, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(GetDlgItem(w, id)));
                    LOGBRUSH face{};
                    if (brush) GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof face, &face);
                    bands.emplace_back(GetBkColor(dc), face.lbColor);
                  }
                  ReleaseDC(w, dc);
                  // Sets the row and then sends the notification, which CB_SETCURSEL does not send
                  // by itself.
                  const auto choose = [&](int row) {
                    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
                    SendMessageA(w, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                  };
                  // An editable database with a change: Cancel keeps it.
                  datora::SetSymbolEditPermission(1);
                  datora::Editor().SymbolDataChanged = true;
                  standin::ui::AnswerNextBox(IDCANCEL, "#102");
                  choose(1);
                  // After Cancel the unit must still be 20 and the combo must have returned to row
                  // 0, although row 1 was set just before.
                  cancelledUnit = datora::Editor().unit;
                  cancelledRow = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
                  // The change is still pending, so the second attempt asks again. No drops it and
                  // the switch goes ahead to unit 21.
                  standin::ui::AnswerNextBox(IDNO, "#102");
                  hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", 21);
                  choose(1);
                  switchedUnit = datora::Editor().unit;
                  statePath = datora::Editor().statePath;
                  title = Title();
                  // Back to the first one, which no longer opens.
                  hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", -1);
                  choose(0);
                  MSG m;
                  // The editor closes itself by posting command 21002, so the window still exists
                  // at this point. The message is only looked at and stays in the queue for the
                  // editor's own loop.
                  closePosted = PeekMessageA(&m, w, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) && LOWORD(m.wParam) == 21002;
                }});
  ond->qualified_databases = nullptr;
  EXPECT_EQ(rows, (std::vector<std::string>{"Alfa *", "Beta"}));
  EXPECT_TRUE(enabled);
  const std::pair<COLORREF, COLORREF> blue{0xE1E1D0, 0xE1E1D0};
  EXPECT_EQ(bands, (std::vector<std::pair<COLORREF, COLORREF>>{blue, blue})) << "two databases to choose from";
  EXPECT_EQ(cancelledUnit, 20);
  EXPECT_EQ(cancelledRow, 0);
  EXPECT_EQ(switchedUnit, 21);
  EXPECT_EQ(statePath, std::string("C:\\ZarvoWin32\\Gyarto\\Beta-") + store.baseName + ".Sta");
  EXPECT_NE(title.find("[Beta]"), std::string::npos) << title;
  EXPECT_TRUE(closePosted);
  DataBaseUnitClose(20);
  DataBaseUnitClose(21);
}

// A cabinet symbol on a named view: the first menu gets the plate cut-out entries before 1221 by
// where the plan lies, greyed without edit permission, and loses them when it closes; the title
// names the view shown.
TEST_F(SymbolEditorTest, ANamedCabinetViewPutsThePlateCutOutEntriesIntoTheFirstMenu) {
  CabinetStoreWithSixElements();
  struct Case {
    int16_t view;
    uint8_t plateView;
    bool editable;
    std::vector<std::string> entries;  // "<id> <text>", in menu order
    bool greyed;
  };
  // The rows pair the view shown with the view that holds the plan. View 1 gets no entry. On view
  // 2 a plan that lies nowhere (0) can be placed and one that lies on view 3 can be moved here. On
  // view 3, where the plan lies, it can be changed or deleted.
  const std::vector<Case> cases = {
      {1, 0, true, {}, false},
      {1, 1, true, {}, false},
      {2, 0, true, {"1636 A 'Lemez kiv\xe1g\xe1sterv' elhelyez\xe9se a(z) 'Lap' n\xe9zeten"}, false},
      {2, 3, true, {"1636 A 'Lemez kiv\xe1g\xe1sterv' \xe1thelyez\xe9se a(z) 'Lap' n\xe9zetre"}, false},
      {3, 3, true,
       {"1636 A 'Lemez kiv\xe1g\xe1sterv' m\xf3" "dos\xedt\xe1sa a(z) 'Oldal' n\xe9zeten",
        "1637 A 'Lemez kiv\xe1g\xe1sterv' t\xf6rl\xe9se a(z) 'Oldal' n\xe9zetr\xf5l"},
       false},
      {3, 3, false,
       {"1636 A 'Lemez kiv\xe1g\xe1sterv' m\xf3" "dos\xedt\xe1sa a(z) 'Oldal' n\xe9zeten",
        "1637 A 'Lemez kiv\xe1g\xe1sterv' t\xf6rl\xe9se a(z) 'Oldal' n\xe9zetr\xf5l"},
       true},
  };
  std::vector<std::vector<std::string>> shown, left;
  std::vector<bool> greyed;
  std::string title;
  RunEditor(5, {[&] {
                  HWND w = datora::Editor().window;
                  HMENU popup = GetSubMenu(GetMenu(w), 0);
                  ASSERT_NE(popup, nullptr);
                  Name("A");
                  Command(20102);
                  // The names start with view 2: index 0 is Lap for view 2 and index 1 is Oldal
                  // for view 3, as the expected texts show.
                  strcpy(datora::Editor().viewNames[0], "Lap");
                  strcpy(datora::Editor().viewNames[1], "Oldal");
                  // Walks the menu by position to check the order too. An entry that comes after
                  // 1221 adds an extra string to the result, so the comparison with the expected
                  // entries fails.
                  const auto items = [popup](bool* anyGreyed) {
                    std::vector<std::string> found;
                    const int count = GetMenuItemCount(popup);
                    int articleAt = -1;
                    for (int i = 0; i < count; ++i) {
                      const UINT id = GetMenuItemID(popup, i);
                      if (id == 1221) articleAt = i;
                      if (id != 1636 && id != 1637) continue;
                      char text[200] = {0};
                      GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
                      found.push_back(std::to_string(id) + " " + text);
                      if (anyGreyed && (GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED))
                        *anyGreyed = true;
                      if (articleAt >= 0) found.push_back("after 1221");
                    }
                    return found;
                  };
                  for (const Case& c : cases) {
                    datora::FrameworkBuilds().currentView = c.view;
                    datora::FrameworkBuilds().plateView = c.plateView;
                    datora::SetSymbolEditPermission(c.editable ? 1 : 0);
                    SendMessageA(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(0, 0));
                    bool grey = false;
                    shown.push_back(items(&grey));
                    greyed.push_back(grey);
                    // Windows sends this message when a menu closes. The entries are collected
                    // once more afterwards and must be gone, or they would pile up with each
                    // opening.
                    SendMessageA(w, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
                    left.push_back(items(nullptr));
                  }
                  // The last row took the permission away, so it is given back before the title is
                  // checked.
                  datora::SetSymbolEditPermission(1);
                  datora::FrameworkBuilds().currentView = 2;
                  datora::ShowSymbolEditorTitle();
                  title = Title();
                  // Returns to view 1 with no plan placed before closing, since this state is kept
                  // outside the editor window.
                  datora::FrameworkBuilds().currentView = 1;
                  datora::FrameworkBuilds().plateView = 0;
                  datora::ShowSymbolEditorTitle();
                  Command(21002);
                }});
  // A fatal check, because the loop below uses the index of each case on all the collected lists.
  ASSERT_EQ(shown.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(shown[i], cases[i].entries) << "case " << i;
    EXPECT_EQ(greyed[i], cases[i].greyed) << "case " << i;
    EXPECT_TRUE(left[i].empty()) << "case " << i;
  }
  EXPECT_NE(title.find(" [Lap]"), std::string::npos) << title;
}

TEST_F(SymbolEditorTest, TheQualificationButtonHasATipOfItsOwnText) {
  // Kinds 1 to 3 have the button outside the qualified and maker scopes; the other kinds never.
  for (int kind : {2, 4}) {
    standin::ui::AnswerNextBox(IDYES);  // the new store
    // The log also holds the tips of the previous pass, so the search starts at its present
    // length.
    const size_t before = hubrix_double::CallsOf("SetToolTipWindow").size();
    bool button = false;
    RunEditor(kind, {[&] { button = GetDlgItem(datora::Editor().window, 3205) != nullptr; }});
    int tipText = 0;
    const std::vector<hubrix_double::Call> tips = hubrix_double::CallsOf("SetToolTipWindow");
    // In a logged call the third number is the control and the fourth is the string the tip shows.
    // For kind 4, which has no such button, nothing matches and the text stays 0.
    for (size_t i = before; i < tips.size(); ++i)
      if (tips[i].numbers[2] == 3205) tipText = static_cast<int>(tips[i].numbers[3]);
    EXPECT_EQ(button, kind == 2) << kind;
    EXPECT_EQ(tipText, kind == 2 ? 3206 : 0) << kind;
  }
  char tip[200] = {0}, message[200] = {0};
  // The text must really exist in the resources; otherwise two empty buffers could not show
  // whether the tip has a text of its own.
  ASSERT_GT(LoadStringA(datora::Resources(), 3206, tip, sizeof tip), 0);
  LoadStringA(datora::Resources(), 321, message, sizeof message);
  EXPECT_STRNE(tip, message) << "321 stays the file-read message";
}

}  // namespace
}  // namespace datoratest
