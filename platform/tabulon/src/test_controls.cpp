/*
 * Keeps two process-wide states for tests: countdowns that make a chosen read or write call on a
 * unit fail, and a log of calls. Tests arm countdowns and switch logging through the testing
 * functions, while the calls consult TakeFault, CallLogging and LogCall. Each state has its own
 * mutex, with an atomic beside it that is read without locking. Reset closes the units and puts
 * both states back to idle.
 */
#include "test_controls.h"

#include <array>
#include <atomic>
#include <mutex>

#include "registry.h"

namespace tabulon {
namespace {

// An armed fault: the countdown of read or write calls on one unit number (0: disarmed).
struct Faults {
  std::mutex mutex;
  std::array<int, TABULON_UNITS> reads{};
  std::array<int, TABULON_UNITS> writes{};
  std::atomic<int> armed{0};  // how many countdowns run; 0 keeps calls off the mutex
};

Faults& TheFaults() {
  static Faults faults;
  return faults;
}

struct Log {
  std::mutex mutex;
  std::atomic<bool> on{false};
  std::vector<testing::CallRecord> records;
};

Log& TheLog() {
  static Log log;
  return log;
}

// A countdown already running leaves the tally before the new one joins, so re-arming from 3 to 5
// leaves armed unchanged. A k of 0 or less disarms.
void Arm(std::array<int, TABULON_UNITS>& countdowns, int unit, int k) {
  if (!IsUnitNumber(unit)) return;
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (countdowns[unit] > 0) --f.armed;
  countdowns[unit] = k > 0 ? k : 0;
  if (countdowns[unit] > 0) ++f.armed;
}

}  // namespace

bool TakeFault(int unit, Access access) {
  Faults& f = TheFaults();
  if (f.armed == 0) return false;
  std::lock_guard<std::mutex> lock(f.mutex);
  int& countdown = access == Access::kRead ? f.reads[unit] : f.writes[unit];
  // With k = 3 the calls leave 2, 1 and 0, and only the third fails. The countdown then rests at
  // 0, so later calls pass until it is armed again.
  if (countdown == 0 || --countdown > 0) return false;
  --f.armed;
  return true;
}

bool CallLogging() { return TheLog().on; }

// Appends whether or not logging is on; the caller asks CallLogging first.
void LogCall(const testing::CallRecord& record) {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.records.push_back(record);
}

namespace testing {

void FailRead(int unit, int k) { Arm(TheFaults().reads, unit, k); }
void FailWrite(int unit, int k) { Arm(TheFaults().writes, unit, k); }

void SetCallLogging(bool on) { TheLog().on = on; }

int CommitCount(int unit) { return UnitCommits(unit); }

void EndReads() { EndAllReads(); }

std::vector<CallRecord> CallLog() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  // The copy is made while the lock is still held.
  return log.records;
}

void ClearCallLog() {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.records.clear();
}

// A negative unit counts the calls on all units.
int CountCalls(const char* call, int unit) {
  Log& log = TheLog();
  std::lock_guard<std::mutex> lock(log.mutex);
  int count = 0;
  for (const CallRecord& r : log.records)
    if (r.call == call && (unit < 0 || r.unit == unit)) ++count;
  return count;
}

void Reset() {
  SetCallLogging(false);
  {
    Call call("Reset", Access::kNone, {});
    call.Run([&] {
      // Closing must not report into a test's box log or callback.
      SetErrorMapping([](int, const char*) {});
      int result = CloseAllUnits(call);
      return result;
    });
  }
  SetErrorMapping(nullptr);
  SetOwnerWindow(nullptr);
  SilenceNextCall(0);
  Faults& f = TheFaults();
  {
    std::lock_guard<std::mutex> lock(f.mutex);
    f.reads.fill(0);
    f.writes.fill(0);
    // Zeroed under the same lock as the arrays, since it must equal their number of nonzero
    // entries.
    f.armed = 0;
  }
  ClearCallLog();
}

}  // namespace testing
}  // namespace tabulon
