// The start, opening and close of the stamp editor inside the host.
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

#include "base/stampel_module.h"
#include "common/base/module_state.h"
#include "common/entry/module_hooks.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/pages/page_manager.h"
#include "libs/drawmodule/command_rows.h"
#include "dialog/emblem_dialog.h"
#include "fields/stamp_element_tool.h"
#include "fields/stamp_field_texts.h"
#include "pages/emblem_switching.h"
#include "pages/reference_marks.h"
#include "libs/datascope/data_scope.h"
#include "libs/drawmodule/module_menu.h"
#include "libs/listmakers/data_list_makers.h"
#include "libs/listmakers/scope_folders.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace stampel {
namespace {

constexpr int kCloseModuleCommand = 21002;
constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int32_t kRootToolsFlag = 2;
constexpr int32_t kDisplaySwitchFlags[3] = {0x80, 0x100, 0x200};  // fonts, colours, line widths
constexpr int kMenuCaptionString = 1006;
constexpr int kModuleMenuIndex = 6;
constexpr int kModuleMenuPosition = 1;
constexpr int kModuleGridSlot = 11;
constexpr int kQualifiedLabelString = 302;
constexpr int kTranslationButton = 654;
constexpr int kListEmblemKind = 13;

void PostClose() {
  if (MainWindow()) PostMessageA(MainWindow(), WM_COMMAND, kCloseModuleCommand, 0);
}

// Steps 9 and 10: the scope a customer single-line project or a closed project allows, and the
// module's data folder of the scope (the qualified scope with its list emblems, on a list kind).
void CorrectStampScope() {
  StampEditor& e = Editor();
  const Ond* ond = Application();
  if (ond && ond->single_line_project_kind > 0) {
    e.choice.scope = datascope::kScopeCentral;
    datascope::Scope().lastLoaded = datascope::kScopeCentral;
  } else if (e.choice.scope == datascope::kScopeProject && !ProjectOpen()) {
    e.choice.scope = datascope::kScopeWorkspace;
    e.choice.changed = 1;
  }
  if (e.choice.scope > datascope::kScopeQualified) {
    e.choice.scope = datascope::kScopeWorkspace;
    e.choice.changed = 1;
  }
  datascope::Scope().scope = e.choice.scope;
  snprintf(e.dataFolder, sizeof e.dataFolder, "%s", listmakers::ScopeDataFolder(e.choice.scope).c_str());
  common::SetDataFolder(e.dataFolder);
  if (e.choice.scope == datascope::kScopeQualified) {
    InitDataListStampFiles(e.dataFolder);
    if (e.choice.reserved_2 != 13 && e.choice.reserved_2 != 14) {
      e.choice.reserved_2 = kListEmblemKind;
      e.choice.changed = 1;
    }
  }
}

// Step 12: the open project's settings record and field table, read with the store opened for the
// time of the reading.
void ReadProjectSettings() {
  const SystemStateBlock* system = System();
  if (!ProjectOpen() || !system) return;
  char store[MAX_PATH] = {0};
  char name[sizeof system->project_name + 1] = {0};
  memcpy(name, system->project_name, sizeof system->project_name);
  MakeProjectAllFilePath(name, ".Let", store);
  if (DataBaseUnitOpen(kStampProjectStoreUnit, store, 0) < 0) return;
  common::ProjectStoreState& stores = common::Stores();
  const bool wasOpen = stores.projectOpen;
  stores.projectOpen = true;
  LoadProjectSettingsRecord();
  ReadFieldTable(kStampProjectStoreUnit);
  stores.projectOpen = wasOpen;
  DataBaseUnitClose(kStampProjectStoreUnit);
}

int TranslationOn() {
  const ApplDllVezMu* host = Host();
  const int32_t* settings = host ? static_cast<const int32_t*>(host->display_translation_settings) : nullptr;
  return settings ? settings[0] : 0;
}

void InsertStampModuleMenu() {
  StampEditor& e = Editor();
  drawmodule::InsertModuleMenu(e.menuBar, e.popup, "ModulMenu", kMenuCaptionString, kModuleMenuIndex,
                               kModuleMenuPosition);
}

}  // namespace

void StartStampEditor() {
  // A freshly loaded library's state.
  Editor() = StampEditor();
  StampEditor& e = Editor();
  char name[260] = {0};
  SetSystemRcName("\\ZarvoWin32\\Strovan\\Emblema", name, sizeof name);
  HMODULE resources = LoadLibraryA(name);
  if (reinterpret_cast<uintptr_t>(resources) < 32) {
    BaseMessageBox(MainWindow(), name, "LoadLibrary ERROR", MB_ICONSTOP);
    PostClose();
    return;
  }
  common::Module().resources = resources;
  e.resourcesLoaded = true;
  SetSystemHelpName("Stamp", e.helpPath, sizeof e.helpPath);
  e.started = true;
  if (OpenStampEditor() != 0) {
    PostClose();
    return;
  }
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

int OpenStampEditor() {
  StampEditor& e = Editor();
  ApplDllVezMu* host = Host();
  Ond* ond = Application();
  LoadDataState(ChoicePath().c_str(), &e.choice, sizeof e.choice);
  if (ond) {
    ond->project_writable = 1;
    ond->field_store_writable = 1;
    ond->edit_permission = 1;
  }
  ReadDataHandleSettings();
  CheckSTROVANMenu(1001, 0, 8);
  SetProjectPagesProhibid(1);
  ChangeSTROVANToolBar(1, 1);
  AddSTROVANToolBar(95);
  AddSTROVANToolBar(93);
  InsertStampModuleMenu();
  GetSTROVAModulGrid(kModuleGridSlot);
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(1)));
  RECT client = {0, 0, 0, 0};
  if (MainWindow()) GetClientRect(MainWindow(), &client);
  LoadEmblemEditorState(e.state, EditorStatePath().c_str(), client.right - client.left, client.bottom - client.top);
  if (DataBaseStart(MainWindow(), host ? host->language_code : "", InstallFolder().c_str()) < 0) return 1;
  e.databaseStarted = true;
  snprintf(e.qualifiedLabel, sizeof e.qualifiedLabel, "%s",
           ModuleText(kQualifiedLabelString, "Qualified/Manufacturer...").c_str());
  LoadDataListManufacturer();
  CorrectStampScope();
  ShowScopeEditPermission_Listora(nullptr);
  ApplyScopeEditPermission(1);
  ReadProjectSettings();
  if (host) {
    host->host_flags &= ~kRootToolsFlag;
    CheckModulRootBars(0);
    for (int32_t flag : kDisplaySwitchFlags) host->system_flags &= ~flag;
  }
  if (host && EmblemReferenceMarksWanted()) host->page_redraw_callback = EmblemReferenceMarksHook;
  LoadStampFieldTexts();
  ::SwitchEmblemPage(e.choice.reserved_2);
  CheckModulRootBars(host && host->plan_writable == 0 ? 1 : 0);
  EnabledToolBarAll();
  DisabledToolBar(kTranslationButton, TranslationOn() == 0 ? 1 : 0);
  LoadScopeGrafikSymbolTable(1);
  if (e.state.dialogOpen) OpenEmblemDialog();
  if (host) host->element_callback = StampElementInfoCallback;
  return 0;
}

void ExitStampEditor() {
  StampEditor& e = Editor();
  ApplDllVezMu* host = Host();
  if (host) {
    host->element_callback = nullptr;
    host->page_redraw_callback = nullptr;
    // A stamp field's tool still open runs this library's procedure, which goes with the library.
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
  }
  CloseAllQualifiedDataBase(MainWindow());
  SaveDataListManufacturer();
  if (e.databaseStarted) DataBaseStop();
  e.databaseStarted = false;
  LoadScopeGrafikSymbolTable(0);
  if (e.choice.scope == datascope::kScopeProject && ProjectOpen()) {
    ApplyProjectDisplaySettings();
  } else if (host) {
    const Ond* ond = Application();
    const ProjectDisplaySettings* display = ond ? ond->project_display_settings : nullptr;
    const int32_t switches[3] = {display ? display->use_fonts : 0, display ? display->use_colours : 0,
                                 display ? display->use_line_widths : 0};
    for (int i = 0; i < 3; ++i)
      if (switches[i]) host->system_flags |= kDisplaySwitchFlags[i];
  }
  if (host) host->host_flags |= kRootToolsFlag;
  ApplPageToolSet(-1, 0, 0);
  SaveDataState(ChoicePath().c_str(), &e.choice, sizeof e.choice);
  SaveDataState(EditorStatePath().c_str(), &e.state, sizeof e.state);
  ::SaveEmblemPageAsked(MainWindow(), 1);
  SetStampEditorTitle(0);
  all_grafik_layers_clear();
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetMainGrafikFunkction(nullptr);
  SetProjectPagesProhibid(0);
}

void CloseStampEditor() {
  StampEditor& e = Editor();
  ClearGrafikAreaTools();
  if (Host()) Host()->host_flags |= kModuleReleasedFlag;
  if (e.state.dialogOpen != (e.dialogOpen ? 1 : 0)) {
    e.state.dialogOpen = e.dialogOpen ? 1 : 0;
    e.state.changed = 1;
  }
  CloseEmblemDialog();
  DestroyRunningCommand();
  if (e.started) {
    e.started = false;
    ExitStampEditor();
    drawmodule::RemoveModuleMenu(e.menuBar, e.popup, kModuleMenuPosition);
  }
  SetSTROVAModulGrid(kModuleGridSlot);
  if (e.resourcesLoaded && common::Module().resources) FreeLibrary(common::Module().resources);
  common::Module().resources = nullptr;
  e.resourcesLoaded = false;
}

void CheckStampModuleMenu() {
  const ApplDllVezMu* host = Host();
  CheckRootModulMenu(Editor().popup, host ? host->plan_writable : 0, common::CurrentPlanPage(), 1, 512);
}

}  // namespace stampel

// The module framework's start of this module.
void StartModule() { stampel::StartStampEditor(); }
