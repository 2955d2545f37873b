// Benchmarks run two ways: measured by hand (the executable run as it is, full sizes, Google
// Benchmark's own timing) and as CTest's smoke run, which only shows that each one still works:
// there ZARVO_BENCHMARK_SMOKE=1 is set, every benchmark runs one iteration on a small size, and
// the run takes a fraction of a second and writes next to nothing.
//
//   BENCHMARK(BM_Redraw)->Arg(testsupport::BenchmarkSize(15000, 150))->Apply(testsupport::SmokeRun);
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace testsupport {

inline bool BenchmarkSmokeRun() {
  const char* smoke = getenv("ZARVO_BENCHMARK_SMOKE");
  return smoke && smoke[0] == '1';
}

// The full size in a measuring run, the small one in the smoke run.
inline int BenchmarkSize(int full, int smoke) { return BenchmarkSmokeRun() ? smoke : full; }

// For ->Apply(): one iteration in the smoke run, Google Benchmark's choice otherwise.
inline void SmokeRun(benchmark::internal::Benchmark* b) {
  if (BenchmarkSmokeRun()) b->Iterations(1);
}

// A benchmark's scratch roots go to memory (/dev/shm) where it may be written there, so that a
// measurement times the code and not the disk. Null, which the callers keep beside their roots.
inline const char* UseMemoryTemp() {
  if (access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
  return nullptr;
}

}  // namespace testsupport
