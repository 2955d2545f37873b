// The compression of a material store of 8192 materials against the record database's own
// compression of it: the module's work around the copy (the level capacities, the copy of the old
// store kept beside it, the commit of the compact copy and the reopen) should cost little beside
// the copy itself.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "shell/store_data.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace store_compress_bench {

namespace {

const int kMaterials = testsupport::BenchmarkSize(8192, 16);
constexpr char kFolder[] = "C:\\Data\\";
constexpr char kStore[] = "C:\\Data\\Anyagok.Msf";
constexpr char kCopy[] = "C:\\Data\\Copy.Msf";
constexpr int kUnit = 10;

// A material store with its materials: name, article code, parent and cost record each.
struct BenchStore {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;

  BenchStore() {
    CreateDirectoryA("C:\\Data", nullptr);
    const short levels[] = {1, 64, 2048, 8192, 0};
    DataBaseUnitNewOpen(kUnit, kStore, levels);
    DataBaseNameWrite(kUnit, 0, 1, "MaterialDataBase for Brinvexo STROVAN V9.3");
    const std::vector<char> cost(2116, 'c');
    const int16_t parent = 1;
    for (int element = 1; element <= kMaterials; ++element) {
      char name[16];
      snprintf(name, sizeof name, "M%i", element);
      DataBaseNameWrite(kUnit, 3, element, name);
      DataBaseSegmensWrite(kUnit, 3, element, 1, "X-M-00001\0\0\0\0\0", 15);
      DataBaseSegmensWrite(kUnit, 3, element, 2, &parent, sizeof parent);
      DataBaseSegmensWrite(kUnit, 3, element, 3, cost.data(), static_cast<int>(cost.size()));
    }
    DataBaseUnitCloseOpen(kUnit);
  }
  ~BenchStore() { DataBaseUnitClose(kUnit); }
};

void BM_MainDataBaseCompress(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(MainDataBaseCompress(nullptr, 9, kUnit, kFolder, "Anyagok", 20209));
  state.SetItemsProcessed(state.iterations() * kMaterials);
}
BENCHMARK(BM_MainDataBaseCompress)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The record database's compact copy of the same store alone.
void BM_RecordDataBaseCompress(benchmark::State& state) {
  BenchStore store;
  std::vector<char> work(0x200000);
  for (auto _ : state) {
    DeleteFileA(kCopy);
    benchmark::DoNotOptimize(DataBaseCompress(kUnit, 11, kCopy, work.data(), static_cast<int>(work.size()), nullptr));
  }
  state.SetItemsProcessed(state.iterations() * kMaterials);
}
BENCHMARK(BM_RecordDataBaseCompress)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace store_compress_bench
