// Editing menus: items by command and by position, their states, texts and item records.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "standin/menus.h"

namespace {

// File: Open 10, separator, Recent > (One 11, Two 12), Exit 13; Help 20.
struct Menus : ::testing::Test {
  HMENU bar = nullptr, file = nullptr, recent = nullptr;
  void SetUp() override {
    bar = CreateMenu();
    file = CreatePopupMenu();
    recent = CreatePopupMenu();
    AppendMenuA(recent, MF_STRING, 11, "One");
    AppendMenuA(recent, MF_STRING, 12, "Two");
    AppendMenuA(file, MF_STRING, 10, "&Open\tCtrl+O");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "Recent");
    AppendMenuA(file, MF_STRING, 13, "E&xit");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_STRING, 20, "&Help");
  }
  void TearDown() override { DestroyMenu(bar); }
  std::string Text(HMENU m, UINT item, UINT flags) {
    char b[64];
    GetMenuStringA(m, item, b, sizeof b, flags);
    return b;
  }
};

TEST_F(Menus, ByCommandSearchesThroughSubmenusByPositionStaysInTheMenu) {
  EXPECT_EQ(Text(bar, 12, MF_BYCOMMAND), "Two") << "found two popups down";
  EXPECT_EQ(Text(file, 2, MF_BYPOSITION), "Recent");
  EXPECT_EQ(GetMenuItemID(file, 2), static_cast<UINT>(-1)) << "a popup item has no command";
  EXPECT_EQ(GetMenuItemID(file, 3), 13u);
  EXPECT_EQ(GetMenuItemID(file, 9), static_cast<UINT>(-1));
  EXPECT_EQ(GetSubMenu(file, 2), recent);
  EXPECT_EQ(GetSubMenu(file, 0), nullptr);
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetMenuItemCount(reinterpret_cast<HMENU>(0x1234)), -1);
  EXPECT_EQ(GetMenuState(bar, 99, MF_BYCOMMAND), static_cast<UINT>(-1));
  // A popup's state carries the number of its items in the high byte.
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), static_cast<UINT>((2 << 8) | MF_POPUP));
}

TEST_F(Menus, InsertModifyDeleteByCommandAndByPosition) {
  ASSERT_TRUE(InsertMenuA(bar, 13, MF_BYCOMMAND | MF_STRING, 14, "Save"));  // before Exit, inside File
  ASSERT_TRUE(InsertMenuA(file, 0, MF_BYPOSITION | MF_STRING | MF_GRAYED, 9, "New"));
  ASSERT_TRUE(InsertMenuA(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 15, "Last"));
  EXPECT_FALSE(InsertMenuA(bar, 99, MF_BYCOMMAND, 16, "Nowhere"));
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(file); ++i) texts.push_back(Text(file, i, MF_BYPOSITION));
  EXPECT_EQ(texts, (std::vector<std::string>{"New", "&Open\tCtrl+O", "", "Recent", "Save", "E&xit", "Last"}));
  EXPECT_EQ(GetMenuState(file, 9, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));

  ASSERT_TRUE(ModifyMenuA(bar, 14, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 114, "Save as"));
  EXPECT_EQ(Text(file, 114, MF_BYCOMMAND), "Save as");
  EXPECT_EQ(GetMenuState(file, 114, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(file, 14, MF_BYCOMMAND), static_cast<UINT>(-1)) << "the old id is gone";

  ASSERT_TRUE(DeleteMenu(file, 0, MF_BYPOSITION));
  ASSERT_TRUE(DeleteMenu(bar, 15, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(bar, 15, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(file), 5);
}

TEST_F(Menus, DeleteDestroysTheSubmenuRemoveKeepsIt) {
  size_t before = standin::menus::LiveMenuCount();
  HMENU other = CreatePopupMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(other), "Other");
  ASSERT_TRUE(RemoveMenu(bar, 2, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(other)) << "RemoveMenu leaves the submenu to its caller";
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(other), "Other");
  ASSERT_TRUE(DeleteMenu(bar, 2, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(other));
  EXPECT_EQ(standin::menus::LiveMenuCount(), before);
  ASSERT_TRUE(ModifyMenuA(file, 2, MF_BYPOSITION | MF_STRING, 30, "Plain"));
  EXPECT_FALSE(IsMenu(recent)) << "an item that no longer opens its submenu takes it along";
  DestroyMenu(bar);
  EXPECT_FALSE(IsMenu(file)) << "DestroyMenu goes down the submenus";
  EXPECT_EQ(standin::menus::LiveMenuCount(), before - 3);
  bar = nullptr;
}

TEST_F(Menus, CheckAndEnableReturnThePreviousState) {
  EXPECT_EQ(CheckMenuItem(bar, 11, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
  EXPECT_EQ(CheckMenuItem(bar, 11, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
  EXPECT_EQ(CheckMenuItem(bar, 99, MF_BYCOMMAND), static_cast<DWORD>(-1));
  EXPECT_EQ(EnableMenuItem(bar, 13, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(file, 3, MF_BYPOSITION | MF_DISABLED), MF_GRAYED);
  EXPECT_EQ(GetMenuState(bar, 13, MF_BYCOMMAND), static_cast<UINT>(MF_DISABLED));
  EXPECT_EQ(EnableMenuItem(bar, 99, MF_BYCOMMAND), -1);
  ASSERT_TRUE(CheckMenuRadioItem(bar, 11, 12, 12, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuState(recent, 0, MF_BYPOSITION), static_cast<UINT>(MF_UNCHECKED));
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_STATE;
  ASSERT_TRUE(GetMenuItemInfoA(recent, 12, FALSE, &info));
  EXPECT_EQ(info.fType, static_cast<UINT>(MFT_RADIOCHECK));
  EXPECT_EQ(info.fState, static_cast<UINT>(MFS_CHECKED));
  EXPECT_FALSE(CheckMenuRadioItem(bar, 11, 12, 13, MF_BYCOMMAND)) << "the item to check lies outside the range";
}

TEST_F(Menus, GetMenuStringIsCutToTheBuffer) {
  char b[6] = "xxxxx";
  EXPECT_EQ(GetMenuStringA(bar, 10, b, sizeof b, MF_BYCOMMAND), 5);
  EXPECT_STREQ(b, "&Open");
  EXPECT_EQ(GetMenuStringA(bar, 10, nullptr, 0, MF_BYCOMMAND), 12) << "no buffer: the length";
  EXPECT_EQ(GetMenuStringA(bar, 99, b, sizeof b, MF_BYCOMMAND), 0);
  EXPECT_EQ(GetMenuStringA(file, 1, b, sizeof b, MF_BYPOSITION), 0) << "a separator has no text";
}

TEST_F(Menus, ItemInfoReadsAndWritesWhatItsMaskNames) {
  MENUITEMINFOA set{};
  set.cbSize = sizeof set;
  set.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID;
  set.fType = MFT_OWNERDRAW;
  set.dwItemData = 0xABCD;
  set.wID = 110;
  ASSERT_TRUE(SetMenuItemInfoA(file, 0, TRUE, &set));
  MENUITEMINFOA get{};
  get.cbSize = sizeof get;
  get.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
  char text[16] = "untouched";
  get.dwTypeData = text;
  get.cch = sizeof text;
  ASSERT_TRUE(GetMenuItemInfoA(bar, 110, FALSE, &get));
  EXPECT_EQ(get.fType, static_cast<UINT>(MFT_OWNERDRAW));
  EXPECT_EQ(get.dwItemData, 0xABCDu);
  EXPECT_EQ(get.hSubMenu, nullptr);
  EXPECT_EQ(get.cch, 0u) << "an owner-drawn item shows no text";

  get.fMask = MIIM_STRING;
  get.dwTypeData = text;
  get.cch = 4;
  ASSERT_TRUE(GetMenuItemInfoA(file, 3, TRUE, &get));
  EXPECT_STREQ(text, "E&x");
  EXPECT_EQ(get.cch, 3u);
  get.dwTypeData = nullptr;
  ASSERT_TRUE(GetMenuItemInfoA(file, 3, TRUE, &get));
  EXPECT_EQ(get.cch, 5u);

  MENUITEMINFOA bad{};
  bad.cbSize = 12;
  EXPECT_FALSE(GetMenuItemInfoA(file, 0, TRUE, &bad));

  MENUITEMINFOA fresh{};
  fresh.cbSize = sizeof fresh;
  fresh.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
  fresh.dwTypeData = const_cast<char*>("Inserted");
  fresh.wID = 40;
  fresh.fState = MFS_GRAYED;
  ASSERT_TRUE(InsertMenuItemA(bar, 1, TRUE, &fresh));
  EXPECT_EQ(Text(bar, 1, MF_BYPOSITION), "Inserted");
  EXPECT_EQ(GetMenuState(bar, 40, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED | MF_DISABLED));
}

TEST_F(Menus, OwnerDrawnAndBitmapItemsKeepTheirData) {
  ASSERT_TRUE(ModifyMenuA(file, 0, MF_BYPOSITION | MF_OWNERDRAW, 10, reinterpret_cast<LPCSTR>(0x1234)));
  ASSERT_TRUE(ModifyMenuA(file, 2, MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW, reinterpret_cast<UINT_PTR>(recent),
                          reinterpret_cast<LPCSTR>(0x5678)));
  EXPECT_TRUE(IsMenu(recent)) << "an owner-drawn popup that still opens its submenu keeps it";
  MENUITEMINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_DATA | MIIM_FTYPE | MIIM_ID;
  ASSERT_TRUE(GetMenuItemInfoA(file, 2, TRUE, &info));
  EXPECT_EQ(info.dwItemData, 0x5678u);
  EXPECT_EQ(info.wID, static_cast<UINT>(reinterpret_cast<uintptr_t>(recent))) << "a legacy popup goes by its handle";
  EXPECT_EQ(GetMenuState(file, 10, MF_BYCOMMAND), static_cast<UINT>(MF_OWNERDRAW));

  HBITMAP picture = CreateBitmap(8, 8, 1, 32, nullptr);
  ASSERT_TRUE(ModifyMenuA(file, 13, MF_BYCOMMAND | MF_BITMAP, 13, reinterpret_cast<LPCSTR>(picture)));
  info.fMask = MIIM_BITMAP;
  ASSERT_TRUE(GetMenuItemInfoA(file, 13, FALSE, &info));
  EXPECT_EQ(info.hbmpItem, picture);
  EXPECT_TRUE(SetMenuItemBitmaps(file, 13, MF_BYCOMMAND, picture, picture));
  DeleteObject(picture);
}

}  // namespace
