// The device-table sheet loop over the rows of a field with about 8 devices a circuit page, one
// entry per page's devices: 64 and 512 pages (about 33 and 270 sheets).
//
// Target: the 512-page run takes at most 10 times the 64-page run (the loop walks each row once;
// a sheet is loaded and stored once).
#include <benchmark/benchmark.h>

#include <string.h>

#include <vector>

#include <testsupport/benchmark.h>

#include "chart_fixture.h"
#include "devicetable/device_table_rows.h"
#include "devicetable/device_table_sheets.h"
#include "records/ond.h"

namespace {

class SheetField : public chartixtest::ChartFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    WriteField(testsupport::ChartFacilityDevices(0, 1));
    Enter();
    settings.run_write_report = 0;
    ond->OperationRunFlag = 1;
    rows = chartixtest::EntriesOfEightRows(pages);
  }
  void Close() { TearDown(); }
  int Sheets() { return chartix::WriteDeviceTableSheets(chartixtest::TableOfRows(rows)); }
  std::vector<chartix::DeviceTableRow> rows;
};

void DeviceTableSheetsOfAField(benchmark::State& state) {
  const char* kept = testsupport::UseMemoryTemp();
  (void)kept;
  SheetField field;
  const int pages = static_cast<int>(state.range(0));
  field.Open(pages);
  int sheets = 0;
  for (auto _ : state) benchmark::DoNotOptimize(sheets = field.Sheets());
  // An entry of 8 devices is 130 mm (the 50-mm header and 8 lines): about two entries a sheet.
  if (sheets < pages / 2) state.SkipWithError("not every entry written");
  state.counters["sheets"] = sheets;
  field.Close();
}
BENCHMARK(DeviceTableSheetsOfAField)->Arg(testsupport::BenchmarkSize(64, 8))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceTableSheetsOfAField)->Arg(testsupport::BenchmarkSize(512, 16))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
