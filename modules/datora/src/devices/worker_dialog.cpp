// The module's progress dialogs of a worker thread (see worker_dialog.h).
#include "devices/worker_dialog.h"

#include <commctrl.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/pages/page_runs.h"
#include "records/ond.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kMessageBox = 1811;
constexpr int kSecondBox = 1812;
constexpr int kBar = 2080;
constexpr int kStartCommand = 21001;

struct WorkerRun {
  LPTHREAD_START_ROUTINE worker = nullptr;
  HWND dialog = nullptr;
  int* messages = nullptr;
  int* second = nullptr;
  bool started = false;
};
WorkerRun& W() {
  static WorkerRun run;
  return run;
}

int32_t* RunFlag() {
  Ond* ond = Application();
  return ond ? &ond->OperationRunFlag : nullptr;
}

void Check(HWND dialog, int id, int on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

}  // namespace

std::atomic<int>& WorkerRunning() {
  static std::atomic<int> running{0};
  return running;
}

bool WorkerMayGoOn() {
  const int32_t* flag = RunFlag();
  return flag && __atomic_load_n(flag, __ATOMIC_ACQUIRE) == 1;
}

HWND WorkerDialog() { return W().dialog; }

int WorkerSecondSwitch() {
  const int* second = W().second;
  return second ? __atomic_load_n(second, __ATOMIC_ACQUIRE) : 1;
}

INT_PTR CALLBACK WorkerThreadDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  WorkerRun& w = W();
  common::PageRunState& progress = common::PageRun();
  switch (message) {
    case WM_INITDIALOG: {
      w.dialog = dialog;
      w.started = false;
      WorkerRunning() = 1;
      if (int32_t* flag = RunFlag()) __atomic_store_n(flag, 1, __ATOMIC_RELEASE);
      Check(dialog, kMessageBox, w.messages ? *w.messages : 1);
      Check(dialog, kSecondBox, w.second ? *w.second : 1);
      if (Ond* ond = Application()) ond->progress_texts_on = w.messages ? *w.messages : 1;
      // The progress texts and the bar of the shared progress calls go to this dialog.
      progress.progress = dialog;
      progress.bar = GetDlgItem(dialog, kBar);
      progress.counter = 0;
      progress.total = 1;
      if (progress.bar) {
        SendMessageA(progress.bar, PBM_SETRANGE32, 0, 1000);
        SendMessageA(progress.bar, PBM_SETPOS, 0, 0);
      }
      PostMessageA(dialog, WM_COMMAND, kStartCommand, 0);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kStartCommand: {
          DWORD id = 0;
          HANDLE thread = w.worker ? CreateThread(nullptr, 0, w.worker, nullptr, CREATE_SUSPENDED, &id) : nullptr;
          if (!thread) {
            // Nothing will end a run that did not start.
            WorkerRunning() = 0;
            MessageBeep(0);
            EndDialog(dialog, 0);
            return 1;
          }
          w.started = true;
          SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
          ResumeThread(thread);
          CloseHandle(thread);
          return 1;
        }
        case kWorkerEndedCommand:
          EndDialog(dialog, WorkerMayGoOn() ? 1 : 0);
          return 1;
        case IDCANCEL:
          if (int32_t* flag = RunFlag()) __atomic_store_n(flag, 0, __ATOMIC_RELEASE);
          // The worker ends at its next test and posts its end here.
          if (WorkerRunning()) return 1;
          EndDialog(dialog, 0);
          return 1;
        case kMessageBox:
          if (w.messages) *w.messages = IsDlgButtonChecked(dialog, kMessageBox) == BST_CHECKED ? 1 : 0;
          if (Ond* ond = Application()) ond->progress_texts_on = w.messages ? *w.messages : 1;
          return 1;
        case kSecondBox:
          // The worker may read this switch while it runs.
          if (w.second) __atomic_store_n(w.second, IsDlgButtonChecked(dialog, kSecondBox) == BST_CHECKED ? 1 : 0, __ATOMIC_RELEASE);
          return 1;
        default:
          return 0;
      }
    case WM_DESTROY:
      progress.progress = nullptr;
      progress.bar = nullptr;
      w.dialog = nullptr;
      return 0;
    default:
      return 0;
  }
}

int RunWorkerDialog(HWND owner, const char* templateName, LPTHREAD_START_ROUTINE worker, int* messages, int* second) {
  WorkerRun& w = W();
  w.worker = worker;
  w.messages = messages;
  w.second = second;
  const INT_PTR result = DialogBoxParamA(Resources(), templateName, owner, WorkerThreadDlgProc, 0);
  w.worker = nullptr;
  w.messages = w.second = nullptr;
  return result == 1 ? 1 : 0;
}

}  // namespace datora
