// The linking and tracing of the optical step over generated fields of 64 and 512 pages: on every
// page three chains, each a transmit port, a core to a splice terminal, a core on to a receive
// port; the third chain's second core leaves the page through a page connection and reaches its
// port on the next page over a page link (a third of the cores cross pages). At 512 pages the
// lists hold about 3,000 fibre ports, 3,000 cores and 1,500 terminal slots.
//
// Target: the 512-page run takes at most 10 times the 64-page run (every "first free element at a
// point" is answered from the position indexes in list order, not by a scan of the lists).
#include <benchmark/benchmark.h>

#include <string.h>

#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "optics/optical_lists.h"
#include "optics/optical_step.h"
#include "records/ond.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace {

using analyra::Optical;
using analyra::OpticalPosition;

class OpticalField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open() {
    SetUp();
    ond->OperationRunFlag = 1;
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("IsOpticalFiber", 1);
    hubrix_double::SetResult("IsOpticalJack", 1);
  }
  void Close() {
    analyra::ClearOpticalLists();
    TearDown();
  }
  static OpticalPosition At(int page, int column, int row) {
    OpticalPosition p;
    p.field = 0;
    p.page = page;
    p.column = column;
    p.row = row;
    return p;
  }
  // The lists as the page pass leaves them for a field of `pages` pages.
  static void Generate(int pages) {
    analyra::BeginOpticalAnalysis();
    auto& o = Optical();
    analyra::OpticalDevice d;
    o.devices.Append(d);
    analyra::OpticalCable cable;
    cable.optical = true;
    cable.fibre.fibre_code = 1 | (1 << 16);
    cable.fibre.wave = 1;
    cable.jacks[0].jack_code = cable.jacks[1].jack_code = 1 | (1 << 16);
    o.cables.Append(cable);
    for (int page = 1; page <= pages; ++page)
      for (int chain = 0; chain < 3; ++chain) {
        const int row = 10 * chain;
        analyra::OpticalPort port;
        port.fibre = cable.fibre;
        port.jack = cable.jacks[0];
        port.position = At(page, 5, row);
        port.rxTx = 2;
        strcpy(port.name, "Tx");
        o.ports.Append(port);
        port.position = At(page, 40, row);
        port.rxTx = 1;
        strcpy(port.name, "Rx");
        o.ports.Append(port);
        analyra::OpticalTerminal t;
        t.jack = cable.jacks[0];
        t.number = 3 * page + chain;
        t.slotCount = 1;
        t.slots[0].kind = analyra::kSingleCell;
        t.slots[0].position = At(page, 20, row);
        o.terminals.Append(t);
        analyra::OpticalCore core;
        core.start = At(page, 5, row);
        core.end = At(page, 20, row);
        o.cores.Append(core);
        core.start = At(page, 20, row);
        if (chain == 2) {
          // Out through the page connection at (70, row) to its target on the next page.
          const int next = page % pages + 1;
          core.end = At(next, 70, row);
          core.endOpen = 1;
          analyra::OpticalLink link;
          link.start = At(next, 70, row);
          link.end = At(next, 40, row);
          o.links.Append(link);
        } else {
          core.end = At(page, 40, row);
        }
        o.cores.Append(core);
      }
  }
};

void OpticalLinking(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  OpticalField field;
  field.Open();
  int closed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpticalField::Generate(pages);
    state.ResumeTiming();
    analyra::LinkOpticalConnections();
    state.PauseTiming();
    closed = 0;
    for (int i = 0; i < Optical().ports.Count(); ++i) closed += (Optical().ports[i].marks & 0xF) == analyra::kPortClosing;
    analyra::EndOpticalAnalysis();
    state.ResumeTiming();
  }
  // Every chain closes at its receive port.
  if (closed != 3 * pages) state.SkipWithError("a chain did not close");
  state.counters["chains"] = closed;
  field.Close();
}

BENCHMARK(OpticalLinking)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(OpticalLinking)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
