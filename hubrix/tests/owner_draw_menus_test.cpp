// The owner-drawn menus: the records built from a module menu (texts split at the tab and measured,
// toolbar bitmaps, sub-menu markers, walk order), the second build that points a fresh copy of the
// menu at the same records, the wrong index, a failed allocation, freeing, and the host-level
// table the installation builds from "ZarvoStrovan" and applies to the main menus.
#include <standin/fault.h>

#include "shell_fixture.h"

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

  // A module menu bar: "Lap" with 1001 (a toolbar button), 13601 (none), and a sub-menu with 1005.
  struct ModuleMenu {
    HMENU bar, page, inner;
  };
  static ModuleMenu MakeModuleMenu() {
    ModuleMenu m;
    m.bar = CreateMenu();
    m.page = CreatePopupMenu();
    m.inner = CreatePopupMenu();
    AppendMenuA(m.page, MF_STRING, 1001, kNewPageText);
    AppendMenuA(m.page, MF_STRING | MF_GRAYED, 13601, "Fedlap");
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

  OwnerDrawMenuItem cover = Record(13601);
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
  EXPECT_EQ(items[1].command, 13601);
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

}  // namespace
}  // namespace hubrixtest
