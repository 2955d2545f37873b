// The load of a full function catalogue (3830 terminal function records) against the record
// database's read of the same segment alone: the loader's own work (the head, the block, the
// checks) should cost little beside the read, so that opening a function tab stays interactive.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <windows.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "terminals/function_catalogue.h"
#include "terminals/function_pages.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace function_catalogue_bench {

namespace {

const int kRecords = testsupport::BenchmarkSize(datora::kCatalogueMaxRecords, 8);
constexpr char kStore[] = "C:\\Data\\Katalog.Msf";
constexpr int kUnit = 20;

// The store with the full catalogue in element 3: in the current layout, or as an older loader
// wrote it (the 4-byte head and 202-byte records).
struct BenchStore {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::string block;

  explicit BenchStore(bool older = false) {
    CreateDirectoryA("C:\\Data", nullptr);
    const short levels[] = {16, 16, 16, 16, 0};
    DataBaseUnitNewOpen(kUnit, kStore, levels);
    datora::FunctionCatalogueHead head = {1, static_cast<int16_t>(kRecords), "V9.10"};
    block.assign(reinterpret_cast<const char*>(&head), older ? 4 : sizeof head);
    for (int i = 0; i < kRecords; ++i) {
      std::string record(older ? 202 : datora::kTerminalFunctionBytes, '\0');
      snprintf(&record[0], 21, "Group %i", i / 40);
      snprintf(&record[23], 21, "Function %i", i / 4);
      block += record;
    }
    DataBaseSegmensWrite(kUnit, 0, 3, 1, block.data(), static_cast<int>(block.size()));
    DataBaseUnitCloseOpen(kUnit);
  }
  ~BenchStore() {
    datora::FreeFunctionCatalogue();
    DataBaseUnitClose(kUnit);
  }
};

void BM_LoadFunctionCatalogue(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(datora::LoadFunctionCatalogue(kUnit, 3));
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_LoadFunctionCatalogue)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

// The same catalogue as an older loader wrote it: the load converts every record.
void BM_LoadOlderFunctionCatalogue(benchmark::State& state) {
  BenchStore store(true);
  for (auto _ : state) benchmark::DoNotOptimize(datora::LoadFunctionCatalogue(kUnit, 3));
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_LoadOlderFunctionCatalogue)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

void BM_SegmentReadAlone(benchmark::State& state) {
  BenchStore store;
  std::vector<char> buffer(store.block.size());
  for (auto _ : state) {
    int length = 0;
    benchmark::DoNotOptimize(
        DataBaseSegmensRead(kUnit, 0, 3, 1, buffer.data(), static_cast<int>(buffer.size()), &length));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SegmentReadAlone)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace

namespace {

// One filter pass of a function page over the full catalogue (the three lists built anew, as
// every switch of the page does).
void BM_FunctionPageFilterPass(benchmark::State& state) {
  BenchStore store;
  datora::LoadFunctionCatalogue(kUnit, 3);
  datora::FunctionFilter filter;
  filter.allTypes = state.range(0) != 0;
  datora::FunctionRows rows;
  for (auto _ : state) {
    datora::BuildFunctionRows(datora::FunctionCatalogue(), filter, 40, 400, &rows);
    benchmark::DoNotOptimize(rows.items.size());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FunctionPageFilterPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace function_catalogue_bench
