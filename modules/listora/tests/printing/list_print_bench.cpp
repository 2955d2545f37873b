// The print run of 64 and of 512 selected list pages of one list kind on the stand-in printer, each
// page once, as one printer document: the time grows with the pages, 512 within 10 times of 64.
#include <stdint.h>

#include <benchmark/benchmark.h>
#include <standin/display_list.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>

#include <drawcore/host_blocks.h>

#include "libs/pageoutput/printer_settings.h"
#include "listora_fixture.h"
#include "printing/list_print_run.h"
#include "printing/list_print_selection.h"
#include "records/ond.h"
#include "store/list_page_store.h"
#include "store/list_state.h"

namespace list_print_bench {

class SelectedListPages : public listoratest::ListoraFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    WriteScopeChoice(0);
    Enter();
    int16_t counts[5] = {static_cast<int16_t>(pages), 0, 0, 0, 0};
    DataBaseSegmensWrite(listora::Store().unit, 1, 1, 2, counts, sizeof counts);
    listora::LoadListPrintSelections();
    listora::SetListSelectionState(pageoutput::kSelectionAll, *listora::SelectionOf(1));
    listora::UpdateListPrintTotals();
    host->drawing_settings->printCopies = 1;
    listora::State().printOption = 0;
    listora::State().printOption2 = 1;
  }
  void Print() {
    ond->OperationRunFlag = 1;
    listora::ListPrintWorker(nullptr);
    standin::gdi::ClearPrintedDocuments();
  }
  void Close() {
    if (pageoutput::Printer().dc) DeleteDC(pageoutput::Printer().dc);
    pageoutput::Printer() = pageoutput::PrinterState();
    TearDown();
  }
};

void BM_ListPrintRun(benchmark::State& state) {
  SelectedListPages pages;
  const int count = static_cast<int>(state.range(0));
  pages.Open(count);
  for (auto _ : state) pages.Print();
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["printed"] = listora::ListPrintRun().printed.load();
  pages.Close();
}
BENCHMARK(BM_ListPrintRun)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace list_print_bench
