// The device pass of the check run over a store of 16000 nominal data (100 types of 160 data each,
// every datum with an internal-source cost record) against reading the same elements' name,
// article code and cost record straight through the record database: the pass reads the same
// segments plus the parent link and the extended data, the parents' names once per parent, and
// writes only what changed, inside the store's own batching, so it should stay within twice the
// plain reads.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/check_runs.h"
#include "devices/device_tree.h"
#include "records/ond.h"
#include "records/system_state_block.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace check_runs_bench {

namespace {

const int kNominals = testsupport::BenchmarkSize(16000, 320);
constexpr int kTypes = 100;
constexpr int kUnit = 2;
const char kStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";

struct BenchStore {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  SystemStateBlock system{};
  BenchStore() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->system_state = &system;
    ond->OperationRunFlag = 1;
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    DataBaseUnitNewOpen(kUnit, kStore, levels);
    DataBaseNameWrite(kUnit, 0, 1, common::kDeviceSignature);
    DataBaseSetSegmens(kUnit, 2, 1, 5);
    DataBaseNameWrite(kUnit, 2, 1, "Kismegszakito");
    const int16_t name = 1;
    for (int type = 1; type <= kTypes; ++type) {
      DataBaseSetSegmens(kUnit, 3, type, 12);
      DataBaseNameWrite(kUnit, 3, type, ("B" + std::to_string(type)).c_str());
      DataBaseSegmensWrite(kUnit, 3, type, 2, &name, 2);
    }
    for (int e = 1; e <= kNominals; ++e) {
      const int16_t type = static_cast<int16_t>(1 + (e - 1) * kTypes / kNominals);
      DataBaseSetSegmens(kUnit, 4, e, 3);
      DataBaseNameWrite(kUnit, 4, e, (std::to_string(e % 63) + "A\t1P").c_str());
      DataBaseSegmensWrite(kUnit, 4, e, 2, &type, 2);
      ReadCostData(kUnit, 4, e, 3);
      WriteCostData(kUnit, 4, e, 3);
    }
    // Committed, as a store is when the editor opens it.
    DataBaseUnitCloseOpen(kUnit);
    common::MasterData().currentUnit = kUnit;
    datora::DeviceTree().unit = kUnit;
  }
  ~BenchStore() {
    DataBaseUnitClose(kUnit);
    common::Module() = common::ModuleState();
  }
};

void BM_CheckDeviceData(benchmark::State& state) {
  BenchStore store;
  datora::CheckRun().messages = 0;
  // The first pass gives every datum its code and description; the timed passes check a checked
  // store, committed as the editor's close leaves it.
  datora::CheckDeviceData();
  DataBaseUnitCloseOpen(kUnit);
  for (auto _ : state) datora::CheckDeviceData();
  state.SetItemsProcessed(state.iterations() * kNominals);
}

void BM_ReadNameCodeAndCost(benchmark::State& state) {
  BenchStore store;
  std::vector<char> buffer(4096);
  for (auto _ : state) {
    int total = 0;
    for (int e = 1; e <= kNominals; ++e) {
      char name[64] = {0};
      int length = 0;
      DataBaseNameRead(kUnit, 4, e, name, sizeof name);
      DataBaseSegmensRead(kUnit, 4, e, 1, buffer.data(), 15, &length);
      total += length;
      DataBaseSegmensRead(kUnit, 4, e, 3, buffer.data(), static_cast<int>(buffer.size()), &length);
      total += length;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kNominals);
}

BENCHMARK(BM_CheckDeviceData)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadNameCodeAndCost)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace check_runs_bench
