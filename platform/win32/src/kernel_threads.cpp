// Threads, critical sections, interlocked operations and Sleep.
#include <errno.h>
#include <limits.h>
#include <pthread.h>
#include <sched.h>
#include <setjmp.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <new>

#include "kernel_internal.h"
#include "standin/clock.h"
#include "standin/kernel_objects.h"
#include "standin/threads.h"
#include "user_messages.h"

namespace standin {
namespace {

// A thread started by CreateThread. Its host thread runs at once but waits at a gate until the
// suspend count is 0, so that a thread created suspended runs nothing of its own before
// ResumeThread. The state is guarded by WaitLock().
class ThreadObject : public Waitable {
 public:
  bool Signaled() const override { return finished; }

  LPTHREAD_START_ROUTINE start = nullptr;
  LPVOID parameter = nullptr;
  DWORD id = 0;
  DWORD suspendCount = 0;
  bool started = false;
  bool finished = false;
  DWORD exitCode = STILL_ACTIVE;
  int priority = THREAD_PRIORITY_NORMAL;
};

// What a thread of ours knows about itself: its object and the place ExitThread jumps to.
struct CurrentThread {
  ThreadObject* self = nullptr;
  jmp_buf exitJump;
  DWORD exitCode = 0;
};
thread_local CurrentThread t_current;
// Priority recorded for threads that CreateThread did not start (the main thread ...).
thread_local int t_foreignPriority = THREAD_PRIORITY_NORMAL;
// Holds kept by tests (HoldThreadStarts): while any is kept, no thread passes its start gate.
int g_startHolds = 0;
// The threads of CreateThread whose routine has not returned (RunningThreads).
std::atomic<int> g_running{0};

// A thread started or ended: who waits for that in a message loop looks again.
void CountRunning(int change) {
  g_running.fetch_add(change);
  user::WakeAllThreads();
}

struct Boot {
  std::shared_ptr<ThreadObject> thread;
};

void* ThreadMain(void* arg) {
  std::shared_ptr<ThreadObject> self = std::move(static_cast<Boot*>(arg)->thread);
  delete static_cast<Boot*>(arg);
  DWORD id = CurrentThreadId();
  {
    std::unique_lock<std::mutex> lock(WaitLock());
    self->id = id;
  }
  NotifyWaiters();  // CreateThread waits for the id
  // The gate: wait until resumed. Passing it marks the thread started in the same step, so that
  // a SuspendThread cannot slip in between.
  WaitForObjects(0, nullptr, false, INFINITE, [&] {
    if (self->suspendCount > 0 || g_startHolds > 0) return false;
    self->started = true;
    return true;
  });
  t_current.self = self.get();
  volatile DWORD code = 0;
  if (setjmp(t_current.exitJump) == 0) {
    code = self->start(self->parameter);
  } else {
    code = t_current.exitCode;
  }
  t_current.self = nullptr;
  {
    std::lock_guard<std::mutex> lock(WaitLock());
    self->exitCode = code;
    self->finished = true;
  }
  NotifyWaiters();
  CountRunning(-1);
  return nullptr;
}

std::shared_ptr<ThreadObject> ThreadOf(HANDLE h) { return LookupHandleAs<ThreadObject>(h); }

}  // namespace

int RunningThreads() { return g_running.load(); }

void HoldThreadStarts(bool hold) {
  {
    std::lock_guard<std::mutex> lock(WaitLock());
    if (hold) {
      ++g_startHolds;
    } else if (g_startHolds > 0) {
      --g_startHolds;
    }
  }
  if (!hold) NotifyWaiters();
}

namespace {

bool IsPseudoCurrentThread(HANDLE h) { return h == GetCurrentThread(); }

}  // namespace
}  // namespace standin

using standin::kernel::Fail;
using standin::ThreadObject;

HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T dwStackSize, LPTHREAD_START_ROUTINE lpStartAddress,
                           LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (!lpStartAddress) return Fail(ERROR_INVALID_PARAMETER, static_cast<HANDLE>(nullptr));
  auto thread = std::make_shared<ThreadObject>();
  thread->start = lpStartAddress;
  thread->parameter = lpParameter;
  thread->suspendCount = (dwCreationFlags & CREATE_SUSPENDED) ? 1 : 0;

  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  if (dwStackSize > 0) {
    size_t minimum = static_cast<size_t>(PTHREAD_STACK_MIN);
    size_t size = dwStackSize < minimum ? minimum : dwStackSize;
    size = (size + 65535) & ~static_cast<size_t>(65535);
    pthread_attr_setstacksize(&attr, size);
  }
  auto* boot = new (std::nothrow) standin::Boot{thread};
  pthread_t tid;
  // Counted before it can run, so that it never ends uncounted.
  standin::g_running.fetch_add(1);
  int rc = boot ? pthread_create(&tid, &attr, standin::ThreadMain, boot) : ENOMEM;
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    standin::CountRunning(-1);
    delete boot;
    return Fail(ERROR_NOT_ENOUGH_MEMORY, static_cast<HANDLE>(nullptr));
  }
  standin::user::WakeAllThreads();
  // The id is the new thread's own; wait the moment until it has taken it.
  standin::WaitForObjects(0, nullptr, false, INFINITE, [&] { return thread->id != 0; });
  DWORD id;
  {
    std::lock_guard<std::mutex> lock(standin::WaitLock());
    id = thread->id;
  }
  if (lpThreadId) *lpThreadId = id;
  return standin::AddHandle(thread);
}

DWORD WINAPI ResumeThread(HANDLE hThread) {
  auto thread = standin::ThreadOf(hThread);
  if (!thread) {
    if (standin::IsPseudoCurrentThread(hThread)) return 0;
    return Fail(ERROR_INVALID_HANDLE, static_cast<DWORD>(-1));
  }
  DWORD previous;
  {
    std::lock_guard<std::mutex> lock(standin::WaitLock());
    previous = thread->suspendCount;
    if (thread->suspendCount > 0) --thread->suspendCount;
  }
  if (previous == 1) standin::NotifyWaiters();
  return previous;
}

DWORD WINAPI SuspendThread(HANDLE hThread) {
  auto thread = standin::ThreadOf(hThread);
  if (!thread) return Fail(ERROR_INVALID_HANDLE, static_cast<DWORD>(-1));
  std::lock_guard<std::mutex> lock(standin::WaitLock());
  // A running host thread cannot be stopped safely; only the start gate can hold one back.
  if (thread->started || thread->finished) return Fail(ERROR_NOT_SUPPORTED, static_cast<DWORD>(-1));
  return thread->suspendCount++;
}

static bool ValidPriority(int p) {
  return (p >= THREAD_PRIORITY_LOWEST && p <= THREAD_PRIORITY_HIGHEST) || p == THREAD_PRIORITY_IDLE ||
         p == THREAD_PRIORITY_TIME_CRITICAL;
}

BOOL WINAPI SetThreadPriority(HANDLE hThread, int nPriority) {
  if (!ValidPriority(nPriority)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  ThreadObject* self = nullptr;
  std::shared_ptr<ThreadObject> thread;
  if (standin::IsPseudoCurrentThread(hThread)) {
    self = standin::t_current.self;
    if (!self) {
      standin::t_foreignPriority = nPriority;
      return TRUE;
    }
  } else {
    thread = standin::ThreadOf(hThread);
    if (!thread) return Fail(ERROR_INVALID_HANDLE, FALSE);
    self = thread.get();
  }
  std::lock_guard<std::mutex> lock(standin::WaitLock());
  self->priority = nPriority;
  return TRUE;
}

int WINAPI GetThreadPriority(HANDLE hThread) {
  ThreadObject* self = nullptr;
  std::shared_ptr<ThreadObject> thread;
  if (standin::IsPseudoCurrentThread(hThread)) {
    self = standin::t_current.self;
    if (!self) return standin::t_foreignPriority;
  } else {
    thread = standin::ThreadOf(hThread);
    if (!thread) return Fail(ERROR_INVALID_HANDLE, THREAD_PRIORITY_ERROR_RETURN);
    self = thread.get();
  }
  std::lock_guard<std::mutex> lock(standin::WaitLock());
  return self->priority;
}

void WINAPI ExitThread(DWORD dwExitCode) {
  if (standin::t_current.self) {
    standin::t_current.exitCode = dwExitCode;
    longjmp(standin::t_current.exitJump, 1);
  }
  // A thread CreateThread did not start ends as a host thread.
  pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(dwExitCode)));
}

BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  if (!lpExitCode) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  auto thread = standin::ThreadOf(hThread);
  if (!thread) {
    if (standin::IsPseudoCurrentThread(hThread)) {
      *lpExitCode = STILL_ACTIVE;
      return TRUE;
    }
    return Fail(ERROR_INVALID_HANDLE, FALSE);
  }
  std::lock_guard<std::mutex> lock(standin::WaitLock());
  *lpExitCode = thread->exitCode;
  return TRUE;
}

HANDLE WINAPI GetCurrentThread(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2)); }

HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)); }

DWORD WINAPI GetCurrentThreadId(void) { return standin::CurrentThreadId(); }

DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }

void WINAPI Sleep(DWORD dwMilliseconds) {
  if (ZarvoClockIsFixed()) {
    // A test's clock stands still until moved: sleeping moves it and lets other threads run.
    ZarvoClockAdvance(dwMilliseconds);
    standin::user::WakeAllThreads();  // a thread waiting in its message loop looks at its timers again
    sched_yield();
    return;
  }
  if (dwMilliseconds == 0) {
    sched_yield();
    return;
  }
  struct timespec ts;
  ts.tv_sec = dwMilliseconds / 1000;
  ts.tv_nsec = static_cast<long>(dwMilliseconds % 1000) * 1000000L;
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// ---- Critical sections: a recursive host mutex kept inside the 24-byte record ----
static_assert(sizeof(pthread_mutex_t) <= sizeof(CRITICAL_SECTION), "the mutex fits the record");

static pthread_mutex_t* MutexOf(LPCRITICAL_SECTION cs) { return reinterpret_cast<pthread_mutex_t*>(cs); }

void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  if (!lpCriticalSection) return;
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(MutexOf(lpCriticalSection), &attr);
  pthread_mutexattr_destroy(&attr);
}

BOOL WINAPI InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD) {
  InitializeCriticalSection(lpCriticalSection);
  return TRUE;
}

void WINAPI EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutex_lock(MutexOf(lpCriticalSection));
}

BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  return pthread_mutex_trylock(MutexOf(lpCriticalSection)) == 0;
}

void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutex_unlock(MutexOf(lpCriticalSection));
}

void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  if (!lpCriticalSection) return;
  pthread_mutex_destroy(MutexOf(lpCriticalSection));
}

// ---- Interlocked operations ----
LONG WINAPI InterlockedIncrement(LONG volatile* Addend) { return __atomic_add_fetch(Addend, 1, __ATOMIC_SEQ_CST); }

LONG WINAPI InterlockedDecrement(LONG volatile* Addend) { return __atomic_sub_fetch(Addend, 1, __ATOMIC_SEQ_CST); }

LONG WINAPI InterlockedExchange(LONG volatile* Target, LONG Value) {
  return __atomic_exchange_n(Target, Value, __ATOMIC_SEQ_CST);
}

LONG WINAPI InterlockedExchangeAdd(LONG volatile* Addend, LONG Value) {
  return __atomic_fetch_add(Addend, Value, __ATOMIC_SEQ_CST);
}

LONG WINAPI InterlockedCompareExchange(LONG volatile* Destination, LONG Exchange, LONG Comperand) {
  LONG expected = Comperand;
  __atomic_compare_exchange_n(Destination, &expected, Exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return expected;
}
