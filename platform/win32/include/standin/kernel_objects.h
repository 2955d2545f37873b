// The one table of kernel handles (files, find handles, events, threads, processes, registry
// keys) and the wait machinery behind WaitForSingleObject and WaitForMultipleObjects. Other parts
// of the stand-in use it for their own waitable objects (a message queue that wakes a wait, for
// example).
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "win32/base_types.h"

namespace standin {

class ZARVO_EXPORT KernelObject {
 public:
  virtual ~KernelObject();
};

// An object a wait can wait for. Its state is read and changed only under WaitLock(); whoever
// changes it calls NotifyWaiters() afterwards.
class ZARVO_EXPORT Waitable : public KernelObject {
 public:
  virtual bool Signaled() const = 0;
  // Called, under WaitLock(), when a wait is satisfied by this object (an auto-reset event
  // resets itself here).
  virtual void Acquire() {}
};

// Adds an object to the table and returns its new handle (a multiple of 4, never NULL or
// INVALID_HANDLE_VALUE). Several handles may refer to one object.
ZARVO_EXPORT HANDLE AddHandle(std::shared_ptr<KernelObject> object);
// The object behind a handle, or null for an unknown handle.
ZARVO_EXPORT std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
template <class T>
std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(LookupHandle(handle));
}
// Removes a handle; false when it was unknown. The object lives on while someone holds it.
ZARVO_EXPORT bool RemoveHandle(HANDLE handle);

// The lock that guards the state of every waitable object.
ZARVO_EXPORT std::mutex& WaitLock();
// Wakes every wait so that it looks at its objects again. Call it without holding WaitLock().
ZARVO_EXPORT void NotifyWaiters();

// Waits until one (waitAll false) or all of the objects are signaled, or until wakeWhen (checked
// under WaitLock() whenever NotifyWaiters is called) returns true, or until the time is up (real
// time; INFINITE waits for ever). Returns WAIT_OBJECT_0 + index of the lowest signaled object,
// WAIT_OBJECT_0 + count when wakeWhen fired, WAIT_TIMEOUT, or WAIT_FAILED (unknown handle,
// last error ERROR_INVALID_HANDLE).
ZARVO_EXPORT DWORD WaitForObjects(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds,
                                  const std::function<bool()>& wakeWhen = {});

}  // namespace standin
