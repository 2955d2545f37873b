// The kernel handle table, waits and events.
#include <chrono>
#include <condition_variable>
#include <unordered_map>
#include <vector>

#include "kernel_internal.h"
#include "standin/kernel_objects.h"

namespace standin {
namespace {

struct HandleTable {
  std::mutex mutex;
  // The table shares ownership with whoever has looked an object up, so closing a handle during a
  // call does not destroy the object under that call.
  std::unordered_map<uintptr_t, std::shared_ptr<KernelObject>> objects;
  uintptr_t next = 0x100;
};

HandleTable& Table() {
  static HandleTable* t = new HandleTable;  // outlives threads that still close handles at exit
  return *t;
}

// One mutex and one condition serve all waits. A change to any object wakes every waiter, and each
// then checks its own objects again.
struct WaitState {
  std::mutex mutex;
  std::condition_variable changed;
};

WaitState& Waits() {
  static WaitState* w = new WaitState;
  return *w;
}

// An event: manual-reset events stay signaled until reset; auto-reset events let one wait
// through and reset themselves.
class EventObject : public Waitable {
 public:
  EventObject(bool manual, bool initial) : manual_(manual), signaled_(initial) {}
  // Signaled, Acquire and Set take no lock themselves; callers hold WaitLock, so that testing and
  // taking an event cannot be split by another thread.
  bool Signaled() const override { return signaled_; }
  void Acquire() override {
    if (!manual_) signaled_ = false;
  }
  void Set(bool on) { signaled_ = on; }

 private:
  bool manual_;
  bool signaled_;
};

// Named events: a second CreateEvent of a name returns the same event.
std::unordered_map<std::string, std::weak_ptr<EventObject>>& NamedEvents() {
  // Weak pointers let an event die with its last owner. The name then stays in the map with an
  // expired pointer, which CreateEventA fills again. Access is guarded by WaitLock.
  static auto* m = new std::unordered_map<std::string, std::weak_ptr<EventObject>>;
  return *m;
}

}  // namespace

KernelObject::~KernelObject() = default;

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
  HandleTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  uintptr_t h = t.next;
  t.next += 4;
  // Values go up in steps of four, 0x100, 0x104 and so on, and start over near the 31-bit limit.
  // After that some may still be in use, which is why the loop below skips taken ones.
  if (t.next >= 0x7FFFFFF0u) t.next = 0x100;
  while (t.objects.count(h)) h += 4;
  t.objects[h] = std::move(object);
  return reinterpret_cast<HANDLE>(h);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
  HandleTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
  return it == t.objects.end() ? nullptr : it->second;
}

bool RemoveHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> doomed;  // destroyed outside the lock
  HandleTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
  if (it == t.objects.end()) return false;
  // The pointer is declared before the lock guard, so it is released after the mutex is. A
  // destructor that uses the handle table itself would otherwise deadlock.
  doomed = std::move(it->second);
  t.objects.erase(it);
  return true;
}

std::mutex& WaitLock() { return Waits().mutex; }

// Must be called without WaitLock held. Taking the lock briefly ensures that a waiter which has
// just found nothing signaled is already asleep when the notification comes, so the wake-up is not
// lost.
void NotifyWaiters() {
  WaitState& w = Waits();
  { std::lock_guard<std::mutex> lock(w.mutex); }
  w.changed.notify_all();
}

DWORD WaitForObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds,
                     const std::function<bool()>& wakeWhen) {
  // A wait without handles is allowed only with a wakeWhen condition, as nothing else could end it
  // before the timeout.
  if (count > MAXIMUM_WAIT_OBJECTS || (count == 0 && !wakeWhen) || (count && !handles))
    return kernel::Fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
  std::vector<std::shared_ptr<Waitable>> objects;
  for (DWORD i = 0; i < count; ++i) {
    // Handles are resolved before the wait lock is taken, so the two mutexes are not nested here.
    // The shared pointers keep the objects alive even if a handle is closed during the wait.
    auto w = LookupHandleAs<Waitable>(handles[i]);
    if (!w) return kernel::Fail(ERROR_INVALID_HANDLE, WAIT_FAILED);
    objects.push_back(std::move(w));
  }
  // The deadline is on the real clock, so that a wait ends even while the test clock stands.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  WaitState& ws = Waits();
  std::unique_lock<std::mutex> lock(ws.mutex);
  // Takes what the wait waits for, if it is there; WAIT_TIMEOUT when not (yet).
  auto attempt = [&]() -> DWORD {
    if (waitAll && count) {
      // Nothing is acquired until all objects are signaled; otherwise a wait that is still
      // incomplete would use up auto-reset events. wakeWhen runs under the wait lock, so it must
      // not take that lock itself.
      for (auto& o : objects)
        if (!o->Signaled()) return wakeWhen && wakeWhen() ? WAIT_OBJECT_0 + count : WAIT_TIMEOUT;
      for (auto& o : objects) o->Acquire();
      return WAIT_OBJECT_0;
    }
    // The lowest signaled index wins, and only that object is acquired. If handles 1 and 2 are
    // both signaled, the result is WAIT_OBJECT_0 + 1 and handle 2 stays signaled.
    for (DWORD i = 0; i < count; ++i)
      if (objects[i]->Signaled()) {
        objects[i]->Acquire();
        return WAIT_OBJECT_0 + i;
      }
    // The index after the last handle stands for wakeWhen: with three handles it is WAIT_OBJECT_0
    // + 3.
    return wakeWhen && wakeWhen() ? WAIT_OBJECT_0 + count : WAIT_TIMEOUT;
  };
  for (;;) {
    DWORD result = attempt();
    if (result != WAIT_TIMEOUT || milliseconds == 0) return result;
    if (milliseconds == INFINITE) {
      ws.changed.wait(lock);
    } else if (ws.changed.wait_until(lock, deadline) == std::cv_status::timeout) {
      // An object may have been signaled just as the time ran out, so it gets one last try.
      return attempt();
    }
  }
}

}  // namespace standin

using standin::kernel::Fail;

BOOL WINAPI CloseHandle(HANDLE hObject) {
  // The pseudo handles of the current process and thread need no closing.
  if (hObject == GetCurrentProcess() || hObject == GetCurrentThread()) return TRUE;
  if (!standin::RemoveHandle(hObject)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  return TRUE;
}

DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  return standin::WaitForObjects(1, &hHandle, false, dwMilliseconds);
}

DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds) {
  if (nCount == 0) return Fail(ERROR_INVALID_PARAMETER, WAIT_FAILED);
  return standin::WaitForObjects(nCount, lpHandles, bWaitAll != FALSE, dwMilliseconds);
}

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName) {
  std::shared_ptr<standin::EventObject> event;
  DWORD error = NO_ERROR;
  if (lpName && *lpName) {
    // Lookup and creation share one lock, so two threads that create the same name get the same
    // event.
    std::lock_guard<std::mutex> lock(standin::WaitLock());
    auto& named = standin::NamedEvents();
    auto& slot = named[lpName];
    // An event that still lives is shared as it is; the caller's reset mode and initial state are
    // then ignored.
    event = slot.lock();
    if (event) {
      error = ERROR_ALREADY_EXISTS;
    } else {
      event = std::make_shared<standin::EventObject>(bManualReset != FALSE, bInitialState != FALSE);
      slot = event;
    }
  } else {
    event = std::make_shared<standin::EventObject>(bManualReset != FALSE, bInitialState != FALSE);
  }
  HANDLE h = standin::AddHandle(event);
  // Set last, so that the caller sees ERROR_ALREADY_EXISTS for a shared event and NO_ERROR for a
  // new one.
  SetLastError(error);
  return h;
}

static BOOL SetEventState(HANDLE hEvent, bool on) {
  auto event = standin::LookupHandleAs<standin::EventObject>(hEvent);
  if (!event) return Fail(ERROR_INVALID_HANDLE, FALSE);
  {
    // The lock is confined to this block because NotifyWaiters takes the same mutex, which is not
    // recursive.
    std::lock_guard<std::mutex> lock(standin::WaitLock());
    event->Set(on);
  }
  // Resetting an event cannot complete a wait, so only setting one wakes the waiters.
  if (on) standin::NotifyWaiters();
  return TRUE;
}

BOOL WINAPI SetEvent(HANDLE hEvent) { return SetEventState(hEvent, true); }

BOOL WINAPI ResetEvent(HANDLE hEvent) { return SetEventState(hEvent, false); }
