// The start, opening step and exit of the single-line module.
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/entry/module_hooks.h"
#include "common/entry/module_open.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/drawing/line_labels.h"
#include "libs/buswires/bus_wire_host.h"
#include "libs/buswires/bus_wire_selection.h"
#include "libs/drawmodule/module_close.h"
#include "libs/drawmodule/module_menu.h"
#include "libs/drawmodule/module_start.h"
#include "libs/drawmodule/work_blocks.h"
#include "libs/singleline/build.h"
#include "element_callbacks.h"
#include "linova_state.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "libs/singleline/symbols/symbol_graphics.h"

namespace linova {
namespace {

constexpr int32_t kModuleReleasedFlag = 0x100;
constexpr int32_t kSingleLineActiveFlag = 0x20;
constexpr int kMenuCaptionString = 1006;
constexpr int kMenuBarPosition = 1;
constexpr int kSingleLineSymbols = 1;
constexpr int kMaxPages = 512;

QualifiedVersions& PlanVersions() {
  static QualifiedVersions versions;
  return versions;
}

void InstallHostCallbacks(bool on) {
  ApplDllVezMu* host = Host();
  if (!host) return;
  host->element_command_hook = on ? SingleLineElementCommand : nullptr;
  host->element_callback = on ? SingleLineElementEvent : nullptr;
  host->float_menu_builder = on ? SingleLineContextMenu : nullptr;
  if (on) host->system_flags |= kSingleLineActiveFlag;
  else host->system_flags &= ~kSingleLineActiveFlag;
}

}  // namespace

const int kDrawingCommands[19] = {13601, 13602, 13603, 13612, 13613, 13606, 10108, 13605, 13614, 13607,
                                  13608, 13609, 13610, 13611, 10554, 10014, 10034, 22029, 13014};

void StartModuleWithResources() {
  ModuleState& m = State();
  const singleline::Build& build = singleline::TheBuild();
  if (!drawmodule::LoadModuleResources(build.resources, build.windowHelp, m.helpPath, sizeof m.helpPath)) return;
  if (build.dialogHelp) SetSystemHelpName(build.dialogHelp, m.dialogHelpPath, sizeof m.dialogHelpPath);
  else CopyTextToField(m.dialogHelpPath, m.helpPath, sizeof m.dialogHelpPath - 1);
  buswires::SetBusWireHelpPath(m.dialogHelpPath);
  m.started = 1;
  if (OpenSingleLineModule() != 0) {
    drawmodule::PostModuleClose();
    return;
  }
  if (Host()) Host()->host_flags &= ~kModuleReleasedFlag;
}

int OpenSingleLineModule() {
  ModuleState& m = State();
  const singleline::Build& build = singleline::TheBuild();
  CheckSTROVANMenu(1001, 0, build.menuCheckMode);
  ChangeSTROVANToolBar(1, 1);
  for (int toolbar : {96, 90, 93}) AddSTROVANToolBar(toolbar);
  if (build.menuBeforeData) InsertSingleLineMenu();
  GetSTROVAModulGrid(build.gridSlot);
  const std::string folder = common::HostInstallRoot() + "ZarvoWin32\\";
  if (DataBaseStart(MainWindow(), Host() ? Host()->language_code : "", folder.c_str()) < 0) return 1;
  LoadModuleTexts();
  if (!ZarvoMemLock(&m.blocks.fieldDescriptions, drawmodule::kFieldDescriptionBytes)) return 1;
  drawmodule::FollowFoundDefaultCableOnly();
  const int opened = OpenModuleFieldData();
  m.projectOpenedAtStart = common::Stores().projectOpen ? 1 : 0;
  if (opened != 0) return 1;
  if (AllocEmblemMemory(build.planKind) == 0) return 1;
  if (StartSingleLineData() != 0) return 1;
  if (!build.menuBeforeData) InsertSingleLineMenu();

  PlanStateRecord* plan = PlanState();
  LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
  ReadSymbolLineSettings();
  LoadPlanPageCounts();
  LoadPlanStampData();
  m.mainGraphics = Host() ? Host()->plan_writable : 0;
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(m.mainGraphics)));
  LoadPlanMarkerText();
  if (build.keepsPageNumberOffset) ReadFieldPageNumberOffsets(common::Stores().projectUnit);
  LoadPlanPage(plan->current_page);

  UpdateSingleLineToolBars();
  EnabledToolBarAll();
  drawmodule::SetTranslationButtons();
  InstallHostCallbacks(true);
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  memset(&PlanVersions(), 0, sizeof PlanVersions());
  CheckPlanQualifiedVersions(MainWindow(), -1, 1, -1, common::Stores().fieldUnit, &PlanVersions());
  return 0;
}

namespace {

// The page manager's hooks: a page that gets another number gives its equipment's devices that
// page, a page about to be deleted takes their placement away. The single-line pages have no
// logical page.
void SetSheetEquipmentPageHook(int page) { SetPageOfPlacedEquipment(page); }
void ReleaseSheetEquipmentHook() { UnplaceEquipmentOfPage(); }

void InstallSingleLinePageHooks() {
  common::ModulePageHooks& hooks = common::PageHooks();
  hooks = common::ModulePageHooks();
  hooks.releaseSheetDeviceParts = ReleaseSheetEquipmentHook;
  hooks.setSheetEquipmentPage = SetSheetEquipmentPageHook;
}

}  // namespace

int StartSingleLineData() {
  ReadFieldDescriptions(common::Stores().projectUnit);
  if (LoadSzerhelyRecords() == -1) return 1;
  LoadDataBaseState(common::MasterDataFolder(), &common::DataSystemState());
  if (OpenQualifiedDataBase_Symbol(MainWindow(), kSingleLineSymbols) < 0) return 1;
  if (!drawmodule::LockDeviceWorkBlocks(State().blocks)) return 1;
  TakeSingleLinePageState();
  const ProjectSettingsRecord* settings = Settings();
  State().currentFieldIndex = settings ? settings->current_field - 1 : -1;
  singleline::TheBuild().selectPageSource();
  InstallSingleLinePageHooks();
  LoadBusWireTable();
  buswires::InitBusWireGroupSelection();
  if (ApplDllVezMu* host = Host()) {
    host->system_flags |= kSingleLineActiveFlag;
    host->redraw_hook = SingleLineRedrawHook;
  }
  return 0;
}

void TakeSingleLinePageState() {
  PlanStateRecord* plan = PlanState();
  if (!plan) return;
  const singleline::Build& build = singleline::TheBuild();
  int16_t& remembered = plan->*build.rememberedPage;
  if (remembered < 1) remembered = 1;
  if (plan->current_page != remembered || plan->plan_kind != build.planKind) plan->change_marker = 1;
  plan->current_page = remembered;
  plan->plan_kind = static_cast<uint8_t>(build.planKind);
}

void ReleaseModuleOnClose() { drawmodule::ReleaseModuleOnClose(&State().started, CloseSingleLineModule); }

void CloseSingleLineModule() {
  ModuleState& m = State();
  const singleline::Build& build = singleline::TheBuild();
  if (!build.keepsPageNumberOffset) CloseAllQualifiedDataBase(MainWindow());
  InstallHostCallbacks(false);
  if (PlanState()) PlanState()->*build.rememberedPage = PlanState()->current_page;
  if (build.keepsPageNumberOffset) {
    // The page is saved first: a new page drawn on but not saved yet counts only once it is, and
    // the offset must count it.
    SaveCurrentPlanPage(common::CurrentPlanPage());
    SetFieldPageNumberOffset(common::Stores().projectUnit, common::Pages().pageCount);
    CloseAllQualifiedDataBase(MainWindow());
  }
  CloseModuleFieldData();
  DataBaseStop();
  if (m.projectOpenedAtStart) SaveProjectSettingsRecord();
  m.projectOpenedAtStart = 0;
  WriteSymbolLineSettings();
  FreeEmblemMemory();
  drawmodule::FreeDeviceWorkBlocks(State().blocks);
  RemoveSingleLineMenu();
  SetSTROVAModulGrid(build.gridSlot);
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetMainGrafikFunkction(nullptr);
}

void InsertSingleLineMenu() {
  drawmodule::InsertModuleMenu(State().menuBar, State().menu, "ModulMenu", kMenuCaptionString,
                               singleline::TheBuild().ownerDrawIndex, kMenuBarPosition);
}

void RemoveSingleLineMenu() { drawmodule::RemoveModuleMenu(State().menuBar, State().menu, kMenuBarPosition); }

void UpdateSingleLineToolBars() {
  const int off = State().mainGraphics == 0 ? 1 : 0;
  if (off)
    for (int button : kDrawingCommands) DisabledSTROVANToolBar(button, 1);
  CheckModulRootBars(off);
  UpdatePageNavigationButtons();
  MarkeredDisabledSTROVANToolBar(0, 0);
}

void UpdateSingleLineMenu() {
  ModuleState& m = State();
  CheckRootModulMenu(m.menu, m.mainGraphics, common::CurrentPlanPage(), common::Pages().pageCount, kMaxPages);
  const UINT state = m.mainGraphics == 0 ? MF_GRAYED : MF_ENABLED;
  for (int item : kDrawingCommands) EnableMenuItem(m.menu, item, MF_BYCOMMAND | state);
  CheckMarkeredModulMenu(m.menu);
}

}  // namespace linova

