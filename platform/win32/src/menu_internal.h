// The menu table shared by the menu sources: menus are records behind their handles, items
// kept as MENUITEMINFO describes them.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace standin::menus {

struct Item {
  UINT type = MFT_STRING;  // MFT_* bits
  UINT state = 0;          // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
  UINT id = 0;
  HMENU submenu = nullptr;
  std::string text;
  ULONG_PTR data = 0;        // MF_OWNERDRAW's item data, MENUITEMINFO's dwItemData
  HBITMAP bitmap = nullptr;  // MF_BITMAP's picture, hbmpItem
  HBITMAP checkedBitmap = nullptr;
  HBITMAP uncheckedBitmap = nullptr;
  // Size the owner gave in WM_MEASUREITEM; asked again after the item changes.
  bool measured = false;
  UINT width = 0;
  UINT height = 0;
};

struct Menu {
  HMENU handle = nullptr;
  bool bar = false;     // CreateMenu (a menu bar) rather than CreatePopupMenu
  bool system = false;  // a window's system menu
  std::string name;     // the resource template it was built from
  std::vector<Item> items;
};

std::recursive_mutex& Mutex();
std::shared_ptr<Menu> Find(HMENU menu);

// Where an item is: its menu and position. By command the search goes depth first through the
// submenus, as Windows looks for a command.
struct Where {
  std::shared_ptr<Menu> menu;
  size_t index = 0;
  // The popups passed on the way (by command): each parent menu and the popup's position.
  std::vector<std::pair<HMENU, size_t>> path;
};
bool Locate(HMENU menu, UINT item, bool byPosition, Where* out);

// The system menu of a window, if one was made; the window's system menu is made on request.
HMENU SystemMenuOf(HWND hwnd, bool make);

}  // namespace standin::menus
