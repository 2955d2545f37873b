// The module popup in the host's menu bar.
#include "module_menu.h"

#include <hubrix/menus_toolbars.h>

#include "common/base/module_state.h"
#include "libs/drawmodule/module_records.h"
#include "records/appl_dll_vez_mu.h"

namespace drawmodule {
void InsertModuleMenu(HMENU& menuBar, HMENU& popup, const char* name, int captionString, int ownerDrawIndex,
                      int position) {
  HINSTANCE resources = common::Module().resources;
  menuBar = GetMenu(MainWindow());
  popup = LoadMenuA(resources, name);
  if (!popup) return;
  MadeSTROVANOwnerDrawMenu(popup, ownerDrawIndex);
  char caption[256] = {0};
  LoadStringA(resources, static_cast<UINT>(captionString), caption, sizeof caption);
  if (menuBar) {
    InsertMenuA(menuBar, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP,
                reinterpret_cast<UINT_PTR>(popup), caption);
    DrawMenuBar(MainWindow());
  }
}

void RemoveModuleMenu(HMENU menuBar, HMENU& popup, int position) {
  if (!popup) return;
  if (menuBar) DeleteMenu(menuBar, static_cast<UINT>(position), MF_BYPOSITION);
  DestroyMenu(popup);
  popup = nullptr;
  if (MainWindow()) DrawMenuBar(MainWindow());
}

}  // namespace drawmodule
