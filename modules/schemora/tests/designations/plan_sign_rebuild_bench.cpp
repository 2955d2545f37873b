// The rebuild of every designation list reads every device record of the field: measured on a
// field of 1000 devices of 20 codes against reading those records alone. The rebuild gathers the
// lists in memory and stores each once, so the two should stay close (at most 1.5 times).
#include <stdio.h>
#include <string.h>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/plan_sign_list.h"

namespace {

constexpr int kCodes = 20;
constexpr int kUnit = 1;

struct BenchField {
  testsupport::ScratchRoot root;
  int devices;
  explicit BenchField(int count) : devices(count) {
    const short levels[] = {16, 16, 300, 4096, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Field.Ald", levels);
    common::Stores().fieldUnit = kUnit;
    for (int d = 1; d <= devices; ++d) {
      DeviceWorkRecord& w = common::CurrentDevice();
      w = DeviceWorkRecord();
      memcpy(w.version, "V10.0", 6);
      snprintf(w.designationCode, sizeof w.designationCode, "C%02d", d % kCodes);
      snprintf(w.designation, sizeof w.designation, "C%02d%d", d % kCodes, d);
      w.placeNumber = 1;
      common::WriteDeviceSegment(kUnit, d, 1, &w, sizeof w);
    }
    DataBaseUnitCloseOpen(kUnit);
  }
  ~BenchField() {
    DataBaseUnitClose(kUnit);
    common::Devices() = common::DeviceModelState();
  }
};

void BM_RebuildPlanSignLists(benchmark::State& state) {
  BenchField field(static_cast<int>(state.range(0)));
  for (auto _ : state) schemora::RebuildPlanSignLists(nullptr);
  if (common::Devices().codeCount != kCodes) state.SkipWithError("codes missing");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The record reads of the rebuild alone.
void BM_ReadEveryDeviceRecord(benchmark::State& state) {
  BenchField field(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (int d = 1; d <= 4090; ++d) benchmark::DoNotOptimize(ReadDeviceWorkRecord(kUnit, d, 0, 0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

const int kDevices = testsupport::BenchmarkSize(1000, 40);

BENCHMARK(BM_RebuildPlanSignLists)->Arg(kDevices)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadEveryDeviceRecord)->Arg(kDevices)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
