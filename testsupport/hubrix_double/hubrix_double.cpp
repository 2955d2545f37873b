// The recording double of the central library (see hubrix_double.h): the record of the calls, the
// results a test sets and the texts it gives. The exports themselves are in one file per header of
// the central library (<hubrix/launcher.h> in launcher.cpp ...).
#include "hubrix_double.h"

#include <string.h>

#include <map>
#include <mutex>
#include <utility>

#include "double_internal.h"

namespace hubrix_double {

// Built on the first call and never freed, so a call during static construction or at process exit
// still finds it.
State& S() {
  static State* s = new State;
  return *s;
}

void Record(const char* name, std::vector<long long> numbers, std::vector<std::string> texts, bool wrote) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().calls.push_back(Call{name, std::move(numbers), std::move(texts), wrote});
}

// A set value of 0 still counts as set: with fallback 1, SetResult(name, 0) yields 0, not 1.
long long Result(const char* name, long long fallback) {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto it = S().results.find(name);
  return it == S().results.end() ? fallback : it->second;
}

std::string Text(const char* text) { return text ? text : ""; }
long long Ptr(const void* p) { return static_cast<long long>(reinterpret_cast<uintptr_t>(p)); }

// Takes no lock itself. With size 4 a five-character text is cut to 3 characters plus the ending
// zero, and 3 is returned; for an unknown id the buffer stays untouched.
int CopyString(const std::map<int, std::string>& table, int id, char* buffer, int size) {
  auto it = table.find(id);
  if (it == table.end() || !buffer || size <= 0) return 0;
  int n = static_cast<int>(it->second.size());
  if (n > size - 1) n = size - 1;
  memcpy(buffer, it->second.data(), static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}

// Hands out a copy made under the lock, so a caller can walk it while further calls are recorded.
std::vector<Call> Calls() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().calls;
}

std::vector<Call> CallsOf(const std::string& name) {
  std::vector<Call> out;
  for (const Call& c : Calls())
    if (c.name == name) out.push_back(c);
  return out;
}

int CountOf(const std::string& name) { return static_cast<int>(CallsOf(name).size()); }

void Reset() {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().calls.clear();
  S().results.clear();
  S().shared.clear();
  S().plan.clear();
  S().host = nullptr;
  // Runs with the mutex still held; std::mutex is not recursive, so this function must not call
  // Record, Result or anything else that locks it.
  ResetTerminalMaker();
}

void SetResult(const std::string& name, long long value) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().results[name] = value;
}

void SetSharedString(int id, const std::string& text) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().shared[id] = text;
}

void SetPlanString(int id, const std::string& text) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().plan[id] = text;
}

// Only the pointer is kept, so the record must outlive every LastCommand call until Reset or
// another SetHostRecord replaces it.
void SetHostRecord(void* applDllVezMu) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().host = static_cast<ApplDllVezMu*>(applDllVezMu);
}

}  // namespace hubrix_double
