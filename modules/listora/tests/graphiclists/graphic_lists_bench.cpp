// The circuit symbol list of a generated circuit symbol database (2048 symbols, each in its frame
// with designations and groups) drawn to 64 and to 512 pages: every cell with its picture in its
// four views, its texts and its frame, placed in rows on the list pages, which are saved as they
// fill. The cells take the symbols in list order, round the list again when the pages ask for
// more.
//
// Target: 512 pages take at most 10 times as long as 64 (the items-per-second rates of the two
// runs differ by less than a fifth).
#include <string.h>

#include <string>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <testsupport/benchmark.h>

#include "cells/cell_layout.h"
#include "common/masterdata/masterdata_files.h"
#include "graphic_list_fixture.h"
#include "graphiclists/graphic_lists.h"
#include "records/ond.h"
#include "store/list_state.h"
#include "symbol_stores.h"
#include "symbolsheets/symbol_sheets.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace graphic_lists_bench {

constexpr int kSymbols = 2048;
constexpr int kStoreUnit = 4;

class GeneratedSymbols : public listoratest::GraphicListFixture {
 public:
  void TestBody() override {}
  void Open(int symbols) {
    SetUp();
    Generate(symbols);
    ListState& s = listora::State();
    s.szimbolCells.nameLength = 20;
    s.szimbolCells.frameNameLength = 12;
    for (int32_t& view : s.szimbolCells.turnedViews) view = 1;
    listora::LoadCell(listora::kCellSymbols);
    listora::CalcCell(410);
    OpenMasterDataFile(kStoreUnit, "C:\\ZarvoWin32\\Data\\", listora::kCircuitSymbolDatabase.kind, "Radadevo",
                       listora::kCircuitSymbolDatabase.signature, 0);
    LoadSymbolList(kStoreUnit, listora::kCircuitSymbolDatabase.kind);
    listora::WalkState().unit = kStoreUnit;
    listora::WalkState().kind = listora::kCircuitSymbolDatabase.kind;
  }
  void Close() {
    FreeSymbolList();
    DataBaseUnitClose(kStoreUnit);
    TearDown();
  }
  // The list drawn until it has that many pages; the cells drawn.
  int Draw(int pages) {
    ond->OperationRunFlag = 1;
    BeginGraphicList(2);
    const int count = common::MasterData().symbolCount;
    int cells = 0;
    while (listora::Placement().pageCount < pages && count > 0) {
      DrawCircuitSymbolCell(cells % count);
      ++cells;
    }
    FinishGraphicListPages();
    return cells;
  }

 private:
  // "Radadevo.Msf" of the data folder with the symbols, each in frame 1 with two designations.
  void Generate(int symbols) {
    listoratest::ListSymbolStoreWriter w(GetFirstFreeUnit());
    const std::string image = testsupport::BreakerSymbolImage();
    std::vector<listoratest::ListSymbol> list;
    std::vector<std::string> names;
    bool ok = w.NewStore("C:\\ZarvoWin32\\Data\\Radadevo.Msf", listora::kCircuitSymbolDatabase.signature) &&
              w.Frame(1, "Keret", listoratest::TurningTwoPointFrame(5, 10), 1);
    names.reserve(static_cast<size_t>(symbols));
    for (int n = 1; ok && n <= symbols; ++n) {
      names.push_back("Szimbolum " + std::to_string(n));
      ok = w.Symbol(1, n, names.back().c_str(), image, uint64_t(1) << (n % 41), 0, 1, {"K", "Q", "F"});
    }
    for (int n = 1; n <= symbols; ++n) list.push_back({n, names[static_cast<size_t>(n - 1)].c_str()});
    ok = ok && w.List(1, list, listoratest::ListGroupNames(41));
    w.Close();
    if (!ok) abort();
  }
};

void BM_CircuitSymbolList(benchmark::State& state) {
  GeneratedSymbols symbols;
  symbols.Open(testsupport::BenchmarkSize(kSymbols, 16));
  const int pages = static_cast<int>(state.range(0));
  int cells = 0;
  for (auto _ : state) cells = symbols.Draw(pages);
  state.SetItemsProcessed(state.iterations() * pages);
  state.counters["cells"] = cells;
  symbols.Close();
}
BENCHMARK(BM_CircuitSymbolList)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace graphic_lists_bench
