// The module entry and the host window hook of a module library.
#include "common/entry/module_entry.h"

#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/log_viewer.h>
#include <hubrix/menus_toolbars.h>

#include "common/base/module_state.h"
#include "common/base/shared_records_check.h"
#include "common/entry/module_hooks.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace common {
namespace {

const char kErrorCaption[] = "Brinvexo STROVAN V10.0 system ERROR:";

// The library's hold on the host's window procedure.
struct HookState {
  WNDPROC savedHostProc = nullptr;  // what was in the slot before the hook
  int32_t nesting = 0;              // calls into the saved procedure that have not returned yet
  bool restorePending = false;      // the unhook waits for the outermost call to return
};

HookState& Hook() {
  static HookState state;
  return state;
}

void ShowRecordError(const char* text) { BaseMessageBox(GetFocus(), text, kErrorCaption, MB_ICONSTOP); }

// Puts the saved procedure back into the slot, once per hook.
void RestoreHostProc() {
  HookState& h = Hook();
  h.restorePending = false;
  ApplDllVezMu* host = Module().host;
  if (!host || host->hook_count <= 0) return;
  host->window_proc_slot = h.savedHostProc;
  host->hook_count -= 1;
  host->procedure_restored = 1;
}

}  // namespace

bool HostRestorePending() { return Hook().restorePending; }

namespace {
void (*&DetachStep())() {
  static void (*step)() = nullptr;
  return step;
}
}  // namespace

void SetLibraryDetachStep(void (*step)()) { DetachStep() = step; }

}  // namespace common

using common::Module;

WIN32_API BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  Module().instance = instance;
  if (reason == DLL_PROCESS_DETACH)
    if (void (*step)() = common::DetachStep()) {
      common::DetachStep() = nullptr;
      step();
    }
  return TRUE;
}

int OndApplMain(ApplDllVezMu* host, Ond* ond) {
  Module().host = host;
  if (!host) return 1;
  if (const char* fault = common::HostRecordFault(host)) {
    common::ShowRecordError(fault);
    return 1;
  }
  Module().ond = ond;
  if (const char* fault = common::OndRecordFault(ond)) {
    common::ShowRecordError(fault);
    return 1;
  }
  Module().settings = ond->project_settings;
  Module().planState = ond->plan_state;
  ond->plan_changed = 0;
  LastCommand(105);
  HookHostWindowProc();
  ond->project_writable = 0;
  ond->field_store_writable = 0;
  ond->edit_permission = 0;
  host->plan_writable = 0;
  StartModule();
  return 0;
}

void HookHostWindowProc() {
  ApplDllVezMu* host = Module().host;
  if (!host) return;
  common::HookState& h = common::Hook();
  if (host->hook_count == 0) {
    h.savedHostProc = host->window_proc_slot;
    host->window_proc_slot = ApplWndProc;
    host->hook_count += 1;
  }
  // Entered again before a deferred restore took place: the module keeps its hook.
  h.restorePending = false;
}

LRESULT CallHostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  common::HookState& h = common::Hook();
  WNDPROC proc = h.savedHostProc;
  if (!proc) return 0;
  h.nesting += 1;
  LRESULT result = proc(window, message, wParam, lParam);
  h.nesting -= 1;
  // The module was closed from inside this call: the slot goes back now that no call runs
  // through the saved procedure any more.
  if (h.nesting == 0 && h.restorePending) common::RestoreHostProc();
  return result;
}

void UnhookHostWindowProc() {
  LogViewerClearDrawLogElem();
  common::HookState& h = common::Hook();
  // Waiting here would never end on this thread: defer the restore to the outermost return.
  if (h.nesting > 0) {
    h.restorePending = true;
    return;
  }
  common::RestoreHostProc();
}

void SetHostCloseFlag() {
  if (Module().host) Module().host->module_close_request = 1;
}

void CloseModule() {
  ProcessClear();
  CheckModulRootBars(1);
  ApplDllVezMu* host = Module().host;
  if (host && host->drawing_settings) host->drawing_settings->inputPointCount = 0;
  DisabledAllNonFunkcionTool();
  UnhookHostWindowProc();
  SetHostCloseFlag();
}
