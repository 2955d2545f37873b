// Cost of the log viewer's code statistics: a report may carry a distinct code on every line, and
// counting its codes must grow with the number of lines, not with its square. The complexity fit
// over 1,000 to 100,000 distinct codes shows it (Google Benchmark's "BigO" row: N, not N^2).
#include <benchmark/benchmark.h>

#include "logviewer/log_viewer_model.h"
#include "testsupport/benchmark.h"

namespace {

void BM_CountDistinctCodes(benchmark::State& state) {
  const int codes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    hubrix::logview::CodeStatistics statistics;
    statistics.Reset();
    for (int code = 1; code <= codes; ++code) statistics.Count(code);
    benchmark::DoNotOptimize(statistics.CountOf(codes));
  }
  state.SetComplexityN(codes);
  state.SetItemsProcessed(state.iterations() * codes);
}
BENCHMARK(BM_CountDistinctCodes)
    ->RangeMultiplier(10)
    ->Range(testsupport::BenchmarkSize(1000, 10), testsupport::BenchmarkSize(100000, 100))
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->Apply(testsupport::SmokeRun);

// The same count over lines that repeat a few codes (the usual report): the cost per line stays
// that of a hash look-up.
void BM_CountRepeatedCodes(benchmark::State& state) {
  const int lines = testsupport::BenchmarkSize(100000, 100);
  for (auto _ : state) {
    hubrix::logview::CodeStatistics statistics;
    statistics.Reset();
    for (int line = 0; line < lines; ++line) statistics.Count(1 + line % 40);
    benchmark::DoNotOptimize(statistics.CountOf(7));
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_CountRepeatedCodes)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
