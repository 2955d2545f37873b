// The documentation module's state.
#include "core/docuvane_state.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/state_files.h>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace docuvane {

// Keeps the module's single state object, built on the first call, and the helpers that work on
// it. Print options travel between State().print and the path PrintStatePath builds, loaded and
// saved as one fixed-size record. A long run hands its worker to StartModuleWorkerThread, which
// keeps the handle in the state until JoinModuleWorkerThread waits on it and clears it.
// CloseFieldStore and EndMainDialog undo what the open step holds and pass the close on to the
// main window.
DocuvaneState& State() {
  static DocuvaneState state;
  return state;
}

const char* CurrentProjectName() {
  static char name[33];
  // 32 bytes are copied into 33, so the last zero ends even a name that fills its field. Every
  // call rewrites this one buffer, so an earlier result changes too.
  memset(name, 0, sizeof name);
  if (SystemStateBlock* s = SystemState()) memcpy(name, s->project_name, 32);
  return name;
}

void PrintStatePath(char* out, size_t size) {
  if (!out || !size) return;
  const ApplDllVezMu* host = Host();
  // The precision bounds the read to install_root's own size, so the field needs no closing zero.
  snprintf(out, size, "%.*sZarvoWin32\\Strovan\\Print.Sta",
           host ? static_cast<int>(strnlen(host->install_root, sizeof host->install_root)) : 0,
           host ? host->install_root : "");
}


void EndMainDialog(HWND dialog, INT_PTR result) {
  EndDialog(dialog, result);
  PostMessageA(MainWindow(), WM_COMMAND, dialogmodule::kCloseModuleCommand, 0);
}

void CloseFieldStore() {
  if (common::Stores().fieldOpen) DataBaseUnitClose(common::kFieldStoreUnit);
  common::Stores().fieldOpen = false;
  if (Ond* ond = TheOnd()) ond->field_store_writable = 0;
}

bool StartModuleWorkerThread(LPTHREAD_START_ROUTINE worker) {
  DocuvaneState& s = State();
  // Closing the handle does not stop the thread; it only gives up the means to wait for it.
  if (s.ModuleWorkerThread) CloseHandle(s.ModuleWorkerThread);
  s.ModuleWorkerThread = nullptr;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, worker, nullptr, CREATE_SUSPENDED, &id);
  if (!thread) {
    s.ModuleWorkerBusy = 0;
    MessageBeep(MB_OK);
    return false;
  }
  // The thread is still suspended here, so its priority and the kept handle are both set before
  // the worker's first instruction.
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  s.ModuleWorkerThread = thread;
  ResumeThread(thread);
  return true;
}

void JoinModuleWorkerThread() {
  DocuvaneState& s = State();
  if (!s.ModuleWorkerThread) return;
  WaitForSingleObject(s.ModuleWorkerThread, INFINITE);
  CloseHandle(s.ModuleWorkerThread);
  s.ModuleWorkerThread = nullptr;
}

void LoadPrintState() {
  char path[MAX_PATH];
  PrintStatePath(path, sizeof path);
  LoadDataState(path, &State().print, sizeof(PrintStateRecord));
}

void SavePrintState() {
  char path[MAX_PATH];
  PrintStatePath(path, sizeof path);
  SaveDataState(path, &State().print, sizeof(PrintStateRecord));
}

}  // namespace docuvane
