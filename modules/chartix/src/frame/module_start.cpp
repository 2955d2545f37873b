// The start, opening step, series switch and exit of the chart module.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "base/chartix_state.h"
#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/entry/analysis_state_block.h"
#include "common/entry/module_hooks.h"
#include "common/entry/module_open.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "chart_steps.h"
#include "libs/elementtool/chart_element_tool.h"
#include "libs/drawmodule/module_close.h"
#include "libs/drawmodule/module_menu.h"
#include "libs/drawmodule/module_start.h"
#include "libs/drawmodule/work_blocks.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "table_kind_dialog.h"

namespace chartix {
namespace {

constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int kMenuCaptionString = 1006;
constexpr int kMenuBarPosition = 1;
constexpr int kOwnerDrawIndex = 3;
constexpr int kModuleGridSlot = 3;
constexpr int kTitleBlockPageType = 1;
constexpr int kAllSymbols = 0;
constexpr int kForeignStoreMessage = 70;
constexpr int kStopIcon = 16;
constexpr int kChartDialogButton = 13501;
constexpr int kSwitchButton = 13502;

QualifiedVersions& ChartPlanVersions() {
  static QualifiedVersions versions;
  return versions;
}

// The current field's name from the record's table into its current-field text.
void TakeCurrentFieldName() {
  ProjectSettingsRecord* s = Settings();
  if (!s || s->current_field == 0) return;
  memset(s->current_field_cable_identifier, 0, sizeof s->current_field_cable_identifier);
  memcpy(s->current_field_cable_identifier, s->cable_identifiers[s->current_field - 1],
         sizeof s->current_field_cable_identifier);
}

int16_t& RememberedSeriesPage(PlanStateRecord& plan, int kind) {
  return kind == kDeviceTables ? plan.page_of_kind_3 : plan.page_of_kind_4;
}

}  // namespace

void StartModuleWithResources() {
  ModuleState& m = State();
  if (!drawmodule::LoadModuleResources("\\ZarvoWin32\\Strovan\\Chartix", "CircuitTable", m.helpPath, sizeof m.helpPath))
    return;
  m.started = 1;
  if (OpenChartModule() != 0) {
    drawmodule::PostModuleClose();
    return;
  }
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

int OpenChartModule() {
  ModuleState& m = State();
  CheckSTROVANMenu(1001, 0, 2);
  ChangeSTROVANToolBar(1, 1);
  for (int toolbar : {96, 88, 93}) AddSTROVANToolBar(toolbar);
  common::LoadAnalysisStateBlock(m.stateBlock);
  LoadModuleTexts();
  const std::string folder = common::HostInstallRoot() + "ZarvoWin32\\";
  if (DataBaseStart(MainWindow(), Host() ? Host()->language_code : "", folder.c_str()) < 0) return 1;
  drawmodule::FollowFoundDefaultCableOnly();
  if (!ZarvoMemLock(&m.blocks.fieldDescriptions, drawmodule::kFieldDescriptionBytes)) return 1;
  InsertChartMenu();
  GetSTROVAModulGrid(kModuleGridSlot);
  const int opened = OpenModuleFieldData();
  m.projectOpenedAtStart = common::Stores().projectOpen ? 1 : 0;
  if (opened != 0) return 1;
  m.pageDisplay = 1;
  if (AllocEmblemMemory(kTitleBlockPageType) == 0) return 1;
  if (StartLogicalSymbolData() != 0) return 1;

  PlanStateRecord* plan = PlanState();
  LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
  LoadPlanPageCounts();
  LoadPlanStampData();
  m.mainGraphics = Host() ? Host()->plan_writable : 0;
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(m.mainGraphics)));
  LoadPlanMarkerText();
  LoadPlanPage(plan->current_page);
  TakeCurrentFieldName();

  UpdateChartToolBars();
  EnabledToolBarAll();
  drawmodule::SetTranslationButtons();
  if (Host()) Host()->element_callback = elementtool::ChartElementEventCallback;
  ViewSet();
  SetSrollButtom();
  ReadFieldPageNumberOffsets(common::Stores().projectUnit);
  WindowRedraw();
  memset(&ChartPlanVersions(), 0, sizeof ChartPlanVersions());
  CheckPlanQualifiedVersions(MainWindow(), 0, -1, -1, common::Stores().fieldUnit, &ChartPlanVersions());
  return 0;
}

int StartLogicalSymbolData() {
  ModuleState& m = State();
  ReadFieldDescriptions(common::Stores().projectUnit);
  if (LoadSzerhelyRecords() == -1) return 1;
  LoadDataBaseState("ZarvoWin32\\Data\\", &common::DataSystemState());
  if (OpenQualifiedDataBase_Symbol(MainWindow(), kAllSymbols) < 0) return 1;
  // The chart sheets name circuit symbols of the installation's own store.
  const std::string path = common::HostInstallRoot() + "ZarvoWin32\\Data\\" + "Radadevo" + ".Msf";
  if (DataBaseUnitOpen(common::kCircuitSymbolUnit, path.c_str(), 0) < 0) {
    m.symbolUnit = -1;
    return 1;
  }
  m.symbolUnit = common::kCircuitSymbolUnit;
  // The module's master-data unit: the framework's close closes it with the stores.
  common::ModuleOpen().masterDataUnit = common::kCircuitSymbolUnit;
  char signature[64] = {0};
  if (DataBaseNameRead(common::kCircuitSymbolUnit, 0, 1, signature, sizeof signature) < 0) return 1;
  if (!common::IsCircuitSymbolSignature(signature)) {
    StrovanBoxQuestion(MainWindow(), Resources(), kForeignStoreMessage, path.c_str(), kStopIcon, 0);
    return 1;
  }
  if (!drawmodule::LockDeviceWorkBlocks(State().blocks)) return 1;
  SetChartDeviceVariants(true);
  const PlanStateRecord* plan = PlanState();
  SelectChartTableKind(plan ? plan->chart_kind : kDeviceTables);
  return 0;
}

void SelectChartTableKind(int kind) {
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  kind = kind == kDeviceTables ? kDeviceTables : kCableTables;
  int16_t& remembered = RememberedSeriesPage(*plan, kind);
  if (remembered < 1) remembered = 1;
  plan->chart_kind = static_cast<uint8_t>(kind);
  plan->current_page = remembered;
  // The page source of the kind: its page-count slot (2 or 3), its titles and marks, and under
  // the GOST standard its own title-block variant (11 or 12).
  SetPageListKind1To4(kind);
  plan->plan_kind = static_cast<uint8_t>(kind);
  plan->change_marker = 1;
}

void RememberSeriesPage() {
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  RememberedSeriesPage(*plan, plan->chart_kind == kDeviceTables ? kDeviceTables : kCableTables) = plan->current_page;
}

void LoadSeriesData(int page) {
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  LoadEmblemPage(plan->plan_kind, page, 1);
  LoadPlanPageCounts();
  LoadPlanStampData();
  LoadPlanMarkerText();
}

void SwitchTableKind(bool choose) {
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  const int current = plan->chart_kind == kDeviceTables ? kDeviceTables : kCableTables;
  int kind = current;
  if (choose) {
    if (!ChooseTableKind(&kind)) return;
  } else {
    kind = current == kDeviceTables ? kCableTables : kDeviceTables;
  }
  if (kind == current) return;
  SaveCurrentPlanPage(plan->current_page);
  SaveEmblemPage(plan->plan_kind, plan->current_page, 1);
  RememberSeriesPage();
  SelectChartTableKind(kind);
  const int page = plan->current_page;
  LoadSeriesData(page);
  LoadPlanPage(page);
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  UpdatePageNavigationButtons();
  plan->change_marker = 1;
}

void ReleaseModuleOnClose() { drawmodule::ReleaseModuleOnClose(&State().started, CloseChartModule); }

void CloseChartModule() {
  ModuleState& m = State();
  if (Host()) Host()->element_callback = nullptr;
  RememberSeriesPage();
  CloseAllQualifiedDataBase(MainWindow());
  CloseModuleFieldData();
  m.symbolUnit = -1;
  DataBaseStop();
  if (m.projectOpenedAtStart) SaveProjectSettingsRecord();
  m.projectOpenedAtStart = 0;
  // Bytes 1-8 stay as they were read; the block is written only when something changed it.
  common::SaveAnalysisStateBlock(m.stateBlock);
  RemoveChartMenu();
  SetSTROVAModulGrid(kModuleGridSlot);
  FreeEmblemMemory();
  drawmodule::FreeDeviceWorkBlocks(State().blocks);
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetChartDeviceVariants(false);
  SetMainGrafikFunkction(nullptr);
}

void InsertChartMenu() {
  ModuleState& m = State();
  drawmodule::InsertModuleMenu(m.menuBar, m.menu, "ModulMenu", kMenuCaptionString, kOwnerDrawIndex, kMenuBarPosition);
  if (m.menu && DeleteMenu(m.menu, kSwitchButton, MF_BYCOMMAND) && m.menuBar && MainWindow()) DrawMenuBar(MainWindow());
}

void RemoveChartMenu() { drawmodule::RemoveModuleMenu(State().menuBar, State().menu, kMenuBarPosition); }

void UpdateChartToolBars() {
  const int off = State().mainGraphics == 0 ? 1 : 0;
  if (off) DisabledSTROVANToolBar(kChartDialogButton, 1);
  CheckModulRootBars(off);
  UpdatePageNavigationButtons();
  MarkeredDisabledSTROVANToolBar(0, 0);
}

void UpdateChartMenu() {
  ModuleState& m = State();
  CheckRootModulMenu(m.menu, m.mainGraphics, common::CurrentPlanPage(), common::Pages().pageCount, common::kMaxPlanPages);
  EnableMenuItem(m.menu, kChartDialogButton, MF_BYCOMMAND | (m.mainGraphics == 0 ? MF_GRAYED : MF_ENABLED));
  CheckMarkeredModulMenu(m.menu);
}

void ShowModuleAbout(HWND parent) { BoxAbout(parent, Resources(), 1, kVersionText); }

}  // namespace chartix

// The module framework's start of this module.
void StartModule() { chartix::StartModuleWithResources(); }
