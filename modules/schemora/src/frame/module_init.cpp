// The circuit module's init: everything the module keeps open while it is loaded. The first
// failing step ends it with 1; nothing taken so far is given back here, because the close that
// follows (command 21002) runs the exit, which frees and closes all of it in its fixed order.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "circuit_state.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/entry/module_open.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "dispatch.h"
#include "feature_steps.h"
#include "libs/drawmodule/module_start.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

constexpr int kCircuitPlanKind = 2;
constexpr int kCircuitCountSlot = 1;
constexpr int kSymbolStoreUnit = 4;
constexpr int kStopIcon = 16;
constexpr int kForeignStoreMessage = 70;
constexpr int kWideWindow = 1058;
constexpr int kModuleGridSlot = 2;
constexpr int kOpticalKind = 2;

void AddToolbars() {
  CheckSTROVANMenu(1001, 0, 1);
  ChangeSTROVANToolBar(1, 0);
  for (int toolbar : {96, 92, 87}) AddSTROVANToolBar(toolbar);
  RECT client = {0, 0, 0, 0};
  if (MainWindow()) GetClientRect(MainWindow(), &client);
  const Ond* ond = TheOnd();
  if (TestProjectModeFlags(0) != 0 && ond && ond->project_version_code >= 25 && client.right - client.left > kWideWindow)
    AddSTROVANToolBar(75);
  AddSTROVANToolBar(93);
}

// The page data of the circuit plan: field store, level 0, element 5 (stamp data in segment 1,
// page counts in 2, marker text in 5 and 6, page titles in 14); count slot 1.
void SetPageDataAddress() {
  const int unit = common::Stores().fieldUnit;
  common::PageCountLocation counts;
  counts.unit = unit;
  counts.level = 0;
  counts.element = 5;
  counts.segment = 2;
  common::SetPlanPageCountLocation(kCircuitCountSlot, counts);
  common::StampLocation stamp;
  stamp.unit = unit;
  stamp.level = 0;
  stamp.element = 5;
  stamp.segment = 1;
  common::SetPlanStampLocation(stamp);
  common::PlanMarkerTextSource marks;
  marks.unit = unit;
  marks.level = 0;
  marks.element = 5;
  marks.lengthSegment = 5;
  marks.textSegment = 6;
  marks.marksSegment = 14;
  common::SetPlanMarkerTextSource(marks);
}

// The current field's id text of the settings record takes the field's id from the record's table.
void TakeCurrentFieldId() {
  ProjectSettingsRecord* s = Settings();
  if (!s || s->current_field == 0) return;
  memset(s->current_field_cable_identifier, 0, sizeof s->current_field_cable_identifier);
  memcpy(s->current_field_cable_identifier, s->cable_identifiers[s->current_field - 1],
         sizeof s->current_field_cable_identifier);
}

void ReadUserSettings() {
  ModuleFrame& f = Frame();
  int32_t stored = 1;
  f.animateCursor = 1;
  ReadUserIniInt("AnimateCursor", "IsAnimate", &stored, &f.animateCursor, 0, 1);
  stored = 1;
  f.boxConnect = 1;
  ReadUserIniInt("BoxConnectMod", "IsBoxConnect", &stored, &f.boxConnect, 0, 1);
}

}  // namespace

int OpenCircuitSymbolStore() {
  ModuleFrame& f = Frame();
  ReadFieldDescriptions(common::Stores().projectUnit);
  if (LoadSzerhelyRecords() == -1) return 1;
  LoadBusWireTable();
  InitBusWireGroupSelection();
  LoadTerminalStripList();
  LoadDataBaseState(common::MasterDataFolder(), &common::DataSystemState());
  if (OpenQualifiedDataBase_Symbol(MainWindow(), 0) < 0) return 1;

  const std::string path = std::string(common::MasterDataFolder()) + "Radadevo" + ".Msf";
  if (DataBaseUnitOpen(kSymbolStoreUnit, path.c_str(), 0) < 0) {
    f.symbolStoreUnit = -1;
    return 1;
  }
  f.symbolStoreUnit = kSymbolStoreUnit;
  // The module's master-data unit: the framework's close closes it with the stores.
  common::ModuleOpen().masterDataUnit = kSymbolStoreUnit;
  common::MasterData().currentUnit = kSymbolStoreUnit;
  char signature[64] = {0};
  if (DataBaseNameRead(kSymbolStoreUnit, 0, 1, signature, sizeof signature) < 0) return 1;
  if (!common::IsCircuitSymbolSignature(signature)) {
    StrovanBoxQuestion(MainWindow(), Resources(), kForeignStoreMessage, path.c_str(), kStopIcon, 0);
    return 1;
  }

  common::TakeCircuitPageState();
  if (!AllocModuleBlocks()) return 1;
  LoadPlanWireTable();
  SetPageDataAddress();
  return 0;
}

int InitCircuitModule() {
  ModuleFrame& f = Frame();
  StartDevicePlacementState();
  AddToolbars();
  BuildModuleMenu();
  GetSTROVAModulGrid(kModuleGridSlot);
  const std::string folder = common::HostInstallRoot() + "ZarvoWin32\\";
  if (DataBaseStart(MainWindow(), Host() ? Host()->language_code : "", folder.c_str()) < 0) return 1;
  if (AllocPasteStoreMemory() != 0) return 1;
  if (OpenModuleFieldData() != 0) return 1;
  LoadModuleTexts();
  if (AllocEmblemMemory(kCircuitPlanKind) == 0) return 1;
  if (OpenCircuitSymbolStore() != 0) return 1;
  if (LoadOpticalDataBase(MainWindow()) == 0) return 1;
  memset(f.deviceWorkTexts, 0, sizeof f.deviceWorkTexts);

  PlanStateRecord* plan = PlanState();
  LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
  LoadDeviceNumberRegister();
  LoadPlanPageCounts();
  LoadPlanStampData();
  f.commandState = Host() ? Host()->plan_writable : 0;
  SetMainGrafikFunkction(reinterpret_cast<void*>(static_cast<intptr_t>(f.commandState)));
  LoadPlanMarkerText();
  LoadPlanPage(plan->current_page);
  TakeCurrentFieldId();
  ReadFieldPageNumberOffsets(common::Stores().projectUnit);
  SetFieldPageNumberOffset(common::Stores().projectUnit, common::Pages().pageOffset);
  ReadUserSettings();
  // The host repaints the sheet through the module's redraw, asks the module about the elements
  // under the pointer through its request callback and lets it fill the designation's float menu.
  // While the host shows the cursor position the grid echo is hooked for the module's lifetime.
  HookSheetRedraw(1);
  InstallElementToolCallbacks();
  if (Host() && HostPositionDisplayOn()) Host()->point_echo_callback = AramutPozicioEcho;
  UpdateModuleToolBarState();
  EnabledToolBarAll();
  drawmodule::SetTranslationButtons();
  ExchangeBlockSettings(1);
  LoadOrSaveBusWireDirections(1);
  ExchangeDevicePartMoveSettings(1);
  ReadBoxPictureSettings();
  InstallBoxDeviceStore();
  InstallSymbolListWindow();
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  CheckPlanQualifiedVersions(MainWindow(), 0, -1, kOpticalKind, common::Stores().fieldUnit, &f.qualifiedVersions);
  Circuit().moduleReady = 1;
  return 0;
}

}  // namespace schemora
