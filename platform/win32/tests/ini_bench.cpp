// Cost of INI reads of a cached file: the system reads its settings files on every dialog and
// list, so 100,000 reads must stay cheap.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <string>

#include "testsupport/benchmark.h"
#include "testsupport/scratch.h"

namespace {

void BM_IniRead100k(benchmark::State& state) {
  testsupport::ScratchRoot root;
  std::string ini;
  for (int s = 0; s < 40; ++s) {
    ini += "[Section" + std::to_string(s) + "]\r\n";
    for (int k = 0; k < 25; ++k) ini += "Key" + std::to_string(k) + "=Value " + std::to_string(s * 100 + k) + "\r\n";
  }
  root.WriteFile("ZarvoWin32/UserSettings/UserList.ini", ini);
  const char* file = "C:\\ZarvoWin32\\UserSettings\\UserList.ini";
  char buf[64];
  const int reads = testsupport::BenchmarkSize(100000, 1000);
  for (auto _ : state) {
    for (int i = 0; i < reads; ++i) {
      std::string section = "section" + std::to_string(i % 40);
      std::string key = "KEY" + std::to_string(i % 25);
      benchmark::DoNotOptimize(GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buf, sizeof buf, file));
    }
  }
  state.SetItemsProcessed(state.iterations() * reads);
}
BENCHMARK(BM_IniRead100k)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same reads of a file that does not exist (settings never saved): each gives its default,
// and should cost no more than a read of a cached file.
void BM_IniReadMissing100k(benchmark::State& state) {
  testsupport::ScratchRoot root;
  root.WriteFile("ZarvoWin32/UserSettings/keep", "");
  const char* file = "C:\\ZarvoWin32\\UserSettings\\User.ini";
  char buf[64];
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      std::string key = "KEY" + std::to_string(i % 25);
      benchmark::DoNotOptimize(GetPrivateProfileStringA("Section", key.c_str(), "default", buf, sizeof buf, file));
    }
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_IniReadMissing100k)->Unit(benchmark::kMillisecond);

}  // namespace

