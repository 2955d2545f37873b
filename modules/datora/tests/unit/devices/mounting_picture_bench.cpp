// The mounting picture of a device type with 248 parts against the record-database work it cannot
// avoid (the structure read, one frame and one drawing read per part, the structure and the
// picture written): the layout and the drawing on top of that should stay well within a few times
// the plain reads and writes, and inside the drawing store's room.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <hubrix_double.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "devices/device_tree.h"
#include "devices/mounting_picture.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace mounting_picture_bench {

namespace {

const int kParts = testsupport::BenchmarkSize(248, 8);
constexpr int kUnit = 2;
const char kStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";

struct BenchStore {
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  SystemStateBlock system{};
  BenchStore() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->system_state = &system;
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 40);
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
    strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Data\\");
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    DataBaseUnitNewOpen(kUnit, kStore, levels);
    DataBaseNameWrite(kUnit, 0, 1, common::kDeviceSignature);
    DataBaseSetSegmens(kUnit, 3, 1, 12);
    DeviceConnectPointList& list = common::DeviceConnectPoints();
    memset(&list, 0, sizeof list);
    list.count = static_cast<int16_t>(kParts);
    for (int i = 0; i < kParts; ++i) {
      list.items[i].symbol_number = 1;
      for (int k = 0; k < 4; ++k) snprintf(list.items[i].points[k].name, 9, "%d", (i * 10 + k + 1) % 100000);
      snprintf(list.items[i].text, sizeof list.items[i].text, "K%d", i);
    }
    WriteDeviceSymbolConnectPoints(kUnit, 1, 1);
    // The circuit store with one symbol: a four-point frame and a drawing of a few lines.
    const datora::StoreKind* circuit = datora::FindStoreKind(2);
    const datora::StoreKind* single = datora::FindStoreKind(3);
    CreateMasterDataFile(single->unit, datora::State().scopeFolder, single->baseName, single->levels, single->signature);
    DataBaseUnitClose(single->unit);
    CreateMasterDataFile(circuit->unit, datora::State().scopeFolder, circuit->baseName, circuit->levels,
                         circuit->signature);
    int16_t frameNumber = 1;
    DataBaseJellemzoWrite(circuit->unit, 1, 1, &frameNumber, 1);
    SymbolFrameRecord frame = {};
    frame.connectPointCount = 4;
    frame.frame.left[0] = -10;
    frame.frame.lower[0] = -10;
    frame.frame.right[0] = 10;
    frame.frame.upper[0] = 10;
    const float xs[4] = {-5, 5, -5, 5}, ys[4] = {10, 10, -10, -10};
    for (int k = 0; k < 4; ++k) {
      frame.connectPoints[k].position[0][0] = xs[k];
      frame.connectPoints[k].position[0][1] = ys[k];
      frame.connectPoints[k].name[0] = {xs[k] + 1, ys[k], 90, 0};
    }
    EnsureElementSegments(circuit->unit, 2, 1, 1);
    DataBaseSegmensWrite(circuit->unit, 2, 1, 1, &frame, sizeof frame);
    DataBaseUnitClose(circuit->unit);
    DataBaseUnitCloseOpen(kUnit);
    datora::DeviceTree() = datora::DeviceTreeState();
    datora::DeviceTree().unit = kUnit;
    datora::DeviceTree().selection.deviceType = 1;
    common::MasterData().currentUnit = kUnit;
    datora::CreateSymbolDrawBuffers();
  }
  ~BenchStore() {
    datora::FreeSymbolDrawBuffers();
    DataBaseUnitClose(kUnit);
    common::Module() = common::ModuleState();
  }
};

void BM_BuildMountingPicture(benchmark::State& state) {
  BenchStore store;
  int used = 0;
  for (auto _ : state) {
    datora::BuildDeviceMountingPicture(nullptr, state.range(0) != 0);
    used = datora::DrawBuffers().state.usedLength;
  }
  state.counters["picture_bytes"] = used;
  state.counters["room_left"] = datora::kSymbolStoreBytes - DC_STORE_PREFIX_BYTES - used;
  state.SetItemsProcessed(state.iterations() * kParts);
}

void BM_ReadFramesAndWrite(benchmark::State& state) {
  BenchStore store;
  const datora::StoreKind* circuit = datora::FindStoreKind(2);
  std::vector<char> drawing(SYMBOL_GRAPHICS_BYTES);
  for (auto _ : state) {
    OpenMasterDataFile(circuit->unit, datora::State().scopeFolder, 2, circuit->baseName, circuit->signature, 0);
    ReadDeviceSymbolConnectPoints(kUnit, 1);
    int total = 0;
    for (int i = 0; i < kParts; ++i) {
      SymbolFrameRecord frame;
      int16_t number = 0, length = 0;
      DataBaseJellemzoRead(circuit->unit, 1, 1, &number, 1);
      total += ReadSymbolFrameRecord(circuit->unit, number, &frame);
      int read = 0;
      DataBaseSegmensRead(circuit->unit, 1, 1, 1, drawing.data(), static_cast<int>(drawing.size()), &read);
      total += read + length;
    }
    CloseDataBaseUnitQuiet(circuit->unit);
    WriteDeviceSymbolConnectPoints(kUnit, 1, 1);
    datora::StoreDeviceMountingPicture(kUnit, 1);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kParts);
}

BENCHMARK(BM_BuildMountingPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadFramesAndWrite)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace mounting_picture_bench
