// The central library's services as a recording test double: every export of hubrix/*.h, each
// recording its call with its arguments and answering with a result a test can set. Message boxes
// are answered through the UI script. Nothing here repeats the central library's own logic; the
// state files follow only the documented file contract (read at most size bytes; write nothing
// while byte 0 is 255), and the terminal-maker readers and list buffers run the one
// implementation the central library runs too (common/masterdata/terminal_maker_data).
#pragma once

#include <string>
#include <vector>

#include "win32/base_types.h"

namespace hubrix_double {

struct Call {
  std::string name;
  std::vector<long long> numbers;    // the numeric arguments, in order
  std::vector<std::string> texts;    // the text arguments, in order
  bool wrote = false;                // SaveDataState: the file was written
};

ZARVO_EXPORT std::vector<Call> Calls();
ZARVO_EXPORT std::vector<Call> CallsOf(const std::string& name);
ZARVO_EXPORT int CountOf(const std::string& name);
// Forgets the calls, the canned results, the strings and the host record.
ZARVO_EXPORT void Reset();
// The result a function gives from now on (those without one give 0, NewVersionDetectedError 1).
// "LoadQualifiedDataVersions[k]" (k 0..2) are the versions that call reads (0 unless set).
ZARVO_EXPORT void SetResult(const std::string& name, long long value);
// The texts VrSysString and PlanString give for an id (others: 0 and the buffer unchanged).
ZARVO_EXPORT void SetSharedString(int id, const std::string& text);
ZARVO_EXPORT void SetPlanString(int id, const std::string& text);
// The host record LastCommand writes its command into.
ZARVO_EXPORT void SetHostRecord(void* applDllVezMu);

}  // namespace hubrix_double
