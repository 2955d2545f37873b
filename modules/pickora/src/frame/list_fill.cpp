#include "frame/list_fill.h"

#include "frame/library_state.h"
#include "records/ond.h"

namespace pickora {

namespace {
void SetRunWord(int value) {
  // The word lies unaligned in the packed record: a volatile store, which the worker's volatile
  // reads see.
  if (Ond* ond = Application()) static_cast<volatile Ond*>(ond)->OperationRunFlag = value;
}
void (*&StartHook())() {
  static void (*hook)() = nullptr;
  return hook;
}

DWORD WINAPI RunWorker(void* fill) {
  ListFill* f = static_cast<ListFill*>(fill);
  if (void (*hook)() = StartHook()) hook();
  return f->worker(f->argument);
}
}  // namespace

void SetListFillStartHook(void (*hook)()) { StartHook() = hook; }

bool ListFillRuns() {
  Ond* ond = Application();
  return !ond || static_cast<volatile Ond*>(ond)->OperationRunFlag != 0;
}

bool StartListFill(ListFill& fill, LPTHREAD_START_ROUTINE worker, void* argument) {
  StopListFill(fill);
  SetRunWord(1);
  InterlockedExchange(&fill.busy, 1);
  DWORD id = 0;
  fill.worker = worker;
  fill.argument = argument;
  fill.thread = CreateThread(nullptr, 0, RunWorker, &fill, CREATE_SUSPENDED, &id);
  if (!fill.thread) {
    InterlockedExchange(&fill.busy, 0);
    SetRunWord(0);
    return false;
  }
  SetThreadPriority(fill.thread, THREAD_PRIORITY_BELOW_NORMAL);
  ResumeThread(fill.thread);
  return true;
}

void StopListFill(ListFill& fill) {
  SetRunWord(0);
  if (!fill.thread) return;
  WaitForSingleObject(fill.thread, INFINITE);
  CloseHandle(fill.thread);
  fill.thread = nullptr;
  InterlockedExchange(&fill.busy, 0);
}

}  // namespace pickora
