// Opening a saved block of 20 devices (a device part and two wired connection points each, the
// raster points and the devices in the XML text) against reading the bytes of the same file. The
// second argument frees the block data set before every load, as a load in the dialog does: its
// tables are then taken anew, zero-filled (the device entries only as devices come); with the
// tables kept the loads add their points and devices to those before. Measured on the
// RelWithDebInfo build, run natively: about 21 ms of CPU with fresh tables, most of it the first
// touch of the device entries' pages while each device's records are read and resolved, against
// 0.01 ms for reading the file's bytes.
//
// Opening and placing it: the same block, its 20 devices stored in the plan's field store, opened
// with fresh tables and placed on an empty page, where every device becomes a new device of the
// plan (a device element, a designation of its code group, its part placed and its drawing
// stored); the devices and groups the placement made are taken away again between the rounds.
// Measured the same way on a busy machine: about 56 ms of CPU (some 270 ms of wall time, most of it
// the field store's writes) against 26 ms for the opening alone.
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <testsupport/symbol_frames.h>
#include <tabulon.h>
#include <windows.h>

#include "blocks/block_data.h"
#include "blocks/block_device_insertion.h"
#include "blocks/block_file.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_placement.h"
#include "blocks/block_state.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "hubrix_double.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kPath[] = "C:\\Motor.Lbk";

constexpr int kDeviceSymbol = 5;

// The plan's field store with the block's devices (device d + 1 filed as "K", its one part of
// circuit symbol 5), and the circuit symbol store with that symbol's frame, both left open.
void StoreBlockDevices(int devices) {
  const short fieldLevels[] = {256, 255, 255, 4090, 513, 0};
  DataBaseUnitNewOpen(common::kFieldStoreUnit, "C:\\Mezo.Dat", fieldLevels);
  for (int d = 1; d <= devices; ++d) {
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceWorkRecord& w = common::CurrentDevice();
    strcpy(w.designationCode, "K");
    w.typeReference = -1;
    w.symbolPartCount = 1;
    w.terminalPointCount = 0;
    common::CurrentParts().parts[0].symbolNumber = kDeviceSymbol;
    common::CurrentParts().parts[0].state = 2;
    DataBaseSetSegmens(common::kFieldStoreUnit, DEVICE_LEVEL, d, 499);
    WriteDeviceWorkRecord(common::kFieldStoreUnit, d, 1, 1, 1);
  }
  common::Devices() = common::DeviceModelState();
  const short symbolLevels[] = {256, 255, 255, 0};
  DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Radadevo.Msf", symbolLevels);
  const int16_t frameNumber = 1;
  const SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(5, 5);
  DataBaseSetSegmens(common::kCircuitSymbolUnit, 1, kDeviceSymbol, 4);
  DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, kDeviceSymbol, &frameNumber, 1);
  DataBaseSetSegmens(common::kCircuitSymbolUnit, 2, 1, 1);
  DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, 1, 1, &frame, sizeof frame);
}

struct BenchBlock {
  testsupport::ScratchRoot root;
  std::vector<uint32_t> planes = std::vector<uint32_t>(5 * 4000, 0);

  explicit BenchBlock(int devices, bool stored = false) {
    hubrix_double::Reset();
    auto* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    hubrix_double::SetHostRecord(host);
    common::Module().host = host;
    if (stored) StoreBlockDevices(devices);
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
    DataBaseUnitClose(common::kFieldStoreUnit);
    DataBaseUnitClose(common::kCircuitSymbolUnit);
    common::Devices() = common::DeviceModelState();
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

void BM_OpenAndPlaceBlockOfDevices(benchmark::State& state) {
  const int devices = static_cast<int>(state.range(0));
  BenchBlock block(devices, true);
  if (!block.saved) {
    state.SkipWithError("the block was not saved");
    return;
  }
  std::vector<uint32_t> page(5 * 4000, 0);
  schemora::Blocks().settings.identified = 1;
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(page.begin(), page.end(), 0u);
    sheet::Planes() = LogicalGridPlanes{page.data(), page.data() + 4000, page.data() + 8000, page.data() + 12000,
                                        page.data() + 16000};
    state.ResumeTiming();
    schemora::FreeBlockDataRecords();
    if (schemora::LoadLogicalBlockFile(kPath, nullptr, nullptr) != 0) state.SkipWithError("the block did not load");
    schemora::CopyBlockCellsToPage(0, 0, 0);
    schemora::InsertBlockDevices(0, kGridRows - 1, kGridColumns - 1, 0);
    state.PauseTiming();
    made = 0;
    for (int i = 0; i < schemora::BlockDeviceRecordCount(); ++i) {
      const int element = schemora::BlockData().devices->entries[i]->element;
      if (element > 0 && DataBaseDeleteElem(common::kFieldStoreUnit, DEVICE_LEVEL, element) >= 0) ++made;
    }
    // The plan's code groups as they were: none.
    for (int group = 1; group <= 2; ++group) DataBaseDeleteElem(common::kFieldStoreUnit, 2, group);
    DataBaseDeleteElem(common::kFieldStoreUnit, 0, 4);
    sheet::Planes() = LogicalGridPlanes();
    state.ResumeTiming();
  }
  state.counters["devices"] = made;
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
BENCHMARK(BM_OpenAndPlaceBlockOfDevices)->Arg(testsupport::BenchmarkSize(20, 2))->Unit(benchmark::kMicrosecond)
    ->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadBlockFileBytes)->Arg(testsupport::BenchmarkSize(20, 2))->Unit(benchmark::kMicrosecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
