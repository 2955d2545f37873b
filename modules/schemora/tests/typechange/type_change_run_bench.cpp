// The change run's device steps (each listed device rewritten in the cache, then every device's
// cells checked and rewritten on the page, its graphics and record written) over 48 and over 96
// devices of two placed parts on one page: each device is read, checked and written once and the
// page is held in memory, so 96 devices should cost about twice 48 (within 2.5 times in CPU time;
// the wall time is mostly the store's syncs of each written record and varies with the disk).
#include <benchmark/benchmark.h>
#include <string.h>

#include <vector>

#include <testsupport/benchmark.h>

#include "../devices/device_store_fixture.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "typechange/type_change_images.h"
#include "typechange/type_change_run.h"

namespace {

using namespace schemora;
using namespace schemoratest;

class RunField : public DeviceStoreFixture {
 public:
  void TestBody() override {}
  void Open() {
    SetUp();
    ClearTypeChangeSession();
    ClearTypeChangeRun();
  }
  void Close() {
    ClearTypeChangeSession();
    ClearTypeChangeRun();
    TypeChangeRunState().symbols.reset();
    TypeChangeRunState().box.reset();
    TearDown();
  }
  // Devices 1..count of type 12 with the symbols 3 and 4, device d on row 1 + (d - 1) % 48 of
  // page 1, its parts five cells apart, filed under "K" once; each later call writes the records
  // and the cells back as they were first.
  void StoreDevices(int count) {
    const bool first = works.empty();
    for (int d = 1; d <= count; ++d) {
      if (first) {
        char name[16];
        snprintf(name, sizeof name, "K%i", d);
        StoreDevice(d, "K", name, 2);
        DevicePartTable& parts = common::CurrentParts();
        const int row = 1 + (d - 1) % 48, column = 10 + 20 * ((d - 1) / 48);
        for (int i = 0; i < 2; ++i) {
          parts.parts[i].row = static_cast<int16_t>(row);
          parts.parts[i].column = static_cast<int16_t>(column + 5 * i);
        }
        works.push_back(common::CurrentDevice());
        tables.push_back(parts);
      }
      common::CurrentDevice() = works[static_cast<size_t>(d - 1)];
      common::CurrentParts() = tables[static_cast<size_t>(d - 1)];
      for (int i = 0; i < 2; ++i) {
        const DevicePartRecord& p = common::CurrentParts().parts[i];
        MarkSymbolCell(d, i + 1, 1, 0, 0, 0, p.column, p.row);
      }
      WriteDeviceWorkRecord(Unit(), d, 1, 1, 1);
    }
    sheet::SaveLogicalPage(1);
  }
  std::vector<DeviceWorkRecord> works;
  std::vector<DevicePartTable> tables;
  // The list of type 12 matched against type 13 with the symbols in the other order.
  void Match() {
    TypeChangeSession& s = TypeChange();
    ReadDeviceWorkRecord(Unit(), 1, 1, 1);
    FillSourceImageFromDevice(s.source, -1);
    memset(&s.target, 0, sizeof s.target);
    s.target.typeNumber = 13;
    s.target.nominalNumber = 1;
    strcpy(s.target.typeName, "T13");
    s.target.symbolPartCount = 2;
    TypeChangeRun& run = TypeChangeRunState();
    run.symbols.reset(new DeviceConnectPointList());
    run.box.reset(new BoxConnectPointList());
    memset(run.symbols.get(), 0, sizeof *run.symbols);
    memset(run.box.get(), 0, sizeof *run.box);
    run.symbols->count = 2;
    const int16_t symbols[2] = {4, 3};
    for (int i = 0; i < 2; ++i) {
      s.target.symbols[i] = symbols[i];
      run.symbols->items[i].symbol_number = symbols[i];
      snprintf(run.symbols->items[i].name, sizeof run.symbols->items[i].name, "new %i", i);
    }
    s.partNumber = 2;
    s.symbolSequence = 1;
    s.mode = 15;
    CollectTypeChangeDevices(s, Unit());
    MatchTypeChangeEntries(s, false);
  }
};

void BM_RunDeviceTypeChangeSteps(benchmark::State& state) {
  const int devices = testsupport::BenchmarkSize(static_cast<int>(state.range(0)), 2);
  RunField field;
  field.Open();
  int written = 0;
  size_t listed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearTypeChangeSession();
    ClearTypeChangeRun();
    field.StoreDevices(devices);
    field.Match();
    listed = TypeChange().list.size();
    state.ResumeTiming();
    for (size_t i = 0; i < listed; ++i) benchmark::DoNotOptimize(ApplyTypeChangeToDevice(static_cast<int>(i), common::Stores().fieldUnit));
    written = WriteChangedDevices(common::Stores().fieldUnit);
  }
  state.counters["devices"] = static_cast<double>(listed);
  state.counters["written"] = written;
  field.Close();
}

BENCHMARK(BM_RunDeviceTypeChangeSteps)->Arg(48)->Arg(96)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
