// The circuit module's exit, in its fixed order. It runs after a full init and after an init that
// stopped at any step: every step works on what is there and does nothing for what is not.
#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "circuit_state.h"
#include "common/entry/module_open.h"
#include "common/fieldfiles/junction_list.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_settings.h"
#include "feature_steps.h"
#include "libs/elementtool/element_tool_frame.h"
#include "module_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

constexpr int kModuleGridSlot = 2;
constexpr uint8_t kSettingsUnchanged = 255;

}  // namespace

void ExitCircuitModule() {
  ApplDllVezMu* host = Host();
  Ond* ond = TheOnd();
  // The element tool and its sub-dialog go with the module: their window procedures are its own.
  if (HWND tool = elementtool::ElemToolWindow()) DestroyWindow(tool);
  if (host) {
    host->element_callback = nullptr;
    host->point_echo_callback = nullptr;
  }
  if (ond) ond->designation_menu_builder = nullptr;
  HookSheetRedraw(0);

  ReleaseLogicalBlockBuffers();
  FreeBlockWorkBuffers();
  FreePlacementBuffers();
  FreeRotatedPlanes();
  ResetHighlightMarkerList();
  FreeSourceTables();
  ExchangeBlockSettings(0);
  LoadOrSaveBusWireDirections(0);
  ExchangeDevicePartMoveSettings(0);
  WriteBoxPictureSettings();
  CloseAllQualifiedDataBase(MainWindow());
  FreeFacilityTables();
  common::FreeJunctionLists();

  if (PlanState()) PlanState()->page_of_kind_2 = PlanState()->current_page;
  SaveDeviceNumberRegister();
  // Saves the current page and its title block as needed and closes the stores, the circuit
  // symbol store (the module's master-data unit) among them.
  CloseModuleFieldData();
  Frame().symbolStoreUnit = -1;
  DataBaseStop();
  if (Settings() && Settings()->change_marker != kSettingsUnchanged) SaveProjectSettingsRecord();
  if (host) host->rubber_redraw_callback = nullptr;

  FreeSzerhelyRecords();
  for (int block = 0; block < kModuleBlockCount; ++block) FreeModuleBlock(block);
  RemoveModuleMenu();
  SetSTROVAModulGrid(kModuleGridSlot);
  FreePasteStoreMemory();
  ChangeSTROVANToolBar(0, 0);
  CheckSTROVANMenu(0, 1, -1);
  SetMainGrafikFunkction(nullptr);
}

}  // namespace schemora
