// The device rows and the table of the main apparatus tables for fields of 500 and of 4000
// devices, all in group A, each row's type in the local device database: the time grows with the
// devices, 4000 within 10 times of 500.
#include <stdio.h>
#include <string.h>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>

#include "libs/singleline/aparattable/aparat_drawing.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "equipment/equipment_dialog_fixture.h"

namespace {

using namespace linovatest;

// Fills a field store with a chosen number of typed devices, then times collecting their rows and
// drawing their table separately. Both benchmarks build the field before the timed loop and tear
// it down after it, so the cost of writing the records is not measured. The drawing benchmark
// collects the rows once beforehand, because the table is drawn from the shared rows and not from
// the store.
constexpr int kAparatBenchPerCode = 250;

class AparatField : public EquipmentDialogFixture {
 public:
  // The test base class leaves TestBody pure virtual; without this empty body the fixture could
  // not be created outside a TEST_F.
  void TestBody() override {}
  // Calls SetUp itself since no test runner does it here, so each Open needs a matching Close.
  void Open(int devices) {
    SetUp();
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    CreateMasterDataFile(2, common::MasterDataFolder(), "Keszulek", levels, common::kDeviceSignature);
    DataBaseNameWrite(2, 2, 1, "Kismegszakito");
    AttributeTexts& a = common::ElementRecords().attributes;
    memset(&a, 0, sizeof a);
    strcpy(a.texts[0], "In");
    strcpy(a.texts[1], "Pol");
    WriteAttributeTexts(2, 1);
    const int16_t parent = 1;
    DataBaseSegmensWrite(2, 3, 5, 2, &parent, sizeof parent);
    DataBaseUnitClose(2);
    // The devices in codes of 250, each a typed record of group A.
    common::DeviceModelState& m = common::Devices();
    m = common::DeviceModelState();
    // Rounds up so that a partly filled code still counts: 500 devices give 2 codes, 4000 give 16,
    // and 40 give 1.
    const int codes = (devices + kAparatBenchPerCode - 1) / kAparatBenchPerCode;
    m.codeCount = codes;
    for (int c = 0; c < codes; ++c) {
      m.codes[c].groupElement = static_cast<int16_t>(c + 1);
      // Two letters keep the codes distinct past 26; the sixteenth, c = 15, becomes "AP".
      snprintf(m.codes[c].code, sizeof m.codes[c].code, "%c%c", 'A' + c / 26, 'A' + c % 26);
    }
    WriteGroupIndexTable(Unit());
    int device = 0;
    for (int c = 0; c < codes; ++c) {
      m.groupCount = 0;
      for (int i = 0; i < kAparatBenchPerCode && device < devices; ++i) {
        DesignationGroupItem& item = m.group[m.groupCount++];
        memset(&item, 0, sizeof item);
        item.device = ++device;
      }
      WriteDeviceGroupItems(Unit(), c + 1);
    }
    for (int d = 1; d <= devices; ++d) {
      // The buffer still holds the previous device, so it is cleared before each record is built.
      memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
      ResetDeviceWorkRecords(1, 0, 0);
      DeviceWorkRecord& w = common::CurrentDevice();
      // Six bytes take in the terminating zero of "V10.0".
      memcpy(w.version, "V10.0", 6);
      snprintf(w.designation, sizeof w.designation, "Q%i", d);
      // Element 5 is the type written above, so every row has a type to look up in the database.
      w.typeReference = 5;
      w.flags[2] = 1;
      strcpy(w.typeName, "B16");
      strcpy(w.nominalText, "16A\t3P");
      WriteDeviceWorkRecord(Unit(), d, 1, 0, 0);
    }
    linova::ForgetAparatTableSettings();
    linova::ReadAparatTableSettings();
  }
  void Close() {
    linova::AparatRows() = linova::MainAparatRows();
    linova::ForgetAparatTableSettings();
    TearDown();
  }
};

void BM_CollectMainAparatRows(benchmark::State& state) {
  testsupport::UseMemoryTemp();
  AparatField field;
  const int devices = static_cast<int>(state.range(0));
  field.Open(devices);
  for (auto _ : state) linova::CollectMainAparatRows(nullptr);
  // Counting devices rather than passes gives a rate per device, which stays about level between
  // the two sizes if the time grows linearly.
  state.SetItemsProcessed(state.iterations() * devices);
  field.Close();
}
BENCHMARK(BM_CollectMainAparatRows)
    ->Arg(testsupport::BenchmarkSize(500, 20))
    ->Arg(testsupport::BenchmarkSize(4000, 40))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

void BM_DrawMainAparatTable(benchmark::State& state) {
  testsupport::UseMemoryTemp();
  AparatField field;
  const int devices = static_cast<int>(state.range(0));
  field.Open(devices);
  linova::CollectMainAparatRows(nullptr);
  // Set after Open, which reads the table settings anew. The fixed 10 blocks hold 50 rows each for
  // 500 devices and 400 each for 4000.
  linova::AparatTables().working.autoColumns = 0;
  linova::AparatTables().working.columnCount = 10;
  for (auto _ : state) {
    DrawingDataAdress(0);
    // Without clearing, each pass would add its table to those of the earlier passes and the store
    // would keep filling up.
    grafik_layers_clear();
    linova::DrawMainAparatTable();
  }
  DrawingDataAdress(1);
  state.SetItemsProcessed(state.iterations() * devices);
  field.Close();
}
BENCHMARK(BM_DrawMainAparatTable)
    ->Arg(testsupport::BenchmarkSize(500, 20))
    ->Arg(testsupport::BenchmarkSize(4000, 40))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
