// Step 9 of the analysis over generated fields of 64 and 512 pages: seven devices a page, each a
// symbol part of four connections wired down to terminals, whose records lie in the field store.
// The reference resolves a part as the literal pass does, copying the device's whole symbol-part
// table aside before and back after every connection (DevicePartTablesCopied); both leave the
// same entries in "Aparat.Inf" (checked before the measuring).
//
// Targets: the 512-page run takes at most 10 times the 64-page run; the module's run is faster
// than the reference.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/project_store.h"
#include "connect/wire_lines.h"
#include "devices/device_references.h"
#include "devices/terminal_name_check.h"
#include "libs/sheet/logical_page.h"
#include "records/ond.h"

namespace {

constexpr int kDevicesPerPage = 7;
constexpr int kConnections = 4;

class ReferenceField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    pageCount = pages;
    MakeProject(nullptr, 1);
    DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1);
    common::Stores().fieldOpen = true;
    SetDataNewHiearc(common::kFieldStoreUnit, 3, 4096);  // room for every device number
    ond->OperationRunFlag = 1;
    ond->field_store_writable = 1;
    settings.current_field = 1;
    settings.connection_mark_radius = 1.5;
    // Every device: one symbol part of four connections 5 units apart below its origin.
    memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
    for (int d = 1; d <= pages * kDevicesPerPage; ++d) {
      memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
      DeviceWorkRecord& w = common::CurrentDevice();
      snprintf(w.designation, sizeof w.designation, "-K%i", d);
      w.symbolPartCount = 1;
      DevicePartRecord& p = common::CurrentParts().parts[0];
      p.symbolNumber = 1;
      p.state = 2;
      p.terminalCount = kConnections;
      for (int i = 0; i < kConnections; ++i) {
        p.terminals[i].x = 0;
        p.terminals[i].y = -5.0f * i;
        snprintf(p.terminals[i].name, sizeof p.terminals[i].name, "%i", i + 1);
      }
      WriteDeviceWorkRecord(common::kFieldStoreUnit, d, 1, 1, 0);
    }
  }
  void Close() {
    common::fieldfiles::CloseListUnit(common::fieldfiles::kAparatUnit);
    DataBaseUnitClose(common::kFieldStoreUnit);
    TearDown();
  }
  // Page n: its devices' parts in row 5 every 10 columns, each connection wired 3 cells to the
  // right to a terminal.
  void Lay(int page) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    for (int k = 0; k < kDevicesPerPage; ++k) {
      const int device = (page - 1) * kDevicesPerPage + k + 1, column = 5 + 10 * k;
      for (int i = 0; i < kConnections; ++i) {
        const int row = 5 + i;
        Halo(column, row) |= 1u | (1u << 16) | (i == 0 ? 1u << 17 : 0u);
        Leir(column, row) = (1u << 1) | (static_cast<uint32_t>(device) << 9);
        for (int c = column; c < column + 3; ++c) Kieg(c, row) |= 2;
        Halo(column + 3, row) |= 1u << 16;
        Leir(column + 3, row) = (2u << 3) | (static_cast<uint32_t>(i + 1) << 8);
      }
    }
    analyra::ResetPageWireLineFlag();
  }
  // The whole step; the entries of every device as stored.
  std::string Run(bool literal) {
    analyra::DevicePartTablesCopied() = literal;
    analyra::ResetDeviceReferences();
    for (int page = 1; page <= pageCount; ++page) {
      Lay(page);
      analyra::AnalysePageDeviceReferences(page);
    }
    analyra::DevicePartTablesCopied() = false;
    std::string all;
    std::vector<char> bytes(6 + 16 * 72);
    for (int d = 1; d <= pageCount * kDevicesPerPage; ++d) {
      int length = 0;
      DataBaseSegmensRead(common::fieldfiles::kAparatUnit, 3, d, 1, bytes.data(), static_cast<int>(bytes.size()),
                          &length);
      all.append(bytes.data(), static_cast<size_t>(length));
    }
    common::fieldfiles::CloseListUnit(common::fieldfiles::kAparatUnit);
    return all;
  }
  int pageCount = 0;
};

void DeviceReferences(benchmark::State& state, bool literal) {
  ReferenceField field;
  field.Open(static_cast<int>(state.range(0)));
  if (field.Run(false) != field.Run(true)) state.SkipWithError("the two runs leave different entries");
  size_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = field.Run(literal).size());
  state.counters["entries"] = static_cast<double>(bytes) / 72;
  field.Close();
}
void DeviceReferencesRun(benchmark::State& state) { DeviceReferences(state, false); }
void DeviceReferencesReference(benchmark::State& state) { DeviceReferences(state, true); }

BENCHMARK(DeviceReferencesRun)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceReferencesRun)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceReferencesReference)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
