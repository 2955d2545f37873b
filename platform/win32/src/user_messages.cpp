// Messages: one queue per thread with the posted messages, the messages sent from other
// threads and the thread's timers; SendMessage, PostMessage, GetMessage, PeekMessage,
// DispatchMessage and DefWindowProc.
//
// Order of retrieval, as on Windows: messages sent from other threads are delivered first (they
// are also delivered while this thread itself waits in a cross-thread SendMessage), then
// posted messages in the order they were posted, then WM_QUIT, then WM_PAINT for a window that
// needs painting, then WM_TIMER. A thread that waits with a fixed clock and a running timer
// moves the clock on to the timer, so modal loops that wait for a timer stay deterministic.

#include "user_messages.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "standin/clock.h"
#include "standin/threads.h"
#include "standin/ui_script.h"
#include "standin/user_internal.h"
#include "user_window_table.h"

namespace standin::user {
namespace {

struct ThreadQueue;

struct SentMessage {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result = 0;
  bool done = false;
  std::shared_ptr<ThreadQueue> sender;
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  TIMERPROC proc;
  uint64_t due;
};

struct ThreadQueue {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<MSG> posted;
  std::deque<std::shared_ptr<SentMessage>> incoming;
  std::vector<Timer> timers;
  bool quit = false;
  int quitCode = 0;
  MSG last{};
  int handlingSent = 0;
};

struct Queues {
  std::mutex mutex;
  std::map<DWORD, std::shared_ptr<ThreadQueue>> byThread;
  UINT_PTR nextThreadTimer = 0x7FF0;
  std::map<std::string, UINT> registered;
  UINT nextRegistered = 0xC000;
};

// Never destroyed: a thread that ends while the process exits still wakes the queues.
Queues& AllQueues() {
  static Queues* q = new Queues;
  return *q;
}

std::shared_ptr<ThreadQueue> QueueOf(DWORD thread) {
  Queues& q = AllQueues();
  std::lock_guard<std::mutex> lock(q.mutex);
  auto& slot = q.byThread[thread];
  if (!slot) slot = std::make_shared<ThreadQueue>();
  return slot;
}

std::shared_ptr<ThreadQueue> OwnQueue() { return QueueOf(standin::CurrentThreadId()); }

LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w || !w->proc) return 0;
  WNDPROC proc = w->proc;
  w.reset();
  const LRESULT result = proc(hwnd, msg, wParam, lParam);
  if (msg == WM_SETTEXT) standin::ui::TextShown(hwnd, reinterpret_cast<const char*>(lParam));
  return result;
}

// Delivers the messages other threads sent to this one. Called with the lock held; releases it
// around each call.
void DeliverIncoming(ThreadQueue& q, std::unique_lock<std::mutex>& lock) {
  while (!q.incoming.empty()) {
    std::shared_ptr<SentMessage> m = q.incoming.front();
    q.incoming.pop_front();
    ++q.handlingSent;
    lock.unlock();
    LRESULT r = CallProc(m->hwnd, m->msg, m->wParam, m->lParam);
    {
      std::lock_guard<std::mutex> senderLock(m->sender->mutex);
      m->result = r;
      m->done = true;
    }
    m->sender->cv.notify_all();
    lock.lock();
    --q.handlingSent;
  }
}

bool InFilter(const MSG& m, HWND filter, UINT min, UINT max) {
  if (filter == reinterpret_cast<HWND>(-1)) {
    if (m.hwnd) return false;
  } else if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) {
    return false;
  }
  if (min == 0 && max == 0) return true;
  return m.message >= min && m.message <= max;
}

MSG Make(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m{};
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = static_cast<DWORD>(standin::TickMs());
  GetCursorPos(&m.pt);
  return m;
}

// A window of this thread that needs painting and passes the filter.
HWND WindowToPaint(DWORD thread, HWND filter) {
  std::vector<HWND> pending;
  {
    Tables& t = TablesInstance();
    std::lock_guard<std::recursive_mutex> lock(t.mutex);
    if (t.needPaint.empty()) return nullptr;
    pending.assign(t.needPaint.begin(), t.needPaint.end());
  }
  for (HWND h : pending) {
    auto w = Find(h);
    if (!w || w->thread != thread || !w->hasUpdate || w->destroying) continue;
    if (filter && filter != reinterpret_cast<HWND>(-1) && h != filter && !IsChild(filter, h)) continue;
    if (IsWindowVisible(h)) return h;
  }
  return nullptr;
}

bool Fetch(MSG* out, HWND filter, UINT min, UINT max, bool remove, bool wait) {
  std::shared_ptr<ThreadQueue> qp = OwnQueue();
  ThreadQueue& q = *qp;
  DWORD thread = standin::CurrentThreadId();
  std::unique_lock<std::mutex> lock(q.mutex);
  for (;;) {
    DeliverIncoming(q, lock);
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
      if (!InFilter(*it, filter, min, max)) continue;
      *out = *it;
      if (remove) q.posted.erase(it);
      q.last = *out;
      return true;
    }
    if (q.quit) {
      *out = Make(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
      if (remove) q.quit = false;
      return true;
    }
    bool wantsPaint = (min == 0 && max == 0) || (WM_PAINT >= min && WM_PAINT <= max);
    if (wantsPaint) {
      // The window tree is searched without the queue lock; whatever another thread posted or
      // sent meanwhile must be looked at before this thread goes to sleep, or it would wait for a
      // wake-up that has already happened.
      const size_t posted = q.posted.size(), incoming = q.incoming.size();
      lock.unlock();
      HWND paint = WindowToPaint(thread, filter);
      lock.lock();
      if (paint) {
        *out = Make(paint, WM_PAINT, 0, 0);
        q.last = *out;
        return true;
      }
      if (q.posted.size() != posted || q.incoming.size() != incoming || q.quit) continue;
    }
    uint64_t now = standin::TickMs();
    uint64_t nextDue = UINT64_MAX;
    bool wantsTimer = (min == 0 && max == 0) || (WM_TIMER >= min && WM_TIMER <= max);
    if (wantsTimer) {
      for (Timer& t : q.timers) {
        MSG m = Make(t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc));
        if (!InFilter(m, filter, min, max)) continue;
        if (t.due <= now) {
          if (remove) t.due = now + t.interval;
          *out = m;
          q.last = m;
          return true;
        }
        nextDue = std::min(nextDue, t.due);
      }
    }
    if (!wait) return false;
    if (nextDue != UINT64_MAX && ZarvoClockIsFixed()) {
      ZarvoClockAdvance(static_cast<DWORD>(nextDue - now));
      continue;
    }
    if (nextDue != UINT64_MAX) {
      q.cv.wait_for(lock, std::chrono::milliseconds(nextDue - now));
    } else {
      q.cv.wait(lock);
    }
  }
}

}  // namespace

void ForgetWindowMessages(HWND hwnd) {
  Queues& all = AllQueues();
  std::vector<std::shared_ptr<ThreadQueue>> queues;
  {
    std::lock_guard<std::mutex> lock(all.mutex);
    for (auto& [id, q] : all.byThread) queues.push_back(q);
  }
  for (auto& q : queues) {
    std::lock_guard<std::mutex> lock(q->mutex);
    q->posted.erase(std::remove_if(q->posted.begin(), q->posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                    q->posted.end());
    q->timers.erase(
        std::remove_if(q->timers.begin(), q->timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
        q->timers.end());
  }
}

void WakeThread(DWORD thread) {
  if (!thread) return;
  std::shared_ptr<ThreadQueue> q = QueueOf(thread);
  q->cv.notify_all();
}

// Each queue's lock is taken once before its waiters are woken: a waiter looks at what it waits for
// with that lock held, so it has either seen the change already or is waiting when it is woken.
void WakeAllThreads() {
  Queues& all = AllQueues();
  std::vector<std::shared_ptr<ThreadQueue>> queues;
  {
    std::lock_guard<std::mutex> lock(all.mutex);
    for (auto& [id, q] : all.byThread) queues.push_back(q);
  }
  for (auto& q : queues) {
    { std::lock_guard<std::mutex> lock(q->mutex); }
    q->cv.notify_all();
  }
}

}  // namespace standin::user

using namespace standin::user;

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : Children(nullptr)) SendMessageA(h, msg, wParam, lParam);
    return 0;
  }
  auto w = Find(hwnd);
  if (!w) return 0;
  DWORD target = w->thread;
  w.reset();
  if (target == standin::CurrentThreadId()) return CallProc(hwnd, msg, wParam, lParam);

  // Another thread's window: queue the message there and wait for its reply, delivering the
  // messages sent to this thread meanwhile (so two threads sending to each other do not lock).
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = hwnd;
  sent->msg = msg;
  sent->wParam = wParam;
  sent->lParam = lParam;
  sent->sender = OwnQueue();
  std::shared_ptr<ThreadQueue> tq = QueueOf(target);
  {
    std::lock_guard<std::mutex> lock(tq->mutex);
    tq->incoming.push_back(sent);
  }
  tq->cv.notify_all();
  ThreadQueue& own = *sent->sender;
  std::unique_lock<std::mutex> lock(own.mutex);
  while (!sent->done) {
    if (!own.incoming.empty()) {
      DeliverIncoming(own, lock);
      continue;
    }
    // A window destroyed before its thread took the message never answers it (its thread may
    // have ended): as on Windows, the send then gives 0. Looked at now and then while waiting.
    // The own lock is let go first: two threads may be in this step, each sending to the other.
    if (own.cv.wait_for(lock, std::chrono::milliseconds(20)) == std::cv_status::timeout && !Find(hwnd)) {
      lock.unlock();
      bool withdrawn = false;
      {
        std::lock_guard<std::mutex> targetLock(tq->mutex);
        auto it = std::find(tq->incoming.begin(), tq->incoming.end(), sent);
        if (it != tq->incoming.end()) {
          tq->incoming.erase(it);
          withdrawn = true;
        }
      }
      lock.lock();
      if (withdrawn) return 0;
    }
  }
  return sent->result;
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : Children(nullptr)) PostMessageA(h, msg, wParam, lParam);
    return TRUE;
  }
  DWORD thread;
  if (!hwnd) {
    thread = standin::CurrentThreadId();
  } else {
    thread = WindowThread(hwnd);
    if (!thread) return FALSE;
  }
  std::shared_ptr<ThreadQueue> q = QueueOf(thread);
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    q->posted.push_back(Make(hwnd, msg, wParam, lParam));
  }
  q->cv.notify_all();
  return TRUE;
}

BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!threadId) return FALSE;
  std::shared_ptr<ThreadQueue> q = QueueOf(threadId);
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    q->posted.push_back(Make(nullptr, msg, wParam, lParam));
  }
  q->cv.notify_all();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  q->quit = true;
  q->quitCode = exitCode;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return -1;
  Fetch(msg, hwnd, filterMin, filterMax, true, true);
  return msg->message != WM_QUIT;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg) return FALSE;
  return Fetch(msg, hwnd, filterMin, filterMax, (remove & PM_REMOVE) != 0, false);
}

namespace standin {

bool MessagesWaiting() {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  return !q->posted.empty() || !q->incoming.empty() || q->quit;
}

bool WaitForInputOrThreads(int running, DWORD milliseconds) {
  std::shared_ptr<ThreadQueue> qp = OwnQueue();
  ThreadQueue& q = *qp;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  std::unique_lock<std::mutex> lock(q.mutex);
  if (!q.posted.empty() || !q.incoming.empty() || q.quit || RunningThreads() != running) return true;
  // A timer of this thread that is due, or comes due on the running clock, ends the wait too.
  const bool fixed = ZarvoClockIsFixed();
  const uint64_t now = standin::TickMs();
  auto until = end;
  for (const Timer& t : q.timers) {
    if (t.due <= now) return true;
    if (!fixed) until = std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(t.due - now));
  }
  // Whatever wakes the queue (a message, a window to paint, a thread started or ended, the fixed
  // clock moved on) ends the wait: the caller delivers and looks again.
  return q.cv.wait_until(lock, until) == std::cv_status::no_timeout || until < end;
}

}  // namespace standin

BOOL WaitMessage(void) {
  MSG m;
  Fetch(&m, nullptr, 0, 0, false, true);
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  int vk = static_cast<int>(msg->wParam);
  char ch = 0;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  if (vk >= 'A' && vk <= 'Z') ch = static_cast<char>(shift ? vk : vk + 32);
  else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE) ch = static_cast<char>(vk);
  else if (vk == VK_RETURN || vk == VK_BACK || vk == VK_TAB || vk == VK_ESCAPE) ch = static_cast<char>(vk);
  if (!ch) return FALSE;
  PostMessageA(msg->hwnd, WM_CHAR, static_cast<unsigned char>(ch), msg->lParam);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(standin::TickMs()));
    return 0;
  }
  if (!msg->hwnd) return 0;
  return CallProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage(void) {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  return q->handlingSent > 0;
}

BOOL ReplyMessage(LRESULT) { return InSendMessage(); }

DWORD GetMessagePos(void) {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  return static_cast<DWORD>(MAKELONG(q->last.pt.x, q->last.pt.y));
}

LONG GetMessageTime(void) {
  std::shared_ptr<ThreadQueue> q = OwnQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  return static_cast<LONG>(q->last.time);
}

UINT RegisterWindowMessageA(LPCSTR name) {
  if (!name || !*name) return 0;
  Queues& all = AllQueues();
  std::lock_guard<std::mutex> lock(all.mutex);
  std::string key = Fold(name);
  auto it = all.registered.find(key);
  if (it != all.registered.end()) return it->second;
  return all.registered[key] = all.nextRegistered++;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  DWORD thread = hwnd ? WindowThread(hwnd) : standin::CurrentThreadId();
  if (!thread) return 0;
  if (elapse < 10) elapse = 10;
  std::shared_ptr<ThreadQueue> q = QueueOf(thread);
  UINT_PTR result = id;
  {
    std::lock_guard<std::mutex> lock(q->mutex);
    if (!hwnd) {
      bool exists = id && std::any_of(q->timers.begin(), q->timers.end(),
                                      [&](const Timer& t) { return !t.hwnd && t.id == id; });
      if (!exists) {
        std::lock_guard<std::mutex> all(AllQueues().mutex);
        result = ++AllQueues().nextThreadTimer;
      }
    } else if (!result) {
      result = 1;
    }
    q->timers.erase(std::remove_if(q->timers.begin(), q->timers.end(),
                                   [&](const Timer& t) { return t.hwnd == hwnd && t.id == result; }),
                    q->timers.end());
    q->timers.push_back(Timer{hwnd, result, elapse, proc, standin::TickMs() + elapse});
  }
  q->cv.notify_all();
  return result;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  DWORD thread = hwnd ? WindowThread(hwnd) : standin::CurrentThreadId();
  if (!thread) return FALSE;
  std::shared_ptr<ThreadQueue> q = QueueOf(thread);
  std::lock_guard<std::mutex> lock(q->mutex);
  auto before = q->timers.size();
  q->timers.erase(std::remove_if(q->timers.begin(), q->timers.end(),
                                 [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }),
                  q->timers.end());
  return q->timers.size() != before;
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT: {
      std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    }
    case WM_GETTEXT: {
      if (!wParam || !lParam) return 0;
      char* out = reinterpret_cast<char*>(lParam);
      std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
      size_t n = std::min<size_t>(w->text.size(), wParam - 1);
      memcpy(out, w->text.data(), n);
      out[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: {
      std::lock_guard<std::recursive_mutex> lock(TablesInstance().mutex);
      return static_cast<LRESULT>(w->text.size());
    }
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        default: break;
      }
      return 0;
    case WM_PAINT: ValidateRect(hwnd, nullptr); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_WINDOWPOSCHANGED: {
      const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pos && !(pos->flags & SWP_NOMOVE)) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
      if (pos && !(pos->flags & SWP_NOSIZE)) {
        RECT c;
        GetClientRect(hwnd, &c);
        SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right, c.bottom));
      }
      return 0;
    }
    case WM_MOUSEACTIVATE: return MA_ACTIVATE;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_KEYDOWN:
      if (wParam == VK_F1) {
        HELPINFO info{};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = w->id;
        info.hItemHandle = hwnd;
        SendMessageA(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
      }
      return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
      // Children pass these on to their parent.
      if ((w->style & WS_CHILD) && w->parent) return SendMessageA(w->parent, msg, wParam, lParam);
      return 0;
    case WM_GETMINMAXINFO: {
      MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lParam);
      if (info) {
        info->ptMaxSize = POINT{kScreenWidth, kScreenHeight - kTaskbarHeight};
        info->ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        info->ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
      }
      return 0;
    }
    default: return 0;
  }
}
