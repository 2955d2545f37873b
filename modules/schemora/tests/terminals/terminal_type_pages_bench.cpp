// Counting a terminal type page by page over a field of 512 pages with 200 terminals each, against
// loading the same 512 logical pages alone: the count loads every page's grid once and walks its
// cells, so it should cost the loads and little more (within 1.2 times).
#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"
#include "terminal_fixture.h"
#include "terminals/terminal_data_search.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace terminal_type_pages_bench {

namespace {

using namespace schemoratest;

class TypeField : public TerminalFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    UseEntry(0, 1);
    kept = common::Pages().pageCount;
    common::Pages().pageCount = pages;
    for (int i = 0; i < 200; ++i) Terminal(5 + (i % 4) * 18, i / 4, 0, 2 + i % 2);
    for (int page = 1; page <= pages; ++page) {
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
    plan.current_page = 1;
  }
  void Close() {
    common::Pages().pageCount = kept;
    TearDown();
  }
  int kept = 0;
};

int Pages() { return testsupport::BenchmarkSize(512, 4); }

void BM_LoadLogicalPagesAlone(benchmark::State& state) {
  TypeField field;
  field.Open(Pages());
  for (auto _ : state)
    for (int page = 1; page <= Pages(); ++page) benchmark::DoNotOptimize(sheet::LoadLogicalPage(page));
  state.counters["pages"] = Pages();
  field.Close();
}

void BM_CountTypeOnPages(benchmark::State& state) {
  TypeField field;
  field.Open(Pages());
  uint8_t counts[512] = {};
  for (auto _ : state) {
    schemora::CountTypeOnPages(0, counts, nullptr);
    benchmark::DoNotOptimize(counts[0]);
  }
  state.counters["pages"] = Pages();
  state.counters["first"] = counts[0];
  field.Close();
}

BENCHMARK(BM_LoadLogicalPagesAlone)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_CountTypeOnPages)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace terminal_type_pages_bench
