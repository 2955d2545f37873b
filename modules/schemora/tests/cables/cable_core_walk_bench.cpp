// The core renumbering after the cable mark modify dialog: a 96-core cable whose marks lie on 20
// of a plan's 200 pages, all its cores reversed, against loading and saving those 20 pages' grid
// planes alone. The walk loads only the pages with marks of the cable, so it costs one pass over
// each of their cells and the cable's write more than the load and the save.
#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "cable_fixture.h"
#include "cables/cable_core_walk.h"
#include "cables/core_order.h"
#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"

namespace {

using namespace schemoratest;

constexpr int kCores = 96;
int Pages() { return testsupport::BenchmarkSize(200, 10); }
int MarkedPages() { return testsupport::BenchmarkSize(20, 2); }
int PageOf(int core) { return 1 + (core % MarkedPages()) * (Pages() / MarkedPages()); }

class RenumberedCable : public CableFixture {
 public:
  void TestBody() override {}
  void Open() {
    SetUp();
    ond->OperationRunFlag = 1;
    ond->ProgressShowPages = 0;
    LoadPlaceCableTable(1);
    StoreCable(4, 1, 2, kCores, "K96");
    SavePlaceCableTable();
    pagesBefore = common::Pages().pageCount;
    common::Pages().pageCount = Pages();
    ReadCableRecord(4, 2);
    for (int page = 1; page <= Pages(); ++page) {
      bool any = false;
      for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
      for (int k = 0; k < kCores; ++k) {
        if (PageOf(k) != page) continue;
        const int column = 2 + (k / MarkedPages()) * 3;
        Mark(column, 10, 1, 5, k + 1, 1);
        CableCoreRecord& core = schemora::WorkCable().cores[k];
        core.mark_page = static_cast<int16_t>(page);
        core.mark_column = static_cast<uint8_t>(column);
        core.mark_row = 10;
        any = true;
      }
      if (!any) continue;
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
    WriteCableRecord(4, 2);
    schemora::CableEditState& w = schemora::CableWork();
    w.CableField = 1;
    w.CurrentCable = 5;
    w.RenumberCores = 1;
    w.RedrawSignsAllPages = 0;
  }
  void Close() {
    common::Pages().pageCount = pagesBefore;
    TearDown();
  }
  int pagesBefore = 0;
};

void LoadAndSaveMarkedPagesAlone(benchmark::State& state) {
  RenumberedCable cable;
  cable.Open();
  for (auto _ : state)
    for (int i = 0; i < MarkedPages(); ++i) {
      const int page = PageOf(i);
      sheet::LoadLogicalPage(page);
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
  state.counters["pages"] = MarkedPages();
  cable.Close();
}

// Each run reverses the cores (the next run reverses them back).
void RenumberReversedCores(benchmark::State& state) {
  RenumberedCable cable;
  cable.Open();
  for (auto _ : state) {
    ReadCableRecord(4, 2);
    int* map = schemora::CoreOrder().CoreOrderMap;
    schemora::BuildCoreOrderIdentity(schemora::WorkCable(), map);
    for (int k = 0; k < kCores; ++k) map[k] = kCores - 1 - k;
    schemora::CableCoreRenumberWalk();
  }
  state.counters["pages"] = schemora::LastCoreWalk().visited;
  state.counters["marks"] = schemora::LastCoreWalk().renumbered;
  cable.Close();
}

BENCHMARK(LoadAndSaveMarkedPagesAlone)->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 3)->Unit(benchmark::kMillisecond);
BENCHMARK(RenumberReversedCores)->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 3)->Unit(benchmark::kMillisecond);

}  // namespace
