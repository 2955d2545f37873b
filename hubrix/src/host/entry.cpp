// The host's entry points: the library load, SubSystemMain (the host record, the language and
// standard flags, the start-up thread), SubSystemDestroy (which installs the application) and
// SubSystemStartLoad (the start of a run of work), and the user's guide.
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <htmlhelp.h>
#include <knobset.h>
#include <tabulon.h>
#include <windows.h>

#include "application_record.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/xml/xml_file.h"
#include "core/core.h"
#include "core/folders.h"
#include "menus/menu_items.h"
#include "menus/menus.h"
#include "messages/messages_internal.h"
#include "pages/list_sorting_images.h"
#include "pages/page_tool.h"
#include "pages/plan_marker_commands.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "sign_in.h"
#include "startup_thread.h"
#include "stored_settings.h"

namespace hubrix {
namespace {

constexpr int32_t kHostRecordSize = 10009;
constexpr int kPageTreeCommand = 8802;

char g_guideHelp[MAX_PATH];  // the second help name, opened by SubsSystemHelp
bool g_toolbarsStarted = false;

// The toolbar library, once per process.
void StartToolbarLibrary() {
  if (g_toolbarsStarted) return;
  g_toolbarsStarted = true;
  char name[260] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Knobset", name, sizeof name);
  ToolBarsMain(Host(), "\\ZarvoWin32\\Strovan\\StrovanToolTipLog.Ini", name);
}

bool ExactText(const char* slot, size_t width, const char* text) {
  size_t n = strlen(text);
  return n < width && memcmp(slot, text, n + 1) == 0;
}

// Opens the current project's store read-only on unit 0: its version code, and whether SQLite and
// potential work are allowed. A failed open is not reported.
bool OpenProjectStore() {
  Ond& ond = TheOnd();
  const SystemStateBlock& s = *ond.system_state;
  char name[34] = {0};
  memcpy(name, s.project_name, sizeof s.project_name);
  char path[MAX_PATH] = {0};
  MakeProjectAllFilePath(name, ".Let", path);
  DataBaseSetNoError(10);
  if (DataBaseUnitOpen(common::kProjectStoreUnit, path, 0) < 0) return false;
  common::Stores().projectOpen = true;
  ond.project_version_code = GetProjectDataVersion(common::kProjectStoreUnit);
  if (ond.project_version_code == 39) ond.project_writable = 1;
  return true;
}

void CloseProjectStore() {
  DataBaseUnitClose(common::kProjectStoreUnit);
  common::Stores().projectOpen = false;
}

void Install() {
  ApplDllVezMu* host = Host();
  Ond& ond = TheOnd();
  Menus& menus = TheMenus();
  SetWindowTextA(MainWindow(), "Brinvexo STROVAN V10.1");
  StartToolbarLibrary();
  BuildApplicationRecord();

  LoadMenus();
  BuildHostLevelItems(menus.zarvoStrovan);
  for (HMENU menu : {menus.zarvoWin, menus.zarvoStrovanSec, menus.zarvoStrovanMinSec})
    MadeSecondOwnerDrawMenu(menu);
  InstallRootFloatMenus();
  host->page_bar_callback = PageBarCallback;
  InstallMarkerHooks();
  MadeDesignationMenus();
  InstallMenu(menus.zarvoStrovanSec);
  ApplMenuIni("\\ZarvoWin32\\Strovan\\StrovanSubsys.dat");
  InstallMenu(menus.zarvoStrovan);
  ApplMenuIni("\\ZarvoWin32\\Strovan\\StrovanSubsys.dat");
  CreateStrovanMainToolbar();

  char dataFolder[MAX_PATH];
  InstallationPath("ZarvoWin32\\", dataFolder, sizeof dataFolder);
  DataBaseStart(MainWindow(), host->language_code, dataFolder);
  bool present = CheckCurrentProject();
  ReadStampAreaSettings();
  bool opened = present && OpenProjectStore();
  LoadProjectSettingsRecord();
  if (opened) ond.single_line_project_kind = GetSingleLineProjectIndent();
  LoadProjectGrafikSymbolTable();
  if (opened) CloseProjectStore();
  DataBaseStop();

  int field = ond.project_settings->current_field;
  bool fieldCurrent = field >= 1 && field <= 254;
  if (fieldCurrent) {
    InstallMenu(menus.zarvoStrovanMinSec);
    menus.root = menus.zarvoWin;
  } else {
    InstallMenu(menus.zarvoWin);
    menus.root = menus.zarvoStrovanMinSec;
  }
  SetStrovanROOT_Toolbar(fieldCurrent ? 0 : 1);
  CreateStrovanROOT_Toolbar();

  UserSignIn(SplashWindow());

  UpdateModuleMenuItems();
  DisabledAllModulToolBar();
  ond.cursor_delete = LoadCursorA(Resources(), "CursorDel");
  ond.cursor_not = LoadCursorA(Resources(), "CursorNot");
  ond.cursor_sort = LoadCursorA(Resources(), "CursorSort");
  ReadStoredSettings();
  // Sent, not posted: the page tree's window handles it before the installation returns.
  if (host->command_window && *host->command_window)
    SendMessageA(*host->command_window, WM_COMMAND, kPageTreeCommand, 0);
}

// The resources of the library's own resource library that every start shows: the system's
// message box, the sign-in dialog and the system menu.
bool HoldsStartResources(HINSTANCE resources) {
  return FindResourceA(resources, "StrovanBox", RT_DIALOG) && FindResourceA(resources, "UserProtect", RT_DIALOG) &&
         FindResourceA(resources, "ZarvoWin", RT_MENU);
}

}  // namespace
}  // namespace hubrix

using namespace hubrix;

WIN32_API BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID);

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  Core& core = TheCore();
  if (reason == DLL_PROCESS_ATTACH) {
    core.self = instance;
    common::Module().instance = instance;
    char name[260] = {0};
    SetSystemRcName("\\ZarvoWin32\\Strovan\\Hubrix", name, sizeof name);
    core.resources = LoadLibraryA(name);
    const DWORD error = GetLastError();
    if (reinterpret_cast<uintptr_t>(core.resources) < 32) {
      core.resources = nullptr;
      ReportRefusedFile(name, error == ERROR_BAD_EXE_FORMAT ? "not a resource library" : "missing",
                        "the system cannot start");
      BaseMessageBox(GetFocus(), name, "LoadLibrary ERROR", 0);
      return FALSE;
    }
    if (!HoldsStartResources(core.resources)) {
      // A file that loads but lacks what the start shows (a script of something else, or text
      // garbage) would start without the sign-in and leave empty boxes: it is refused as well.
      FreeLibrary(core.resources);
      core.resources = nullptr;
      ReportRefusedFile(name, "no sign-in dialog, message box or menu of this system", "the system cannot start");
      BaseMessageBox(GetFocus(), name, "LoadLibrary ERROR", 0);
      return FALSE;
    }
  } else if (reason == DLL_PROCESS_DETACH) {
    hubrix::FreeListSortImages();
    if (core.resources) FreeLibrary(core.resources);
    core.resources = nullptr;
  }
  return TRUE;
}

int SubSystemMain(ApplDllVezMu* host) {
  Core& core = TheCore();
  core.host = host;
  common::Module().host = host;
  // The library keeps no error report: an XML error that no window shows (a missing optional
  // template, say) must not count in the report of the module that runs meanwhile.
  xml::DropXmlErrorsWithoutWindow(true);
  if (!host) return 0;
  if (host->record_size != kHostRecordSize || !ExactText(host->version, sizeof host->version, "V9.11")) {
    BoxQuestion(142, "SubSystemMain", 16);
    PostMessageA(host->main_window, WM_COMMAND, 104, 0);
    return 0;
  }
  host->record_accepted = 1;
  core.mainWindow = host->main_window;
  host->system_flags = 0x1 | 0x2 | 0x8;
  host->host_flags |= 0x2;
  ExchangeUserIniFlag("PageTool", "Is", '+', &host->system_flags, 0, kFlagPageTool);
  InstallPageToolCallback();

  char standard[16] = {0};
  GetPrivateProfileStringA("system", "Standard", "*", standard, sizeof standard, host->settings_ini_path);
  if (strcmp(standard, "GOST") == 0) host->system_flags |= kFlagGost;
  if (host->system_flags & kFlagGost) {
    host->system_flags |= kFlagForeignFirst | kFlagForeignSecond;
  } else {
    auto foreign = [](const char* code) { return strcmp(code, "Eng") == 0 || strcmp(code, "Rus") == 0; };
    if (foreign(host->second_language_code)) host->system_flags |= kFlagForeignSecond;
    if (foreign(host->language_code)) host->system_flags |= kFlagForeignFirst;
  }
  StartStartupThread();
  return 1;
}

int SubSystemDestroy(void) {
  if (!Host() || !Host()->record_accepted) return 1;
  Menus& menus = TheMenus();
  RepaintSplash();
  menus.hostMenu = GetMenu(MainWindow());
  menus.zarvoWin = LoadMenuA(Resources(), "ZarvoWin");
  menus.root = menus.zarvoWin;
  Install();
  InstallMenu(menus.root);
  InstallationDone();
  return 1;
}

void SubSystemStartLoad(void) {
  ApplDllVezMu* host = Host();
  if (!host) return;
  Ond& ond = TheOnd();
  host->module_command_id = -1;
  all_grafik_layers_clear();
  CopySlot(ond.installation_code, sizeof ond.installation_code, host->installation_code);
  ond.module_index = kNoModuleIndex;
  SystemLogMap("System start", nullptr);
  ResetDesignationWorkBlock();
  host->page_state_flags = 0x10000;
  StartToolbarLibrary();
  if (host->language_code[0] || host->second_code_field[0]) host->page_state_flags &= ~1;

  char first[MAX_PATH] = {0};
  const char* suffix = HasSystemFlag(kFlagIec61850) ? "-IEC-61850" : (host->page_state_flags & 1) ? "-Pelvo" : "";
  char guide[64];
  snprintf(guide, sizeof guide, "UsersGuide%s", suffix);
  SetSystemHelpName(guide, g_guideHelp, sizeof g_guideHelp);
  SetSystemHelpName("UsersGuide", first, sizeof first);
  SetDrawingSize();
}

int SubsSystemHelp(void) {
  HtmlHelpA(GetDesktopWindow(), g_guideHelp, HH_DISPLAY_TOPIC, 0);
  return 0;
}
