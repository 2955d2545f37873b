// The start, opening and close of the database lists module inside the host.
#include "shell/module_shell.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/entry/module_hooks.h"
#include "common/pages/page_manager.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "libs/pageoutput/record_output.h"
#include "libs/drawmodule/module_menu.h"
#include "libs/drawmodule/module_window.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "makers/maker_sections.h"
#include "run/list_run.h"
#include "libs/elementtool/chart_element_tool.h"
#include "settings/data_lists_dialog.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace listora {
namespace {

constexpr int kCloseModuleCommand = 21002;
constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int kMenuCaptionString = 1006;
constexpr int kModuleMenuIndex = 5;
constexpr int kModuleMenuPosition = 1;  // the module popup in the host menu bar
constexpr int kModuleGridSlot = 10;
constexpr int32_t kDifferenceDisplayFlag = 4;
constexpr int kDifferenceElement = 4;

void PostClose() {
  if (MainWindow()) PostMessageA(MainWindow(), WM_COMMAND, kCloseModuleCommand, 0);
}

std::string Field(const char* text, size_t width) { return text ? std::string(text, strnlen(text, width)) : ""; }

void LoadText(int id, char* out, int size) {
  char text[256] = {0};
  if (Resources() && LoadStringA(Resources(), id, text, sizeof text) > 0) snprintf(out, static_cast<size_t>(size), "%s", text);
}

// Step 8: a scope the installation does not offer now is corrected, and the block marked changed.
void CorrectScope() {
  ModuleShell& s = Shell();
  const SystemStateBlock* system = Application() ? Application()->system_state : nullptr;
  const std::string project = system ? Field(system->project_name, sizeof system->project_name) : "";
  if (s.choice.scope == datascope::kScopeProject && (project.empty() || project[0] == '.')) {
    s.choice.scope = datascope::kScopeWorkspace;
    s.choice.changed = 1;
  }
  ReadDataHandleSettings();
  if (s.choice.scope == datascope::kScopeCentral && !datascope::Scope().centerInUse) {
    s.choice.scope = datascope::kScopeWorkspace;
    s.choice.changed = 1;
  }
  if (s.choice.scope == datascope::kScopeWorkspace && !datascope::Scope().workInUse) {
    s.choice.scope = datascope::kScopeCentral;
    s.choice.changed = 1;
  }
  if (s.choice.scope > datascope::kScopeQualified) {
    s.choice.scope = datascope::kScopeWorkspace;
    s.choice.changed = 1;
  }
}

}  // namespace

void StartListsModule() {
  // A freshly loaded library's state.
  Shell() = ModuleShell();
  Store() = ListStore();
  ResetListState();
  Hub() = DataListHub();
  ListRun() = ListRunState();
  TerminalMakerSectionWalk() = WalkTerminalMakerSections;
  ModuleShell& s = Shell();
  char name[260] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\DataLists", name, sizeof name);
  HMODULE resources = LoadLibraryA(name);
  if (reinterpret_cast<uintptr_t>(resources) < 32) {
    BaseMessageBox(MainWindow(), name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostClose();
    return;
  }
  common::Module().resources = resources;
  SetSystemHelpName("DataList", s.helpPath, sizeof s.helpPath);
  s.moduleOpen = 1;
  if (OpenListsModule() != 0) {
    PostClose();
    return;
  }
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

void InsertListsMenu() {
  ModuleShell& s = Shell();
  drawmodule::InsertModuleMenu(s.menuBar, s.popup, "ModulMenu", kMenuCaptionString, kModuleMenuIndex,
                               kModuleMenuPosition);
}

int CheckListsMenu() {
  const ApplDllVezMu* host = Host();
  return CheckRootModulMenu(Shell().popup, host ? host->plan_writable : 0, common::CurrentPlanPage(),
                            common::Pages().pageCount, kListPageLimit);
}

int OpenListsModule() {
  ModuleShell& s = Shell();
  ApplDllVezMu* host = Host();
  // A list kind holds up to 2048 pages; the page manager's bounds follow.
  common::SetPlanPageLimit(kListPageLimit);
  // The module's prints fill every area outline as it comes.
  pageoutput::SetAreaFillCleaning(false);
  CheckSTROVANMenu(1001, 0, 7);
  SetProjectPagesProhibid(1);
  ChangeSTROVANToolBar(1, 1);
  for (int toolbar : {96, 86, 93}) AddSTROVANToolBar(toolbar);
  InsertListsMenu();
  GetSTROVAModulGrid(kModuleGridSlot);
  if (DataBaseStart(MainWindow(), host ? host->language_code : "", InstallFolder().c_str()) < 0) return 1;
  s.tabulonStarted = true;
  for (int i = 0; i < 3; ++i) LoadText(109 + i, s.scopeNames[i], sizeof s.scopeNames[i]);
  VrSysString(121, s.noName, sizeof s.noName);
  VrSysString(122, s.unnamed, sizeof s.unnamed);
  VrSysString(106, s.fieldLabel, sizeof s.fieldLabel);
  for (int i = 0; i < 10; ++i) LoadText(301 + i, s.listKindNames[i], sizeof s.listKindNames[i]);
  LoadDataState(ChoicePath().c_str(), &s.choice, sizeof s.choice);
  if (host && IsDiffrent(kDifferenceElement) && (host->page_state_flags & kDifferenceDisplayFlag)) {
    s.differenceMode = 1;
    host->page_state_flags &= ~kDifferenceDisplayFlag;
  }
  CorrectScope();
  LoadText(501, s.qualifiedName, sizeof s.qualifiedName);
  LoadDataListManufacturer();
  const Ond* ond = Application();
  if (ond && ond->single_line_project_kind > 0) {
    s.choice.scope = datascope::kScopeCentral;
    datascope::Scope().lastLoaded = datascope::kScopeCentral;
  }
  datascope::Scope().scope = s.choice.scope;
  if (s.choice.scope != datascope::kScopeProject) ClearHostDisplaySettings();
  if (EnterListPageView() != 0) return 1;
  s.viewEntered = true;
  if (AllocEmblemMemory(kListPlanKind) == 0) return 1;
  s.emblemMemory = true;
  if (OpenListPageStore() != 0) return 1;
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(host ? host->plan_writable : 0)));
  LoadScopeGrafikSymbolTable(1);
  if (host) host->element_callback = elementtool::ChartElementEventCallback;
  return 0;
}

void CloseListsModule() {
  ModuleShell& s = Shell();
  ApplDllVezMu* host = Host();
  LoadScopeGrafikSymbolTable(0);
  SaveDataListManufacturer();
  CloseAllQualifiedDataBase(MainWindow());
  if (host) host->element_callback = nullptr;
  if (s.viewEntered) LeaveListPageView();
  s.viewEntered = false;
  if (s.tabulonStarted) DataBaseStop();
  s.tabulonStarted = false;
  if (s.emblemMemory) FreeEmblemMemory();
  s.emblemMemory = false;
  ApplPageToolSet(-1, 0, 0);
  if (host && IsDiffrent(kDifferenceElement) && s.differenceMode) host->page_state_flags |= kDifferenceDisplayFlag;
  s.differenceMode = 0;
  SaveDataState(ChoicePath().c_str(), &s.choice, sizeof s.choice);
  ApplyProjectDisplaySettings();
  drawmodule::RemoveModuleMenu(s.menuBar, s.popup, kModuleMenuPosition);
  SetSTROVAModulGrid(kModuleGridSlot);
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetMainGrafikFunkction(nullptr);
  SetProjectPagesProhibid(0);
}

}  // namespace listora

// The module framework's start of this module.
void StartModule() { listora::StartListsModule(); }
