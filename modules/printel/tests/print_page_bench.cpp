// The pages of a generated field of circuit pages printed one call of the entry per page, as the
// circuit module prints them: every call installs its page's data, prints one document and gives
// everything back, so a call costs the same whatever came before it.
//
// Target: 512 pages take at most 10 times as long as 64 (the items-per-second rates of the two
// runs differ by less than a fifth).
#include <benchmark/benchmark.h>

#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <standin/printers.h>
#include <testsupport/benchmark.h>

#include "common/project/plan_data_records.h"
#include "libs/sheet/logical_page.h"
#include "printel_fixture.h"

namespace {

class GeneratedField : public printeltest::PrintelFixture {
 public:
  void TestBody() override {}
  void Open() {
    SetUp();
    standin::SetPrinters({{"Bench Printer", 420, 297, 150, true}});
    for (auto* plane : {&haloPlane, &kiegPlane, &leirPlane, &wirePlane, &termPlane})
      plane->assign(kGridCells, 0);
    halo = haloPlane.data();
    kieg = kiegPlane.data();
    leir = leirPlane.data();
    wire = wirePlane.data();
    term = termPlane.data();
    stripTable = std::make_unique<TerminalStripList>();
    busTable = std::make_unique<BusWireTable>();
    memset(stripTable.get(), 0, sizeof *stripTable);
    memset(busTable.get(), 0, sizeof *busTable);
    strips = stripTable.get();
    busWires = busTable.get();
  }
  // Page n of the field: wires along a few rows that move from page to page, each with a terminal.
  void MakePage(int n) {
    std::fill(kiegPlane.begin(), kiegPlane.end(), 0);
    std::fill(haloPlane.begin(), haloPlane.end(), 0);
    std::fill(leirPlane.begin(), leirPlane.end(), 0);
    for (int k = 0; k < 6; ++k) {
      const int row = 5 + (n + 7 * k) % 40;
      for (int c = 5; c < 60; ++c) kiegPlane[row * kGridColumns + c] = 2;
      const int terminal = row * kGridColumns + 20 + k;
      haloPlane[terminal] = 1u << 16;
      leirPlane[terminal] = (2u << 3) | ((12u + k) << 8);
    }
    plan.current_page = static_cast<int16_t>(n);
  }
  void Close() { TearDown(); }
  void PrintPage() { Call(1); }

 private:
  std::vector<uint32_t> haloPlane, kiegPlane, leirPlane, wirePlane, termPlane;
  std::unique_ptr<TerminalStripList> stripTable;
  std::unique_ptr<BusWireTable> busTable;
};

void PrintFieldPageByPage(benchmark::State& state) {
  GeneratedField field;
  field.Open();
  const int pages = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int page = 1; page <= pages; ++page) {
      state.PauseTiming();
      field.MakePage(page);
      state.ResumeTiming();
      field.PrintPage();
    }
    state.PauseTiming();
    standin::gdi::ClearPrintedDocuments();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * pages);
  field.Close();
}

}  // namespace

BENCHMARK(PrintFieldPageByPage)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);
