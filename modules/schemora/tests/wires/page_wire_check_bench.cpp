// The page wire check over a field of 100 pages of 500 drawn wire lines each, against loading
// those pages alone: the check loads every page once and only marks the types its line records
// use, so it costs the loads and one walk over each page's records.
#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>

#include "wire_list_fixture.h"

namespace {

using namespace schemoratest;

// The loaded module with the field's pages, made once for both measurements.
class CheckField : public WireListFixture {
 public:
  void TestBody() override {}
  void Open(int pages, int lines) {
    SetUp();
    StoreTypes({"Base", "One", "Two", "Three"});
    std::vector<std::vector<int>> types(static_cast<size_t>(pages));
    for (auto& page : types)
      for (int i = 0; i < lines; ++i) page.push_back(1 + i % 3);
    MakePages(types);
  }
  void Close() { TearDown(); }
  // The lines of a page each at their own height.
  void MakePages(const std::vector<std::vector<int>>& lines) {
    for (size_t k = 0; k < lines.size(); ++k) {
      if (k > 0) GoToNewPlanPage();
      for (size_t i = 0; i < lines[k].size(); ++i) DrawLine(lines[k][i], 5.0 + 0.45 * static_cast<double>(i));
      host->logical_page_state = 2;
      common::SetDrawingChanged(true);
      SaveCurrentPlanPage(static_cast<int>(k + 1));
    }
    LoadPlanPage(1);
  }
};

int Pages() { return testsupport::BenchmarkSize(100, 3); }
int Lines() { return testsupport::BenchmarkSize(500, 20); }

void LoadPagesAlone(benchmark::State& state) {
  CheckField field;
  field.Open(Pages(), Lines());
  for (auto _ : state)
    for (int page = 1; page <= Pages(); ++page) LoadPlanPage(page);
  state.counters["pages"] = Pages();
  field.Close();
}

void PageWireCheckRun(benchmark::State& state) {
  CheckField field;
  field.Open(Pages(), Lines());
  Ond* ond = common::Module().ond;
  for (auto _ : state) {
    state.PauseTiming();
    schemora::FreeWireTypeUsage();
    schemora::AllocWireTypeUsage();
    schemora::CollectWireTypeUsage();
    ond->OperationRunFlag = 1;
    ond->PageDrawingOn = 0;
    state.ResumeTiming();
    schemora::PageWireCheckWorker(nullptr);
  }
  if (schemora::WireTypes().pendingCheck != 0) state.SkipWithError("the check did not visit every page");
  state.counters["pages"] = Pages();
  field.Close();
}

BENCHMARK(LoadPagesAlone)->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 3)->Unit(benchmark::kMillisecond);
BENCHMARK(PageWireCheckRun)->Iterations(testsupport::BenchmarkSmokeRun() ? 1 : 3)->Unit(benchmark::kMillisecond);

}  // namespace
