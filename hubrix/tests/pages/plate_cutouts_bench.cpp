// The cut-out plan of a plate with 256 cut-outs and every chain, label and dimension on, against
// writing the same number of records straight into the paste store; the paste transform over a
// store of 10,000 records against one plain walk of it.
#include <string.h>

#include <drawcore.h>
#include <hubrix/plate_cutouts.h>
#include <testsupport/benchmark.h>

#include "hubrix_fixture.h"

namespace {

// The central library started the tests' way around one benchmark run.
class Started : public hubrixtest::HubrixFixture {
 public:
  Started() {
    SetUp();
    StartWithoutDialog();
    host->drawing_size->drawingScale = 0.2;
  }
  ~Started() override { TearDown(); }
  void TestBody() override {}
  using HubrixFixture::host;
};

struct Plan {
  PlateCutOutRecord plate;
  PlateCutOutLayout layout;
};

Plan FullPlan() {
  Plan p;
  HubrixDefaultPlateRecord(&p.plate);
  p.plate.width = 1600, p.plate.depth = 1000;
  p.plate.chainOptions = 0xFF | PLATE_LABELS | PLATE_LABEL_FRAMED | PLATE_LABEL_ROUNDED;
  p.plate.placement = 0xA56;
  memset(&p.layout, 0, sizeof p.layout);
  const int n = testsupport::BenchmarkSize(256, 20);
  p.layout.count = static_cast<uint16_t>(n);
  for (int i = 0; i < n; ++i) p.layout.items[i] = {i, 100 + i, i % 3 ? 12.0 : 24.0, i % 3 ? 22.0 : 42.0};
  return p;
}

int PasteRecords() {
  const int previous = DrawingDataAdress(0);
  int n = 0;
  rewind_record();
  while (next_record(DC_WALK_ALL, 1)) ++n;
  DrawingDataAdress(previous);
  return n;
}

void WriteLines(int count) {
  const LineStyleData style = {0, 1, 1};
  for (int i = 0; i < count; ++i) {
    const DrawPoint points[2] = {{double(i % 400), double(i / 400)}, {double(i % 400) + 1, double(i / 400) + 1}};
    SetLine(&style, 2, points);
    record_write(DC_REC_LINE);
  }
}

void BM_PlatePlan(benchmark::State& state) {
  Started started;
  Plan p = FullPlan();
  for (auto _ : state) LemezKivagasGraphfic(&p.plate, &p.layout, 0, 1.0);
  state.counters["records"] = PasteRecords();
}
BENCHMARK(BM_PlatePlan)->Apply(testsupport::SmokeRun);

void BM_StraightRecords(benchmark::State& state) {
  Started started;
  Plan p = FullPlan();
  LemezKivagasGraphfic(&p.plate, &p.layout, 0, 1.0);
  const int records = PasteRecords();
  for (auto _ : state) {
    DrawingDataAdress(0);
    grafik_layers_clear();
    WriteLines(records);
    DrawingDataAdress(1);
  }
  state.counters["records"] = records;
}
BENCHMARK(BM_StraightRecords)->Apply(testsupport::SmokeRun);

void FillPaste(int records) {
  DrawingDataAdress(0);
  grafik_layers_clear();
  WriteLines(records);
}

void BM_PlainPasteWalk(benchmark::State& state) {
  Started started;
  FillPaste(testsupport::BenchmarkSize(10000, 200));
  for (auto _ : state) {
    int sum = 0;
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) sum += record_data_read(type);
    benchmark::DoNotOptimize(sum);
  }
  DrawingDataAdress(1);
}
BENCHMARK(BM_PlainPasteWalk)->Apply(testsupport::SmokeRun);

void BM_PasteBlockTransform(benchmark::State& state) {
  Started started;
  FillPaste(testsupport::BenchmarkSize(10000, 200));
  for (auto _ : state) PasteBlockkTranszformacio(1.0, 1.0, 0.0, PASTE_MIRROR_X);
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  DrawingDataAdress(1);
}
BENCHMARK(BM_PasteBlockTransform)->Apply(testsupport::SmokeRun);

}  // namespace
