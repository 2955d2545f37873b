// The heavy paths of Drawcore: walking and reading a full sheet, redrawing it, saving and loading
// its file.
#include <benchmark/benchmark.h>

#include <string>

#include "drawcore.h"
#include "drawcore/testing.h"
#include "testsupport/benchmark.h"
#include "testsupport/scratch.h"

namespace {

// A sheet of n records: lines with five points and texts, alternating.
void FillSheet(int n) {
  DrawcoreTestHostRecord();
  LineStyleData line{};
  TextStyleData text{};
  text.TextHeigth = 2.5;
  for (int i = 0; i < n; ++i) {
    // The ordinate runs from 0 to 249 and starts over, so record 250 lies at the height of record
    // 0 and a large n stacks records instead of leaving the sheet.
    const double y = i % 250;
    if (i % 2) {
      const DrawPoint pts[5] = {{0, y}, {10, y}, {20, y}, {30, y}, {40, y}};
      SetLine(&line, 5, pts);
      // record_write stores what SetLine has just put into the element buffer, so the setter has
      // to run before each write.
      record_write(DC_REC_LINE);
    } else {
      const DrawPoint at{50, y};
      SetText(&text, 6, &at, "-K1234");
      record_write(DC_REC_TEXT);
    }
  }
}

void BM_WalkAndRead(benchmark::State& state) {
  // The sheet is filled before the timed loop, so only walking and reading are measured.
  FillSheet((int)state.range(0));
  for (auto _ : state) {
    int n = 0;
    // Each pass ends with the walk at its end; without the rewind, later passes would have no
    // records left to read.
    rewind_record();
    for (int t; (t = next_record(DC_WALK_ALL, 1)) != 0; ++n) record_data_read(t);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_WalkAndRead)->Arg(testsupport::BenchmarkSize(15000, 150))->Apply(testsupport::SmokeRun);

void BM_WindowRedraw(benchmark::State& state) {
  FillSheet((int)state.range(0));
  for (auto _ : state) WindowRedraw();
}
BENCHMARK(BM_WindowRedraw)->Arg(testsupport::BenchmarkSize(15000, 150))->Apply(testsupport::SmokeRun);

void BM_SaveAndLoadSheet(benchmark::State& state) {
  testsupport::ScratchRoot root;
  // Writing a placeholder file creates the folder, which a save doesn't create by itself.
  root.WriteFile("ZarvoWin32/keep", "");
  FillSheet((int)state.range(0));
  for (auto _ : state) {
    SaveStrovanTervlap("Sheet", "C:\\ZarvoWin32", "b.Grf", nullptr);
    // Each load replaces the sheet with the records just saved, so the next pass saves the same
    // content again and the work per pass stays constant.
    benchmark::DoNotOptimize(LoadStrovanTervlap(0, "Sheet", "C:\\ZarvoWin32", "b.Grf", nullptr, 0));
  }
}
BENCHMARK(BM_SaveAndLoadSheet)->Arg(testsupport::BenchmarkSize(15000, 150))->Apply(testsupport::SmokeRun);

}  // namespace

