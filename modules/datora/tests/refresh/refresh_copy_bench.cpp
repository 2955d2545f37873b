// The copy of a 20 MB store by the refresh (through the 32000-byte buffer into a temporary beside
// the target, renamed over it) against a plain file copy of the same store.
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "libs/datascope/data_scope.h"

namespace {

const int kBytes = testsupport::BenchmarkSize(20 * 1024 * 1024, 64 * 1024);
constexpr char kSource[] = "C:\\Center\\Kabelek.Msf";
constexpr char kTarget[] = "C:\\Data\\Kabelek.Msf";

struct BenchFolders {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  BenchFolders() {
    std::string bytes(static_cast<size_t>(kBytes), 0);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
    root.WriteFile("Center/Kabelek.Msf", bytes);
    CreateDirectoryA("C:\\Data", nullptr);
  }
};

void BM_RefreshCopy(benchmark::State& state) {
  BenchFolders folders;
  for (auto _ : state) benchmark::DoNotOptimize(CopyFileWithBuffer(nullptr, kSource, kTarget, 0));
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RefreshCopy)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

void BM_PlainFileCopy(benchmark::State& state) {
  BenchFolders folders;
  for (auto _ : state) benchmark::DoNotOptimize(CopyFileA(kSource, kTarget, FALSE));
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_PlainFileCopy)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
