// Opening a saved block of 20 devices (a device part and two wired connection points each, the
// raster points and the devices in the XML text) against reading the bytes of the same file. The
// second argument frees the block data set before every load, as a load in the dialog does: its
// tables are then taken anew, zero-filled (the device entries only as devices come); with the
// tables kept the loads add their points and devices to those before. Measured on the
// RelWithDebInfo build, run natively: about 21 ms of CPU with fresh tables, most of it the first
// touch of the device entries' pages while each device's records are read and resolved, against
// 0.01 ms for reading the file's bytes.
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "blocks/block_state.h"
#include "common/base/module_state.h"
#include "hubrix_double.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kPath[] = "C:\\Motor.Lbk";

struct BenchBlock {
  testsupport::ScratchRoot root;
  std::vector<uint32_t> planes = std::vector<uint32_t>(5 * 4000, 0);

  explicit BenchBlock(int devices) {
    hubrix_double::Reset();
    auto* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    hubrix_double::SetHostRecord(host);
    common::Module().host = host;
    schemora::BlockState& b = schemora::Blocks();
    for (int p = 0; p < 5; ++p) b.blockPlanes.plane[p] = planes.data() + p * 4000;
    b.lastColumn = 79;
    b.lastRow = 49;
    for (int d = 0; d < devices; ++d) {
      const int c = (d % 10) * 8, r = (d / 10) * 10 + 2;
      Cell(0, c + 2, r) = 1u | (1u << 17);
      Cell(1, c + 2, r) = (static_cast<uint32_t>(d + 1) << 9) | (1u << 1);
      for (int t : {c, c + 4}) {
        Cell(0, t, r) = 1u << 16;
        Cell(4, t, r) = 0x0100u | static_cast<uint32_t>(d + 1);
        Cell(2, t, r) = static_cast<uint32_t>(d + 1);
      }
      for (int w = c; w < c + 4; ++w) Cell(3, w, r) |= 2u;
    }
    saved = schemora::SaveLogicalBlockFile(kPath, nullptr) == 0;
  }
  ~BenchBlock() {
    schemora::FreeBlockDataRecords();
    for (uint32_t*& p : schemora::Blocks().blockPlanes.plane) p = nullptr;
    common::Module().host = nullptr;
  }
  uint32_t& Cell(int plane, int c, int r) { return planes[static_cast<size_t>(plane * 4000 + r * 80 + c)]; }
  bool saved = false;
};

void BM_OpenBlockOfDevices(benchmark::State& state) {
  BenchBlock block(static_cast<int>(state.range(0)));
  if (!block.saved) {
    state.SkipWithError("the block was not saved");
    return;
  }
  for (auto _ : state) {
    if (state.range(1)) schemora::FreeBlockDataRecords();
    if (schemora::LoadLogicalBlockFile(kPath, nullptr, nullptr) != 0) state.SkipWithError("the block did not load");
  }
  state.counters["points"] = schemora::BlockData().raster ? schemora::BlockData().raster->count : 0;
}

void BM_ReadBlockFileBytes(benchmark::State& state) {
  BenchBlock block(static_cast<int>(state.range(0)));
  std::vector<char> bytes(1 << 20);
  for (auto _ : state) {
    HANDLE file = CreateFileA(kPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    benchmark::DoNotOptimize(read);
  }
}

BENCHMARK(BM_OpenBlockOfDevices)->Args({testsupport::BenchmarkSize(20, 2), 1})->Args({testsupport::BenchmarkSize(20, 2), 0})->Unit(benchmark::kMicrosecond)
    ->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadBlockFileBytes)->Arg(testsupport::BenchmarkSize(20, 2))->Unit(benchmark::kMicrosecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
