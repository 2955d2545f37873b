// The menus the central library installs on the host main window: the host's own menu (put back at
// close), the four menus that carry the loaded module's check mark and the current root menu.
#pragma once

#include <windows.h>

namespace hubrix {

struct Menus {
  HMENU hostMenu = nullptr;       // the main window's menu before the installation
  HMENU zarvoWin = nullptr;
  HMENU zarvoStrovan = nullptr;
  HMENU zarvoStrovanSec = nullptr;
  HMENU zarvoStrovanMinSec = nullptr;
  HMENU root = nullptr;           // the current root menu
};

Menus& TheMenus();
// Loads the four menus from the resource library (item 32120 added with the IEC 61850 flag).
void LoadMenus();
// Sets or clears the check mark of a module's item in the four menus.
void CheckModuleItem(int command, bool checked);
// Enables the project-bound module items of the root menu's first sub-menu when a project is
// current and the project settings allow it, else greys them; the main toolbar follows.
void UpdateModuleMenuItems();
// Puts a menu on the main window and tells the host.
void InstallMenu(HMENU menu);

}  // namespace hubrix
