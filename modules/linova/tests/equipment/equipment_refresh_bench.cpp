// The refresh run over plans of 64 and of 512 single-line pages with eight single-line symbols a
// page (seven equipments and a plain symbol: 512 pages of eight equipments would take more devices
// than a field store holds), each drawn anew from the symbol store: the time grows with the pages,
// 512 pages within 10 times of 64.
#include <stdio.h>
#include <string.h>

#include <string>

#include <benchmark/benchmark.h>

#include <testsupport/benchmark.h>
#include <testsupport/single_line_symbols.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "equipment/equipment_dialog_fixture.h"
#include "libs/singleline/equipment/equipment_refresh.h"
#include "frame/page_groups.h"
#include "libs/singleline/symbols/symbol_placement.h"
#include "symbols/symbol_stores.h"

namespace {

using namespace linovatest;

constexpr int kRefreshBenchEquipments = 7;

class RefreshPlan : public EquipmentDialogFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    WriteSymbolStore(5, std::string(kProjectFolder) + "Egyvonal.Msf", "SingleSymbolData for Brinvexo STROVAN V8.4",
                     {{7, testsupport::BreakerSymbolImage()}}, true);
    DataBaseNameWrite(5, 1, 7, "QF");
    DataBaseUnitClose(5);
    common::Pages().pageCount = pages;
    int device = 0;
    for (int page = 1; page <= pages; ++page) {
      LoadPlanPage(page);
      for (int i = 0; i < kRefreshBenchEquipments; ++i) {
        const double x = 20.0 + 30.0 * i, y = 100;
        StoreDevice(++device, page, x, y);
        PlaceTestGroup(linova::kEquipmentGraphicType, device, 5, {x, y});
      }
      PlaceTestGroup(linova::kPlainSymbolGraphicType, 0, 5, {250, 20}, 7);
      SaveCurrentPlanPage(page);
    }
    LoadPlanPage(1);
  }
  void Close() { TearDown(); }

 private:
  // A placed device as the equipment entry stores it, without its designation code group (the run
  // reads devices by their number).
  void StoreDevice(int device, int page, double x, double y) {
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 0, 0);
    DeviceWorkRecord& w = common::CurrentDevice();
    memcpy(w.version, "V10.0", 6);
    snprintf(w.designation, sizeof w.designation, "Q%i", device);
    w.singleLineSymbol = 7;
    memcpy(w.symbolName, "QF", 2);
    w.equipmentPage = static_cast<int16_t>(page);
    w.equipmentPlacement[0] = x;
    w.equipmentPlacement[1] = y;
    w.equipmentPlanKind = static_cast<uint8_t>(common::CurrentPlanKind());
    WriteDeviceWorkRecord(Unit(), device, 1, 0, 0);
  }
};

void BM_RefreshSingleLinePages(benchmark::State& state) {
  testsupport::UseMemoryTemp();
  RefreshPlan plan;
  const int pages = static_cast<int>(state.range(0));
  plan.Open(pages);
  for (auto _ : state) linova::RefreshSingleLineEquipment(nullptr);
  state.SetItemsProcessed(state.iterations() * pages);
  state.counters["pages"] = pages;
  plan.Close();
}
BENCHMARK(BM_RefreshSingleLinePages)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
