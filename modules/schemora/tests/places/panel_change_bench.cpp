// The panel change over a field of 100 full pages (every cell in panel 1 or 3 of a paneled
// place, the panel moved to the other one on each run) against loading and saving the same 100
// pages unchanged: the change walks each page's cells once more, so it should stay within 1.3
// times the loads and saves.
#include <benchmark/benchmark.h>
#include <string.h>

#include <testsupport/benchmark.h>

#include "../devices/device_store_fixture.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "places/panel_change_dialog.h"
#include "places/place_template_file.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace {

using namespace schemoratest;

constexpr int kCells = 80 * 50;

class PanelField : public DeviceStoreFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    for (auto& p : planes) p.assign(kCells, 0);
    LogicalGridPlanes& g = sheet::Planes();
    kept = g;
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
    common::PlanDataState& p = common::PlanData();
    schemora::FillNewPlace(p.places[0], 1, 1, "Nincs elnevezve...");
    strcpy(p.places[0].designation, "P1");
    p.places[0].list_element = 100;
    p.places[0].panel_kind = 2;
    strcpy(p.places[0].panel_names[0], "A");
    p.placeCount = 1;
    BuildSzerhelyIndex();
    keptPages = common::Pages().pageCount;
    common::Pages().pageCount = pages;
    this->pages = pages;
    for (int page = 1; page <= pages; ++page) {
      for (uint32_t& h : planes[0]) h = (1u << 2) | (1u << 10);
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
    plan.current_page = 1;
    hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
  }
  void Close() {
    common::Pages().pageCount = keptPages;
    sheet::Planes() = kept;
    TearDown();
  }
  // The named panel of the place moved onto the other one.
  void PlanMove() {
    const MountingPlaceRecord& place = common::PlanData().places[0];
    const int from = place.panel_names[0][0] == '.' ? 3 : 1, to = from == 1 ? 3 : 1;
    std::vector<schemora::PanelChangeRow>& rows = schemora::PanelChangeRows();
    rows = schemora::BuildPanelChangeRows(common::PlanData().places, common::PlanData().placeCount);
    rows[0].target[from - 1] = static_cast<uint8_t>(to);
  }
  std::vector<uint32_t> planes[5];
  LogicalGridPlanes kept{};
  int keptPages = 0, pages = 0;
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
