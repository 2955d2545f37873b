// The central library's menus on the host main window.
#include "menus.h"

#include <drawcore.h>
#include <hubrix/messages.h>
#include <knobset.h>
#include <windows.h>

#include "core/core.h"
#include "core/folders.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace hubrix {
namespace {

constexpr int kIecModuleCommand = 32120;
constexpr int kIecMenuText = 513;

void InsertIecItem(HMENU menu) {
  char text[128] = {0};
  VrSysString(kIecMenuText, text, sizeof text);
  // Before item 32111, with a separator on each side.
  InsertMenuA(menu, 32111, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
  InsertMenuA(menu, 32111, MF_BYCOMMAND | MF_STRING, kIecModuleCommand, text);
  InsertMenuA(menu, 32111, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

}  // namespace

Menus& TheMenus() {
  static Menus menus;
  return menus;
}

void LoadMenus() {
  Menus& m = TheMenus();
  m.zarvoStrovan = LoadMenuA(Resources(), "ZarvoStrovan");
  m.zarvoStrovanSec = LoadMenuA(Resources(), "ZarvoStrovanSec");
  m.zarvoStrovanMinSec = LoadMenuA(Resources(), "ZarvoStrovanMinSec");
  if (HasSystemFlag(kFlagIec61850)) {
    InsertIecItem(m.zarvoStrovanSec);
    InsertIecItem(m.zarvoStrovanMinSec);
  }
}

void CheckModuleItem(int command, bool checked) {
  const Menus& m = TheMenus();
  HMENU menus[4] = {m.zarvoWin, m.zarvoStrovan, m.zarvoStrovanSec, m.zarvoStrovanMinSec};
  UINT flags = MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED);
  for (HMENU menu : menus)
    if (menu) CheckMenuItem(menu, static_cast<UINT>(command), flags);
}

void UpdateModuleMenuItems() {
  const Ond& ond = TheOnd();
  bool enabled = HasCurrentProject() && ond.project_settings && ond.project_settings->module_menu_state == 2;
  HMENU first = TheMenus().root ? GetSubMenu(TheMenus().root, 0) : nullptr;
  if (first) {
    UINT flags = MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED);
    for (int id = 32102; id <= 32114; ++id) EnableMenuItem(first, static_cast<UINT>(id), flags);
    EnableMenuItem(first, 32119, flags);
    if (HasSystemFlag(kFlagIec61850)) EnableMenuItem(first, kIecModuleCommand, flags);
  }
  SetStrovanMainBar(enabled ? KNOBSET_MAIN_BAR_ENABLED : KNOBSET_MAIN_BAR_GREYED);
}

void InstallMenu(HMENU menu) {
  if (!MainWindow() || !menu) return;
  SetMenu(MainWindow(), menu);
  SubSysMenuModific(1);
}

}  // namespace hubrix
