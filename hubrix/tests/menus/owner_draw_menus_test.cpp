// The owner-drawn menus: the records built from a module menu (texts split at the tab and measured,
// toolbar bitmaps, sub-menu markers, walk order), the second build that points a fresh copy of the
// menu at the same records, the wrong index, a failed allocation, freeing, the extra float-menu
// records a module menu registers with the graphics library, and the host-level table the
// installation builds from "ZarvoStrovan" and applies to the main menus.
#include <dlfcn.h>

#include <map>
#include <vector>

#include <standin/fault.h>

#include "shell_fixture.h"

namespace hubrixtest {
namespace {

// A float-menu record as the graphics library received it.
struct FloatRecord {
  OwnerDrawMenuItem record;
  int fresh;
};
std::vector<FloatRecord>& FloatRecords() {
  static std::vector<FloatRecord> records;
  return records;
}

}  // namespace
}  // namespace hubrixtest

// The graphics library keeps its own copy of every float-menu record it is given and shows nothing
// of it. This definition in the test program comes first in the symbol lookup: it notes each
// record and hands it on to the graphics library.
extern "C" __attribute__((visibility("default"))) void AddNextFloatingMenu(const void* record, int fresh) {
  if (record) {
    hubrixtest::FloatRecord noted;
    memcpy(&noted.record, record, sizeof noted.record);
    noted.fresh = fresh;
    hubrixtest::FloatRecords().push_back(noted);
  }
  using Real = void (*)(const void*, int);
  static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "AddNextFloatingMenu"));
  if (real) real(record, fresh);
}

namespace hubrixtest {
namespace {

// "Új lap\tCtrl+N"
const char kNewPageText[] = "\xdaj lap\tCtrl+N";

class OwnerDrawMenusTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    host->menu_bitmap_width = 0x1214;   // the low byte counts: 20
    host->menu_bitmap_height = 0x0312;  // 18
    StartWithoutDialog();
  }

  // A module menu bar: "Lap" with 1001 (a toolbar button), 13604 (none), and a sub-menu with 1005.
  struct ModuleMenu {
    HMENU bar, page, inner;
  };
  static ModuleMenu MakeModuleMenu() {
    ModuleMenu m;
    m.bar = CreateMenu();
    m.page = CreatePopupMenu();
    m.inner = CreatePopupMenu();
    AppendMenuA(m.page, MF_STRING, 1001, kNewPageText);
    AppendMenuA(m.page, MF_STRING | MF_GRAYED, 13604, "Fedlap");
    AppendMenuA(m.inner, MF_STRING, 1005, "Vissza\tCtrl+Z");
    AppendMenuA(m.page, MF_POPUP, reinterpret_cast<UINT_PTR>(m.inner), "Tov\xe1" "bb");
    AppendMenuA(m.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(m.page), "&Lap");
    return m;
  }
  OwnerDrawMenuItem Record(int command) {
    OwnerDrawMenuItem r;
    memset(&r, 0xEE, sizeof r);
    EXPECT_EQ(GetSTROVANMenuItembyId(command, &r), 1) << command;
    return r;
  }
};

TEST_F(OwnerDrawMenusTest, RecordsCarryTextShortcutWidthsAndBitmaps) {
  ModuleMenu m = MakeModuleMenu();
  MadeSTROVANOwnerDrawMenu(m.bar, 3);

  OwnerDrawMenuItem page = Record(1001);
  EXPECT_STREQ(page.text, "\xdaj lap");
  EXPECT_STREQ(page.shortcut, "Ctrl+N");
  EXPECT_EQ(page.textWidth, TextWidth("\xdaj lap"));
  EXPECT_EQ(page.shortcutWidth, TextWidth("Ctrl+N") + 2) << "the shortcut's width + 2";
  ASSERT_NE(page.bitmap, nullptr) << "1001 has a button on the toolbars: its bitmap";
  EXPECT_EQ(page.bitmapWidth, 16);
  EXPECT_EQ(page.bitmapHeight, 15);
  EXPECT_EQ(page.reserved_100, 0);

  OwnerDrawMenuItem cover = Record(13604);
  EXPECT_STREQ(cover.text, "Fedlap");
  EXPECT_EQ(cover.shortcutWidth, 0) << "no tab: no shortcut";
  EXPECT_EQ(cover.shortcut[0], 0);
  EXPECT_EQ(cover.bitmap, nullptr) << "no toolbar button: no bitmap";
  EXPECT_EQ(cover.bitmapWidth, 20) << "the host's default size, low byte";
  EXPECT_EQ(cover.bitmapHeight, 18);

  // Walk order: the items of a sub-menu, then the item that opens it with ~n.
  const Ond& o = ond();
  ASSERT_EQ(o.module_menu_item_counts[3], 5);
  const OwnerDrawMenuItem* items = o.module_menu_items[3];
  EXPECT_EQ(items[0].command, 1001);
  EXPECT_EQ(items[1].command, 13604);
  EXPECT_EQ(items[2].command, 1005);
  EXPECT_EQ(items[3].command, -1) << "the first sub-menu";
  EXPECT_EQ(items[3].submenu, m.inner);
  EXPECT_EQ(items[4].command, -2);
  EXPECT_EQ(items[4].submenu, m.page);

  // Every item is owner-drawn with its record; ids, state and sub-menus stay.
  EXPECT_EQ(ItemRecord(m.page, 0), &items[0]);
  EXPECT_EQ(ItemRecord(m.page, 1), &items[1]);
  EXPECT_TRUE(ItemGreyed(m.page, 1));
  EXPECT_EQ(ItemRecord(m.inner, 0), &items[2]);
  EXPECT_EQ(ItemRecord(m.page, 2), &items[3]);
  EXPECT_EQ(GetSubMenu(m.page, 2), m.inner) << "the sub-menu is not destroyed";
  EXPECT_EQ(ItemRecord(m.bar, 0), &items[4]);
  EXPECT_EQ(GetMenuItemID(m.page, 0), 1001u);
  DestroyMenu(m.bar);
}

TEST_F(OwnerDrawMenusTest, SecondBuildOfAnIndexAllocatesNothingAndReusesTheRecords) {
  ModuleMenu first = MakeModuleMenu();
  MadeSTROVANOwnerDrawMenu(first.bar, 2);
  const OwnerDrawMenuItem* items = ond().module_menu_items[2];
  HGLOBAL memory = ond().module_menu_memory[2];
  DestroyMenu(first.bar);

  ModuleMenu again = MakeModuleMenu();
  unsigned allocations = standin::AllocationCount();
  MadeSTROVANOwnerDrawMenu(again.bar, 2);
  EXPECT_EQ(standin::AllocationCount(), allocations) << "no second table";
  EXPECT_EQ(ond().module_menu_items[2], items);
  EXPECT_EQ(ond().module_menu_memory[2], memory);
  EXPECT_EQ(ItemRecord(again.page, 0), &items[0]);
  EXPECT_EQ(ItemRecord(again.inner, 0), &items[2]);
  EXPECT_EQ(ItemRecord(again.page, 2), &items[3]);
  EXPECT_EQ(ItemRecord(again.bar, 0), &items[4]);
  DestroyMenu(again.bar);
}

TEST_F(OwnerDrawMenusTest, WrongIndexIsReportedAndChangesNothing) {
  ModuleMenu m = MakeModuleMenu();
  MadeSTROVANOwnerDrawMenu(m.bar, 4);
  for (int index : {13, -1}) {
    ModuleMenu other = MakeModuleMenu();
    MadeSTROVANOwnerDrawMenu(other.bar, index);
    EXPECT_EQ(ItemRecord(other.page, 0), nullptr) << index;
    DestroyMenu(other.bar);
  }
  EXPECT_EQ(BoxesWith("System Men\xfc error! (Men\xfc ID NUMBER WRONG)"), 2);
  OwnerDrawMenuItem r;
  EXPECT_EQ(GetSTROVANMenuItembyId(1001, &r), 1) << "menu 4 stays the current module menu";
  for (int i = 0; i < 13; ++i) {
    if (i == 4) continue;
    EXPECT_EQ(ond().module_menu_items[i], nullptr) << i;
  }
  DestroyMenu(m.bar);
}

TEST_F(OwnerDrawMenusTest, FailedAllocationLeavesTheMenuAndTheTableEmpty) {
  // The table's memory is allocated first; locking fixed memory allocates nothing, so only the
  // allocation can fail here.
  ModuleMenu m = MakeModuleMenu();
  standin::FailNthAllocation(1);
  MadeSTROVANOwnerDrawMenu(m.bar, 5);
  standin::FailNthAllocation(0);
  EXPECT_EQ(BoxesWith("Menu Memory Allocation Error:3"), 1);
  EXPECT_EQ(ond().module_menu_items[5], nullptr);
  EXPECT_EQ(ond().module_menu_memory[5], nullptr);
  EXPECT_EQ(ItemRecord(m.page, 0), nullptr) << "the menu is unchanged";
  EXPECT_EQ(AddSTROVANMenu(m.page, 1001, 1), 0);

  MadeSTROVANOwnerDrawMenu(m.bar, 5);
  EXPECT_NE(ond().module_menu_items[5], nullptr) << "a later build succeeds";
  DestroyMenu(m.bar);
}

TEST_F(OwnerDrawMenusTest, CloseFreesEveryModuleTableAndASecondCloseDoesNothing) {
  ModuleMenu a = MakeModuleMenu();
  ModuleMenu b = MakeModuleMenu();
  MadeSTROVANOwnerDrawMenu(a.bar, 1);
  MadeSTROVANOwnerDrawMenu(b.bar, 2);
  CloseSTROVANOwnerDrawMenu();
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(ond().module_menu_items[i], nullptr);
    EXPECT_EQ(ond().module_menu_memory[i], nullptr);
    EXPECT_EQ(ond().module_menu_item_counts[i], 0);
  }
  OwnerDrawMenuItem r;
  EXPECT_EQ(GetSTROVANMenuItembyId(1001, &r), 0) << "no current module menu";
  HMENU popup = CreatePopupMenu();
  EXPECT_EQ(AddSTROVANMenu(popup, 1001, 1), 0);
  EXPECT_EQ(GetMenuItemCount(popup), 0);
  CloseSTROVANOwnerDrawMenu();
  DestroyMenu(popup);
  DestroyMenu(a.bar);
  DestroyMenu(b.bar);
}

TEST_F(OwnerDrawMenusTest, InstallationBuildsTheHostLevelTableAndConvertsTheMainMenus) {
  // "ZarvoStrovan": its sub-menus at positions 1 to count - 3 ("Lap" 8 items, "Szerkesztés" 9 and
  // the 3 of its sub-menu, "Nézet" 4).
  ASSERT_NE(host->owner_draw_items, nullptr);
  ASSERT_EQ(host->owner_draw_item_count, 24);
  const OwnerDrawMenuItem* items = host->owner_draw_items;
  const OwnerDrawMenuItem* repeat = nullptr;
  const OwnerDrawMenuItem* toolbar = nullptr;
  for (int i = 0; i < host->owner_draw_item_count; ++i) {
    if (items[i].command == 1015) repeat = &items[i];
    if (items[i].command == 1642) toolbar = &items[i];
  }
  ASSERT_NE(repeat, nullptr);
  EXPECT_STREQ(repeat->text, "Ism\xe9tl\xe9s: utols\xf3 parancs");
  EXPECT_STREQ(repeat->shortcut, "Sz\xf3k\xf6z");
  EXPECT_NE(toolbar, nullptr) << "1642 has its record";

  // The installed main menu: its view items point at the host-level records, the subsystem items
  // (which have none) stay text items.
  HMENU installed = GetMenu(mainWindow);
  ASSERT_NE(installed, nullptr);
  HMENU modules = GetSubMenu(installed, 0);
  EXPECT_EQ(ItemRecord(modules, 0), nullptr);
  HMENU view = GetSubMenu(installed, 1);
  ASSERT_NE(view, nullptr);
  const OwnerDrawMenuItem* zoom = ItemRecord(view, 0);
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->command, 13008);
  EXPECT_TRUE(zoom >= items && zoom < items + host->owner_draw_item_count);
}


TEST_F(OwnerDrawMenusTest, ModuleMenusRegisterTheirExtraFloatRecords) {
  // "Dupla...", "Lap beszúrása" (257), "Lap adatai" (258), "Folytatólagos elhelyezés" (1605)
  const char kDupla[] = "Dupla...";
  const char kInsertPage[] = "Lap besz\xfar\xe1sa";
  const char kPageData[] = "Lap adatai";
  const char kContinued[] = "Folytat\xf3lagos elhelyez\xe9s";

  // Cover pages: the sources present give their records; 10108 has none, so 14605 is not made.
  HMENU bar = CreateMenu();
  HMENU page = CreatePopupMenu();
  AppendMenuA(page, MF_STRING, 13601, "Fedlap\tF2");
  AppendMenuA(page, MF_STRING, 13602, "Fedlap m\xe1sol\xe1sa");
  AppendMenuA(page, MF_STRING, 13603, "Fedlap t\xf6rl\xe9se");
  AppendMenuA(page, MF_STRING, 13014, "Adatok");
  AppendMenuA(page, MF_STRING, 1001, kNewPageText);
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(page), "&Lap");
  FloatRecords().clear();
  MadeSTROVANOwnerDrawMenu(bar, 1);
  struct Expected {
    int command;
    std::string text, shortcut;
  };
  const Expected cover[] = {
      {14602, "Fedlap m\xe1sol\xe1sa", kDupla},
      {14601, kInsertPage, kDupla},
      {14603, "Fedlap t\xf6rl\xe9se", "Delete"},
      {14604, kPageData, ""},
  };
  ASSERT_EQ(FloatRecords().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const FloatRecord& f = FloatRecords()[i];
    const Expected& e = cover[i];
    EXPECT_EQ(f.record.command, e.command);
    EXPECT_EQ(f.record.text, e.text) << e.command;
    EXPECT_EQ(f.record.textWidth, TextWidth(e.text.c_str())) << e.command << ": measured again";
    EXPECT_EQ(f.record.shortcut, e.shortcut) << e.command;
    EXPECT_EQ(f.record.shortcutWidth, e.shortcut.empty() ? 0 : TextWidth(e.shortcut.c_str()) + 2) << e.command;
    EXPECT_EQ(f.fresh, 0) << "a copy of a module record";
  }
  // Re-applying the table to the menu registers nothing again.
  MadeSTROVANOwnerDrawMenu(bar, 1);
  EXPECT_EQ(FloatRecords().size(), 4u);
  DestroyMenu(bar);

  // Circuit diagrams: the sources present, and the fresh records of the host's bitmaps, which need
  // no source.
  bar = CreateMenu();
  HMENU circuit = CreatePopupMenu();
  AppendMenuA(circuit, MF_STRING, 10013, "Vezet\xe9k");
  AppendMenuA(circuit, MF_STRING, 1005, "Vissza\tCtrl+Z");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(circuit), "&Terv");
  FloatRecords().clear();
  MadeSTROVANOwnerDrawMenu(bar, 2);
  std::map<int, FloatRecord> byCommand;
  for (const FloatRecord& f : FloatRecords()) byCommand[f.record.command] = f;
  EXPECT_EQ(FloatRecords().size(), 14u) << "2 from sources, 12 fresh";
  ASSERT_EQ(byCommand.count(31701), 1u);
  EXPECT_STREQ(byCommand[31701].record.text, "Vezet\xe9k");
  EXPECT_STREQ(byCommand[31701].record.shortcut, kDupla);
  ASSERT_EQ(byCommand.count(31737), 1u);
  // "Vissza az előző bekötési pontra"
  EXPECT_STREQ(byCommand[31737].record.text, "Vissza az el\xf5z\xf5 bek\xf6t\xe9si pontra");
  EXPECT_EQ(byCommand[31737].record.shortcutWidth, 0) << "the source's shortcut is not kept";
  EXPECT_EQ(byCommand.count(31738), 0u) << "1006 has no record";
  for (int command : {31718, 31719, 31720, 31721, 31722, 31723, 31742, 31743, 31744, 31745, 31746, 31747}) {
    ASSERT_EQ(byCommand.count(command), 1u) << command;
    EXPECT_EQ(byCommand[command].fresh, 1) << command;
    EXPECT_EQ(byCommand[command].record.bitmapWidth, 20) << command << ": no host bitmap here, the default size";
  }
  EXPECT_STREQ(byCommand[31719].record.text, kContinued);
  // "Tervjel megjelenés BE kapcsolása"
  EXPECT_STREQ(byCommand[31743].record.text, "Tervjel megjelen\xe9s BE kapcsol\xe1sa");
  DestroyMenu(bar);

  // Charts have none.
  bar = CreateMenu();
  HMENU chart = CreatePopupMenu();
  AppendMenuA(chart, MF_STRING, 13602, "Diagram");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(chart), "&Diagram");
  FloatRecords().clear();
  MadeSTROVANOwnerDrawMenu(bar, 3);
  EXPECT_TRUE(FloatRecords().empty());
  DestroyMenu(bar);
}

TEST_F(OwnerDrawMenusTest, SecondMenusTakeTheHostLevelRecords) {
  // Two pop-ups: the first is converted, the last (at count - 1) is left alone.
  HMENU bar = CreateMenu();
  HMENU first = CreatePopupMenu();
  HMENU selection = CreatePopupMenu();
  HMENU last = CreatePopupMenu();
  AppendMenuA(first, MF_STRING | MF_GRAYED, 13008, "Nagy\xedt\xe1s");
  AppendMenuA(first, MF_STRING, 9999, "Saj\xe1t");
  AppendMenuA(selection, MF_STRING, 8005, "B\xf5v\xedt\xe9s");
  AppendMenuA(first, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(selection), "Kijel\xf6l\xe9s");
  AppendMenuA(last, MF_STRING, 13009, "Kicsiny\xedt\xe9s");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(first), "&N\xe9zet");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(last), "&S\xfag\xf3");
  MadeSecondOwnerDrawMenu(bar);

  const OwnerDrawMenuItem* zoom = ItemRecord(first, 0);
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->command, 13008);
  EXPECT_STREQ(zoom->shortcut, "F7") << "the host-level record, not one made from this menu";
  EXPECT_TRUE(ItemGreyed(first, 0)) << "a greyed command stays greyed";
  EXPECT_EQ(ItemRecord(first, 1), nullptr) << "no host-level record: unchanged";
  const OwnerDrawMenuItem* widen = ItemRecord(selection, 0);
  ASSERT_NE(widen, nullptr);
  EXPECT_EQ(widen->command, 8005);
  const OwnerDrawMenuItem* sub = ItemRecord(first, 2);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->command, -1) << "the first sub-menu of the walk";
  EXPECT_EQ(GetSubMenu(first, 2), selection) << "the item keeps its own sub-menu";
  EXPECT_FALSE(ItemGreyed(first, 2)) << "a sub-menu item is not greyed";
  EXPECT_EQ(ItemRecord(last, 0), nullptr) << "the last pop-up is not converted";
  DestroyMenu(bar);
}

}  // namespace
}  // namespace hubrixtest
