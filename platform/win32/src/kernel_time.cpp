// Time functions, all from the one clock of standin/clock.h.
#include "kernel_internal.h"
#include "standin/clock.h"

using standin::kernel::Fail;

namespace {

// FILETIME ticks (100 ns) per millisecond, and the minutes of the local offset in ticks.
constexpr uint64_t kTicksPerMs = 10000;

// Positive where local time is ahead of UTC, so it is added to reach local time and subtracted to
// come back. An offset of 60 minutes gives 36,000,000,000 ticks, more than 32 bits hold, hence the
// cast before the first multiplication.
int64_t LocalOffsetTicks() { return static_cast<int64_t>(standin::LocalOffsetMinutes()) * 60 * 1000 * 10000; }

bool ValidSystemTime(const SYSTEMTIME& st) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked here because it indexes kDays below. wDayOfWeek is not looked at, so a
  // wrong weekday does not make the time invalid.
  if (st.wYear < 1601 || st.wYear > 30827 || st.wMonth < 1 || st.wMonth > 12 || st.wHour > 23 || st.wMinute > 59 ||
      st.wSecond > 59 || st.wMilliseconds > 999 || st.wDay < 1)
    return false;
  // Century years are leap only when 400 divides them: 2000 has a 29 February, 1900 has none.
  bool leap = (st.wYear % 4 == 0 && st.wYear % 100 != 0) || st.wYear % 400 == 0;
  int days = kDays[st.wMonth - 1] + (st.wMonth == 2 && leap ? 1 : 0);
  return st.wDay <= days;
}

}  // namespace

// The cast keeps the low 32 bits, so the count wraps to 0 after 4,294,967,296 ms, about 49.7 days.
// Differences taken in DWORD arithmetic stay right across one wrap.
DWORD WINAPI GetTickCount(void) { return static_cast<DWORD>(standin::TickMs()); }

void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) *lpSystemTime = standin::SystemTimeOf(standin::NowMs());
}

void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (!lpSystemTime) return;
  // Summed as signed 64-bit because the offset may be negative: -300 minutes takes away 18,000,000
  // ms.
  int64_t ms = static_cast<int64_t>(standin::NowMs()) + static_cast<int64_t>(standin::LocalOffsetMinutes()) * 60000;
  *lpSystemTime = standin::SystemTimeOf(static_cast<uint64_t>(ms));
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
  if (!lpSystemTime || !lpFileTime || !ValidSystemTime(*lpSystemTime)) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *lpFileTime = standin::kernel::FileTimeOfTicks(standin::MsOf(*lpSystemTime) * kTicksPerMs);
  return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
  if (!lpFileTime || !lpSystemTime) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  uint64_t ticks = standin::kernel::Ticks100nsOf(*lpFileTime);
  // Values with the top bit set are refused, and the output is left untouched.
  if (ticks >= 0x8000000000000000ULL) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *lpSystemTime = standin::SystemTimeOf(ticks / kTicksPerMs);
  return TRUE;
}

static BOOL ShiftFileTime(const FILETIME* from, LPFILETIME to, int64_t ticks) {
  if (!from || !to) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  int64_t t = static_cast<int64_t>(standin::kernel::Ticks100nsOf(*from)) + ticks;
  // A time near the start of 1601 can fall before it: 0 ticks shifted by -60 minutes is
  // -36,000,000,000 and fails.
  if (t < 0) return Fail(ERROR_INVALID_PARAMETER, FALSE);
  *to = standin::kernel::FileTimeOfTicks(static_cast<uint64_t>(t));
  return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
  return ShiftFileTime(lpFileTime, lpLocalFileTime, LocalOffsetTicks());
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
  return ShiftFileTime(lpLocalFileTime, lpFileTime, -LocalOffsetTicks());
}

DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION lpTimeZoneInformation) {
  if (!lpTimeZoneInformation) return Fail(ERROR_INVALID_PARAMETER, TIME_ZONE_ID_INVALID);
  TIME_ZONE_INFORMATION tz{};
  // Windows defines UTC as local time plus Bias, so the sign is turned: an offset of 60 minutes
  // gives -60.
  tz.Bias = -standin::LocalOffsetMinutes();
  const char16_t name[] = u"Zarvo Standard Time";
  for (size_t i = 0; i < sizeof name / sizeof name[0] && i < 31; ++i) tz.StandardName[i] = tz.DaylightName[i] = name[i];
  *lpTimeZoneInformation = tz;
  // Means that no daylight saving applies. The zeroed record leaves both changeover dates and the
  // extra biases at 0, so Bias alone carries the offset.
  return TIME_ZONE_ID_UNKNOWN;
}

LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
  if (!lpFileTime1 || !lpFileTime2) return 0;
  uint64_t a = standin::kernel::Ticks100nsOf(*lpFileTime1), b = standin::kernel::Ticks100nsOf(*lpFileTime2);
  return a < b ? -1 : a > b ? 1 : 0;
}
