// Step 22 of the analysis over generated fields of 64 and 512 pages: 150 mounting places, 900
// cables between them in the field's cable table, and 200 field links, spread over the pages, to
// cables of a second field whose places carry the same designations in the reverse order. The
// reference reads every cable record of the table again for each place and the field's page
// connection file again for every link, as the step was first written.
//
// Targets: the 512-page run takes at most 10 times the 64-page run; at 512 pages the run is at
// least 30 times faster than the reference, and both leave identical segments 13 to 15 for every
// place (checked before the measuring).
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "../glands/gland_stores.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "connect/page_link.h"
#include "glands/place_gland_step.h"
#include "libs/analysissettings/gland_selection.h"
#include "libs/pageconnect/page_connect_record.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace glands_bench {

namespace {

constexpr int kField = 7, kOtherField = 2;
constexpr char kDataFolder[] = "C:\\GlandData\\";
const int kPlaces = testsupport::BenchmarkSize(150, 6);
const int kCables = testsupport::BenchmarkSize(900, 20);
const int kLinks = testsupport::BenchmarkSize(200, 6);

class GlandField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    MakeProject(nullptr, 0);
    MakeFieldStore(kField, "FieldData for Brinvexo STROVAN V100L");
    MakeFieldStore(kOtherField, "FieldData for Brinvexo STROVAN V100L");
    ond->field_store_writable = 1;
    host->plan_writable = 1;
    ond->OperationRunFlag = 1;
    common::Stores().fieldOpen = true;
    CreateDirectoryA("C:\\GlandData", nullptr);
    common::SetDataFolder(kDataFolder);
    analyratest::WriteGlandCableStore(kDataFolder, {{6, 16.0}, {7, 9.5}});
    analyratest::WriteGlandMaterialStore(kDataFolder, {{11, "PG16", "G-16", 13.0, 16.0, 16.0, 3},
                                                      {12, "PG11", "G-11", 4.0, 10.0, 11.0, 3}});
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    analysissettings::GlandSelection().loaded = analysissettings::GlandSelection().ipLoaded = true;
    analysissettings::GlandSelection().current.settings.projectDataSet = 1;

    StorePlaces(kOtherField, true);
    settings.current_field = kOtherField;
    LoadPlaceCableTable(kField);
    for (int k = 0; k < kLinks; ++k) {
      const int a = k % kPlaces + 1;  // the place of field 7 the link belongs to
      Cable(k, kPlaces + 1 - a, (kPlaces - a + 3) % kPlaces + 1, 6 + k % 2);
    }
    SavePlaceCableTable();
    settings.current_field = kField;
    StorePlaces(kField, false);
    LoadPlaceCableTable(kField);
    for (int k = 0; k < kCables; ++k) Cable(k, k % kPlaces + 1, (k * 7 + 1) % kPlaces + 1, 6 + k % 2);
    SavePlaceCableTable();

    std::vector<pageconnect::PageConnectRecord> own, far;
    for (int p = 1; p <= pages; ++p)
      for (int i = 0; i < 2; ++i) own.push_back(pageconnect::MakePageConnectRecord(p, 60 + i, 40, 0, 0, 0, 0));
    for (int k = 0; k < kLinks; ++k) {
      const int farPage = k / 40 + 1, farColumn = k % 40 + 1;
      pageconnect::PageConnectRecord r =
          pageconnect::MakePageConnectRecord(k % pages + 1, 1 + k / pages, 1 + k % 49, kOtherField, farPage, farColumn, 1);
      r.kind = 2;
      r.place_number = static_cast<int16_t>(k % kPlaces + 1);
      own.push_back(r);
      pageconnect::PageConnectRecord f = pageconnect::MakePageConnectRecord(farPage, farColumn, 1, kField, 1, 1, 1);
      f.kind = 1;
      f.place_field = kField;
      f.end_b = static_cast<int16_t>(k + 1);
      f.end_c = kField;
      far.push_back(f);
    }
    WritePageWire(kField, own);
    WritePageWire(kOtherField, far);
    DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(kField) + "\\Mezo.Dat").c_str(), 1);
    common::Stores().fieldOpen = true;
    common::PlanData().places = nullptr;
    LoadSzerhelyRecords();
  }
  void Close() {
    FreeSzerhelyRecords();
    analyra::ForgetPageLinkRecords(-1);
    analyra::PageLinkRecordsKept() = true;
    analyra::GlandCablesByTable() = true;
    DataBaseUnitClose(common::kFieldStoreUnit);
    common::ResetDataFolder();
    analysissettings::GlandSelection() = analysissettings::GlandSelectionState();
    TearDown();
  }

  // The step on places without lists; the three segments of every place afterwards.
  std::string Run(bool literal) {
    for (int a = 1; a <= kPlaces; ++a) DataBaseSetSegmens(common::kFieldStoreUnit, 1, a, 0);
    analyra::GlandCablesByTable() = !literal;
    analyra::PageLinkRecordsKept() = !literal;
    ond->OperationRunFlag = 1;
    analyra::CollectPlaceGlandsAndCabinets();
    std::string out;
    std::vector<char> buffer(1 << 18);
    for (int a = 1; a <= kPlaces; ++a)
      for (int s = 13; s <= 15; ++s) {
        int length = 0;
        DataBaseSegmensRead(common::kFieldStoreUnit, 1, a, s, buffer.data(), static_cast<int>(buffer.size()), &length);
        out.append(buffer.data(), static_cast<size_t>(length));
      }
    return out;
  }

 private:
  static void Cable(int k, int from, int to, int construction) {
    char name[16];
    snprintf(name, sizeof name, "W%i", k + 1);
    analyratest::WriteGlandTestCable(k, from, to, construction, name);
  }
  // The field's places "P001".. (reversed: the last designation first).
  void StorePlaces(int field, bool reversed) {
    std::vector<MountingPlaceRecord> places(static_cast<size_t>(kPlaces + 1));
    for (int i = 0; i < kPlaces; ++i) {
      MountingPlaceRecord& p = places[static_cast<size_t>(i)];
      p.list_element = i + 1;
      p.place_number = i + 1;
      p.planned_flag = 1;
      p.field_number = kField;
      p.protection_class = analyratest::GlandIp(5, 4);
      snprintf(p.designation, sizeof p.designation, "P%03d", reversed ? kPlaces - i : i + 1);
    }
    DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(field) + "\\Mezo.Dat").c_str(), 1);
    common::PlanData().places = places.data();
    common::PlanData().placeCount = kPlaces;
    SaveSzerhelyRecords(0);
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    DataBaseUnitClose(common::kFieldStoreUnit);
  }
  void WritePageWire(int field, const std::vector<pageconnect::PageConnectRecord>& records) {
    char path[MAX_PATH] = {0};
    analyra::PageWireFilePath(field, path, sizeof path);
    pageconnect::WritePageConnectFile(path, records);
  }
};

void Glands(benchmark::State& state, bool literal) {
  const int pages = static_cast<int>(state.range(0));
  GlandField field;
  field.Open(pages);
  const std::string own = field.Run(false);
  if (own.empty() || own != field.Run(true)) state.SkipWithError("the segments differ from the reference's");
  for (auto _ : state) benchmark::DoNotOptimize(field.Run(literal).size());
  field.Close();
}

void GlandsStep(benchmark::State& state) { Glands(state, false); }
void GlandsReference(benchmark::State& state) { Glands(state, true); }

BENCHMARK(GlandsStep)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(GlandsStep)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(GlandsReference)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace glands_bench
