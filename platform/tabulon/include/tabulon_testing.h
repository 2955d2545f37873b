// Test controls of Tabulon: injected read and write faults and a log of the calls made, so that
// tests of the callers can check "writes once", "writes nothing" and their failure paths.
#pragma once

#include <string>
#include <vector>

#include "win32/base_types.h"

namespace tabulon::testing {

// Calls that read a store (names, segments, attributes, counts, times, searches) and calls
// that change one (writes, deletes, level changes, flushes, compression) are counted per unit
// number from the moment a fault is armed; the k-th of them (k = 1: the next) fails with
// TABULON_ERROR_IO, reported as any error is. A failing write has made no change: it is taken
// back where it would have been done; a failing flush commits nothing. The fault stays armed for that unit number
// across closes and opens until it fires; k = 0 disarms it.
ZARVO_EXPORT void FailRead(int unit, int k);
ZARVO_EXPORT void FailWrite(int unit, int k);

// One call of the catalogue as it ran. Numbers a call does not take are -1.
struct CallRecord {
  std::string call;  // "DataBaseSegmensWrite"
  int unit = -1;
  int level = -1;
  int element = -1;
  int segment = -1;
  int result = 0;
};

// The call log is kept only while it is switched on (it is off at process start).
ZARVO_EXPORT void SetCallLogging(bool on);
ZARVO_EXPORT std::vector<CallRecord> CallLog();
ZARVO_EXPORT void ClearCallLog();
// How many logged calls had this name (and this unit, when unit >= 0).
ZARVO_EXPORT int CountCalls(const char* call, int unit = -1);

// Write transactions the open unit has committed since it was opened (0 when it is not open).
ZARVO_EXPORT int CommitCount(int unit);

// Every open unit ends its read snapshot, which on a file at rest holds a shared lock that a writer
// of another process waits for until its busy time runs out. A fork settles every unit by itself
// (it also commits the open batches); this is for a test whose other process is not its child.
ZARVO_EXPORT void EndReads();

// Back to the state of a fresh process: every unit closed, faults disarmed, the log cleared and
// switched off, no error mapping, no silenced code (of the calling thread), no owner window.
ZARVO_EXPORT void Reset();

}  // namespace tabulon::testing
