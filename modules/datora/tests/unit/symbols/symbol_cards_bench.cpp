// The page view's data cards over a cabinet store of 2048 symbols (a 4 KB drawing, the arrangement
// record, the cost number and a view list each): the first paint reads every symbol from the store
// into the cache, a repaint only lays out the cards' lines from memory and should be a small part
// of the first.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "libs/masterdialogs/symbol_cards.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace symbol_cards_bench {

namespace {

const int kSymbols = testsupport::BenchmarkSize(2048, 10);
const char kFolder[] = "C:\\Data\\";
constexpr int kUnit = 3;

struct BenchStore {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  BenchStore() {
    CreateDirectoryA("C:\\Data", nullptr);
    const short levels[] = {1, 2048, 0};
    CreateMasterDataFile(kUnit, kFolder, "Szekreny", levels, common::kCabinetSymbolSignature);
    std::vector<char> drawing(4096, 0);
    ArrangementRecord a = {};
    a.dimensions[0] = 600;
    a.dimensions[1] = 2000;
    a.dimensions[2] = 400;
    static datora::CabinetViewList list;
    memset(&list, 0, sizeof list);
    strcpy(list.tag, "V10.0");
    list.viewCount = 2;
    for (int n = 1; n <= kSymbols; ++n) {
      char name[36];
      snprintf(name, sizeof name, "Szekr %i", n);
      DataBaseNameWrite(kUnit, 1, n, name);
      DataBaseSegmensWrite(kUnit, 1, n, 1, drawing.data(), static_cast<int>(drawing.size()));
      DataBaseSegmensWrite(kUnit, 1, n, 2, &a, sizeof a);
      DataBaseSegmensWrite(kUnit, 1, n, datora::kViewListSegment, &list, sizeof list);
    }
    common::FillDefaultSymbolFrame(&frame);
  }
  ~BenchStore() { DataBaseUnitClose(kUnit); }
  SymbolFrameRecord frame;
};

BenchStore& Store() {
  static BenchStore store;
  return store;
}

int PaintAll() {
  int lines = 0;
  std::string error;
  for (int n = 1; n <= kSymbols; ++n)
    if (const datora::SymbolCard* card = datora::SymbolCardOfItem(n, error))
      lines += static_cast<int>(datora::SymbolCardLines(*card, 5, 10, Store().frame, "", 0).size());
  return lines;
}

void BM_CardsFirstPaint(benchmark::State& state) {
  Store();
  int lines = 0;
  for (auto _ : state) {
    datora::ResetSymbolCardCache(5, kUnit);
    benchmark::DoNotOptimize(lines = PaintAll());
  }
  state.counters["lines"] = lines;
  state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_CardsRepaintFromCache(benchmark::State& state) {
  Store();
  datora::ResetSymbolCardCache(5, kUnit);
  PaintAll();
  const int reads = datora::Cards().storeReads;
  int lines = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lines = PaintAll());
  if (datora::Cards().storeReads != reads) state.SkipWithError("a repaint read the store");
  state.counters["lines"] = lines;
  state.SetItemsProcessed(state.iterations() * kSymbols);
}

BENCHMARK(BM_CardsFirstPaint)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_CardsRepaintFromCache)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace symbol_cards_bench
