/*
 * Runs threads, events, critical sections and the clock through the Windows calls. Threads are
 * created, held back at the start gate or by suspension, released and then waited for, with a
 * shared counter showing whether a routine has run. Short waits that must time out show that
 * something is still held, and waits for an end come after the release. The run counter, the start
 * holds and the clock are shared by the whole process, so the tests reset or release what they
 * use.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

#include "standin/clock.h"
#include "standin/threads.h"

namespace {

// Atomic because several threads add to it while the test reads it. Tests that check it set it to
// 0 first.
std::atomic<int> g_ran{0};

// The parameter comes back as the exit code, so a test that passes 5 can expect 5.
DWORD WINAPI CountAndReturn(LPVOID parameter) {
  ++g_ran;
  return static_cast<DWORD>(reinterpret_cast<uintptr_t>(parameter));
}

DWORD WINAPI EndWithExitThread(LPVOID) {
  ++g_ran;
  // Ends the thread at once, so the exit code is 77 and not the routine's return value.
  ExitThread(77);
  return 1;  // never reached
}

// Holds are counted: the object and the explicit call make two, and no new thread enters its
// routine until both are gone.
TEST(Threads, AHeldStartKeepsResumedAndNewThreadsAtTheGateUntilTheLastHoldEnds) {
  g_ran = 0;
  standin::ThreadStartHold outer;
  standin::HoldThreadStarts(true);
  HANDLE suspended = CreateThread(nullptr, 0, CountAndReturn, nullptr, CREATE_SUSPENDED, nullptr);
  HANDLE running = CreateThread(nullptr, 0, CountAndReturn, nullptr, 0, nullptr);
  ASSERT_NE(suspended, nullptr);
  ASSERT_NE(running, nullptr);
  // The result is the suspend count before the call. The thread is no longer suspended afterwards,
  // yet the start hold still keeps it from running.
  EXPECT_EQ(ResumeThread(suspended), 1u);
  EXPECT_EQ(WaitForSingleObject(running, 50), WAIT_TIMEOUT);
  standin::HoldThreadStarts(false);
  EXPECT_EQ(WaitForSingleObject(suspended, 50), WAIT_TIMEOUT) << "the outer hold still keeps them";
  EXPECT_EQ(g_ran, 0);
  outer.Release();
  // Releasing the same hold twice is allowed, and the threads start as after one release.
  outer.Release();
  HANDLE both[2] = {suspended, running};
  ASSERT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(g_ran, 2);
  CloseHandle(suspended);
  CloseHandle(running);
}

TEST(Threads, ASuspendedThreadRunsOnlyAfterResume) {
  g_ran = 0;
  DWORD id = 0;
  HANDLE h = CreateThread(nullptr, 0, CountAndReturn, reinterpret_cast<LPVOID>(5), CREATE_SUSPENDED, &id);
  ASSERT_NE(h, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  ASSERT_TRUE(SetThreadPriority(h, THREAD_PRIORITY_BELOW_NORMAL));
  EXPECT_EQ(GetThreadPriority(h), THREAD_PRIORITY_BELOW_NORMAL);
  EXPECT_EQ(WaitForSingleObject(h, 50), WAIT_TIMEOUT) << "held back while suspended";
  EXPECT_EQ(g_ran, 0);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(h, &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
  // The calls return the count before the change: suspending goes from 1 to 2, the first resume
  // from 2 to 1, the second from 1 to 0, and only then does the thread run.
  EXPECT_EQ(SuspendThread(h), 1u) << "a second suspension of a thread not started";
  EXPECT_EQ(ResumeThread(h), 2u);
  EXPECT_EQ(WaitForSingleObject(h, 50), WAIT_TIMEOUT) << "still suspended once";
  EXPECT_EQ(ResumeThread(h), 1u);
  ASSERT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(g_ran, 1);
  ASSERT_TRUE(GetExitCodeThread(h, &code));
  EXPECT_EQ(code, 5u);
  // The failure value is all bits set, as 0 would be a valid earlier count.
  EXPECT_EQ(SuspendThread(h), static_cast<DWORD>(-1)) << "a thread that has run cannot be suspended";
  CloseHandle(h);

  h = CreateThread(nullptr, 0, EndWithExitThread, nullptr, 0, nullptr);
  ASSERT_EQ(WaitForSingleObject(h, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeThread(h, &code));
  EXPECT_EQ(code, 77u);
  CloseHandle(h);
}

// This and the thread id are plain globals, set before the thread that reads them is created.
HANDLE g_go = nullptr;
DWORD g_mainThread = 0;

// Waits for the go, posts to the main thread and returns.
DWORD WINAPI PostAndReturn(LPVOID) {
  WaitForSingleObject(g_go, INFINITE);
  PostThreadMessageA(g_mainThread, WM_APP, 7, 0);
  return 0;
}

// What a message loop waits for while the threads it started work: each thread counted from its
// creation (a suspended one too) until its routine has returned, the wait ended by a thread's end,
// and what a thread posted before it ended waiting once it is no longer counted.
TEST(Threads, TheRunningCountFollowsEachThreadAndEndsAMessageLoopsWait) {
  // Empties the queue first; a message left from earlier would end the waits below and spoil the
  // MessagesWaiting checks.
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
  // Counts are compared with this base, because other threads may already be running in the
  // process.
  const int base = standin::RunningThreads();
  EXPECT_FALSE(standin::WaitForInputOrThreads(base, 20)) << "nothing came";
  g_go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  g_mainThread = GetCurrentThreadId();
  HANDLE quick = CreateThread(nullptr, 0, CountAndReturn, nullptr, CREATE_SUSPENDED, nullptr);
  HANDLE poster = CreateThread(nullptr, 0, PostAndReturn, nullptr, 0, nullptr);
  ASSERT_NE(quick, nullptr);
  ASSERT_NE(poster, nullptr);
  EXPECT_EQ(standin::RunningThreads(), base + 2) << "a suspended thread counts";
  // Only this thread can end now, as the other waits for g_go, so the count drops by exactly one.
  // The loop passes the count it last saw, so a thread that ends just before the wait starts is
  // still noticed.
  ResumeThread(quick);
  while (standin::RunningThreads() == base + 2) ASSERT_TRUE(standin::WaitForInputOrThreads(base + 2, 10000));
  EXPECT_EQ(standin::RunningThreads(), base + 1);
  EXPECT_FALSE(standin::MessagesWaiting());
  // Lets the second thread post its message and return. Since it posts first, the message must be
  // in the queue once the count is back at the base.
  SetEvent(g_go);
  while (standin::RunningThreads() == base + 1) ASSERT_TRUE(standin::WaitForInputOrThreads(base + 1, 10000));
  EXPECT_EQ(standin::RunningThreads(), base);
  EXPECT_TRUE(standin::MessagesWaiting()) << "posted before its thread ended";
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_APP));
  EXPECT_FALSE(standin::MessagesWaiting());
  CloseHandle(quick);
  CloseHandle(poster);
  CloseHandle(g_go);
}

TEST(Threads, EventsAndWaitsOnSeveralObjects) {
  // The two flags are manual reset and initial state: this one starts set and resets itself, the
  // next starts unset and stays set once signalled.
  HANDLE autoReset = CreateEventA(nullptr, FALSE, TRUE, nullptr);
  HANDLE manual = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT) << "an auto-reset event lets one wait through";
  HANDLE both[] = {autoReset, manual};
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_TIMEOUT);
  SetEvent(manual);
  // The result gives the index of the object that ended the wait, and the manual event is the
  // second in the array.
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_TIMEOUT) << "all of them";
  SetEvent(autoReset);
  // A wait for all succeeds only when both are set, and it resets the auto-reset event as it does
  // so.
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0) << "a manual event stays set";
  ResetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

  HANDLE named = CreateEventA(nullptr, TRUE, FALSE, "ZarvoStop");
  HANDLE again = CreateEventA(nullptr, TRUE, FALSE, "ZarvoStop");
  // Creating an event under a name in use still returns a handle; only the last error tells that
  // it existed.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  SetEvent(again);
  EXPECT_EQ(WaitForSingleObject(named, 0), WAIT_OBJECT_0) << "one event under one name";
  EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(0x7777), 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  for (HANDLE h : {autoReset, manual, named, again}) CloseHandle(h);
}

TEST(Threads, CriticalSectionsAndInterlocked) {
  CRITICAL_SECTION cs;
  InitializeCriticalSection(&cs);
  EnterCriticalSection(&cs);
  EXPECT_TRUE(TryEnterCriticalSection(&cs)) << "the owner may enter again";
  LeaveCriticalSection(&cs);
  LeaveCriticalSection(&cs);
  // The thread routine is a lambda without captures, so what it shares has to be static.
  static LONG counter = 0;
  static CRITICAL_SECTION* shared = &cs;
  auto work = [](LPVOID) -> DWORD {
    for (int i = 0; i < 1000; ++i) {
      EnterCriticalSection(shared);
      ++counter;
      LeaveCriticalSection(shared);
    }
    return 0;
  };
  HANDLE a = CreateThread(nullptr, 0, work, nullptr, 0, nullptr);
  HANDLE b = CreateThread(nullptr, 0, work, nullptr, 0, nullptr);
  HANDLE both[] = {a, b};
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
  // Two threads add 1000 each. Without the lock, increments could overwrite each other and the sum
  // fall short.
  EXPECT_EQ(counter, 2000);
  // The threads have ended by now; deleting the section while one still used it would be
  // undefined.
  DeleteCriticalSection(&cs);
  CloseHandle(a);
  CloseHandle(b);

  LONG v = 5;
  // Increment and decrement return the new value, the exchange calls the old one. The last finds
  // the expected 9, stores 1 and returns 9.
  EXPECT_EQ(InterlockedIncrement(&v), 6);
  EXPECT_EQ(InterlockedDecrement(&v), 5);
  EXPECT_EQ(InterlockedExchange(&v, 9), 5);
  EXPECT_EQ(InterlockedCompareExchange(&v, 1, 9), 9);
  EXPECT_EQ(v, 1);
}

TEST(Time, OneControllableClock) {
  // The fields run year, month, day of the week, day, then the time. Two seconds after
  // 23:59:58.500 on 29 February 2024 it is 00:00:00.500 on 1 March.
  SYSTEMTIME start{2024, 2, 0, 29, 23, 59, 58, 500};
  ZarvoClockSet(&start);
  // The offset is in minutes east of UTC, so midnight UTC reads as 1 o'clock local time.
  ZarvoClockSetLocalOffset(60);
  DWORD tick = GetTickCount();
  Sleep(2000);
  EXPECT_EQ(GetTickCount() - tick, 2000u) << "sleeping moves a fixed clock";
  SYSTEMTIME utc, local;
  GetSystemTime(&utc);
  GetLocalTime(&local);
  EXPECT_EQ(utc.wMonth, 3);
  EXPECT_EQ(utc.wDay, 1);
  EXPECT_EQ(utc.wSecond, 0);
  EXPECT_EQ(utc.wMilliseconds, 500);
  EXPECT_EQ(utc.wDayOfWeek, 5) << "a Friday";
  EXPECT_EQ(local.wHour, 1);

  FILETIME ft, localFt, back;
  ASSERT_TRUE(SystemTimeToFileTime(&utc, &ft));
  SYSTEMTIME round;
  ASSERT_TRUE(FileTimeToSystemTime(&ft, &round));
  EXPECT_EQ(round.wYear, 2024);
  EXPECT_EQ(round.wMilliseconds, 500);
  ASSERT_TRUE(FileTimeToLocalFileTime(&ft, &localFt));
  // Local time is an hour ahead, so the UTC value compares as earlier.
  EXPECT_EQ(CompareFileTime(&ft, &localFt), -1);
  ASSERT_TRUE(LocalFileTimeToFileTime(&localFt, &back));
  EXPECT_EQ(CompareFileTime(&ft, &back), 0);
  SYSTEMTIME bad{2023, 2, 0, 29, 0, 0, 0, 0};
  EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft)) << "no 29 February in 2023";
  TIME_ZONE_INFORMATION tz;
  EXPECT_EQ(GetTimeZoneInformation(&tz), static_cast<DWORD>(TIME_ZONE_ID_UNKNOWN));
  // The bias is what must be added to local time to get UTC, so its sign is opposite to the
  // offset's.
  EXPECT_EQ(tz.Bias, -60);
  // The clock belongs to the whole process, so the offset goes back to 0 and the clock runs again
  // for later tests.
  ZarvoClockSetLocalOffset(0);
  ZarvoClockRun();
}

}  // namespace
