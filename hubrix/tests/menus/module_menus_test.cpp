// The module menus and toolbars: page commands greyed by the page and the page-bar callback that
// follows them, the repeat item, the plan-marker items, the float menus (designation elements, the
// running command's condition bits, the point chain), enabling a popup as it opens, the choice of
// the main menu, the float-menu callbacks a module start installs, the page-change test, the
// toolbar calls and the toolbar buttons a closing module greys.
#include <algorithm>

#include <drawcore/testing.h>
#include <knobset_testing.h>
#include <standin/menus.h>

#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "shell_fixture.h"

namespace hubrixtest {
namespace {

// "Ismétlés: " and "Új lap"
const char kRepeatPrefix[] = "Ism\xe9tl\xe9s: ";
// A hex escape takes in every hex digit that follows it. "j" is none, so the byte ends at da; a
// text with a letter from a to f after the escape would have to be split into two literals.
const char kNewPage[] = "\xdaj lap";

class ModuleMenusTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartWithoutDialog();
    // With a writable plan as the starting point, a grey item comes from the condition under test;
    // tests of the write rule set the field themselves.
    host->plan_writable = 1;
  }

  // A module menu bar with one popup holding the given commands ("Item <id>" unless named).
  HMENU ModuleMenu(int index, std::initializer_list<int> commands,
                   std::initializer_list<std::pair<int, std::string>> named = {}) {
    // The bar owns the popup, and destroying the bar destroys both, so only the bar is kept in the
    // list. The popup that is returned must not be destroyed separately.
    HMENU bar = CreateMenu();
    HMENU popup = CreatePopupMenu();
    for (int id : commands) AppendMenuA(popup, MF_STRING, id, ("Item " + std::to_string(id)).c_str());
    for (const auto& n : named) AppendMenuA(popup, MF_STRING, n.first, n.second.c_str());
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&Modul");
    // The items are all in place before the library is given the bar. The index tells it which
    // module the menu belongs to, and tests use it to change the current module.
    MadeSTROVANOwnerDrawMenu(bar, index);
    bars.push_back(bar);
    return popup;
  }
  void TearDown() override {
    // The menus go first, while the library that worked on them is still loaded; the base
    // tear-down unloads it.
    for (HMENU bar : bars) DestroyMenu(bar);
    ShellFixture::TearDown();
  }
  // The context menu as the host fills it: the graphics library appends its own items to the
  // menu it opened.
  HMENU FloatMenu() {
    // Each call gives a new menu, so a test can build several without finding items of the one
    // before. It is put into the list only to be destroyed at the end.
    HMENU menu = CreatePopupMenu();
    DesignationMenu(menu, 0);
    bars.push_back(menu);
    return menu;
  }
  std::vector<HMENU> bars;
};

TEST_F(ModuleMenusTest, PageCommandsAreGreyedByThePageAndThePageBarFollows) {
  struct Case {
    int active, page, count;
    bool newPage, previous, next;
    const char* why;
  };
  // The rows agree on these rules: previous needs a page above 1; next needs a page below the
  // limit of 512 and not past the count, so page 1 of 1 still has a next page; a new page needs
  // the same as next and a page that may change. Page 6 of 5 therefore allows only previous.
  const Case cases[] = {
      {1, 512, 512, false, true, false, "the last page of the limit: no new page, no next page"},
      {1, 1, 1, true, false, true, "the first page: no previous page"},
      {1, 3, 5, true, true, true, "a page in the middle"},
      {0, 3, 5, false, true, true, "a page that may not change: no new page"},
      {1, 6, 5, false, true, false, "past the page count"},
  };
  HMENU menu = ModuleMenu(2, {1001, 13003, 13004, 13005});
  for (const Case& c : cases) {
    // This call also stores what the page-bar callback shows later, so it has to come before the
    // callback in every round.
    CheckRootModulMenu(menu, c.active, c.page, c.count, 512);
    EXPECT_EQ(Enabled(menu, 1001), c.newPage) << c.why;
    EXPECT_EQ(Enabled(menu, 13004), c.previous) << c.why;
    EXPECT_EQ(Enabled(menu, 13005), c.next) << c.why;
    ASSERT_NE(host->page_bar_callback, nullptr);
    host->page_bar_callback(0);
    // DrawcoreToolbarDisabled answers the opposite question from Enabled(), hence the negation:
    // nonzero is a grey button.
    EXPECT_EQ(DrawcoreToolbarDisabled(1001) != 0, !c.newPage) << c.why;
    EXPECT_EQ(DrawcoreToolbarDisabled(13004) != 0, !c.previous) << c.why;
    EXPECT_EQ(DrawcoreToolbarDisabled(13005) != 0, !c.next) << c.why;
    EXPECT_EQ(DrawcoreToolbarDisabled(13003), 0) << c.why;
  }

  // Page operations prohibited by the running command: all four page buttons.
  host->menu_state_bits = 0x100;
  CheckRootModulMenu(menu, 1, 3, 5, 512);
  // 13003 stayed usable in all the cases above; only the prohibition by the running command greys
  // it.
  EXPECT_FALSE(Enabled(menu, 13003));
  host->page_bar_callback(1);
  for (int button : {1001, 13004, 13005, 13003}) EXPECT_NE(DrawcoreToolbarDisabled(button), 0) << button;

  // The symbol drawing windows have page buttons of their own.
  host->menu_state_bits = 0;
  ModuleMenu(8, {20101});
  // The three values are: may change, has a previous page, has a next page. The 0 in the middle
  // greys 13766 alone.
  SetMainSTROVANPageBars(1, 0, 1);
  host->page_bar_callback(0);
  EXPECT_EQ(DrawcoreToolbarDisabled(20102), 0);
  EXPECT_NE(DrawcoreToolbarDisabled(13766), 0) << "previous page greyed";
  EXPECT_EQ(DrawcoreToolbarDisabled(13767), 0);
  EXPECT_EQ(DrawcoreToolbarDisabled(20101), 0);
}

TEST_F(ModuleMenusTest, RootCommandsFollowTheUndoBufferAndThePageChange) {
  HMENU menu = ModuleMenu(2, {1003, 1005, 1006, 13008, 13009, 13010});
  // All three sources of a page change are cleared, as IsPageChange() reads them: byte 8 of the
  // drawing record, the sheet's changed field and the logical page, where -1 means no change.
  static_cast<uint8_t*>(*host->current_drawing_record)[8] = 0;
  host->drawing_size->changed = 0;
  host->logical_page_state = -1;
  CheckRootModulMenu(menu, 1, 1, 1, 512);
  EXPECT_FALSE(Enabled(menu, 1003)) << "nothing changed on the page";
  EXPECT_FALSE(Enabled(menu, 1005)) << "nothing to undo";
  EXPECT_TRUE(Enabled(menu, 13008));
  // A changed logical page is enough for 1003, with the record and the sheet still unchanged.
  host->logical_page_state = 2;
  CheckRootModulMenu(menu, 1, 1, 1, 512);
  EXPECT_TRUE(Enabled(menu, 1003));
  CheckRootModulMenu(menu, 0, 1, 1, 512);
  // The change is still there, but on a page that may not change 1003 is grey all the same.
  EXPECT_FALSE(Enabled(menu, 1003));
  EXPECT_FALSE(Enabled(menu, 13010));
}

TEST_F(ModuleMenusTest, PageChangeComesFromTheRecordTheLogicalPageOrTheSheet) {
  uint8_t* record = static_cast<uint8_t*>(*host->current_drawing_record);
  ASSERT_NE(record, nullptr);
  // Each source is set alone and put back before the next one, so every 1 below comes from a
  // single source.
  record[8] = 0;
  host->logical_page_state = -1;
  host->drawing_size->changed = 0;
  EXPECT_EQ(IsPageChange(), 0);
  record[8] = 1;
  EXPECT_EQ(IsPageChange(), 1) << "the drawing record changed";
  record[8] = 0;
  host->logical_page_state = 2;
  EXPECT_EQ(IsPageChange(), 1) << "the logical page changed";
  host->logical_page_state = -1;
  host->drawing_size->changed = 1;
  EXPECT_EQ(IsPageChange(), 1) << "the sheet settings changed";
}

TEST_F(ModuleMenusTest, RepeatItemNamesTheLastCommand) {
  std::string longText(60, 'x');
  HMENU modulePopup = ModuleMenu(3, {13502}, {{13503, longText}});
  (void)modulePopup;
  struct Case {
    int last;
    bool ownerDraw;
    std::string text;
    bool enabled;
    const char* why;
  };
  // The prefix has 10 characters, so the 60 letters of 13503 would make 70; the item keeps 63,
  // that is, the prefix and 53 letters. 105 matches no command to repeat and gives a dash on a
  // greyed item.
  const Case cases[] = {
      {105, false, std::string(kRepeatPrefix) + " -", false, "a module just started: nothing to repeat"},
      {1001, false, std::string(kRepeatPrefix) + kNewPage, true, "a host-level command"},
      {13502, true, std::string(kRepeatPrefix) + "Item 13502", true, "a command of the module menu"},
      {13503, false, (std::string(kRepeatPrefix) + longText).substr(0, 63), true, "cut to 63 characters"},
  };
  for (const Case& c : cases) {
    // The item is built from last_command at the moment the menu is filled, so both this and the
    // owner-draw flag 0x4 are set before the call.
    host->last_command = c.last;
    if (c.ownerDraw)
      host->host_flags |= 0x4;
    else
      host->host_flags &= ~0x4;
    HMENU menu = FloatMenu();
    StrovanModulFloatMemu(menu);
    ASSERT_GE(GetMenuItemCount(menu), 2) << c.why;
    EXPECT_EQ(GetMenuItemID(menu, 0), 1015u) << c.why;
    EXPECT_EQ(ItemText(menu, 0), c.text) << c.why;
    EXPECT_EQ(!ItemGreyed(menu, 0), c.enabled) << c.why;
    // An item has a record only when it is owner-drawn; a plain one keeps its text in the menu
    // itself.
    EXPECT_EQ(ItemRecord(menu, 0) != nullptr, c.ownerDraw) << c.why;
  }

  // The owner-drawn item keeps the repeat item's own shortcut and adds up the widths.
  host->host_flags |= 0x4;
  host->last_command = 1001;
  HMENU menu = FloatMenu();
  StrovanModulFloatMemu(menu);
  const OwnerDrawMenuItem* r = ItemRecord(menu, 0);
  ASSERT_NE(r, nullptr);
  // The item always sends 1015, not the command it names; 1001 only lends its text and its bitmap.
  EXPECT_EQ(r->command, 1015);
  EXPECT_STREQ(r->shortcut, "Sz\xf3k\xf6z");
  EXPECT_EQ(r->shortcutWidth, TextWidth("Sz\xf3k\xf6z") + 2);
  // The two parts are measured one by one and added, so the expected width is a sum and not the
  // width of the joined text.
  EXPECT_EQ(r->textWidth, TextWidth(kRepeatPrefix) + TextWidth(kNewPage));
  EXPECT_NE(r->bitmap, nullptr) << "the bitmap of the command repeated";
}

TEST_F(ModuleMenusTest, MarkerItemsFollowTheCurrentMarkerAndThePageMarks) {
  HMENU menu = ModuleMenu(2, {31724, 31725, 31729, 31730, 31731, 31732, 31733, 31734, 31735, 31736});
  // The current marker is the signed byte at offset 6, where -1 means none; read as unsigned it
  // would be 255.
  int8_t* markerSet = reinterpret_cast<int8_t*>(ond().plan_markers);
  ond().plan_state->current_page = 3;
  struct Case {
    int marker;
    int32_t marks;
    int active;
    bool markerItems, deleteAll, deleteMarker;
    const char* why;
  };
  // Marker m owns bit m + 2 of the page's marks: marker 1 has 0x8, marker 3 has 0x20. Deleting all
  // needs any bit, deleting the marker's own needs its bit, and a plan that may not be written
  // greys everything.
  const Case cases[] = {
      {1, 0x8, 1, true, true, true, "marker 1 has marks (bit 3)"},
      {1, 0x4, 1, true, true, false, "the marks are marker 0's"},
      {0, 0x4, 1, true, true, true, "marker 0 has marks (bit 2)"},
      {3, 0x20, 1, true, true, true, "marker 3 has bit 5"},
      {3, 0x10, 1, true, true, false, "bit 4 is marker 2's"},
      {-1, 0x8, 1, false, true, false, "no current marker"},
      {1, 0, 1, true, false, false, "no marks on the page"},
      {1, 0x8, 0, false, false, false, "the plan may not be written"},
  };
  for (const Case& c : cases) {
    markerSet[6] = static_cast<int8_t>(c.marker);
    // Pages count from 1 and the array from 0, so the marks of page 3 are at index 2.
    ond().page_marks[2] = c.marks;
    host->plan_writable = c.active;
    CheckMarkeredModulMenu(menu);
    EXPECT_EQ(Enabled(menu, 31724), c.active != 0) << c.why;
    EXPECT_EQ(Enabled(menu, 31725), c.markerItems) << c.why;
    EXPECT_EQ(Enabled(menu, 31729), c.markerItems) << c.why;
    for (int id : {31732, 31734, 31736}) EXPECT_EQ(Enabled(menu, id), c.deleteAll) << c.why << " " << id;
    for (int id : {31731, 31733, 31735}) EXPECT_EQ(Enabled(menu, id), c.deleteMarker) << c.why << " " << id;

    // The toolbar buttons follow the same rule with the mask the caller gives.
    MarkeredDisabledSTROVANToolBar(1, c.marks);
    // The first argument was 1, so the mask in the second is used and the sheet is not searched. A
    // plan that may not be written greys the buttons too.
    EXPECT_EQ(DrawcoreToolbarDisabled(31725) == 0, c.markerItems) << c.why;
    EXPECT_EQ(DrawcoreToolbarDisabled(31732) == 0, c.deleteAll) << c.why;
    EXPECT_EQ(DrawcoreToolbarDisabled(31733) == 0, c.deleteMarker) << c.why;
  }
}

TEST_F(ModuleMenusTest, MarkerButtonsTakeTheMarksOfTheSheetWhenNoMaskIsGiven) {
  int8_t* markerSet = reinterpret_cast<int8_t*>(ond().plan_markers);
  markerSet[6] = 1;
  // Writes a line of two points under the given graphic code. The code is a setting that stays in
  // force for later records, so it goes back to 0 after the write.
  auto writeLine = [this](int graphicCode) {
    DrawingSettingsBlock& s = *host->drawing_settings;
    s.elementPointCount = 2;
    s.elementPoints[0] = DrawPoint{0, 0};
    s.elementPoints[1] = DrawPoint{10, 10};
    SetWriteGrafikType(graphicCode);
    ASSERT_EQ(record_write(2), 1);
    SetWriteGrafikType(0);
  };
  DrawingDataAdress(1);
  writeLine(10263);  // past marker 29: no marker's code
  // With 0 as the first argument the marks are looked for among the records of the sheet. The line
  // of 10263 is there but belongs to no marker, so the button stays grey.
  MarkeredDisabledSTROVANToolBar(0, 0);
  EXPECT_NE(DrawcoreToolbarDisabled(31732), 0) << "no marks on the sheet";
  writeLine(10116);  // a mark of marker 1
  MarkeredDisabledSTROVANToolBar(0, 0);
  EXPECT_EQ(DrawcoreToolbarDisabled(31732), 0);
  EXPECT_EQ(DrawcoreToolbarDisabled(31733), 0) << "the current marker has marks on the sheet";
  // Only the current marker changes here. The sheet still holds the mark of marker 1, which is of
  // no use for deleting those of marker 0.
  markerSet[6] = 0;
  MarkeredDisabledSTROVANToolBar(0, 0);
  EXPECT_NE(DrawcoreToolbarDisabled(31733), 0) << "marker 0 has none";
}

TEST_F(ModuleMenusTest, SelectedDesignationElementsGiveTheirMenuOnly) {
  ModuleMenu(2, {8804, 13018, 13003});
  // One selected element is enough to keep the module's own items out of the float menu, even
  // though its menu holds 8804, 13018 and 13003.
  DesignationElemListaAdd(1, 7, 0);
  HMENU menu = FloatMenu();
  StrovanModulFloatMemu(menu);
  ASSERT_EQ(GetMenuItemCount(menu), 2) << "the repeat item and a separator; the designation items are the host's";
  EXPECT_EQ(GetMenuItemID(menu, 0), 1015u);
  EXPECT_NE(GetMenuState(menu, 1, MF_BYPOSITION) & MF_SEPARATOR, 0u);

  // A registered builder of the module fills the rest.
  static int builderCalls = 0;
  // The lambda captures nothing and so can be stored as a plain function; that works because the
  // counter is static.
  ond().designation_menu_builder = [](HMENU) { ++builderCalls; };
  StrovanModulFloatMemu(FloatMenu());
  EXPECT_EQ(builderCalls, 1);

  // Without selected elements the module's own items and the host's follow.
  ond().designation_menu_builder = nullptr;
  // Builder and selection are both cleared, since either would change what the next menu holds.
  DesignationElemListaReset();
  menu = FloatMenu();
  StrovanModulFloatMemu(menu);
  EXPECT_GE(PositionOf(menu, 8804), 0);
  EXPECT_GE(PositionOf(menu, 13018), 0);
  // The graphics library's items are asked for separately, through its testing interface, as they
  // are its own addition to this menu.
  std::vector<int> hostItems = drawcore::FloatMenuItems(menu);
  EXPECT_NE(std::find(hostItems.begin(), hostItems.end(), 8003), hostItems.end()) << "paste";
  EXPECT_NE(std::find(hostItems.begin(), hostItems.end(), 303), hostItems.end());
}

TEST_F(ModuleMenusTest, PointChainItemsJoinTheirTextsAndShowTheShortcutWhenOwnerDrawn) {
  // A module is loaded: its float menus are the module versions.
  InstallModule("HubrixTestModul", "Schemora");
  // The command loads Schemora.Dll, so InstallModule() has to come first. From then on the host's
  // builder pointers lead to the module versions.
  SubSystemFukction(32106);
  ModuleMenu(3, {13003, 13004, 13005});
  // The highest bit does not fit a signed literal, so it is written as unsigned and converted.
  host->menu_state_bits = static_cast<int32_t>(0x80000000u);
  host->running_command_id = 10012;
  // Two points are enough to end the line and begin another (1105), but 1102 needs a third.
  host->drawing_settings->inputPointCount = 2;
  for (bool ownerDraw : {true, false}) {
    if (ownerDraw)
      host->host_flags |= 0x4;
    else
      host->host_flags &= ~0x4;
    HMENU menu = FloatMenu();
    ASSERT_NE(host->float_menu_builder_running, nullptr);
    host->float_menu_builder_running(menu);
    int at = PositionOf(menu, 1105);
    ASSERT_GE(at, 0);
    std::string expected = "Vonal V\xe9ge    + \xdaj vonal   ";
    // The shortcut stands after a tab and only in the owner-drawn form; the rest of the text is
    // the same in both rounds.
    if (ownerDraw) expected += "\tInsert";
    EXPECT_EQ(ItemText(menu, at), expected);
    EXPECT_EQ(PositionOf(menu, 1102), -1) << "closing a line needs three points";
    EXPECT_GE(PositionOf(menu, 1101), 0);
    EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 1), 1108u) << "the way out comes last";
  }
}

TEST_F(ModuleMenusTest, PopupItemsAreEnabledAsThePopupOpens) {
  HMENU bar = CreateMenu();
  bars.push_back(bar);
  std::vector<HMENU> popups;
  for (int i = 0; i < 6; ++i) {
    HMENU p = CreatePopupMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(p), "Popup");
    popups.push_back(p);
  }
  HMENU edit = popups[5];
  for (int id : {1005, 1015, 8001, 8002, 8003, 8004}) AppendMenuA(edit, MF_STRING, id, "Item");
  host->last_command = 1001;

  // The arguments are the bar, the popup handled last, the one opening now and its position. 1
  // means that nothing was done, 0 that the items were set.
  EXPECT_EQ(CheckMenuItems(bar, edit, edit, 5), 1) << "the same popup again";
  EXPECT_EQ(CheckMenuItems(bar, nullptr, popups[1], 5), 1) << "not the popup at that position";
  EXPECT_EQ(CheckMenuItems(bar, nullptr, edit, 5), 0);
  EXPECT_FALSE(Enabled(edit, 8003)) << "the host's clipboard is empty";
  EXPECT_FALSE(Enabled(edit, 8002)) << "no designation elements";
  EXPECT_FALSE(Enabled(edit, 8001));
  // The repeat item takes the place of 1015, owner-drawn.
  ASSERT_EQ(GetMenuItemID(edit, 1), 1015u);
  // An owner-drawn record is the sign that the item was rebuilt: the one appended above was plain
  // text.
  const OwnerDrawMenuItem* repeat = ItemRecord(edit, 1);
  ASSERT_NE(repeat, nullptr);
  EXPECT_EQ(std::string(repeat->text), std::string(kRepeatPrefix) + kNewPage);

  DrawcoreSetClipboardData(1);
  DesignationElemListaAdd(1, 7, 0);
  // Another popup is given as the last one; with the same popup the call would return 1 and leave
  // the items as they were.
  EXPECT_EQ(CheckMenuItems(bar, popups[2], edit, 5), 0);
  EXPECT_TRUE(Enabled(edit, 8003));
  EXPECT_TRUE(Enabled(edit, 8001));
  EXPECT_TRUE(Enabled(edit, 8002));
  // The repeat item was built twice by now, and the count is still that of the six items appended.
  EXPECT_EQ(GetMenuItemCount(edit), 6) << "replaced, not added";
}

TEST_F(ModuleMenusTest, MainMenuFollowsTheCommandAndTheField) {
  struct Case {
    int command;
    int field;
    const char* menu;
  };
  // Field 0 means that no field is chosen, and each command then takes the "Sec" menu of its pair.
  const Case cases[] = {
      {1001, 0, "ZarvoStrovanSec"},
      {1001, 3, "ZarvoStrovan"},
      {1002, 0, "ZarvoStrovanMinSec"},
      {1002, 3, "ZarvoWin"},
  };
  for (const Case& c : cases) {
    ond().project_settings->current_field = static_cast<uint8_t>(c.field);
    // The count is taken before each call, so the check asks for exactly one redraw of the bar per
    // change, neither none nor two.
    int draws = standin::menus::MenuBarDrawCount(mainWindow);
    CheckSTROVANMenu(c.command, 1, 7);
    EXPECT_EQ(standin::menus::MenuName(GetMenu(mainWindow)), c.menu);
    EXPECT_EQ(standin::menus::MenuBarDrawCount(mainWindow), draws + 1);
  }
  // The third argument of the last call has reached the toolbar library.
  EXPECT_EQ(knobset::testing::Snapshot().graphicTools, 7);
  ond().project_settings->current_field = 3;
  CheckSTROVANMenu(1001, 0, 0);
  // GetMenuState gives -1 for an id the menu does not hold, so this proves the item removed and
  // not just greyed. The second argument, 0 here and 1 above, decides it.
  EXPECT_EQ(GetMenuState(GetMenu(mainWindow), 1642, MF_BYCOMMAND), static_cast<UINT>(-1))
      << "the toolbar item of \"ZarvoStrovan\" is gone";
}

TEST_F(ModuleMenusTest, ModuleStartInstallsTheModuleFloatMenus) {
  // This local hides the fixture's scratch root within the test. InstallModule() still uses the
  // member, as it is a method of the fixture.
  auto root = host->float_menu_builder;
  auto rootRunning = host->float_menu_builder_running;
  ASSERT_NE(root, nullptr);
  ASSERT_NE(rootRunning, nullptr);
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  EXPECT_NE(host->float_menu_builder, root);
  EXPECT_NE(host->float_menu_builder_running, rootRunning);
  SubSystemFukction(31999);
  // 31999 ends the module, and exactly the callbacks from before it must be back, not merely
  // others that are not the module's.
  EXPECT_EQ(host->float_menu_builder, root);
  EXPECT_EQ(host->float_menu_builder_running, rootRunning);

  // Without a module: the subsystem menu's commands, and while a command runs only the way out.
  HMENU menu = FloatMenu();
  // The saved pointer is called directly, the way the host would call it; the items have to match
  // the first popup of the main menu in number.
  root(menu);
  EXPECT_EQ(GetMenuItemID(menu, 0), 32100u);
  EXPECT_EQ(GetMenuItemCount(menu), GetMenuItemCount(GetSubMenu(GetMenu(mainWindow), 0)));
  menu = FloatMenu();
  rootRunning(menu);
  ASSERT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(GetMenuItemID(menu, 0), 1108u);
}

TEST_F(ModuleMenusTest, ToolbarCallsReachTheToolbarLibrary) {
  EXPECT_EQ(CheckSTROVANToolBar(32106, 1), 1);
  // The snapshot is kept in a variable because Button() returns a pointer into it. The shorter
  // calls below use the pointer before the end of the same statement, while the temporary still
  // lives.
  const knobset::testing::State snapshot = knobset::testing::Snapshot();
  const knobset::testing::ButtonState* module = snapshot.main.Button(32106);
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(module->checked);
  PressedSTROVANToolBar(32106);
  EXPECT_TRUE(knobset::testing::Snapshot().main.Button(32106)->pressed);
  EnabledSTROVANToolBar(32106);
  EXPECT_FALSE(knobset::testing::Snapshot().main.Button(32106)->pressed);

  ChangeSTROVANToolBar(1, 1);
  std::vector<int> shown = knobset::testing::Snapshot().ShownModules();
  EXPECT_EQ(shown, std::vector<int>{1});
  // Adding keeps module 1 on show, while ChangeSTROVANToolBar replaces the whole choice; closing
  // group 12 then takes away only what was added.
  AddSTROVANToolBar(12);
  EXPECT_EQ(knobset::testing::Snapshot().ShownModules(), (std::vector<int>{1, 12}));
  CloseAllBarsGroupModul(12);
  EXPECT_EQ(knobset::testing::Snapshot().ShownModules(), std::vector<int>{1});
  ChangeSTROVANToolBar(0, 0);
  knobset::testing::State s = knobset::testing::Snapshot();
  EXPECT_TRUE(s.ShownModules().empty());
  EXPECT_TRUE(s.root.shown);
  EXPECT_EQ(s.rootMode, 1) << "no field is current";
  EXPECT_EQ(SetModulEXTENDBarEnabled(5), 5);
}


TEST_F(ModuleMenusTest, ClosingAModuleGreysTheRootAndModuleButtons) {
  // Module 1 is shown once and then left for the root bar, so that both the root buttons and the
  // toolbar of module 1 are there to look at.
  ChangeSTROVANToolBar(1, 1);
  ChangeSTROVANToolBar(0, 0);
  auto rootEnabled = [](int command) {
    knobset::testing::State s = knobset::testing::Snapshot();
    const knobset::testing::ButtonState* b = s.root.Button(command);
    EXPECT_NE(b, nullptr) << command;
    // A missing button is reported by the check above and then counts as not enabled, so the
    // pointer is never followed when null.
    return b && b->enabled;
  };
  CheckModulRootBars(1);
  for (int button : {1003, 1005, 1006}) EXPECT_FALSE(rootEnabled(button)) << button;
  for (int button : {1001, 13004, 20101}) EXPECT_NE(DrawcoreToolbarDisabled(button), 0) << button;
  // 0 undoes the greying, but not for 1002 and 1004, which stay disabled in either state.
  CheckModulRootBars(0);
  for (int button : {1003, 1005, 1006}) EXPECT_TRUE(rootEnabled(button)) << button;
  EXPECT_EQ(DrawcoreToolbarDisabled(1001), 0);
  EXPECT_NE(DrawcoreToolbarDisabled(1002), 0) << "1002 stays disabled";
  EXPECT_NE(DrawcoreToolbarDisabled(1004), 0) << "1004 stays disabled";

  DisabledAllNonFunkcionTool();
  const knobset::testing::State s = knobset::testing::Snapshot();
  const knobset::testing::ToolbarState* module = s.Module(1);
  ASSERT_NE(module, nullptr);
  // Without a button the loop below would pass with nothing checked.
  ASSERT_FALSE(module->buttons.empty());
  for (const knobset::testing::ButtonState& b : module->buttons) EXPECT_FALSE(b.enabled) << b.command;
}


TEST_F(ModuleMenusTest, RunningCommandFloatMenuFollowsTheCommandsConditionBits) {
  InstallModule("HubrixTestModul", "Schemora");
  SubSystemFukction(32106);
  host->plan_writable = 1;
  static uint8_t display[256];
  memset(display, 0, sizeof display);
  // The host record keeps only the pointer, so the block is static; the pointer is set back to
  // null at the end of the test.
  host->display_settings = display;
  const char* kLineOff = "Vonal rajzol\xe1s KI kapcsol\xe1sa...";
  const char* kFillOn = "Kit\xf6lt\xe9s rajzol\xe1s BE kapcsol\xe1sa...";
  struct Case {
    int index;
    uint32_t bits;
    int running;
    int inputOption;
    std::vector<int> present;
    std::vector<int> absent;
    const char* why;
  };
  // The second and third cases run the same command, and the other bits and the input option pick
  // the item group. The last two share 0x40000000 and differ by module: window 7 has no 1101,
  // module 3 has it.
  const Case cases[] = {
      {2, 0x80 | 0x1000, 8003, 1, {8218, 31718, 1016, 1005, 13003, 1108}, {8217, 31719},
       "paste: the toggle by 0x1000, the second by 0x2000"},
      {2, 0x80 | 0x20000 | 0x10000, 13027, 200, {31741, 31742, 31745, 31747, 31748}, {31743, 31744, 31746, 1016},
       "device-part placement of the circuit module"},
      {2, 0x10000 | 0x8000, 13027, 0, {31737, 31738, 31739, 31740}, {31741, 1016},
       "connection-point placement"},
      {7, 0x40000000, 0, 1, {20101, 13766, 13767, 1108}, {1101, 1016, 13003},
       "the first symbol window: page items and the way out only"},
      {3, 0x40000000, 0, 1, {1101, 1106, 1108, 1016}, {1105}, "a closing chain"},
  };
  for (const Case& c : cases) {
    // Building the menu again for each case also sets the current module, on which the result
    // depends.
    ModuleMenu(c.index, {13003, 13004, 13005, 13766, 13767, 20101, 13027});
    host->menu_state_bits = static_cast<int32_t>(c.bits);
    host->running_command_id = c.running;
    host->drawing_settings->pointInputOption = c.inputOption;
    HMENU menu = FloatMenu();
    host->float_menu_builder_running(menu);
    for (int id : c.present) EXPECT_GE(PositionOf(menu, id), 0) << c.why << ": " << id;
    for (int id : c.absent) EXPECT_EQ(PositionOf(menu, id), -1) << c.why << ": " << id;
    // Only the connection-point case has option 0. Its bits include 0x8000 but not 0x4000, so
    // 31737 is usable and 31738 is present but grey.
    if (c.inputOption == 0) {
      EXPECT_TRUE(Enabled(menu, 31737)) << "active and 0x8000";
      EXPECT_FALSE(Enabled(menu, 31738)) << "needs 0x4000";
    }
    if (c.index == 3) {
      EXPECT_EQ(ItemText(menu, PositionOf(menu, 1101)), "Utols\xf3 t\xf6rl\xe9se   ");
      EXPECT_EQ(ItemText(menu, PositionOf(menu, 1108)), "Eldob   ");
    }
    // The same command 1108 has another text here than in the closing chain, where it drops the
    // line instead of leaving.
    if (c.index == 7) { EXPECT_EQ(ItemText(menu, PositionOf(menu, 1108)), "Kil\xe9p\xe9s   "); }
  }

  // The line and fill switches: by the display settings, a set bit gives the KI text.
  ModuleMenu(3, {13003});
  host->menu_state_bits = 0x200;
  // Bit 0x1 is set, so line drawing is on and its item offers to switch it off (KI); the fill bit
  // is clear, so that item offers to switch it on (BE).
  display[208] = 0x1;
  HMENU menu = FloatMenu();
  host->float_menu_builder_running(menu);
  EXPECT_EQ(ItemText(menu, PositionOf(menu, 650)), kLineOff);
  EXPECT_EQ(ItemText(menu, PositionOf(menu, 651)), kFillOn);
  host->display_settings = nullptr;
}


TEST_F(ModuleMenusTest, PopupsOfEachPositionFollowThePage) {
  HMENU bar = CreateMenu();
  bars.push_back(bar);
  std::vector<HMENU> popups;
  for (int i = 0; i < 9; ++i) {
    HMENU p = CreatePopupMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(p), "Popup");
    popups.push_back(p);
  }
  struct Case {
    int position;
    std::vector<int> commands;
  };
  // Every id listed follows whether the plan may be written, apart from 9001 and 9002, which are
  // there to put 9003 in third place.
  const Case cases[] = {
      {2, {11001, 11003}},
      {4, {303, 305, 626, 307, 11010, 610, 501, 502, 308, 310, 513, 309, 624, 637, 19081, 19082}},
      {6, {654, 657}},
      {7, {323, 324, 325, 512, 326, 327, 328}},
      {8, {9001, 9002, 9003}},  // only the item at position 2 (9003)
  };
  for (const Case& c : cases)
    for (int id : c.commands) AppendMenuA(popups[c.position], MF_STRING, id, "Item");
  // The host holds a pointer to this value, so changing the variable later is enough to change the
  // setting.
  static int32_t translation = 1;
  host->display_translation_settings = &translation;
  for (int active : {0, 1}) {
    host->plan_writable = active;
    for (const Case& c : cases) {
      EXPECT_EQ(CheckMenuItems(bar, nullptr, popups[c.position], c.position), 0) << c.position;
      std::vector<int> byPage = c.position == 8 ? std::vector<int>{9003} : c.commands;
      for (int id : byPage) EXPECT_EQ(Enabled(popups[c.position], id), active != 0) << c.position << ": " << id;
    }
    // This holds in both rounds, even with the plan not writable: the rule leaves the first item
    // as it was appended.
    EXPECT_TRUE(Enabled(popups[8], 9001)) << "position 8 enables only its third item";
  }
  // plan_writable is still 1 from the last round, so the missing translation alone greys the item.
  translation = 0;
  CheckMenuItems(bar, nullptr, popups[6], 6);
  EXPECT_FALSE(Enabled(popups[6], 654)) << "no translation: the translation items stay grey";
  EXPECT_EQ(CheckMenuItems(bar, nullptr, popups[3], 3), 1) << "position 3 has no rule";

  // The page popup of a longer bar (33 items, opened as position 10): the translation items of the
  // bar follow.
  HMENU page = CreatePopupMenu();
  // This popup is never attached to the bar, so it has to be destroyed by itself.
  bars.push_back(page);
  for (int i = 0; i < 33; ++i) AppendMenuA(page, MF_STRING, 40000 + i, "Item");
  AppendMenuA(bar, MF_STRING, 654, "Ford\xedt\xe1s");
  translation = 1;
  // The popup is accepted although it does not stand in the bar, unlike the mismatch at position 5
  // in the earlier test, which gave 1. What changes is item 654 of the bar itself.
  EXPECT_EQ(CheckMenuItems(bar, nullptr, page, 10), 0);
  EXPECT_TRUE(Enabled(bar, 654));
  host->display_translation_settings = nullptr;
}

}  // namespace
}  // namespace hubrixtest
