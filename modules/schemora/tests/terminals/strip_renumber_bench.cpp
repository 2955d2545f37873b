// Renumbering a strip whose 500 terminals stand on 200 of the field's 512 pages, against loading
// and saving the same 200 logical pages alone: the worker visits only the marked pages and walks
// their terminal cells once, so it should cost those loads and saves and little more (within 1.5
// times).
#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"
#include "strip_work_fixture.h"
#include "terminals/strip_page_workers.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace strip_renumber_bench {

namespace {

using namespace schemoratest;

constexpr int kTerminals = 500, kUsedPages = 200;

class RenumberField : public StripWorkFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    OpenUnits();
    kept = common::Pages().pageCount;
    common::Pages().pageCount = pages;
    used = std::min(kUsedPages, pages);
    for (int page = 1; page <= pages; ++page) {
      for (auto& p : planes) p.assign(kGridCells, 0);
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
    // Terminal k (0-based) stands on page 1 + 2 * (k % used), in a cell of its own.
    ASSERT_TRUE(schemora::AllocateNumberWork());
    TerminalStripBuffer& strip = NumberStrip(0, kTerminals);
    for (int page = 1; page <= 2 * used; page += 2) {
      for (auto& p : planes) p.assign(kGridCells, 0);
      for (int k = (page - 1) / 2; k < kTerminals; k += used) {
        const int cell = k / used;
        strip.terminals[k] = OnSheet(cell % 80, cell / 80, k + 1, 0, page);
      }
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
    // The strip turned round.
    schemora::StripNumberEntry& e = Number(0);
    std::vector<TerminalConnectRecord> records(strip.terminals, strip.terminals + kTerminals);
    for (int p = 0; p < kTerminals; ++p) {
      strip.terminals[p] = records[static_cast<size_t>(kTerminals - 1 - p)];
      e.order[p] = static_cast<int16_t>(kTerminals - p);
    }
    StripEdit().number->pending = 1;
    plan.current_page = 2;
  }
  void Close() {
    common::Pages().pageCount = kept;
    TearDown();
  }
  int kept = 0, used = kUsedPages;
};

int Pages() { return testsupport::BenchmarkSize(512, 8); }

void BM_LoadAndSaveTheUsedPagesAlone(benchmark::State& state) {
  RenumberField field;
  field.Open(Pages());
  for (auto _ : state)
    for (int page = 1; page <= 2 * field.used; page += 2) {
      benchmark::DoNotOptimize(sheet::LoadLogicalPage(page));
      sheet::MarkLogicalPageChanged();
      benchmark::DoNotOptimize(sheet::SaveLogicalPage(page));
    }
  state.counters["pages"] = field.used;
  field.Close();
}

void BM_ApplyRenumberToPages(benchmark::State& state) {
  RenumberField field;
  field.Open(Pages());
  for (auto _ : state) schemora::ApplyRenumberToPages(nullptr);
  state.counters["pages"] = field.used;
  field.Close();
}

BENCHMARK(BM_LoadAndSaveTheUsedPagesAlone)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ApplyRenumberToPages)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace strip_renumber_bench
