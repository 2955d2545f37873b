// Tracing and removing a wire run on an empty sheet against the same run on a sheet wired in
// every other row: the engine touches only the cells along the wire, so the two should cost the
// same.
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>

#include "common/base/module_state.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "wires/wire_engine.h"

namespace {

using namespace schemora;
using namespace sheet;

struct BenchSheet {
  ProjectSettingsRecord settings{};
  PlanStateRecord plan{};
  std::vector<uint32_t> planes[5];

  BenchSheet() {
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.settings = &settings;
    m.planState = &plan;
    for (auto& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& g = Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }
  ~BenchSheet() { Planes() = LogicalGridPlanes(); }
  uint32_t& Kieg(int c, int r) { return planes[3][CellIndex(c, r)]; }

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
