// The connection walk over generated fields of 64 and 512 circuit pages (about 170 points and 120
// connections a page, 4 bus-wire nets over all pages, 2 page connections to the next page).
//
// Target: the 512-page run takes at most 10 times the 64-page run (8 times the pages): the finders
// answer through hashes, so a page costs the same however long the run's lists are already.
#include <benchmark/benchmark.h>

#include <string.h>

#include <drawcore.h>
#include <testsupport/analysis_generator.h>
#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "common/project/plan_data_segments.h"
#include "potentials/connection_walk.h"
#include "records/ond.h"

namespace {

class WalkField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open() {
    SetUp();
    ond->OperationRunFlag = 1;
    settings.current_field = 1;
    settings.connection_mark_radius = 1.0;
    testsupport::NameGeneratedBusWires(&common::PlanData().busWires);
  }
  void Close() {
    analyra::ClearListsAtRunEnd();
    DrawingDataAdress(1);
    grafik_layers_clear();
    memset(&common::PlanData().busWires, 0, sizeof common::PlanData().busWires);
    TearDown();
  }
  PlanStateRecord& Plan() { return plan; }
};

void PotentialWalk(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  WalkField field;
  field.Open();
  for (auto _ : state) {
    analyra::ClearListsAtRunStart();
    for (int page = 1; page <= pages; ++page) {
      state.PauseTiming();
      field.Plan().current_page = page;
      testsupport::GenerateAnalysisPage(page, pages);
      state.ResumeTiming();
      analyra::AnalyzePagePotentials();
    }
    benchmark::DoNotOptimize(analyra::RunLists().connections.Count());
  }
  state.counters["connections"] = analyra::RunLists().connections.Count();
  field.Close();
}

BENCHMARK(PotentialWalk)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialWalk)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace

