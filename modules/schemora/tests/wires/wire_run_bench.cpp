// Tracing and removing a wire run on an empty sheet against the same run on a sheet wired in
// every other row: the engine touches only the cells along the wire, so the two should cost the
// same.
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>

#include "../bench_sheet.h"
#include "wires/wire_engine.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace wire_run_bench {

namespace {

using namespace schemora;
using namespace sheet;

struct BenchSheet : schemorabench::BenchSheet {
  // The measured run: along row 1 from column 0 to 79, down column 79 to row 48, ending at a
  // terminal there.
  void LayRun() {
    for (int c = 0; c < kGridColumns - 1; ++c) Kieg(c, 1) |= kWireRight;
    for (int r = 1; r < kGridRows - 1; ++r) Kieg(kGridColumns - 1, r) |= kWireDown;
    planes[0][CellIndex(kGridColumns - 1, kGridRows - 1)] = 1u << 16;
  }
};

void RunAndRemove(benchmark::State& state, bool busySheet) {
  BenchSheet sheet;
  if (busySheet)
    for (int r = 4; r < kGridRows - 1; r += 2)
      for (int c = 0; c < kGridColumns - 2; ++c) sheet.Kieg(c, r) |= kWireRight;
  for (auto _ : state) {
    sheet.LayRun();
    DrawWireRun(0, 0, 0, 1, kWireRight);
    DrawWireRun(0, 1, 0, 1, kWireRight);
    benchmark::DoNotOptimize(WireRunCorners().Count());
  }
}

void BM_WireRunOnAnEmptySheet(benchmark::State& state) { RunAndRemove(state, false); }
void BM_WireRunOnABusySheet(benchmark::State& state) { RunAndRemove(state, true); }

BENCHMARK(BM_WireRunOnAnEmptySheet)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_WireRunOnABusySheet)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace wire_run_bench
