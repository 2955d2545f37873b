// The device-table rows of fields of 400 and 3200 devices: the collection from the register and
// the work records, then the sorts, the type numbering and the gathering.
//
// Target: the 3200-device field takes at most 10 times the 400-device field (the sorts are stable
// n log n sorts with the rows' comparisons, never the quadratic moves).
#include <benchmark/benchmark.h>

#include <vector>

#include <testsupport/benchmark.h>

#include "chart_fixture.h"
#include "devicetable/device_table_rows.h"

namespace {

class RowField : public chartixtest::ChartFixture {
 public:
  void TestBody() override {}
  void Open(int devices) {
    SetUp();
    WriteField(testsupport::ChartFacilityDevices(devices - 4, 8));
    Enter();
    ReportsOn();
    settings.run_write_report = 0;
  }
  void Close() { TearDown(); }
  int Rows() {
    std::vector<chartix::DeviceTableRow> block(chartix::kDeviceTableRowRoom);
    chartix::DeviceTableRows table;
    table.rows = block.data();
    table.room = static_cast<int>(block.size());
    const chartix::RowSwitches switches;
    chartix::CollectDeviceTableRows(table, switches);
    chartix::SortDeviceTableRows(table, switches);
    return table.count;
  }
};

void DeviceTableRowsOfAField(benchmark::State& state) {
  const char* kept = testsupport::UseMemoryTemp();
  (void)kept;
  RowField field;
  field.Open(static_cast<int>(state.range(0)));
  int rows = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rows = field.Rows());
  if (rows != state.range(0)) state.SkipWithError("not every device listed");
  state.counters["rows"] = rows;
  field.Close();
}
BENCHMARK(DeviceTableRowsOfAField)->Arg(testsupport::BenchmarkSize(400, 40))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceTableRowsOfAField)->Arg(testsupport::BenchmarkSize(3200, 80))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
