// Re-cutting the drawn wire lines at a cell where a junction point appeared, on a sheet of 50
// records against one of 5,000: the operation walks the records once and rewrites only the line
// through the cell, so the larger sheet costs about a hundred times the walk of the smaller one
// and no more.
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/benchmark.h>

#include "../bench_sheet.h"
#include "wires/wire_lines.h"

namespace {

using namespace schemora;
using namespace sheet;

struct BenchSheet : schemorabench::BenchSheet {
  BenchSheet() {
    settings.connection_mark_radius = 0.75;
    settings.junction_radius = 0.675;
    planes[0][CellIndex(40, 25)] = 1u << 16;  // the junction point at (200, 120)
    DrawingDataAdress(1);
  }

  void Line(int graphic, DrawPoint a, DrawPoint b) {
    const LineStyleData style{0, 1, 0};
    const DrawPoint points[2] = {a, b};
    SetLine(&style, 2, points);
    SetWriteGrafikType(graphic);
    record_write(DC_REC_LINE);
  }
  // The sheet: records - 1 lines away from the cell, half of them wire lines, and one wire line
  // through the cell.
  void Fill(int records) {
    grafik_layers_clear();
    for (int i = 0; i + 1 < records; ++i) {
      const double y = 5.0 * (i % 20);
      Line(i % 2 ? 800001 : 0, DrawPoint{0, y}, DrawPoint{150, y});
    }
    Line(800003, DrawPoint{150, 120}, DrawPoint{250, 120});
    SetWriteGrafikType(0);
  }
};

void RecutAtCell(benchmark::State& state) {
  BenchSheet sheet;
  const int records = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    sheet.Fill(records);
    state.ResumeTiming();
    RecutWireLinesAtCell(40, 25);
  }
  state.counters["records"] = records;
}

BENCHMARK(RecutAtCell)
    ->Arg(testsupport::BenchmarkSize(50, 5))
    ->Arg(testsupport::BenchmarkSize(5000, 50))
    ->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
