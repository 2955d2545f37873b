// A full analysis run over generated fields of 64 and 512 circuit pages with every step selected
// and potential numbering on (whole_run_field.h): a large realistic field scaled per page, 150
// mounting places of which 30 with 8 panels, 7.5 devices, 30 strip terminals and a screw point a
// page besides the connection walk's page (cable marks, junction points, wire lines, terminals,
// bus wires and page connections). Beside it the reference run, which keeps the literal passes of
// every step that has a faster form; the unit test tests/run/whole_run_reference_test.cpp finds
// both leaving the same files, grids and POT_* rows.
//
// Targets: the 512-page run takes at most 10 times the 64-page run (8 times the pages): a pass costs
// the same per page however long the field is; at 512 pages the run is at least 30 times faster
// than the reference.
#include <benchmark/benchmark.h>

#include <testsupport/analysis_generator.h>
#include <testsupport/benchmark.h>

#include "whole_run_field.h"

namespace {

testsupport::GeneratedFieldShape RunShape(int pages) {
  testsupport::GeneratedFieldShape shape;
  shape.pages = pages;
  // Fewer places in the smoke run, whose reference would otherwise number a million end pairs.
  shape.places = testsupport::BenchmarkSize(150, 8);
  shape.panelledPlaces = testsupport::BenchmarkSize(30, 2);
  return shape;
}

void WholeRun(benchmark::State& state, bool literal) {
  testsupport::UseMemoryTemp();  // the field's stores in memory: the run's time, not the disk's
  analyratest::WholeRunField field;
  if (!field.Open(RunShape(static_cast<int>(state.range(0))))) state.SkipWithError("the devices were not written");
  int result = 0;
  for (auto _ : state) benchmark::DoNotOptimize(result = field.Run(literal));
  if (result != 0) state.SkipWithError("the run stopped");
  state.counters["loads"] = analyratest::KeptPages().loads;
  state.counters["saves"] = analyratest::KeptPages().saves;
  field.Close();
}

void AnalysisRun(benchmark::State& state) { WholeRun(state, false); }
void ReferenceRun(benchmark::State& state) { WholeRun(state, true); }

BENCHMARK(AnalysisRun)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalysisRun)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceRun)->Arg(testsupport::BenchmarkSize(512, 4))->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
