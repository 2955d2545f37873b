// The end of a run: SubSystemSave stores the settings, asks whether to keep the current project and
// takes down the menus and the callbacks the library put into the host record; SubSystemClose
// writes the state files, gives the host its own menu back and closes the toolbars.
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/state_files.h>
#include <knobset.h>
#include <windows.h>

#include "certified/qualified_internal.h"
#include "common/base/user_ini.h"
#include "core/core.h"
#include "core/folders.h"
#include "launcher.h"
#include "menus/menu_items.h"
#include "menus/menus.h"
#include "messages/messages_internal.h"
#include "pages/page_tree.h"
#include "pages/pending_services.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "sign_in.h"
#include "stored_settings.h"

namespace hubrix {
namespace {

constexpr int kKeepProjectMessage = 1005;
constexpr int kSystemStateSize = 881;

bool g_closed = false;

// Hubrix's main menus, once the host's own menu is back on the main window.
void DestroyOwnMenus() {
  Menus& m = TheMenus();
  for (HMENU* menu : {&m.zarvoWin, &m.zarvoStrovan, &m.zarvoStrovanSec, &m.zarvoStrovanMinSec}) {
    if (*menu && *menu != m.hostMenu) DestroyMenu(*menu);
    *menu = nullptr;
  }
  m.root = nullptr;
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

int SubSystemSave(int ask) {
  ApplDllVezMu* host = Host();
  if (!host || !SignInFinished()) return 0;
  CloseLogViewer();
  WriteStoredSettings();
  // Without a current project there is nothing to ask about; the shut-down goes on all the same.
  if (ask && HasCurrentProject()) {
    char name[sizeof TheOnd().system_state->project_name + 1] = {0};
    memcpy(name, TheOnd().system_state->project_name, sizeof TheOnd().system_state->project_name);
    if (StrovanBoxQuestion(MainWindow(), Resources(), kKeepProjectMessage, name, 16, 4) == IDNO) return 1;
  }
  DeleteFloatingMenuBmp();
  FreeHostLevelItems();
  CloseSTROVANOwnerDrawMenu();
  host->float_menu_builder = nullptr;
  host->float_menu_builder_running = nullptr;
  host->page_bar_callback = nullptr;
  ExchangeUserIniFlag("PageTool", "Is", '+', &host->system_flags, 1, kFlagPageTool);
  ClosePageTool();
  host->describe_marker_callback = nullptr;
  host->delete_markers_callback = nullptr;
  SystemLogMap("System stop", nullptr);
  return 0;
}

void SubSystemClose(void) {
  ApplDllVezMu* host = Host();
  Ond& ond = TheOnd();
  // Nothing was installed (or it is closed already): nothing to write or give back.
  if (!host || !ond.system_state || g_closed) return;
  g_closed = true;
  ReleaseModuleLibraries();

  char file[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Strovan\\ZarvoStrovan.ini", file, sizeof file);
  SaveApplicationState(file, 0);

  if (MainWindow()) {
    SetMenu(MainWindow(), TheMenus().hostMenu);
    DrawMenuBar(MainWindow());
  }
  DestroyOwnMenus();
  ClearStrovanMainToolbar();

  InstallationPath("ZarvoWin32\\Strovan\\System.Sta", file, sizeof file);
  SaveDataState(file, ond.system_state, kSystemStateSize);

  SaveQualifiedDataBaseStates();
  GetTerminalManufacturerFrom_V910_Close();
  StoreAndClosePageTree();

  if (ond.page_changed_bitmap) DeleteObject(ond.page_changed_bitmap);
  ond.page_changed_bitmap = nullptr;
  CloseAllToolBars();
  FreePlanTextLibrary();
}
