// The open step of the main dialog, the close step of the module, the field store's close and the
// two redraw hooks.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/host_entry.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/base/sent_message_wait.h"
#include "common/entry/module_open.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_settings.h"
#include "common/project/project_store.h"
#include "common/sqlite/project_database.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/pageoutput/line_labels.h"
#include "libs/pageoutput/print_job.h"
#include "libs/sheet/sheet_content_redraw.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "batch/batch_walk.h"
#include "core/docuvane_state.h"
#include "lists/project_list_ruler.h"
#include "print/sheet_output.h"
#include "shell/module_shell.h"

namespace docuvane {

namespace {

constexpr int kCurrentVersion = 39;
constexpr int kComparisonDisplay = 4;
constexpr int32_t kComparisonFlag = 0x80;
constexpr int kEmblemPageType = 12;
constexpr int kEmblemFromFieldFolders = 2;

int Refuse(HWND owner, int message, const char* text) {
  StrovanBoxQuestion(owner, Resources(), message, text ? text : "", kStopIcon, 0);
  return 1;
}

bool ModuleActive() { return dialogmodule::Shell().opened != 0; }

void MakeProjectFolderPath(const char* project) {
  DocuvaneState& s = State();
  const SystemStateBlock* system = SystemState();
  snprintf(s.ProjectFolderPath, sizeof s.ProjectFolderPath, "%.*s%s.All\\",
           system ? static_cast<int>(strnlen(system->projects_folder, sizeof system->projects_folder)) : 0,
           system ? system->projects_folder : "", project);
}

void LoadFieldKindNames() {
  ModuleTexts& t = State().texts;
  for (int kind = 0; kind < 3; ++kind) {
    t.fieldKinds[kind][0] = 0;
    if (Resources()) LoadStringA(Resources(), static_cast<UINT>(25 + kind), t.fieldKinds[kind], sizeof t.fieldKinds[0]);
  }
}

}  // namespace

int OpenDocumentationModule(HWND dialog) {
  DocuvaneState& s = State();
  ApplDllVezMu* host = Host();
  Ond* ond = TheOnd();
  ProjectSettingsRecord* settings = Settings();
  s.dialog = dialog;
  if (!host || !ond || !settings) return 1;
  CheckSTROVANToolBar(kModuleButton, 0);
  SetProjectPagesProhibid(1);

  char folder[MAX_PATH] = {0};
  snprintf(folder, sizeof folder, "%.*sZarvoWin32\\", static_cast<int>(strnlen(host->install_root, 260)),
           host->install_root);
  char language[sizeof host->language_code + 1] = {0};
  memcpy(language, host->language_code, sizeof host->language_code);
  if (DataBaseStart(dialog, language, folder) < 0) return 1;
  s.databaseStarted = true;

  s.pasteStore = GetPasteDataAdress();
  host->page_redraw_callback = StampRedrawHook;
  host->redraw_hook = PageContentRedrawHook;

  LoadPrintState();

  if (!ZarvoMemLock(&s.fieldDescriptions, kFieldDescriptionsBytes)) return 1;
  for (void*& buffer : s.PageSegmentBuffers)
    if (!ZarvoMemLock(&buffer, kPageSegmentBytes)) return 1;
  PointLogicalPlanes();

  common::Stores().projectOpen = false;
  s.ShownFieldNumber = 0;
  s.symbolUnit = -1;

  const char* project = CurrentProjectName();
  if (!project[0] || project[0] == '.') return Refuse(MainWindow(), 52, "");

  char store[MAX_PATH];
  MakeProjectAllFilePath(project, ".Let", store);
  const int opened = DataBaseUnitOpen(common::kProjectStoreUnit, store, 1);
  if (opened < 0) return 1;
  if (opened == 0) ond->project_writable = 1;
  common::Stores().projectOpen = true;

  if (OpenProjectSqliteDatabase() != 0) return 1;
  LoadProjectSettingsRecord();

  const int code = GetProjectDataVersion(common::kProjectStoreUnit);
  ond->project_version_code = code;
  s.versionCode = code;
  if (code == 1) return Refuse(dialog, 69, project);
  if (common::OpenedReadOnly(code)) {
    ond->project_writable = 0;
  } else if (code != kCurrentVersion) {
    return Refuse(dialog, 51, project);
  }

  ReadFieldDescriptions(common::kProjectStoreUnit);
  memcpy(s.fieldDescriptions, &common::Stores().descriptions, kFieldDescriptionsBytes);
  LoadFieldKindNames();
  MakeProjectFolderPath(project);

  if (OpenFieldData(dialog, settings->current_field) != 0) return 1;
  CloseFieldStore();
  s.ShownFieldNumber = settings->current_field;

  if (!AllocEmblemMemory(kEmblemPageType)) return 1;
  s.emblemHeld = true;
  common::SetEmblemFolderMode(kEmblemFromFieldFolders, s.ShownFieldNumber);
  if (IsDiffrent(kComparisonDisplay)) host->page_state_flags |= kComparisonFlag;

  ReadFieldPageNumberOffsets(common::kProjectStoreUnit);
  UpdateMainWindowTitle(0);
  return 0;
}

void StopModuleWorker() {
  DocuvaneState& s = State();
  HANDLE worker = s.ModuleWorkerThread;
  if (!s.ModuleWorkerBusy || !worker) return;
  s.workerStop = 1;
  pageoutput::Output().PrintAbortFlag = 1;
  BatchRun().BatchCancel = 1;  // a batch run stops before its next page, a DXF run too
  // The worker sends to the dialog's and the host's windows (its progress, the pages it shows):
  // the wait delivers those messages, so that the worker reaches its next check of the stop flag,
  // ends its job and closes its units.
  common::WaitDeliveringSentMessages(worker, INFINITE);
  s.ModuleWorkerBusy = 0;
}

void CloseDocumentationModule() {
  DocuvaneState& s = State();
  ApplDllVezMu* host = Host();
  StopModuleWorker();
  CheckSTROVANToolBar(kModuleButton, 1);

  SavePrintState();

  if (host && IsDiffrent(kComparisonDisplay)) host->page_state_flags &= ~kComparisonFlag;
  // The field shown goes back into the settings; an open step that failed before it knew the field
  // leaves the current field as it was.
  if (ProjectSettingsRecord* settings = Settings())
    if (s.ShownFieldNumber > 0) settings->current_field = static_cast<uint8_t>(s.ShownFieldNumber);
  if (common::Stores().projectOpen) SaveProjectSettingsRecord();

  if (host) {
    host->page_redraw_callback = nullptr;
    host->redraw_hook = nullptr;
  }
  if (common::Stores().projectOpen) DataBaseUnitClose(common::kProjectStoreUnit);
  common::Stores().projectOpen = false;
  CloseFieldStore();

  ZarvoMemFree(&s.fieldDescriptions);
  FreeSzerhelyRecords();
  for (void*& buffer : s.PageSegmentBuffers) ZarvoMemFree(&buffer);
  PointLogicalPlanes();

  if (s.emblemHeld) FreeEmblemMemory();
  s.emblemHeld = false;
  if (s.databaseStarted) DataBaseStop();
  s.databaseStarted = false;
  CloseProjectSqliteDatabase();
  UpdateMainWindowTitle(0);
  all_grafik_layers_clear();
  dialogmodule::LockMainToolBarButtons(0);
  SetProjectPagesProhibid(0);
  // The ruler's class goes with the library whose procedure it names.
  UnregisterRulerClass(Resources());
  s.dialog = nullptr;
}

// The host calls both hooks on the user-interface thread, also while a run's worker walks a page's
// records: only one record walk may run at a time, so they draw nothing while a worker is busy.
void StampRedrawHook(HDC) {
  if (!ModuleActive() || State().ModuleWorkerBusy) return;
  SetBaseCheckMouseSkip(20);
  PrepareStampTexts();
  common::EmblemMemory& e = common::Emblem();
  common::OutputPageRecords(0, e.memory ? &e.descriptor : nullptr, nullptr, record_wiew);
}

void PageContentRedrawHook(HDC) {
  if (!ModuleActive() || State().ModuleWorkerBusy) return;
  const PlanStateRecord* plan = PlanState();
  if (!plan) return;
  if (plan->plan_kind == 2) schemora::RedrawCircuitSheetContent();
  if (plan->plan_kind == 1 || plan->plan_kind == 6) pageoutput::DrawLineElementLabels();
}

}  // namespace docuvane
