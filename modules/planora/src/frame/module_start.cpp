// The start, init and close of the plan registry module.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/entry/module_hooks.h"
#include "common/entry/module_open.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "later_parts.h"
#include "libs/drawmodule/module_menu.h"
#include "libs/drawmodule/module_start.h"
#include "libs/planregistry/module_version.h"
#include "libs/planregistry/registry_dialog.h"
#include "libs/planregistry/registry_pages.h"
#include "module_frame.h"
#include "planora_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "libs/elementtool/chart_element_tool.h"
#include "records/plan_state_record.h"
#include "records/system_state_block.h"
#include "registry_dialog_host.h"
#include "selection_editors.h"

namespace planora {
namespace {

constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int kMenuCaptionString = 1006;
constexpr int kMenuBarPosition = 1;
constexpr int kModuleGridSlot = 0;
constexpr int kEmblemPageType = 12;
constexpr int kEmblemFromDataFolder = 1;
constexpr int kMaxPages = 512;

// Single-line projects keep their title-block drawings and company mark in the folder of their
// kind, or in the centre folder when that kind names none.
void TakeSingleLineDataFolder() {
  const Ond* ond = TheOnd();
  if (!ond || ond->single_line_project_kind < 1) return;
  const char* own = ond->single_line_centre_folder;
  std::string folder(own, strnlen(own, sizeof ond->single_line_centre_folder));
  if (folder.empty() && ond->system_state)
    folder.assign(ond->system_state->centre_folder,
                  strnlen(ond->system_state->centre_folder, sizeof ond->system_state->centre_folder));
  if (!folder.empty()) common::SetDataFolder(folder.c_str());
}

int PageStateWord() { return Host() ? Host()->plan_writable : 0; }

}  // namespace

void StartPlanRegistryModule() {
  ModuleState& m = State();
  if (!drawmodule::LoadModuleResources("\\ZarvoWin32\\Strovan\\Plans", "Register", m.helpPath, sizeof m.helpPath))
    return;
  m.started = 1;
  planregistry::SetModuleVersionText(kVersionText);
  BindRegistryDialog();
  BindPageSelectionEditors();
  if (InitPlanRegistryModule() != 0) {
    drawmodule::PostModuleClose();
    return;
  }
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

int InitPlanRegistryModule() {
  ModuleState& m = State();
  CheckSTROVANMenu(1001, 0, 9);
  ChangeSTROVANToolBar(1, 1);
  for (int toolbar : {96, 85, 93}) AddSTROVANToolBar(toolbar);
  InsertPlanRegistryMenu();
  GetSTROVAModulGrid(kModuleGridSlot);
  const std::string folder = common::HostInstallRoot() + "ZarvoWin32\\";
  if (DataBaseStart(MainWindow(), Host() ? Host()->language_code : "", folder.c_str()) < 0) return 1;
  LoadModuleTexts();
  const int opened = OpenModuleFieldData();
  m.projectOpenedAtStart = common::Stores().projectOpen ? 1 : 0;
  if (opened != 0) return 1;
  common::SetEmblemFolderMode(kEmblemFromDataFolder, 0);
  const int emblem = AllocEmblemMemory(kEmblemPageType);
  common::Emblem().textStyleMode = false;
  if (emblem == 0) return 1;
  if (planregistry::InitRegistryPageWork() != 0) return 1;
  TakeSingleLineDataFolder();
  PlanStateRecord* plan = PlanState();
  LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
  LoadPlanPageCounts();
  LoadPlanStampData();
  m.pageState = PageStateWord();
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(m.pageState)));
  LoadPlanMarkerText();
  LoadPlanPage(plan->current_page);
  UpdatePlanRegistryToolBars();
  EnabledToolBarAll();
  drawmodule::SetTranslationButtons();
  if (Host()) Host()->element_callback = elementtool::ChartElementEventCallback;
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  return 0;
}

void ReleaseModuleOnClose() {
  ModuleState& m = State();
  if (m.started) {
    m.started = 0;
    ClosePlanRegistryModule();
  }
  if (Resources()) FreeLibrary(Resources());
  common::Module().resources = nullptr;
}

void ClosePlanRegistryModule() {
  ModuleState& m = State();
  if (Host()) Host()->element_callback = nullptr;
  if (PlanState()) PlanState()->page_of_kind_16 = PlanState()->current_page;
  CloseModuleFieldData();
  DataBaseStop();
  if (m.projectOpenedAtStart) SaveProjectSettingsRecord();
  m.projectOpenedAtStart = 0;
  FreeEmblemMemory();
  RemovePlanRegistryMenu();
  SetSTROVAModulGrid(kModuleGridSlot);
  ResetHighlightMarkerList();
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetMainGrafikFunkction(nullptr);
}

void InsertPlanRegistryMenu() {
  drawmodule::InsertModuleMenu(State().menuBar, State().menu, "ModulMenu", kMenuCaptionString, 0, kMenuBarPosition);
}

void RemovePlanRegistryMenu() { drawmodule::RemoveModuleMenu(State().menuBar, State().menu, kMenuBarPosition); }

void UpdatePlanRegistryToolBars() {
  CheckModulRootBars(PageStateWord() == 0 ? 1 : 0);
  UpdatePageNavigationButtons();
  MarkeredDisabledSTROVANToolBar(0, 0);
}

void UpdatePlanRegistryMenu() {
  CheckRootModulMenu(State().menu, PageStateWord(), common::CurrentPlanPage(), common::Pages().pageCount, kMaxPages);
  CheckMarkeredModulMenu(State().menu);
}

int RunAwayFromRegistryPage(HWND owner, void (*run)(HWND owner, int field)) {
  ProjectSettingsRecord* settings = Settings();
  PlanStateRecord* plan = PlanState();
  CloseFieldStore();
  const int field = settings ? settings->current_field : 0;
  const int page = common::CurrentPlanPage();
  run(owner, field);
  CloseFieldStore();
  if (settings) settings->current_field = static_cast<uint8_t>(field);
  OpenFieldData(MainWindow(), field);
  planregistry::SelectRegistryPageSource();
  LoadPlanStampData();
  LoadPlanPageCounts();
  if (plan) plan->current_page = static_cast<int16_t>(page);
  return page;
}

void RunPlanRegistryDialog() {
  PressedToolBar(13755);
  SaveCurrentPlanPage(common::CurrentPlanPage());
  const int page = RunAwayFromRegistryPage(MainWindow(), [](HWND owner, int field) {
    SetRegistryDialogField(field);
    planregistry::PlanRegistryCommand(owner);
  });
  if (PlanStateRecord* plan = PlanState()) LoadEmblemPage(plan->plan_kind, page, 1);
  LoadPlanPage(page);
  EnabledToolBarAll();
}

}  // namespace planora

// The module framework's start of this module.
void StartModule() { planora::StartPlanRegistryModule(); }
