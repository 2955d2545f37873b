// One clock for GetTickCount, GetSystemTime, GetLocalTime, timers and waits. It runs with the
// real time until a test fixes it; a fixed clock moves only when it is advanced.
#pragma once

#include <stdint.h>

#include "win32/base_types.h"

WIN32_BEGIN_DECLS
// Fixes the clock at a UTC time; it stays there until advanced or set again.
ZARVO_EXPORT void ZarvoClockSet(const SYSTEMTIME* utc);
// Moves a fixed clock forward (a running clock ignores it).
ZARVO_EXPORT void ZarvoClockAdvance(DWORD milliseconds);
// Lets the clock run with the real time again.
ZARVO_EXPORT void ZarvoClockRun(void);
ZARVO_EXPORT BOOL ZarvoClockIsFixed(void);
// Minutes that local time is ahead of UTC (0 unless set).
ZARVO_EXPORT void ZarvoClockSetLocalOffset(int minutes);
WIN32_END_DECLS

namespace standin {
// Milliseconds since 1601-01-01 UTC, the Windows epoch.
ZARVO_EXPORT uint64_t NowMs();
// Milliseconds since the clock started, as GetTickCount counts them.
ZARVO_EXPORT uint64_t TickMs();
ZARVO_EXPORT int LocalOffsetMinutes();
// Conversions between milliseconds since 1601 and SYSTEMTIME.
ZARVO_EXPORT SYSTEMTIME SystemTimeOf(uint64_t msSince1601);
ZARVO_EXPORT uint64_t MsOf(const SYSTEMTIME& st);
}  // namespace standin
