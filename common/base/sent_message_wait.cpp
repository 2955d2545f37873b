// A wait that delivers the messages sent to the waiting thread.
#include "common/base/sent_message_wait.h"

namespace common {

// A worker that drives this thread's windows with SendMessage (a splash, the page tree's filler,
// a module's print run) would wait for this thread as long as this thread waits for it: each round
// lets PeekMessage deliver what was sent meanwhile, then waits a little on the object.
bool WaitDeliveringSentMessages(HANDLE object, DWORD ms) {
  for (DWORD waited = 0;; waited += 2) {
    if (WaitForSingleObject(object, 0) == WAIT_OBJECT_0) return true;
    if (waited >= ms) return false;
    MSG m;
    PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
    if (WaitForSingleObject(object, 2) == WAIT_OBJECT_0) return true;
  }
}

}  // namespace common
