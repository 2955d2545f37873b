// What the files of the recording double share: the recorded calls, the results and texts a test
// set, and the helpers every recorded export uses.
#pragma once

#include <stdint.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "hubrix_double.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix_double {

struct State {
  std::mutex mutex;
  std::vector<Call> calls;
  std::map<std::string, long long> results;
  std::map<int, std::string> shared;
  std::map<int, std::string> plan;
  ApplDllVezMu* host = nullptr;
};
State& S();

void Record(const char* name, std::vector<long long> numbers = {}, std::vector<std::string> texts = {},
            bool wrote = false);
// The result the test set for the name, else the fallback.
long long Result(const char* name, long long fallback = 0);
// Clears what SetConvertedTerminalMaker set (Reset calls it).
void ResetTerminalMaker();
std::string Text(const char* text);
long long Ptr(const void* p);
// The text of an id from the table into the buffer (cut to it); its length, 0 without one.
int CopyString(const std::map<int, std::string>& table, int id, char* buffer, int size);

}  // namespace hubrix_double
