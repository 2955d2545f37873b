// The mark rewrite after a cable move over a plan of 100 pages, each with marks of ten cables of
// the field (two of them exchanged), against loading and saving those pages' grid planes alone:
// the walk adds one pass over each page's cells to the load and the save.
#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "cable_fixture.h"
#include "cables/cable_move_marks.h"
#include "cables/cable_move_table.h"
#include "common/pages/page_manager.h"
#include "libs/sheet/logical_page_store.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace cable_move_walk_bench {

namespace {

using namespace schemoratest;

int Pages() { return testsupport::BenchmarkSize(100, 3); }

// The loaded module with the field's pages and the move table of its ten cables, cables 1 and 2
// exchanged, made once for both measurements.
class MovedField : public CableFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    LoadPlaceCableTable(1);
    for (int i = 0; i < 10; ++i) StoreCable(i, 1, 2, 4, "K");
    SavePlaceCableTable();
    pagesBefore = common::Pages().pageCount;
    common::Pages().pageCount = pages;
    for (int page = 1; page <= pages; ++page) {
      for (int i = 0; i < 10; ++i) Mark(10 + 2 * i, 10, 1, i + 1, 1, 1);
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
    schemora::CableWork().CableField = 1;
    schemora::InitCableMoveTable();
    schemora::SetCableMovePosition(1, 2);
  }
  void Close() {
    common::Pages().pageCount = pagesBefore;
    TearDown();
  }
  int pagesBefore = 0;
};

void LoadAndSavePagesAlone(benchmark::State& state) {
  MovedField field;
  field.Open(Pages());
  for (auto _ : state)
    for (int page = 1; page <= Pages(); ++page) {
      sheet::LoadLogicalPage(page);
      sheet::MarkLogicalPageChanged();
      sheet::SaveLogicalPage(page);
    }
  state.counters["pages"] = Pages();
  field.Close();
}

// Each run gives the marks of cables 1 and 2 each other's number (the next run exchanges them back).
void RewriteMovedCableMarksRun(benchmark::State& state) {
  MovedField field;
  field.Open(Pages());
  for (auto _ : state) schemora::RewriteMovedCableMarks(nullptr);
  state.counters["pages"] = Pages();
  field.Close();
}

BENCHMARK(LoadAndSavePagesAlone)->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 3)->Unit(benchmark::kMillisecond);
BENCHMARK(RewriteMovedCableMarksRun)->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace cable_move_walk_bench
