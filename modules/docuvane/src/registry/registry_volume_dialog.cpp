// The registry volume dialog's worker run (see registry_volume_dialog.h).
#include "registry/registry_volume_dialog.h"

#include <atomic>

#include "core/docuvane_state.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace docuvane {

namespace {

constexpr int kStartVolumeWorker = 21001;
constexpr int kVolumeWorkerEnded = 21002;

struct CollectionRegistryRun {
  HWND dialog = nullptr;
  HWND list = nullptr;
  ListControlDesc* desc = nullptr;
  std::vector<planregistry::VolumeListRow>* rows = nullptr;
  std::atomic<int> busy{0};
  int volumes = 0;
};
CollectionRegistryRun& VolumeRun() {
  static CollectionRegistryRun run;
  return run;
}

DWORD WINAPI CollectionRegistryWorker(LPVOID) {
  CollectionRegistryRun& run = VolumeRun();
  std::vector<planregistry::VolumeListRow> rows;
  const ProjectSettingsRecord* settings = Settings();
  run.volumes = planregistry::RefreshVolumeList(run.list, run.desc, settings ? settings->current_field : 0, rows);
  if (run.rows) *run.rows = rows;
  run.busy = 0;
  State().ModuleWorkerBusy = 0;
  if (run.dialog) PostMessageA(run.dialog, WM_COMMAND, kVolumeWorkerEnded, 0);
  return 0;
}

}  // namespace

INT_PTR CALLBACK CollectionRegistryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  CollectionRegistryRun& run = VolumeRun();
  switch (message) {
    case WM_INITDIALOG:
      run.dialog = dialog;
      run.busy = 1;
      State().ModuleWorkerBusy = 1;
      PostMessageA(dialog, WM_COMMAND, kStartVolumeWorker, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartVolumeWorker:
          if (!StartModuleWorkerThread(CollectionRegistryWorker)) {
            run.busy = 0;
            run.dialog = nullptr;
            EndDialog(dialog, 0);
          }
          return TRUE;
        case IDOK:
        case IDCANCEL:
          // The worker stops at its next entry; the window waits for it.
          if (Ond* ond = TheOnd()) ond->OperationRunFlag = 0;
          if (!run.busy) {
            run.dialog = nullptr;
            EndDialog(dialog, 0);
          }
          return TRUE;
        case kVolumeWorkerEnded:
          JoinModuleWorkerThread();
          run.dialog = nullptr;
          EndDialog(dialog, 1);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

int ShowCollectionRegistry(HWND parent, HWND list, ListControlDesc* desc, std::vector<planregistry::VolumeListRow>* rows) {
  if (State().ModuleWorkerBusy) return 0;
  CollectionRegistryRun& run = VolumeRun();
  run.list = list;
  run.desc = desc;
  run.rows = rows;
  run.volumes = 0;
  // The collection and the layout go on while the run flag is set; Cancel clears it.
  Ond* ond = TheOnd();
  const int32_t running = ond ? ond->OperationRunFlag : 0;
  if (ond) ond->OperationRunFlag = 1;
  DialogBoxParamA(Resources(), "CollectionRegistry", parent, CollectionRegistryDlgProc, 0);
  const bool stopped = ond && !ond->OperationRunFlag;
  if (ond) ond->OperationRunFlag = running;
  run.list = nullptr;
  run.desc = nullptr;
  run.rows = nullptr;
  return stopped ? 0 : run.volumes;
}

}  // namespace docuvane
