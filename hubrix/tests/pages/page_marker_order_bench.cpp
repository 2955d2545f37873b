// The page upkeep after a marking step against one plain walk of the same sheet: the mark word
// (one walk) and the order under the drawing (a walk per marker code that occurs, then one that
// moves every other record) on a sheet of 10,000 records, one in twenty a mark of markers 0..5.
#include <drawcore.h>
#include <drawcore/testing.h>
#include <hubrix/page_services.h>
#include <hubrix/testing.h>
#include <testsupport/benchmark.h>

#include "records/appl_dll_vez_mu.h"

namespace {

DrawingSettingsBlock* Settings() { return static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord())->drawing_settings; }

void FillSheet(int records) {
  DrawingSettingsBlock* s = Settings();
  DrawingDataAdress(1);
  all_grafik_layers_clear();
  const int codes[] = {10106, 10116, 10123, 10128, 10133, 10138};
  for (int i = 0; i < records; ++i) {
    s->elementPointCount = 2;
    s->elementPoints[0] = {double(i % 400), double(i / 400)};
    s->elementPoints[1] = {double(i % 400) + 1, double(i / 400) + 1};
    SetWriteGrafikType(i % 20 == 0 ? codes[(i / 20) % 6] : 0);
    record_write(i % 20 == 0 ? DC_REC_FILLED : DC_REC_LINE);
  }
  SetWriteGrafikType(0);
}

int Records(const benchmark::State&) { return testsupport::BenchmarkSize(10000, 200); }

void BM_PlainWalk(benchmark::State& state) {
  FillSheet(Records(state));
  for (auto _ : state) {
    int sum = 0;
    rewind_record();
    while (next_record(DC_WALK_ALL, 1)) sum += GetGrafikType();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainWalk)->Apply(testsupport::SmokeRun);

void BM_ComputePageMarkerMask(benchmark::State& state) {
  FillSheet(Records(state));
  for (auto _ : state) benchmark::DoNotOptimize(HubrixComputePageMarkerMask(0));
}
BENCHMARK(BM_ComputePageMarkerMask)->Apply(testsupport::SmokeRun);

void BM_OrderMarkeredElems(benchmark::State& state) {
  FillSheet(Records(state));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Order_Markered_Elems());
    state.PauseTiming();
    grafik_data_order();  // the moved records' old places packed away, as the host does
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OrderMarkeredElems)->Apply(testsupport::SmokeRun);

}  // namespace
