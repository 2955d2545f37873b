// The opening and closing of the analysis module: the state file, the record database, the work
// blocks of the steps, the project and field data, the title block and the plan data; the closing
// gives back what the opening took and stores what changed.
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/page_services.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "builds/analysis_builds.h"
#include "common/fieldfiles/junction_list.h"
#include "common/base/memory_blocks.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/entry/module_open.h"
#include "common/pages/page_hooks.h"
#include "common/pages/page_manager.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_data.h"
#include "host/sheet_redraw.h"
#include "libs/sheet/logical_page_store.h"
#include "libs/sheet/plan_wire_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "shell/analysis_module.h"
#include "shell/analysis_texts.h"

namespace analyra {

namespace {

constexpr int32_t kAnalysisHostFlag = 0x2;
constexpr int kEmblemPageType = 12;
const char kSoundSection[] = "Sounds";
const char kSoundKey[] = "Analyze";

}  // namespace

int OpenAnalysisModule() {
  AnalysisModule& m = Module();
  ApplDllVezMu* host = common::Module().host;
  CheckSTROVANToolBar(kAnalysisModuleCommand, 0);
  SetProjectPagesProhibid(1);
  common::LoadAnalysisStateBlock(m.stateBlock);
  if (!host) return 1;

  const std::string folder =
      std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root)) + "ZarvoWin32\\";
  char language[sizeof host->language_code + 1] = {0};
  memcpy(language, host->language_code, sizeof host->language_code);
  if (DataBaseStart(nullptr, language, folder.c_str()) < 0) return 1;
  m.databaseStarted = true;
  LoadOpeningTexts();

  for (int i = 0; i < kWorkBlockCount; ++i)
    if (!ZarvoMemLock(&m.workBlocks[i], kWorkBlockBytes[i])) return 1;

  if (OpenModuleFieldData() != 0) return 1;
  m.fieldDataOpen = true;
  host->host_flags |= kAnalysisHostFlag;

  if (!AllocEmblemMemory(kEmblemPageType)) return 1;
  m.emblemHeld = true;
  if (OpenAnalysisPlanData() != 0) return 1;
  m.planDataOpen = true;
  host->redraw_hook = RedrawLogicalSheet_Analyra;
  sheet::LoadPlanWireTable();
  // A page the run loads in full brings its logical grid with it.
  common::PageHooks().loadLogicalPage = sheet::LoadLogicalPage;
  common::PageHooks().saveLogicalPage = sheet::SaveLogicalPage;

  if (const PlanStateRecord* plan = common::Module().planState)
    LoadEmblemPage(plan->plan_kind, plan->current_page, 1);
  LoadPlanPageCounts();
  LoadPlanStampData();
  ReadFieldPageNumberOffsets(common::kProjectStoreUnit);
  UpdateMainWindowTitle(0);

  int32_t fallback = 1;
  ReadUserIniInt(kSoundSection, kSoundKey, &m.sound, &fallback, 0, 1);
  m.soundRead = m.sound;
  return 0;
}

void CloseAnalysisModule() {
  AnalysisModule& m = Module();
  ApplDllVezMu* host = common::Module().host;
  if (host) {
    host->redraw_hook = nullptr;
    host->page_redraw_callback = nullptr;
  }
  common::PageHooks().loadLogicalPage = nullptr;
  common::PageHooks().saveLogicalPage = nullptr;
  if (m.planDataOpen) CloseAnalysisPlanData();
  m.planDataOpen = false;
  // The settings record the dialogs changed goes into the project's copy while the project is open
  // (the store writes only a changed record of a project that may be written); then the planning
  // time, the stores and the SQLite project database.
  if (common::Stores().projectOpen) SaveProjectSettingsRecord();
  if (m.fieldDataOpen) CloseModuleFieldData();
  m.fieldDataOpen = false;

  InitCommonControls();
  if (m.emblemHeld) FreeEmblemMemory();
  m.emblemHeld = false;
  UpdateMainWindowTitle(0);
  all_grafik_layers_clear();
  CloseAllQualifiedDataBase(host ? host->main_window : nullptr);
  if (m.databaseStarted) DataBaseStop();
  m.databaseStarted = false;

  common::FreeJunctionLists();
  common::SaveAnalysisStateBlock(m.stateBlock);
  if (m.sound != m.soundRead) WriteUserIniInt(kSoundSection, kSoundKey, m.soundRead, m.sound);
  m.soundRead = m.sound;

  for (void*& block : m.workBlocks)
    if (block) ZarvoMemFree(&block);

  CheckSTROVANToolBar(kAnalysisModuleCommand, 1);
  SetProjectPagesProhibid(0);
}

}  // namespace analyra
