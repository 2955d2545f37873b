// The manufacturer terminal catalogue before the terminal editor in the qualified or manufacturer
// scope: the maker lookup, the tabs of a store without a maker tag and the help topics, the load
// through the Loadrix stand-in (missing, and filling the store), the way to the editor, the
// function tabs, the picture of a code, and the web catalogue address made safe.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <hubrix/qualified.h>
#include <loadrix/loadrix.h>
#include <standin/call_log.h>
#include <standin/display_list.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "libs/masterdialogs/catalogue_item_info.h"
#include "shell/qualified_identity.h"
#include "terminals/terminal_catalogue.h"
#include "terminals/terminal_editor.h"
#include "terminals/terminal_steps.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The closing backslash belongs to the constant, since file names are appended straight to it, as
// in the expected path of the maker's state file.
constexpr char kMakerFolder[] = "C:\\ZarvoWin32\\Gyarto\\";
// Number of the Tabulon unit that holds the first maker's database. It has to differ from
// kOtherUnit (41), because some tests keep both databases open at once.
constexpr int kTerminalCatalogueUnit = 40;
// Passed without a count, so the closing 0 has to stay. The four entries before it match the
// levels 0 to 3 that the tests write names, lists and segments to.
const short kLevels[] = {1, 256, 4096, 8192, 0};

// Each test starts with one open, empty terminal database of the maker "Weidmuller" and a table
// that lists it. Tests queue the answers and steps for the coming dialogs first and then call
// OpenTerminalEditor. The steps run while that call is in progress, so what they see is copied
// into locals and checked after it returns.
class TerminalCatalogueTest : public DatoraFixture {
 public:
  // The order counts. The lists are freed while the editor state still points to them, then the
  // state is replaced, and the new lists are allocated into the fresh state. Replacing the state
  // first would lose the old pointers, and allocating first would wipe the new ones.
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    datora::SetScope(3, false);
    strcpy(datora::State().scopeFolder, kMakerFolder);
    datora::FreeTerminalEditorLists();
    datora::TerminalEditor() = datora::TerminalEditorState();
    ASSERT_TRUE(datora::AllocTerminalEditorLists());
    datora::Catalogue() = datora::CatalogueState();
    datora::ResetCatalogueColumns();
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    // Kind 8 here goes with the entry kinds[7] of the table, so the two must be changed together.
    common::MasterData().currentKind = 8;
    table.reset(new QualifiedDataBaseTable());
    table->kinds[7].selected = 0;
    // First slot of the terminal group in the flat slot array. Its name decides which maker the
    // catalogue believes it shows, so a test changes maker by overwriting this text before it
    // opens the dialog.
    strcpy(table->slots[QUALIFIED_SYMBOL_KINDS + 4 * QUALIFIED_MAKER_SLOTS].name, "Weidmuller");
    // Only a raw pointer is handed over and the fixture keeps ownership, which is why TearDown
    // sets it back to null before the table is destroyed.
    ond->qualified_databases = table.get();
    ond->edit_permission = 1;
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    // The database is created under the unit number that currentUnit names just below. An ASSERT
    // in SetUp makes the test body be skipped, so no test runs without its database.
    ASSERT_GE(CreateMasterDataFile(kTerminalCatalogueUnit, kMakerFolder, "Weidmuller-Sorkapoc", kLevels, common::kTerminalSignature), 0);
    common::MasterData().currentUnit = kTerminalCatalogueUnit;
  }
  // Closes only the first maker's unit. A test that called MakeSecondMaker has to close kOtherUnit
  // itself.
  void TearDown() override {
    datora::FreeTerminalEditorLists();
    ond->qualified_databases = nullptr;
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kTerminalCatalogueUnit);
    DatoraFixture::TearDown();
  }
  // Control 1651 of the dialog is the tab control. The terminal page has a list box with the same
  // number, so the parent window passed in decides which of the two is meant.
  static int Tabs(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, 1651, TCM_GETITEMCOUNT, 0, 0)); }
  // The argument is ignored and the page comes from the shared catalogue state. Ask again after a
  // tab switch or a change of database instead of keeping the old handle, because another page may
  // be current by then.
  static HWND Page(HWND) { return datora::Catalogue().page; }
  // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the notification is sent
  // by hand. Without it the tab would look selected while the dialog still showed the former page.
  static void SwitchTab(HWND dialog, int tab) {
    HWND tabs = GetDlgItem(dialog, 1651);
    SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    NMHDR nm = {tabs, 1651, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageA(dialog, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&nm));
  }
  static int ListCount(HWND page, int list) {
    return static_cast<int>(SendDlgItemMessageA(page, list, LVM_GETITEMCOUNT, 0, 0));
  }
  // Returns at most 255 characters. The buffer is zeroed first, so a control that does not exist
  // gives an empty string.
  static std::string Text(HWND window, int control) {
    char text[256] = {0};
    GetDlgItemTextA(window, control, text, sizeof text);
    return text;
  }
  // A second maker's terminal database ("WAGO", slot 1, unit 41, one name "Rugos") beside the open
  // one (slot 0, one name "Csavaros"), both in the terminal group of the certified-database table.
  static constexpr int kOtherUnit = 41;
  // The ASSERTs end only this helper, not the test that called it. The lookup result, the used
  // flags and the qualified flag are set along with the file, so the table and the open units
  // describe the same two makers.
  void MakeSecondMaker() {
    hubrix_double::SetResult("GetFromModul_Manufacturer", 7);
    // Points at the first slot of the terminal group. Slot 0 already has its name from SetUp and
    // only gets its used flag here, while slot 1 gets both.
    QualifiedDataBaseSlot* slots = &table->slots[QUALIFIED_SYMBOL_KINDS + 4 * QUALIFIED_MAKER_SLOTS];
    slots[0].used = 1;
    strcpy(slots[1].name, "WAGO");
    slots[1].used = 1;
    table->kinds[7].qualified = 1;
    table->kinds[7].selected = 0;
    ASSERT_GE(CreateMasterDataFile(kOtherUnit, kMakerFolder, "WAGO-Sorkapoc", kLevels, common::kTerminalSignature), 0);
    datora::TerminalListItem other = {1, "Rugos"};
    // An entry needs two writes: the name of element 1 on level 1, and the list stored at element
    // 1 of level 0 that refers to it. The list item repeats the text, so both have to say the
    // same.
    ASSERT_GE(DataBaseNameWrite(kOtherUnit, 1, 1, "Rugos"), 0);
    ASSERT_GE(DataNameListKI(kOtherUnit, 0, sizeof other, &other, 1, 1), 0);
    ASSERT_GE(DataBaseNameWrite(kTerminalCatalogueUnit, 1, 1, "Csavaros"), 0);
    datora::TerminalListItem own = {1, "Csavaros"};
    ASSERT_GE(DataNameListKI(kTerminalCatalogueUnit, 0, sizeof own, &own, 1, 1), 0);
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

// The lookup counts from 1, compares upper and lower case exactly ("wago" fails) and gives -1 for
// an empty or unknown name. The display name comes from the table for a known index, as "Phoenix
// Contact" for "Phoenix_Contact", and otherwise is the text passed in.
TEST_F(TerminalCatalogueTest, MakerNamesAreLookedUpInTheTable) {
  struct Case {
    const char* name;
    int index;
  };
  const Case cases[] = {{"Weidmuller", 1}, {"WAGO", 2}, {"Phoenix_Contact", 3}, {"Next", 4}, {"wago", -1}, {"", -1},
                        {"Other", -1}};
  for (const Case& c : cases) EXPECT_EQ(datora::FindTerminalMakerIndex(c.name), c.index) << c.name;
  EXPECT_EQ(datora::TerminalMakerDisplayName(3, "x"), "Phoenix Contact");
  EXPECT_EQ(datora::TerminalMakerDisplayName(-1, "Sajat"), "Sajat");
  // The catalogue keeps its state in "-Terminal.Sta", while the editor's file for the same maker
  // ends in "-Sorkapoc.Sta", so the two never overwrite each other.
  EXPECT_EQ(datora::CatalogueStateFile("Weidmuller"), "C:\\ZarvoWin32\\Gyarto\\Weidmuller-Terminal.Sta");
}

TEST_F(TerminalCatalogueTest, AStoreWithoutAMakerTagShowsTwoTabsAndItsHelpHasNoMakerOffset) {
  strcpy(table->slots[QUALIFIED_SYMBOL_KINDS + 4 * QUALIFIED_MAKER_SLOTS].name, "WAGO");
  // Level 0 is enlarged before element 3 is written, since the function catalogue's element lies
  // beyond the first one. With it in place, the number of tabs in the two cases depends on the
  // store kind alone.
  ASSERT_GE(SetDataNewHiearc(kTerminalCatalogueUnit, 0, 12), 0);
  ASSERT_GE(DataBaseNameWrite(kTerminalCatalogueUnit, 0, 3, "Funkciok"), 0);
  struct Case {
    int storeKind;
    int tabs;
    const char* topic;
  };
  // The store has the function element in both cases, yet kind 0 shows only two tabs and kind 3
  // shows the third as well. The help topic moves from 100 to 120 for this maker, whose index is
  // 2.
  const Case cases[] = {{0, 2, " 100"}, {3, 3, " 120"}};
  for (const Case& c : cases) {
    hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", c.storeKind);
    standin::ClearCallLog();
    int tabs = 0;
    // The tab count has to be read inside the dialog, because the window is gone once
    // OpenTerminalEditor returns. The click on 2082 asks for the help that is looked up in the
    // call log below.
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) { tabs = Tabs(d); }), ClickOn(2082)});
    EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 1);
    EXPECT_EQ(tabs, c.tabs) << c.storeKind;
    std::string help;
    for (const std::string& call : standin::CallLog())
      if (call.rfind("HtmlHelp ", 0) == 0) help = call;
    // The last four characters include the space before the number, so " 100" cannot be matched by
    // a longer number such as 1100.
    EXPECT_EQ(help.substr(help.size() - 4), c.topic) << help;
  }
  // The events are not cleared between the two cases, so this one loop covers both of them.
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SorkapocsBox") << "cancel leaves without the editor";
}

TEST_F(TerminalCatalogueTest, WithoutLoadrixTheLoadShowsMessageEleven) {
  // Removed through the host path behind the emulated drive, and before the dialog opens, so that
  // the click on the load button finds no library.
  unlink(root->Host("ZarvoWin32/Strovan/Loadrix.dll").c_str());
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {ClickOn(1114)});
  datora::OpenTerminalEditor(mainWindow);
  // Exactly one message is expected. Its third number is the message number and its first text
  // names the library that could not be used.
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 11);
  EXPECT_EQ(boxes[0].texts[0], "Loadrix");
}

TEST_F(TerminalCatalogueTest, TheLoadFillsTheStoreAndTheCatalogueShowsItThenLeavesForTheEditor) {
  int tabsBefore = 0, tabsAfter = 0, names = 0, types = 0, functionItems = 0;
  std::string codeField, article, typeRow;
  bool pictureEnabled = false;
  // The scripted answer is 0 because the click on 1108 ends the dialog itself. The steps run in
  // the order given: count the tabs, let the store report kind 3, load, look at the result, leave
  // for the editor.
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", 0,
      {RunCode([&](HWND d) { tabsBefore = Tabs(d); }),
       RunCode([&](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         tabsAfter = Tabs(d);
         names = ListCount(Page(d), 1402);
         types = ListCount(Page(d), 1408);
         codeField = Text(Page(d), 10421);
         article = Text(Page(d), 1221);
         pictureEnabled = Enabled(Page(d), 32101);
         // Control 1421 is the list of codes on the terminal page but the list of function items
         // on a function page. The switch to tab 2 therefore has to come before the count, and the
         // page is asked for again.
         SwitchTab(d, 2);
         functionItems = ListCount(Page(d), 1421);
       }),
       ClickOn(1108)});
  // Queued before the call as well, because the editor opens within the same OpenTerminalEditor
  // call as soon as the catalogue is left through 1108.
  standin::ui::AnswerNextDialog("SorkapocsBox", IDCANCEL, {RunCode([&](HWND d) { typeRow = Text(d, 1407); })});
  EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 1);
  EXPECT_EQ(tabsBefore, 2);
  EXPECT_EQ(tabsAfter, 4) << "the two function catalogues";
  EXPECT_EQ(names, 1);
  EXPECT_EQ(types, 2);
  EXPECT_EQ(codeField, "1020000000");
  EXPECT_EQ(article, "1020000000") << "the article code read again";
  EXPECT_TRUE(pictureEnabled);
  EXPECT_EQ(functionItems, 1) << "the first group's first function";
  EXPECT_EQ(typeRow, "WDU 2.5") << "the editor opened on the loaded store";
  bool called = false;
  // The load may log other calls around this one, so a single exact match anywhere in the log is
  // enough.
  for (const std::string& call : standin::CallLog())
    called |= call == "Loadrix TerminalData Weidmuller 1 ZarvoWin32\\Data\\";
  EXPECT_TRUE(called);
}

// The middle of a row of a page's list on the screen.
POINT RowPoint(HWND page, int listId, int row) {
  HWND list = GetDlgItem(page, listId);
  // LVM_GETITEMRECT reads from the left member which part of the row is wanted and then overwrites
  // the rectangle with the answer, so LVIR_BOUNDS has to be put there before the message is sent.
  RECT rect = {LVIR_BOUNDS, 0, 0, 0};
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // The list answers in its own client coordinates, while SetCursorPos and the cursor position
  // work in screen coordinates.
  ClientToScreen(list, &point);
  return point;
}
// The cursor put on a row and the page told of the move, as the system does.
void HoverRow(HWND page, int listId, int row) {
  const POINT point = RowPoint(page, listId, row);
  // The cursor is really moved, not just reported, because its position is compared again when the
  // timer fires. The case with the moved cursor in the hover test depends on that.
  SetCursorPos(point.x, point.y);
  // The message goes to the page and names the list as the window under the cursor, the way
  // Windows passes WM_SETCURSOR to a parent first.
  SendMessageA(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(page, listId)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

TEST_F(TerminalCatalogueTest, ARowUnderTheRestingCursorGetsTheItemInformationWindow) {
  // A copy of what the window showed. Later steps close or replace the window, so nothing may be
  // read from it after the dialog has ended.
  struct Shown {
    bool open = false;
    std::string title;
    std::vector<datora::ItemInfoLine> lines;
    SIZE size = {0, 0};
  };
  // Without a window the result keeps its defaults, so open is false and the title, lines and size
  // are empty. The caller has to check open before it indexes the lines.
  auto shown = [] {
    Shown s;
    HWND window = datora::ItemInfoWindow();
    s.open = window != nullptr;
    if (!window) return s;
    char title[128] = {0};
    GetWindowTextA(window, title, sizeof title);
    s.title = title;
    s.lines = datora::ItemInfoShownLines();
    s.size = datora::ItemInfoSize();
    return s;
  };
  Shown type, code, moved, off, afterKey;
  std::string hoveredType;
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         HWND page = Page(d);
         // Row 1 is used on purpose. The current type is another row, so a window built from the
         // selection instead of the hovered row would fail the check on lines[1].
         hoveredType = datora::TerminalEditor().types->items[1].name;
         // The types list: the window after the timer, with the hovered type.
         HoverRow(page, 1408, 1);
         // The timer message is sent directly, so the test neither waits for the real delay nor
         // depends on a message loop.
         SendMessageA(page, WM_TIMER, datora::kItemInfoTimer, 0);
         type = shown();
         // A key closes it.
         if (HWND w = datora::ItemInfoWindow()) SendMessageA(w, WM_KEYDOWN, VK_ESCAPE, 0);
         afterKey = shown();
         // The codes list.
         HoverRow(page, 1421, 0);
         // The same timer number serves both lists. The page has to remember which row of which
         // list was hovered last, here the first code.
         SendMessageA(page, WM_TIMER, datora::kItemInfoTimer, 0);
         code = shown();
         // A move closes the window; a cursor moved before the timer opens none.
         HoverRow(page, 1408, 0);
         // Only the cursor moves here and the page gets no new WM_SETCURSOR. When the timer fires,
         // the hovered row 0 and the real position on row 1 disagree, and the window must stay
         // closed.
         const POINT other = RowPoint(page, 1408, 1);
         SetCursorPos(other.x, other.y);
         SendMessageA(page, WM_TIMER, datora::kItemInfoTimer, 0);
         moved = shown();
         // Tooltips off: no timer, no window.
         hubrix_double::SetResult("GetToolTipState", 0);
         HoverRow(page, 1408, 0);
         // The timer message is sent even though no timer should be running, so a page that opened
         // the window on any timer message would be caught.
         SendMessageA(page, WM_TIMER, datora::kItemInfoTimer, 0);
         off = shown();
       })});
  datora::OpenTerminalEditor(mainWindow);
  ASSERT_TRUE(type.open);
  // The title uses the display name with its accented letter (\xfc), not the plain "Weidmuller" of
  // the table and the file names.
  EXPECT_EQ(type.title, "'Weidm\xfcller' sorkapocs t\xedpus:");
  ASSERT_GE(type.lines.size(), 2u);
  EXPECT_EQ(type.lines[0].label, "Sorkapocs:");
  EXPECT_EQ(type.lines[1].value, hoveredType) << "the hovered type, not the current one";
  EXPECT_GT(type.size.cx, 0);
  EXPECT_GT(type.size.cy, 0);
  EXPECT_FALSE(afterKey.open);
  ASSERT_TRUE(code.open);
  EXPECT_EQ(code.title, "'Weidm\xfcller' sorkapocs:");
  bool codeLine = false;
  // The literal is split after \xf3 because a hex escape takes in every hex digit that follows,
  // and the next letter, d, is one. Joined together, it would be read as a single value too large
  // for a char.
  for (const datora::ItemInfoLine& l : code.lines) codeLine |= l.label == "K\xf3""dsz\xe1m:" && l.value == "1020000000";
  EXPECT_TRUE(codeLine);
  // Subtracting 1 makes this "at least as tall": the window of a code may equal the height of the
  // type's window but not fall below it.
  EXPECT_GT(code.size.cy, type.size.cy - 1) << "the code lines come on top of the type's";
  EXPECT_FALSE(moved.open);
  EXPECT_FALSE(off.open);
  // No step closed a window after the last check, so this shows that nothing is left over once the
  // catalogue is gone.
  EXPECT_EQ(datora::ItemInfoWindow(), nullptr) << "closed with the page";
}

// A double-click at a column of a row of a page's list, as the mouse gives it.
void DoubleClick(HWND page, int listId, int row, int column) {
  HWND list = GetDlgItem(page, listId);
  RECT rect = {LVIR_BOUNDS, 0, 0, 0};
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  // Starts three pixels inside the row and adds the widths of the columns before the wanted one.
  // With widths of 30 and 20, column 2 is hit at rect.left + 53. The widths are asked from the
  // list, so the click stays right after a resize.
  int x = rect.left + 3;
  for (int c = 0; c < column; ++c) x += static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
  const LPARAM at = MAKELPARAM(x, (rect.top + rect.bottom) / 2);
  // Windows delivers a double-click as down, up, double-click, up, where WM_LBUTTONDBLCLK takes
  // the place of the second button-down. The first pair also selects the row, as a real click
  // would.
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(list, WM_LBUTTONUP, 0, at);
  SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageA(list, WM_LBUTTONUP, 0, at);
}

// A double-click ends the catalogue with OK, or opens the cost entry on the cost columns of a
// terminal function item; once the accessory page was opened an accessory is being chosen, and
// until the terminal page is opened again OK is off and a double-click beeps (no caller preset a
// tab here).
TEST_F(TerminalCatalogueTest, ADoubleClickEndsTheCatalogueOrOpensTheCostEntryOfAFunctionItemColumn) {
  // The tabs are opened in the order given, and an empty list stays on the terminal page shown
  // after the load. The order matters, since having passed through tab 1 changes what the later
  // pages allow.
  struct Case {
    std::vector<int> tabs;
    int list;
    int column;
    INT_PTR answer;  // 0: still open, ended by Cancel
    bool costEntry;
    int beeps;
    bool okEnabled;
  };
  // Tab 1 turns OK off, and going on to tab 2 keeps it off ({1, 2}), while returning to tab 0
  // turns it on again ({1, 0} and {1, 2, 0}). Column 1 of a terminal function item opens the cost
  // entry, but columns 0 and 2 of the same row end the catalogue.
  const Case cases[] = {{{}, 1408, 0, IDOK, false, 0, true},        {{}, 1421, 2, IDOK, false, 0, true},
                        {{1}, 1408, 0, 0, false, 1, false},         {{1, 0}, 1408, 0, IDOK, false, 0, true},
                        {{2}, 1421, 0, IDOK, false, 0, true},       {{2}, 1421, 1, 0, true, 0, true},
                        {{2}, 1421, 2, IDOK, false, 0, true},       {{1, 2}, 1421, 0, 0, false, 1, false},
                        {{1, 2, 0}, 1421, 2, IDOK, false, 0, true}};
  for (const Case& c : cases) {
    standin::ui::ClearEvents();
    standin::ClearCallLog();
    bool okEnabled = false;
    standin::ui::AnswerNextDialog(
        "WeidmullerDataBox", IDCANCEL,
        {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
         RunCode([&](HWND d) {
           for (int tab : c.tabs) SwitchTab(d, tab);
           // Queued only when the cost entry is expected, and before the double-click, because
           // that dialog opens and closes inside the click. An answer left unused could be taken
           // by a later case.
           if (c.costEntry) standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDCANCEL);
           // Read before the double-click, which may already end the dialog.
           okEnabled = Enabled(d, IDOK);
           DoubleClick(Page(d), c.list, 0, c.column);
         })});
    EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 1);
    // Starts at -1 so that a catalogue that never opened is not mistaken for the expected 0 of a
    // dialog that stayed open.
    INT_PTR answer = -1;
    bool costEntry = false;
    for (const standin::ui::Event& e : standin::ui::Events()) {
      if (e.name == "WeidmullerDataBox") answer = e.answer;
      costEntry |= e.name == "KoltsegMegadasBox";
      // OK and the way to the editor are separate exits. Only the click on 1108 leads on to the
      // editor, so a double-click must never open it.
      EXPECT_NE(e.name, "SorkapocsBox") << "OK stays in the catalogue";
    }
    const std::string which = ::testing::PrintToString(c.tabs) + " " + std::to_string(c.list) + " " + std::to_string(c.column);
    EXPECT_EQ(answer, c.answer) << which;
    EXPECT_EQ(costEntry, c.costEntry) << which;
    EXPECT_EQ(Beeps(), c.beeps) << which;
    EXPECT_EQ(okEnabled, c.okEnabled) << which;
    // The state outlives the dialog. Without this reset, a case that passed through the accessory
    // page would leave its choice mode to the next one.
    datora::Catalogue() = datora::CatalogueState();
  }
}

// The accessory page opened after an accessory function page takes the accessory of the item
// chosen there as its position; opened before, it keeps its own.
TEST_F(TerminalCatalogueTest, TheAccessoryPageTakesTheAccessoryOfTheFunctionItemChosenBeforeIt) {
  // A second accessory "Masik" / "X" / "Y" (elements 6, 7, 8) after the loaded one, named by the
  // accessory function catalogue's record.
  auto addAccessory = [] {
    // The list is written as a whole, so the loaded accessory "Veglap" (element 2) is repeated
    // before the new one. Leaving it out would remove it from the page, and the cases that expect
    // 2, 3, 4 would fail.
    std::vector<datora::TerminalListItem> names = {{2, "Veglap"}, {6, "Masik"}};
    ASSERT_GE(DataNameListKI(kTerminalCatalogueUnit, 0, sizeof names[0], names.data(), 2, 2), 0);
    // Level and element rise together: level 1 gets element 6 "Masik", level 2 element 7 "X" and
    // level 3 element 8 "Y". The lists written next link them, element 6 to 7 and element 7 to 8.
    for (int level = 1; level <= 3; ++level)
      ASSERT_GE(DataBaseNameWrite(kTerminalCatalogueUnit, level, 5 + level, level == 1 ? "Masik" : level == 2 ? "X" : "Y"), 0);
    datora::TerminalListItem type = {7, "X"};
    ASSERT_GE(DataNameListKI(kTerminalCatalogueUnit, 1, sizeof type, &type, 6, 1), 0);
    // The lists of this level start with a version tag, unlike those above. The tag is put into
    // the structure and also passed with its size, and the two have to agree.
    datora::TerminalCodeList articles = {};
    memcpy(articles.tag, datora::kTerminalCodeTag, sizeof articles.tag);
    articles.items[0] = {8, "Y"};
    ASSERT_GE(DataNameListKI_Version(kTerminalCatalogueUnit, 2, sizeof(datora::TerminalListItem), &articles, 7, 1,
                                     datora::kTerminalCodeTag, sizeof datora::kTerminalCodeTag), 0);
    std::vector<uint8_t> block(10 + 636, 0);
    int length = 0;
    // The record is read, changed in three places and written back with the length that was read,
    // so its other fields and its size stay as the load left them.
    ASSERT_GE(DataBaseSegmensRead(kTerminalCatalogueUnit, 0, 4, 1, block.data(), static_cast<int>(block.size()), &length), 0);
    const int16_t numbers[3] = {6, 7, 8};
    // The three element numbers are two bytes wide and 23 bytes apart, at offsets 31, 54 and 77 of
    // the block. memcpy is used because odd offsets are not aligned for a 16-bit access.
    memcpy(&block[10 + 21], &numbers[0], 2);
    memcpy(&block[10 + 44], &numbers[1], 2);
    memcpy(&block[10 + 67], &numbers[2], 2);
    ASSERT_GE(DataBaseSegmensWrite(kTerminalCatalogueUnit, 0, 4, 1, block.data(), length), 0);
  };
  struct Case {
    std::vector<int> tabs;
    int name, type, article;
  };
  // Opened directly, the page keeps the loaded accessory (2, 3, 4). Coming from the accessory
  // function page, tab 3, it moves to 6, 7, 8. Coming from the terminal function page, tab 2, it
  // stays, because an item there does not name an accessory.
  const Case cases[] = {{{1}, 2, 3, 4}, {{3, 1}, 6, 7, 8}, {{2, 1}, 2, 3, 4}};
  for (const Case& c : cases) {
    datora::TerminalSelection position = {};
    std::string articleField;
    standin::ui::AnswerNextDialog(
        "WeidmullerDataBox", IDCANCEL,
        {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
         RunCode([&](HWND d) {
           // Has to run after the load, which fills the store, and before the first tab switch,
           // since the function page reads the changed record when it opens.
           addAccessory();
           for (int tab : c.tabs) SwitchTab(d, tab);
           // The position is copied while the dialog is open. The field text is read next to it,
           // so the stored position and the page shown are checked against each other.
           position = datora::Catalogue().acc.position;
           articleField = Text(Page(d), 10421);
         })});
    datora::OpenTerminalEditor(mainWindow);
    const std::string which = ::testing::PrintToString(c.tabs);
    EXPECT_EQ(position.name, c.name) << which;
    EXPECT_EQ(position.type, c.type) << which;
    EXPECT_EQ(position.code, c.article) << which;
    // Element 8 is the article "Y" added by the test, and any other case shows the article code
    // that came with the load.
    EXPECT_EQ(articleField, c.article == 8 ? "Y" : "1050000000") << which;
    datora::Catalogue() = datora::CatalogueState();
  }
}

TEST_F(TerminalCatalogueTest, TheSystemMenuResetsTheColumnsOfThePageShownToTheirDefaultWidths) {
  std::vector<int> before, after, otherList;
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([&](HWND d) {
        HWND types = GetDlgItem(Page(d), 1408);
        // Two columns with different defaults are widened to the same 200, so a reset that gave
        // every column one width would be noticed.
        for (int column : {0, 3}) SendMessageA(types, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), 200);
        SendMessageA(GetDlgItem(Page(d), 1402), LVM_SETCOLUMNWIDTH, 0, 33);
        for (int column : {0, 3}) before.push_back(static_cast<int>(SendMessageA(types, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)));
        // The command goes to the dialog, which has to pass the reset on to the page shown. Both
        // lists of that page are affected, not only the types list.
        SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
        for (int column : {0, 3}) after.push_back(static_cast<int>(SendMessageA(types, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)));
        otherList.push_back(static_cast<int>(SendDlgItemMessageA(Page(d), 1402, LVM_GETCOLUMNWIDTH, 0, 0)));
        // Another system command leaves them.
        SendMessageA(GetDlgItem(Page(d), 1408), LVM_SETCOLUMNWIDTH, 0, 150);
        SendMessageA(d, WM_SYSCOMMAND, 1007, 0);
        // otherList holds two different things: first column 0 of the names list after the reset,
        // then column 0 of the types list, which has to keep its 150 after the unrelated command
        // 1007.
        otherList.push_back(static_cast<int>(SendMessageA(types, LVM_GETCOLUMNWIDTH, 0, 0)));
      })});
  datora::OpenTerminalEditor(mainWindow);
  EXPECT_EQ(before, (std::vector<int>{200, 200}));
  // The defaults of columns 0 and 3 of the types list. A change to the default widths has to be
  // carried over here and to the 110 expected in the field row test.
  EXPECT_EQ(after, (std::vector<int>{110, 60}));
  EXPECT_EQ(otherList, (std::vector<int>{110, 150}));
}

TEST_F(TerminalCatalogueTest, ATabsTooltipNamesTheMakerAndTheTab) {
  struct Case {
    const char* maker;
    int tab;
    const char* tooltip;
  };
  // Tabs 0 and 1 have fixed texts. From tab 2 on the number shown is the tab index less one, so
  // tab 2 gives "(1.)" and tab 11 gives "(10.)". "Sajat" is not a known maker and appears as it
  // stands.
  const Case cases[] = {{"Weidmuller", 0, "'Weidm\xfcller' sorkapocs katal\xf3gusa"},
                        {"Weidmuller", 1, "'Weidm\xfcller' tartoz\xe9k katal\xf3gusa"},
                        {"WAGO", 2, "'WAGO' funkci\xf3 katal\xf3gusa (1.)"},
                        {"Sajat", 11, "'Sajat' funkci\xf3 katal\xf3gusa (10.)"}};
  for (const Case& c : cases) {
    strcpy(table->slots[QUALIFIED_SYMBOL_KINDS + 4 * QUALIFIED_MAKER_SLOTS].name, c.maker);
    std::string tooltip;
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                    // The request is made by hand, so no tooltip has to appear and
                                    // the tab need not exist. The store here has no tag and shows
                                    // just two tabs, yet tab 11 still gets its text.
                                    NMTTDISPINFOA tip = {};
                                    tip.hdr.idFrom = static_cast<UINT_PTR>(c.tab);
                                    tip.hdr.code = TTN_GETDISPINFOA;
                                    SendMessageA(d, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
                                    // The text is copied at once, as the pointer belongs to the
                                    // dialog and need not outlive it. A null pointer counts as an
                                    // empty tooltip.
                                    tooltip = tip.lpszText ? tip.lpszText : "";
                                  })});
    datora::OpenTerminalEditor(mainWindow);
    EXPECT_EQ(tooltip, c.tooltip) << c.maker << " " << c.tab;
    datora::Catalogue() = datora::CatalogueState();
  }
}

// The editor's database combo: choosing another maker's database reopens it and shows its lists,
// its selection kept in its own state file; a reopening that fails closes the editor.
TEST_F(TerminalCatalogueTest, TheEditorChangesToAnotherMakersDataBase) {
  MakeSecondMaker();
  struct Case {
    int reopened;
    std::string rowsAfter;
    INT_PTR editorAnswer;
  };
  // The reopening reports the unit it opened. Unit 41 leads to the second maker's list, while 5 is
  // taken as a failure, and the editor then closes with 0 before the scripted OK can be given.
  const Case cases[] = {{kOtherUnit, "Rugos", IDOK}, {5, "", 0}};
  for (const Case& c : cases) {
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", c.reopened);
    hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
    // The first round leaves unit 41 current and the editor on the second maker, so the unit, the
    // lists and the editor state are all set back before the next round.
    common::MasterData().currentUnit = kTerminalCatalogueUnit;
    datora::FreeTerminalEditorLists();
    datora::TerminalEditor() = datora::TerminalEditorState();
    ASSERT_TRUE(datora::AllocTerminalEditorLists());
    standin::ui::ClearEvents();
    std::string before, after, chosen;
    // Two dialogs are passed in one call: the catalogue is left through 1108, and the editor
    // queued below then opens on the same database.
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {ClickOn(1108)});
    standin::ui::AnswerNextDialog(
        "SorkapocsBox", IDOK, {RunCode([&](HWND d) {
          before = Text(d, 1401);
          HWND combo = GetDlgItem(d, 1111);
          // The search starts at -1, which covers the whole list, and wants the full text. The row
          // is looked up because the order of the entries is the dialog's own business.
          const LRESULT row = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("WAGO"));
          SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
          // CB_SETCURSEL sends no CBN_SELCHANGE, so the change is reported by hand. The dialog
          // reads the new choice from the combo, which is why the selection has to be set first.
          SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
          // After a failed reopening the editor is already closed, so its field must not be read
          // and the text stays empty.
          if (IsWindow(d)) after = Text(d, 1401);
        })});
    EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 1);
    EXPECT_EQ(before, "Csavaros");
    INT_PTR answer = -1;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.name == "SorkapocsBox") answer = e.answer;
    EXPECT_EQ(answer, c.editorAnswer) << c.reopened;
    if (c.reopened == kOtherUnit) {
      EXPECT_EQ(after, c.rowsAfter);
      EXPECT_EQ(datora::TerminalEditor().unit, kOtherUnit);
      EXPECT_EQ(datora::TerminalEditor().stateFile, "C:\\ZarvoWin32\\Gyarto\\WAGO-Sorkapoc.Sta");
      // Saves may also happen for the old maker when the database changes. Only the last one, made
      // on closing, has to go to the new maker's file.
      const std::vector<hubrix_double::Call> saves = hubrix_double::CallsOf("SaveDataState");
      ASSERT_FALSE(saves.empty());
      EXPECT_EQ(saves.back().texts[0], "C:\\ZarvoWin32\\Gyarto\\WAGO-Sorkapoc.Sta") << "the closing saves the new one's";
    } else {
      // After a failure the editor state still names the old unit, so it does not point to a
      // database that never opened.
      EXPECT_EQ(datora::TerminalEditor().unit, kTerminalCatalogueUnit);
    }
  }
  // The fixture closes only its own unit, so the second maker's unit is closed here.
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  DataBaseUnitClose(kOtherUnit);
}

TEST_F(TerminalCatalogueTest, TheCatalogueChangesToAnotherMakersDataBase) {
  MakeSecondMaker();
  struct Case {
    int reopened;
    int unit;
    const char* maker;
  };
  // Unlike the editor, the catalogue stays open when the reopening fails and keeps its old unit
  // and maker.
  const Case cases[] = {{kOtherUnit, kOtherUnit, "WAGO"}, {5, kTerminalCatalogueUnit, "Weidmuller"}};
  for (const Case& c : cases) {
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", c.reopened);
    hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
    common::MasterData().currentUnit = kTerminalCatalogueUnit;
    // A change that succeeds may leave the second maker chosen in the table. Clearing the
    // selection and the name lets the failing round start from "Weidmuller" again.
    table->kinds[7].selected = 0;
    memset(table->kinds[7].name, 0, sizeof table->kinds[7].name);
    datora::FreeTerminalEditorLists();
    datora::TerminalEditor() = datora::TerminalEditorState();
    ASSERT_TRUE(datora::AllocTerminalEditorLists());
    datora::Catalogue() = datora::CatalogueState();
    standin::ui::ClearEvents();
    std::string before, after;
    int tabs = 0;
    standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                    before = Text(Page(d), 10401);
                                    HWND combo = GetDlgItem(d, 1111);
                                    const LRESULT row = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                                     reinterpret_cast<LPARAM>("WAGO"));
                                    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
                                    SendMessageA(d, WM_COMMAND, MAKEWPARAM(1111, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
                                    // The page is asked for again after the change, because it may
                                    // have been replaced, and it is read only if there is one.
                                    if (Page(d)) after = Text(Page(d), 10401);
                                    tabs = Tabs(d);
                                  })});
    EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 1);
    for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SorkapocsBox");
    EXPECT_EQ(before, "Csavaros");
    EXPECT_EQ(datora::Catalogue().unit, c.unit) << c.reopened;
    // The catalogue and the editor each keep a unit number, and both have to follow the change.
    // Otherwise the editor would open on another database than the one just shown.
    EXPECT_EQ(datora::TerminalEditor().unit, c.unit) << c.reopened;
    EXPECT_EQ(datora::Catalogue().makerName, c.maker) << c.reopened;
    if (c.reopened == kOtherUnit) {
      EXPECT_EQ(after, "Rugos") << "the terminal page of the new database";
      // The same index the name lookup gives for "WAGO", so the maker was looked up again and not
      // carried over.
      EXPECT_EQ(datora::Catalogue().makerIndex, 2);
      EXPECT_EQ(tabs, 2);
      EXPECT_EQ(datora::TerminalEditor().stateFile, "C:\\ZarvoWin32\\Gyarto\\WAGO-Sorkapoc.Sta");
    }
  }
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  DataBaseUnitClose(kOtherUnit);
}

TEST_F(TerminalCatalogueTest, ThePropertyRowsOfATypeCarryTheirPictograms) {
  std::vector<std::string> texts;
  std::vector<LPARAM> data;
  std::vector<int> cells;
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         // This 1651 is the list box of properties on the page, not the tab control of the dialog.
         HWND list = GetDlgItem(Page(d), 1651);
         const int rows = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
         for (int row = 0; row < rows; ++row) {
           char text[64] = {0};
           SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
           texts.push_back(text);
           data.push_back(static_cast<LPARAM>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
         }
         // Each row drawn: the pictogram cell of its property.
         standin::gdi::ClearPaintings();
         // Each row is drawn by sending WM_DRAWITEM to the page with a device context of the list,
         // so the painting is recorded under the list window. The rows are 17 pixels high and lie
         // one below the other, as rcItem says.
         HDC dc = GetDC(list);
         for (int row = 0; row < rows; ++row) {
           DRAWITEMSTRUCT item = {};
           item.CtlType = ODT_LISTBOX;
           item.CtlID = 1651;
           item.itemID = static_cast<UINT>(row);
           item.hwndItem = list;
           item.hDC = dc;
           item.rcItem = {0, row * 17, 100, row * 17 + 17};
           // The drawing gets the same item data the list holds for that row, since the pictogram
           // is chosen by this number and not by the text.
           item.itemData = static_cast<ULONG_PTR>(data[static_cast<size_t>(row)]);
           SendMessageA(Page(d), WM_DRAWITEM, 1651, reinterpret_cast<LPARAM>(&item));
         }
         ReleaseDC(list, dc);
         for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops)
           if (op.call == standin::gdi::Call::BitBlt) cells.push_back(op.source.left / 16);
       })});
  datora::OpenTerminalEditor(mainWindow);
  // The stand-in's first type is separable and short-circuitable (bits 1 and 2).
  EXPECT_EQ(texts, (std::vector<std::string>{" -Bonthat\xf3....", " -R\xf6vidz\xe1rhat\xf3....", "", ""}));
  // The item data is the number of the property and also the cell of its pictogram. The empty rows
  // carry 0, which draws nothing.
  EXPECT_EQ(data, (std::vector<LPARAM>{1, 2, 0, 0}));
  EXPECT_EQ(cells, (std::vector<int>{1, 2})) << "the filler rows have no pictogram";
}

TEST_F(TerminalCatalogueTest, MakersTwoAndThreeShowNoTitlesForTheLastFourItemColumnsOfATerminalFunctionPage) {
  struct Case {
    const char* maker;
    bool dashed;
  };
  const Case cases[] = {{"Weidmuller", false}, {"WAGO", true}, {"Phoenix_Contact", true}};
  for (const Case& c : cases) {
    // Only the name in the table changes. The maker's index is found from it when the catalogue
    // opens, and that index decides about the titles.
    strcpy(table->slots[QUALIFIED_SYMBOL_KINDS + 4 * QUALIFIED_MAKER_SLOTS].name, c.maker);
    std::vector<std::string> titles;
    standin::ui::AnswerNextDialog(
        "WeidmullerDataBox", IDCANCEL,
        {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
         RunCode([&](HWND d) {
           SwitchTab(d, 2);
           for (int column = 0; column < 6; ++column) {
             char text[64] = {0};
             LVCOLUMNA title = {};
             title.mask = LVCF_TEXT;
             // LVM_GETCOLUMN copies the title into the caller's buffer, so mask, pointer and size
             // have to be set anew for each column.
             title.pszText = text;
             title.cchTextMax = sizeof text;
             SendDlgItemMessageA(Page(d), 1421, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&title));
             titles.push_back(text);
           }
         })});
    datora::OpenTerminalEditor(mainWindow);
    ASSERT_EQ(titles.size(), 6u) << c.maker;
    EXPECT_NE(titles[0], "- - -") << c.maker;
    EXPECT_NE(titles[1], "- - -") << c.maker;
    // Compares two truth values: columns 2 to 5 must be dashed for "WAGO" and "Phoenix_Contact"
    // and must not be for "Weidmuller". Columns 0 and 1 keep their titles for all three.
    for (int column = 2; column < 6; ++column) EXPECT_EQ(titles[column] == "- - -", c.dashed) << c.maker << " " << column;
    datora::Catalogue() = datora::CatalogueState();
    // Freed before the state is replaced, for the same reason as in SetUp: the state holds the
    // only pointers to the lists.
    datora::FreeTerminalEditorLists();
    datora::TerminalEditor() = datora::TerminalEditorState();
    ASSERT_TRUE(datora::AllocTerminalEditorLists());
  }
}

TEST_F(TerminalCatalogueTest, RowColoursFollowSelectionEnablingFocusAndTheFlag) {
  struct Case {
    bool selected, enabled, focused, flagged;
    COLORREF text, back;
  };
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // The order of the decisions shows in the cases. A selected row is blue, or grey when disabled,
  // whatever the flag. In a row not selected, focus and disabling both win over the flag, so the
  // orange back appears only on an enabled list without focus. In a selected enabled row the flag
  // colours the text instead.
  const Case cases[] = {
      {true, true, false, false, RGB(255, 255, 255), RGB(0, 120, 215)},
      {true, true, true, true, RGB(255, 212, 168), RGB(0, 120, 215)},
      {true, false, false, true, RGB(0, 0, 127), RGB(128, 128, 128)},
      {false, true, true, true, RGB(0, 0, 0), RGB(127, 127, 127)},
      {false, false, false, true, RGB(0, 0, 0), RGB(192, 192, 192)},
      {false, true, false, true, RGB(0, 0, 0), RGB(255, 212, 168)},
      {false, true, false, false, RGB(0, 0, 0), window},
  };
  for (const Case& c : cases) {
    // Start values that no case expects, so a colour the function forgot to set is noticed.
    COLORREF text = 1, back = 1;
    datora::CatalogueRowColours(c.selected, c.enabled, c.focused, c.flagged, &text, &back);
    EXPECT_EQ(text, c.text) << c.selected << c.enabled << c.focused << c.flagged;
    EXPECT_EQ(back, c.back) << c.selected << c.enabled << c.focused << c.flagged;
  }
}

TEST_F(TerminalCatalogueTest, ATypeNoLongerRecommendedIsDrawnFlaggedWithItsColumns) {
  std::vector<COLORREF> backs;
  std::vector<std::string> texts;
  std::string firstType;
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         // The second type of the loaded store becomes not recommended.
         const int element = datora::TerminalEditor().types->items[1].element;
         firstType = datora::TerminalEditor().types->items[0].name;
         uint8_t type[TERMINAL_TYPE_DATA_BYTES] = {0};
         int length = 0;
         ASSERT_GE(DataBaseSegmensRead(kTerminalCatalogueUnit, 2, element, 3, type, sizeof type, &length), 0);
         // Byte 102 of the type's data is the flag. The record is read first and written back with
         // the same length, so nothing else in it changes. This comes before the drawing, which
         // takes the flag from the store.
         type[102] = 1;
         ASSERT_GE(DataBaseSegmensWrite(kTerminalCatalogueUnit, 2, element, 3, type, length), 0);
         HWND list = GetDlgItem(Page(d), 1408);
         standin::gdi::ClearPaintings();
         HDC dc = GetDC(list);
         for (int row = 0; row < 2; ++row) {
           DRAWITEMSTRUCT item = {};
           item.CtlType = ODT_LISTVIEW;
           item.CtlID = 1408;
           item.itemID = static_cast<UINT>(row);
           item.hwndItem = list;
           item.hDC = dc;
           item.rcItem = {0, row * 16, 400, row * 16 + 16};
           item.itemData = static_cast<ULONG_PTR>(row);
           SendMessageA(Page(d), WM_DRAWITEM, 1408, reinterpret_cast<LPARAM>(&item));
         }
         ReleaseDC(list, dc);
         for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(list).ops) {
           // One fill is expected for each of the two rows, and the check on the size below relies
           // on it. The texts stop at two, which are the first two columns of row 0.
           if (op.call == standin::gdi::Call::FillRect) backs.push_back(op.brush.color);
           if (op.call == standin::gdi::Call::DrawText && texts.size() < 2) texts.push_back(op.text);
         }
       })});
  datora::OpenTerminalEditor(mainWindow);
  ASSERT_EQ(backs.size(), 2u);
  EXPECT_EQ(backs[0], GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(backs[1], RGB(255, 212, 168)) << "the flagged type";
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], firstType) << "the first column: the type's name";
  EXPECT_EQ(texts[1], "TS 35-") << "the second: its rail text";
}

TEST_F(TerminalCatalogueTest, TheFieldRowsFollowTheColumnsOfTheirLists) {
  struct Edges {
    std::vector<int> lefts, widths;
  };
  // The fields of one row have consecutive control numbers, so first and count are enough to
  // measure them. The left edges are converted to page coordinates, which makes them comparable
  // however the dialog stands on the screen.
  auto edges = [](HWND page, int first, int count) {
    Edges e;
    for (int i = 0; i < count; ++i) {
      RECT rect = {0, 0, 0, 0};
      GetWindowRect(GetDlgItem(page, first + i), &rect);
      POINT corner = {rect.left, rect.top};
      ScreenToClient(page, &corner);
      e.lefts.push_back(corner.x);
      e.widths.push_back(rect.right - rect.left);
    }
    return e;
  };
  Edges before, after, types;
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         HWND page = Page(d);
         before = edges(page, 10421, 4);
         HWND codes = GetDlgItem(page, 1421);
         // Three different widths, so that fields put in the wrong order, or given a neighbour's
         // width, do not pass by chance.
         SendMessageA(codes, LVM_SETCOLUMNWIDTH, 0, 30);
         SendMessageA(codes, LVM_SETCOLUMNWIDTH, 1, 20);
         SendMessageA(codes, LVM_SETCOLUMNWIDTH, 2, 25);
         // Changing the widths by message does not move the fields by itself in this test. The
         // click notification from the list is what makes the page lay them out again.
         NMHDR nm = {codes, 1421, static_cast<UINT>(NM_CLICK)};
         SendMessageA(page, WM_NOTIFY, 1421, reinterpret_cast<LPARAM>(&nm));
         after = edges(page, 10421, 4);
         types = edges(page, 10411, 2);
       })});
  datora::OpenTerminalEditor(mainWindow);
  ASSERT_EQ(after.lefts.size(), 4u);
  // The first field keeps its place and each next one starts where the one before ends. With
  // widths of 30, 20 and 25, the left edges lie 30, 50 and 75 pixels after the first.
  EXPECT_EQ(after.lefts[0], before.lefts[0]) << "the row starts where it was measured";
  EXPECT_EQ(after.widths[0], 30);
  EXPECT_EQ(after.lefts[1], after.lefts[0] + 30);
  EXPECT_EQ(after.widths[1], 20);
  EXPECT_EQ(after.lefts[2], after.lefts[1] + 20);
  EXPECT_EQ(after.widths[2], 25);
  EXPECT_EQ(after.lefts[3], after.lefts[2] + 25);
  EXPECT_NE(after.lefts[1], before.lefts[1]) << "the fields moved";
  // The types list was not resized, so its fields show the default width of 110. The click in the
  // codes list therefore did not give them the wrong list's widths.
  EXPECT_EQ(types.widths[0], 110) << "the type fields follow the second list's columns";
  EXPECT_EQ(types.lefts[1], types.lefts[0] + 110);
}

TEST_F(TerminalCatalogueTest, ThePictureOfACodeIsShownInTheViewer) {
  CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
  // Set before the dialog opens and with a closing backslash, because the picture's file name is
  // appended to it.
  strcpy(host->work_folder, "C:\\ZarvoWin32\\Tmp\\");
  bool existed = false;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL,
                                {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }),
                                 ClickOn(1114), RunCode([&](HWND d) {
                                   // The viewer opens inside the command sent below, so its answer
                                   // is queued first. Whether the file exists can be checked only
                                   // while the viewer is open.
                                   standin::ui::AnswerNextDialog("PictureJPEGBox", IDOK, {RunCode([&](HWND) {
                                                                   existed = GetFileAttributesA("C:\\ZarvoWin32\\Tmp\\Terminal-Picture.Jpg") != INVALID_FILE_ATTRIBUTES;
                                                                 })});
                                   SendMessageA(Page(d), WM_COMMAND, 32101, 0);
                                 })});
  datora::OpenTerminalEditor(mainWindow);
  EXPECT_TRUE(existed);
  // The picture is a temporary file that has to be gone once the viewer is closed.
  EXPECT_EQ(GetFileAttributesA("C:\\ZarvoWin32\\Tmp\\Terminal-Picture.Jpg"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(TerminalCatalogueTest, TheWebCatalogueAddressIsMadeOnlyFromAWebPrefixAndAnEncodedCode) {
  // The number at the end of the key is the maker's index. Maker 4 has no key at all, which gives
  // the case without an address.
  HostIni("TerminalCatalogue", "Address1", "https://example.test/cat?c=");
  HostIni("TerminalCatalogue", "Address2", "file:///etc/passwd?");
  HostIni("TerminalCatalogue", "Address3", "http://three.test/a/");
  HostIni("TerminalCatalogue", "Query3", "&lang=hu");
  struct Case {
    int maker;
    const char* code;
    bool made;
    const char* address;
  };
  // For maker 1 "123456" gets four zeros and the ten-character code gets none. The zeros do not
  // fill up to ten: "a b&c" also gets four and ends with nine characters before encoding. Maker 3
  // gets no zeros, and its slash becomes %2F. Maker 2's prefix is not a web address and is
  // refused.
  const Case cases[] = {
      {1, "123456", true, "https://example.test/cat?c=1234560000"},
      {1, "1234567890", true, "https://example.test/cat?c=1234567890"},
      {1, "a b&c", true, "https://example.test/cat?c=a%20b%26c0000"},
      {2, "123", false, ""},
      // The configured query follows the encoded code as it is.
      {3, "X/1", true, "http://three.test/a/X%2F1&lang=hu"},
      {4, "123", false, ""},
  };
  for (const Case& c : cases) {
    std::string address;
    EXPECT_EQ(datora::WebCatalogueAddress(c.maker, c.code, &address), c.made) << c.code;
    // A refused address has to be empty as well, so a caller that overlooks the result has nothing
    // to open.
    EXPECT_EQ(address, c.address) << c.code;
  }
  HostIni("TerminalCatalogue", "Address1", "");
  std::string address;
  EXPECT_FALSE(datora::WebCatalogueAddress(1, "123456", &address)) << "an empty prefix";
  // The log is cleared first, so the search below sees only what this call did: one beep and no
  // attempt to open anything.
  standin::ClearCallLog();
  datora::OpenWebCatalogue(mainWindow, 1, "123456");
  EXPECT_EQ(Beeps(), 1);
  for (const std::string& call : standin::CallLog()) EXPECT_EQ(call.find("ShellExecute"), std::string::npos) << call;
}

// In a maker's database the generated article code carries the database's article prefix: the new
// code element 42 of a store prefixed "ABC" gets "X-ABC-00042".
TEST_F(TerminalCatalogueTest, ANewCodeOfAMakersDatabaseGetsItsArticlePrefix) {
  // Elements 1 to 41 of level 3 are taken up, so the next free one is 42, a number whose padding
  // to five digits can be seen in the code.
  for (int element = 1; element <= 41; ++element) ASSERT_GE(DataBaseNameWrite(kTerminalCatalogueUnit, 3, element, "old"), 0);
  datora::IdentityRecord record = {};
  // Six bytes are copied, the five characters and their closing zero. The record is stored before
  // the dialog opens, since the prefix is taken from the database.
  memcpy(record.tag, "V10.0", 6);
  strcpy(record.articlePrefix, "ABC");
  ASSERT_GE(DataBaseSegmensWrite(kTerminalCatalogueUnit, 0, 1, datora::kIdentitySegment, &record, sizeof record), 0);
  standin::ui::AnswerNextDialog("WeidmullerDataBox", 0, {ClickOn(1108)});
  // The three clicks create a name, a type and a code in this order, because each hangs under the
  // one before. Each click opens a name box, and the three answers queued next are used up in the
  // same order: N, T, C.
  standin::ui::AnswerNextDialog("SorkapocsBox", IDOK, {ClickOn(1403), ClickOn(1409), ClickOn(1422)});
  for (const char* name : {"N", "T", "C"}) standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {TypeText(20108, name)});
  EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 1);
  char code[16] = {0};
  int length = 0;
  // One byte less than the buffer is read, so the last zero stays as the end of the string even if
  // the segment fills the rest.
  ASSERT_GE(DataBaseSegmensRead(kTerminalCatalogueUnit, 3, 42, 1, code, sizeof code - 1, &length), 0);
  EXPECT_STREQ(code, "X-ABC-00042");
}

// An article's assigned terminals as the hover window lists them: at most the 512 entries of their
// room whatever the article record counts, and no more than its segment holds.
TEST_F(TerminalCatalogueTest, AnArticleListsAtMostFiveHundredTwelveAssignedTerminalsAndOnlyThoseStored) {
  struct Case {
    int counted, stored;
    size_t listed;
  };
  // The number listed is the smallest of the count, the stored entries and 512. So 600 of 600
  // gives 512, a count of 5 with 3 stored gives 3, and a count of 2 with 3 stored gives 2.
  const Case cases[] = {{600, 600, 512}, {5, 3, 3}, {2, 3, 2}, {0, 3, 0}};
  for (const Case& c : cases) {
    std::vector<uint8_t> article(415, 0);
    const int32_t counted = c.counted;
    // The count is a 32-bit number at offset 100 of the article record. It is written separately
    // from the entries in segment 5, so the two can disagree, which is what the cases are about.
    memcpy(&article[100], &counted, sizeof counted);
    ASSERT_GE(DataBaseSegmensWrite(kTerminalCatalogueUnit, 3, 7, 4, article.data(), static_cast<int>(article.size())), 0);
    std::string entries;
    // One entry is 22 bytes: "WDU 2.5" (7) and 14 zeros make a field of 21, and one more byte
    // follows. The zeros are added as a counted string, since a plain literal would stop at the
    // first of them. The last byte, 1, appears as " [TS 32]" in the text.
    for (int i = 0; i < c.stored; ++i) entries += std::string("WDU 2.5") + std::string(14, '\0') + '\x01';
    ASSERT_GE(DataBaseSegmensWrite(kTerminalCatalogueUnit, 3, 7, 5, entries.data(), static_cast<int>(entries.size())), 0);
    datora::TerminalSelection position = {};
    const datora::TerminalListItem row = {7, "ESG"};
    uint8_t item[415];
    const datora::ItemInfoSource source = datora::AccessoryHoverSource(kTerminalCatalogueUnit, 1, "W", position, row, false, item);
    EXPECT_EQ(source.assigned.size(), c.listed) << c.counted << " " << c.stored;
    // The last entry is compared because an entry size that is off by even one byte would shift
    // the later entries most. The case with a count of 0 has no last entry.
    if (!source.assigned.empty()) { EXPECT_EQ(source.assigned.back(), "WDU 2.5 [TS 32]"); }
  }
}

// A caller's preset terminal: the function pages fit their accessories to it while an accessory is
// being chosen (the stand-in's accessory function item fits type 1), and OK stays off there.
TEST_F(TerminalCatalogueTest, APresetTerminalIsWhatTheAccessoryFunctionsFit) {
  // Start values that differ from every expected result, so a step that never ran cannot pass.
  int itemsForType2 = -1, itemsForType1 = -1;
  bool okForType1 = true;
  std::string colour;
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         datora::Catalogue().toOnlyTerminal = 1;
         // The terminal has to be selected before PresetAccessoryFilter is called, because the
         // filter is built from the selection of that moment. The function page then reads the
         // filter when tab 3 opens. Any other order would fit the accessories to the former type.
         ASSERT_TRUE(datora::SelectTerminalRow(2, 1));
         datora::PresetAccessoryFilter(0, true, 0);
         SwitchTab(d, 3);
         itemsForType2 = static_cast<int>(datora::Catalogue().rows.items.size());
         // Back to the terminal page before the other type is chosen, so the second half starts
         // from the same page as the first.
         SwitchTab(d, 0);
         ASSERT_TRUE(datora::SelectTerminalRow(2, 0));
         datora::PresetAccessoryFilter(0, true, 0);
         colour = datora::Catalogue().preset.colour;
         SwitchTab(d, 3);
         itemsForType1 = static_cast<int>(datora::Catalogue().rows.items.size());
         // Read with a fitting item in the list, so OK is not off merely because there is nothing
         // to choose.
         okForType1 = Enabled(d, IDOK);
       })});
  datora::OpenTerminalEditor(mainWindow);
  EXPECT_EQ(itemsForType2, 0);
  EXPECT_EQ(itemsForType1, 1);
  EXPECT_EQ(colour, "bezs") << "the colour of the type's first code";
  EXPECT_FALSE(okForType1) << "no caller preset this tab";
}

// The catalogue's database statics stand on the scope colour of the editors: grey while the
// database combo holds a single entry.
TEST_F(TerminalCatalogueTest, TheScopeStaticsAreGreyWithASingleDatabase) {
  COLORREF colour = 0;
  INT_PTR other = -1;
  standin::ui::AnswerNextDialog("WeidmullerDataBox", IDCANCEL, {RunCode([&](HWND d) {
                                  HDC dc = GetDC(d);
                                  // Both statics have to return a brush, which is checked for
                                  // each. The colour is kept only from the last one, 4004.
                                  for (int id : {1110, 4004}) {
                                    const INT_PTR brush = SendMessageA(d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                                       reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
                                    // Without a brush the structure stays zero and the colour is
                                    // black, so the comparison with grey fails instead of reading
                                    // an invalid handle.
                                    LOGBRUSH b = {};
                                    if (brush) GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof b, &b);
                                    colour = b.lbColor;
                                    EXPECT_NE(brush, 0) << id;
                                  }
                                  // The load button is asked in the same way, to show that the
                                  // dialog does not colour every control. An answer of 0 leaves it
                                  // to the default drawing.
                                  other = SendMessageA(d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(GetDlgItem(d, 1114)));
                                  ReleaseDC(d, dc);
                                })});
  datora::OpenTerminalEditor(mainWindow);
  EXPECT_EQ(colour, RGB(208, 208, 208));
  EXPECT_EQ(other, 0);
}

// The web catalogue button looks like a link: underlined blue text in the 10-pixel "MS Sans Serif"
// of the East European character set, grey while disabled, and the hand cursor over it while it
// can be pressed.
TEST_F(TerminalCatalogueTest, TheWebCatalogueButtonIsDrawnAsALinkWithTheHandOverIt) {
  struct Drawn {
    std::string text;
    standin::gdi::FontState font;
    COLORREF colour = 0;
    bool filled = false;
  };
  std::vector<Drawn> drawn;
  // Each flag starts opposite to what is expected, so the checks fail if the steps stop early.
  bool handOverEnabled = false, handOverDisabled = true, handElsewhere = true;
  // System cursors are shared, so loading the hand again gives the same handle, and comparing it
  // with GetCursor is enough.
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  standin::ui::AnswerNextDialog(
      "WeidmullerDataBox", IDCANCEL,
      {RunCode([](HWND) { hubrix_double::SetResult("GetTerminalManufacturerNumber.Kind", 3); }), ClickOn(1114),
       RunCode([&](HWND d) {
         HWND page = Page(d);
         HWND web = GetDlgItem(page, 32102);
         ASSERT_NE(web, nullptr);
         // The button type is a number in the low bits of the style and not a single flag, so it
         // is masked out before it is compared.
         EXPECT_EQ(GetWindowLongA(web, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
         // The disabled look is asked for through the item state alone while the window stays
         // enabled. The drawing has to follow the state it is given, not ask the window.
         for (UINT state : {0u, static_cast<UINT>(ODS_DISABLED)}) {
           standin::gdi::ClearPaintings();
           HDC dc = GetDC(web);
           DRAWITEMSTRUCT item = {};
           item.CtlType = ODT_BUTTON;
           item.CtlID = 32102;
           item.itemState = state;
           item.hwndItem = web;
           item.hDC = dc;
           GetClientRect(web, &item.rcItem);
           SendMessageA(page, WM_DRAWITEM, 32102, reinterpret_cast<LPARAM>(&item));
           ReleaseDC(web, dc);
           Drawn one;
           for (const standin::gdi::DrawOp& op : standin::gdi::WindowPainting(web).ops) {
             // Only the last fill counts, and it has to use the colour of the dialog's face. The
             // font and text colour are taken as they were at the moment the text was drawn.
             if (op.call == standin::gdi::Call::FillRect) one.filled = op.brush.color == GetSysColor(COLOR_BTNFACE);
             if (op.call != standin::gdi::Call::DrawText) continue;
             one.text = op.text;
             one.font = op.font;
             one.colour = op.textColor;
           }
           drawn.push_back(one);
         }
         // The cursor is cleared before the message, so a hand left from an earlier step cannot
         // count as success.
         SetCursor(nullptr);
         SendMessageA(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(web), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
         handOverEnabled = GetCursor() == hand;
         SetCursor(nullptr);
         SendMessageA(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(GetDlgItem(page, 1220)), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
         handElsewhere = GetCursor() == hand;
         // The window itself is disabled only now, after the drawing and the check with the hand,
         // because both need it enabled.
         EnableWindow(web, FALSE);
         SendMessageA(page, WM_SETCURSOR, reinterpret_cast<WPARAM>(web), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
         handOverDisabled = GetCursor() == hand;
       })});
  datora::OpenTerminalEditor(mainWindow);
  ASSERT_EQ(drawn.size(), 2u);
  for (const Drawn& d : drawn) {
    EXPECT_EQ(d.text, "Web katal\xf3gus...");
    EXPECT_EQ(d.font.face, "MS Sans Serif");
    // A font height may be negative, which in Windows means the height of the characters without
    // the internal leading, so only the size is compared.
    EXPECT_EQ(std::abs(d.font.height), 10);
    EXPECT_EQ(d.font.weight, 400);
    EXPECT_EQ(d.font.charSet, 238);
    EXPECT_EQ(d.font.underline, 1);
    EXPECT_TRUE(d.filled) << "on the dialog's face";
  }
  EXPECT_EQ(drawn[0].colour, RGB(0, 0, 255));
  EXPECT_EQ(drawn[1].colour, GetSysColor(COLOR_GRAYTEXT)) << "disabled";
  EXPECT_TRUE(handOverEnabled);
  EXPECT_FALSE(handElsewhere);
  EXPECT_FALSE(handOverDisabled);
}

}  // namespace
}  // namespace datoratest
