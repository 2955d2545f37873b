// A selection window over the whole sheet, empty against one with a cable mark in every other cell
// of every other row and wires between them: the window classifies each cell once, so the busy
// sheet should cost a small multiple of the empty one (the designation of the marks it takes).
// And the walk of a wire of 70 corners against one straight wire across the sheet.
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/benchmark.h>

#include "../bench_sheet.h"
#include "elementtool/designation.h"
#include "elementtool/designation_walkers.h"

namespace {

using namespace schemora;
using namespace sheet;

struct Sheet : schemorabench::BenchSheet {
  void Mark(int c, int r) {
    Halo(c, r) = 1u | (1u << 17);
    Leir(c, r) = 252u << 1;
  }
  void WholeSheetWindow() {
    host->drawing_settings->inputPoints[0] = DrawPoint{0, 0};
    host->drawing_settings->currentPoint = DrawPoint{395, 245};
  }
};

void DesignateWholeSheet(benchmark::State& state, bool busy) {
  Sheet sheet;
  if (busy)
    for (int r = 0; r < kGridRows; r += 2)
      for (int c = 0; c < kGridColumns; ++c) {
        if (c % 2 == 0) sheet.Mark(c, r);
        if (c + 1 < kGridColumns) sheet.Kieg(c, r) |= kWireRight;
      }
  sheet.WholeSheetWindow();
  for (auto _ : state) {
    DesignationElemListaReset();
    DesignateElementsInWindow();
    benchmark::DoNotOptimize(GetDesignationElemNumber());
  }
}

void BM_WindowOverAnEmptySheet(benchmark::State& state) { DesignateWholeSheet(state, false); }
void BM_WindowOverABusySheet(benchmark::State& state) { DesignateWholeSheet(state, true); }

void WalkWire(benchmark::State& state, bool staircase) {
  Sheet sheet;
  sheet.Halo(2, 2) = 1u << 16;
  int c = 2, r = 2;
  if (staircase) {
    for (int i = 0; i < 35; ++i) {
      sheet.Kieg(c++, r) |= kWireRight;
      sheet.Kieg(c, r++) |= kWireDown;
    }
  } else {
    for (; c < 72; ++c) sheet.Kieg(c, r) |= kWireRight;
  }
  sheet.Halo(c, r) = 1u << 16;
  for (auto _ : state) {
    TraceWireDesignationPoints(0, 0, 2, 2, kWireRight, 0);
    benchmark::DoNotOptimize(LogicalPointCount());
  }
}

void BM_WalkOfAStraightWire(benchmark::State& state) { WalkWire(state, false); }
void BM_WalkOfAStaircaseWire(benchmark::State& state) { WalkWire(state, true); }

BENCHMARK(BM_WindowOverAnEmptySheet)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_WindowOverABusySheet)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_WalkOfAStraightWire)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_WalkOfAStaircaseWire)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace
