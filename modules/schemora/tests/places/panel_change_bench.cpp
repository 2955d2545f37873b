// The panel change over a field of 100 full pages (every cell in panel 1 or 3 of a paneled
// place, the panel moved to the other one on each run) against loading and saving the same 100
// pages unchanged: the change walks each page's cells once more, so it should stay within 1.3
// times the loads and saves.
#include <benchmark/benchmark.h>
#include <string.h>

#include <testsupport/benchmark.h>

#include "../devices/device_store_fixture.h"
#include "panel_pages.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "places/panel_change_dialog.h"
#include "testsupport/hubrix_double/hubrix_double.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace panel_change_bench {

namespace {

using namespace schemoratest;

class PanelField : public DeviceStoreFixture, public PanelPages {
 public:
  void TestBody() override {}
  void Open(int count) {
    SetUp();
    PanelPages::Open(count);
    plan.current_page = 1;
    hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  }
  void Close() {
    PanelPages::Close();
    TearDown();
  }
};

int Pages() { return testsupport::BenchmarkSize(100, 4); }

void BM_LoadAndSaveThePagesUnchanged(benchmark::State& state) {
  PanelField field;
  field.Open(Pages());
  for (auto _ : state)
    for (int page = 1; page <= field.pages; ++page) {
      benchmark::DoNotOptimize(sheet::LoadLogicalPage(page));
      sheet::MarkLogicalPageChanged();
      benchmark::DoNotOptimize(sheet::SaveLogicalPage(page));
    }
  state.counters["pages"] = field.pages;
  field.Close();
}

void BM_ApplyPanelChanges(benchmark::State& state) {
  PanelField field;
  field.Open(Pages());
  for (auto _ : state) {
    state.PauseTiming();
    field.PlanMove();
    state.ResumeTiming();
    benchmark::DoNotOptimize(schemora::ApplyPanelChanges(nullptr));
  }
  state.counters["pages"] = field.pages;
  field.Close();
}

BENCHMARK(BM_LoadAndSaveThePagesUnchanged)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ApplyPanelChanges)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace panel_change_bench
