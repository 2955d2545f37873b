// The device sheets of a generated device database, one sheet per page, to 64 and to 512 pages:
// each device type with three nominal records and their article codes, a symbol part of two
// connection points and a single-line symbol, drawn through the list run's builder (the walk,
// the header with its nominal table, the sections, the pages saved as they fill).
//
// Target: 512 pages take at most 10 times as long as 64 (the items-per-second rates of the two
// runs differ by less than a fifth).
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <testsupport/benchmark.h>

#include "common/pages/page_manager.h"
#include "device_stores.h"
#include "devicesheets/device_sheets.h"
#include "graphic_list_fixture.h"
#include "records/ond.h"
#include "store/list_state.h"

namespace device_sheets_bench {

constexpr int kTypesPerDevice = 64;

class GeneratedDevices : public listoratest::GraphicListFixture {
 public:
  void TestBody() override {}
  void Open(int types) {
    SetUp();
    Generate(types);
    KeszulekListSettings& k = listora::State().keszulekCells;
    k.onePerPage = 1;
    k.contentsTable = 0;
    k.arrangementSection = 0;
    // The page files made once before the timing: every run then writes over them.
    Draw();
  }
  void Close() { TearDown(); }
  void Draw() {
    ond->OperationRunFlag = 1;
    MakeDeviceSheetList();
  }

 private:
  // "Keszulek.Msf": one main group and group, devices of 64 types each.
  void Generate(int types) {
    const int unit = GetFirstFreeUnit();
    const std::string path = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
    DeleteFileA(path.c_str());
    const int devices = (types + kTypesPerDevice - 1) / kTypesPerDevice;
    const short levels[] = {16, 16, static_cast<short>(devices + 8), static_cast<short>(types + 8),
                            static_cast<short>(3 * types + 8), 0};
    if (DataBaseUnitNewOpen(unit, path.c_str(), levels) < 0) abort();
    DataBaseNameWrite(unit, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3");
    listoratest::PutDeviceChildren(unit, 0, 1, "NameList_V10.0", 39, 0, {{2, "Fo"}});
    listoratest::PutDeviceChildren(unit, 0, 2, "NameList_V10.0", 39, 1, {{4, "Csoport"}});
    WriteList(unit, 1, 4, "NameList_V10.0", 39, 2, 1, devices, "Keszulek");
    static DeviceConnectPointList points;
    for (int d = 0; d < devices; ++d) {
      const int first = d * kTypesPerDevice + 1, last = std::min(types, first + kTypesPerDevice - 1);
      WriteList(unit, 2, d + 1, "TypeList_V10.0", 43, 3, first, last - first + 1, "Tipus");
    }
    for (int t = 1; t <= types; ++t) {
      DataBaseSetSegmens(unit, 3, t, 12);
      WriteList(unit, 3, t, "NominalList_V10.0", 69, 4, 3 * t - 2, 3, "16 A\t400 V\t");
      for (int n = 3 * t - 2; n <= 3 * t; ++n) {
        char article[16] = {0};
        snprintf(article, sizeof article, "ART-%i", n);
        DataBaseSegmensWrite(unit, 4, n, 1, article, sizeof article);
      }
      memset(&points, 0, sizeof points);
      points.count = 1;
      memcpy(points.tag, "V9.00", 6);
      points.items[0].symbol_number = 1;
      points.items[0].pointCount = 2;
      strcpy(points.items[0].points[0].name, "13");
      strcpy(points.items[0].points[1].name, "14");
      DataBaseSegmensWrite(unit, 3, t, 4, &points, 10 + static_cast<int>(sizeof(DeviceConnectPoint)));
      DataBaseSegmensWrite(unit, 3, t, 5, &points, 10 + static_cast<int>(sizeof(DeviceConnectPoint)));
    }
    DataBaseUnitClose(unit);
  }
  // A child list of `count` children numbered from `first`, each named `name` and its number.
  static void WriteList(int unit, int level, int owner, const char* tag, int itemSize, int childLevel, int first,
                        int count, const char* name) {
    const size_t tagBytes = strlen(tag) + 1;
    std::string bytes(tagBytes + static_cast<size_t>(count + 1) * static_cast<size_t>(itemSize), '\0');
    memcpy(&bytes[0], tag, tagBytes);
    for (int i = 0; i < count; ++i) {
      char* at = &bytes[tagBytes + static_cast<size_t>(i) * static_cast<size_t>(itemSize)];
      const int16_t element = static_cast<int16_t>(first + i);
      memcpy(at, &element, sizeof element);
      const std::string child = std::string(name) + (childLevel == 4 ? "" : " " + std::to_string(first + i));
      strncpy(at + 2, child.c_str(), static_cast<size_t>(itemSize - 3));
      DataBaseNameWrite(unit, childLevel, first + i, child.c_str());
    }
    const int16_t stored = static_cast<int16_t>(count);
    DataBaseJellemzoWrite(unit, level, owner, &stored, 1);
    DataBaseSegmensWrite(unit, level, owner, 1, &bytes[0], static_cast<int>(tagBytes + static_cast<size_t>(count) * itemSize));
  }
};

void BM_DeviceSheets(benchmark::State& state) {
  GeneratedDevices devices;
  const int pages = static_cast<int>(state.range(0));
  devices.Open(pages);
  for (auto _ : state) devices.Draw();
  state.SetItemsProcessed(state.iterations() * pages);
  state.counters["pages"] = common::Pages().pageCount;
  devices.Close();
}
BENCHMARK(BM_DeviceSheets)
    ->Arg(testsupport::BenchmarkSize(64, 2))
    ->Arg(testsupport::BenchmarkSize(512, 4))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace device_sheets_bench
