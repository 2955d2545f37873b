// The full redraw of a fully used circuit sheet (every row wired from the first column to the
// last, 200 terminals breaking the runs, with their texts) against the redraw of an empty sheet:
// what the walk over the planes costs beside the drawing itself. Each redraw starts on an empty
// display list, as a repaint does.
#include <string.h>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/benchmark.h>

#include "common/base/module_state.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/sheet_drawing.h"
#include "grid/sheet_redraw.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace sheet_redraw_bench {

namespace {

struct BenchSheet {
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  std::unique_ptr<ProjectSettingsRecord> settings = std::make_unique<ProjectSettingsRecord>();
  PlanStateRecord plan{};
  std::vector<uint32_t> planes[5];
  ApplDllVezMu* host = nullptr;

  explicit BenchSheet(bool full) {
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    host->drawing_settings->viewWindowMin = {0, 0};
    host->drawing_settings->viewWindowMax = {420, 297};
    memset(settings.get(), 0, sizeof *settings);
    settings->connection_mark_radius = 1.5;
    settings->terminal_sign = ':';
    plan.plan_kind = 2;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = reinterpret_cast<Ond*>(ondBytes.data());
    m.settings = settings.get();
    m.planState = &plan;
    common::PlanData().strips.order[0] = 1;
    common::PlanData().strips.function[0] = 2;
    for (auto& p : planes) p.assign(kGridCells, 0);
    if (full) {
      for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns - 1; ++c) planes[3][sheet::CellIndex(c, r)] = sheet::kWireRight;
      for (int i = 0; i < 200; ++i) {
        const int c = 5 + (i % 4) * 18, r = i / 4;  // four terminals in every row
        planes[0][sheet::CellIndex(c, r)] = 1u << 16;
        planes[1][sheet::CellIndex(c, r)] = (2u << 3) | (static_cast<uint32_t>(i + 1) << 8);
      }
    }
    LogicalGridPlanes& g = sheet::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }
  ~BenchSheet() {
    sheet::Planes() = LogicalGridPlanes();
    common::Module() = common::ModuleState();
  }
};

void Redraw(benchmark::State& state, bool full) {
  BenchSheet sheet(full);
  size_t items = 0;
  for (auto _ : state) {
    drawcore::ClearDisplayList();
    schemora::RedrawLogicalSheet(nullptr);
    items = drawcore::DisplayList().size();
  }
  state.counters["items"] = static_cast<double>(items);
}

void BM_RedrawFullPage(benchmark::State& state) { Redraw(state, true); }
void BM_RedrawEmptyPage(benchmark::State& state) { Redraw(state, false); }
BENCHMARK(BM_RedrawFullPage)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_RedrawEmptyPage)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace sheet_redraw_bench
