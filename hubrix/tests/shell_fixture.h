// What the tests of the menus, the tooltips and the shut-down share on top of the start-up
// fixture: a current project, reading a menu item's text, state and record, and measuring a text
// the way the menus measure it.
#pragma once

#include <string.h>

#include <string>

#include <standin/path_map.h>
#include <tabulon.h>

#include "hubrix_fixture.h"

namespace hubrixtest {

class ShellFixture : public HubrixFixture {
 protected:
  // A current project of that name: its store in "C:\Projektek\" and "System.Sta" naming it.
  void MakeProject(const char* name) {
    SystemStateBlock block;
    memset(&block, 0, sizeof block);
    memset(block.old_project_name, '.', 16);
    strcpy(block.project_name, name);
    strcpy(block.projects_folder, "C:\\Projektek\\");
    root->WriteFile("ZarvoWin32/Strovan/System.Sta", std::string(reinterpret_cast<const char*>(&block), sizeof block));
    HostIni("system", "Project", "C:\\Projektek\\");
    std::string store = std::string("C:\\Projektek\\") + name + ".All\\" + name + ".Let";
    fs::create_directories(standin::MapPath(("C:\\Projektek\\" + std::string(name) + ".All").c_str()));
    const short levels[] = {256, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(5, store.c_str(), levels), 0);
    DataBaseUnitClose(5);
  }

  // The width of a text in the host's menu font on the main window, as the records carry it.
  int TextWidth(const char* text) {
    HDC dc = GetDC(mainWindow);
    HGDIOBJ old = host->menu_font ? SelectObject(dc, host->menu_font) : nullptr;
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(mainWindow, dc);
    return size.cx;
  }

  static MENUITEMINFOA ItemInfo(HMENU menu, int position) {
    MENUITEMINFOA info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
    GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
    return info;
  }
  // The record an owner-drawn item points at, null for any other item.
  static const OwnerDrawMenuItem* ItemRecord(HMENU menu, int position) {
    MENUITEMINFOA info = ItemInfo(menu, position);
    if (!(info.fType & MFT_OWNERDRAW)) return nullptr;
    return reinterpret_cast<const OwnerDrawMenuItem*>(info.dwItemData);
  }
  // What an item shows: its record's text when owner-drawn, else its own text.
  static std::string ItemText(HMENU menu, int position) {
    if (const OwnerDrawMenuItem* r = ItemRecord(menu, position)) return r->text;
    char text[256] = {0};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
  }
  static bool ItemGreyed(HMENU menu, int position) {
    return (ItemInfo(menu, position).fState & (MF_GRAYED | MF_DISABLED)) != 0;
  }
  static int PositionOf(HMENU menu, int command) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
      if (static_cast<int>(GetMenuItemID(menu, i)) == command) return i;
    return -1;
  }
  static bool Enabled(HMENU menu, int command) {
    UINT state = GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
  }
};

}  // namespace hubrixtest
