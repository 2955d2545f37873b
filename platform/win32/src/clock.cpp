/*
 * Keeps one process-wide clock that either follows the system's real time or stands at a set
 * moment, counted in milliseconds since 1601. Readers and setters go through one shared state
 * under its mutex. Ticks are not stored but derived as the current time minus a start time, so the
 * setters shift that start whenever the time jumps. Conversion to and from calendar fields goes
 * through day counts relative to 1970.
 */
#include "standin/clock.h"

#include <time.h>

#include <atomic>
#include <mutex>

namespace standin {
namespace {

// Days from 1601-01-01 to 1970-01-01.
constexpr uint64_t kUnixEpochMs = 11644473600000ULL;

struct ClockState {
  std::mutex mutex;
  bool fixed = false;
  // Has meaning only while fixed is true.
  uint64_t fixedMs = 0;
  uint64_t startMs = 0;   // real or fixed time at which tick 0 was
  int offsetMinutes = 0;
};

// Takes no lock, so it may be called with the state's mutex held; NowMs would deadlock there, as
// the mutex is not recursive.
uint64_t RealNowMs() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return kUnixEpochMs + static_cast<uint64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Tick 0 is the moment of the first call, whichever function makes it.
ClockState& State() {
  static ClockState s;
  static std::once_flag once;
  std::call_once(once, [] { s.startMs = RealNowMs(); });
  return s;
}

// Civil date from days since 1970-01-01 (proleptic Gregorian), after H. Hinnant's method.
void CivilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
  // Counts from 0000-03-01, so that a leap day falls at the end of its year. Day 0 becomes 719468:
  // era 4, doe 135080, yoe 369, doy 306, mp 10, which gives 1970-01-01.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int>(yy + (m <= 2));
}

int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

uint64_t NowMs() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.fixed ? s.fixedMs : RealNowMs();
}

uint64_t TickMs() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  uint64_t now = s.fixed ? s.fixedMs : RealNowMs();
  // A real clock moved back past the start gives 0 instead of wrapping round.
  return now >= s.startMs ? now - s.startMs : 0;
}

int LocalOffsetMinutes() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.offsetMinutes;
}

SYSTEMTIME SystemTimeOf(uint64_t ms) {
  int64_t unixMs = static_cast<int64_t>(ms) - static_cast<int64_t>(kUnixEpochMs);
  // Rounds down before 1970 too, so rest is never negative: -1 ms gives day -1 and rest 86399999,
  // which is 23:59:59.999.
  int64_t days = unixMs >= 0 ? unixMs / 86400000 : -((-unixMs + 86399999) / 86400000);
  int64_t rest = unixMs - days * 86400000;
  int y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(m);
  st.wDay = static_cast<WORD>(d);
  st.wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
  st.wHour = static_cast<WORD>(rest / 3600000);
  st.wMinute = static_cast<WORD>(rest / 60000 % 60);
  st.wSecond = static_cast<WORD>(rest / 1000 % 60);
  st.wMilliseconds = static_cast<WORD>(rest % 1000);
  return st;
}

// The weekday field is ignored.
uint64_t MsOf(const SYSTEMTIME& st) {
  int64_t days = DaysFromCivil(st.wYear, st.wMonth, st.wDay);
  int64_t ms = days * 86400000 + st.wHour * 3600000LL + st.wMinute * 60000LL + st.wSecond * 1000LL +
               st.wMilliseconds;
  return static_cast<uint64_t>(ms + static_cast<int64_t>(kUnixEpochMs));
}

}  // namespace standin

void ZarvoClockSet(const SYSTEMTIME* utc) {
  if (!utc) return;
  standin::ClockState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  uint64_t ms = standin::MsOf(*utc);
  if (!s.fixed) {
    // Keep the tick count continuous across the switch to a fixed clock.
    uint64_t tick = standin::RealNowMs() - s.startMs;
    // With start 1000 and real time 6000 the tick is 5000; setting 20000 moves the start to 15000,
    // and the tick stays 5000.
    s.startMs = ms - tick;
  } else {
    s.startMs = s.startMs + ms - s.fixedMs;  // setting a fixed clock leaves the tick count alone
  }
  s.fixed = true;
  s.fixedMs = ms;
}

void ZarvoClockAdvance(DWORD milliseconds) {
  standin::ClockState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The start stays put, so time and ticks advance together; a running clock is left alone.
  if (s.fixed) s.fixedMs += milliseconds;
}

void ZarvoClockRun(void) {
  standin::ClockState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.fixed) {
    uint64_t tick = s.fixedMs - s.startMs;
    // The time jumps back to the real one while ticks go on from their fixed value.
    s.startMs = standin::RealNowMs() - tick;
  }
  s.fixed = false;
}

BOOL ZarvoClockIsFixed(void) {
  standin::ClockState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.fixed;
}

void ZarvoClockSetLocalOffset(int minutes) {
  standin::ClockState& s = standin::State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Only LocalOffsetMinutes reports this; NowMs and TickMs do not apply it.
  s.offsetMinutes = minutes;
}
