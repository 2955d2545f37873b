// The page tree's filler against reading the same segments straight through the record database:
// a facility of 50 fields with 20 circuit pages each (the project's header, field table and
// descriptions, and every field store's page counts). The filler runs on its own thread through
// the window, as in use, so the ratio also holds its hand-over to the window.
#include <string>
#include <vector>

#include <testsupport/benchmark.h>

#include "pages/page_tree_fixture.h"

namespace {

const int kFields = testsupport::BenchmarkSize(50, 2);
const int kPages = testsupport::BenchmarkSize(20, 2);

// The page tree's filling fixture, started and torn down around one benchmark run.
class Facility : public hubrixtest::PageTreeFillTest {
 public:
  Facility() {
    SetUp();
    std::vector<int> fields;
    for (int f = 1; f <= kFields; ++f) fields.push_back(f);
    MakeFacility(fields);
    for (int f : fields) FieldPages(f, kPages, 0);
    Project("Plant");
  }
  ~Facility() override { TearDown(); }
  void TestBody() override {}
  using PageTreeFillTest::Fill;
  using PageTreeFillTest::FieldStore;
  using PageTreeFillTest::Root;
  using PageTreeFillTest::Find;
};

void BM_StraightRead(benchmark::State& state) {
  Facility facility;
  std::vector<uint8_t> buffer(27036);
  for (auto _ : state) {
    int bytes = 0, length = 0;
    DataBaseUnitOpen(9, "C:\\ZarvoWin32\\Projects\\Plant.All\\Plant.Let", 0);
    DataBaseSegmensRead(9, 1, 1, 1, buffer.data(), 300, &length);
    bytes += length;
    DataBaseSegmensRead(9, 1, 1, 3, buffer.data(), 12337, &length);
    bytes += length;
    DataBaseSegmensRead(9, 1, 1, 4, buffer.data(), 27036, &length);
    bytes += length;
    for (int f = 1; f <= kFields; ++f) {
      DataBaseSegmensRead(9, 2, f, 1, buffer.data(), 454, &length);
      bytes += length;
    }
    DataBaseUnitClose(9);
    for (int f = 1; f <= kFields; ++f) {
      DataBaseUnitOpen(9, Facility::FieldStore(f).c_str(), 0);
      DataBaseSegmensRead(9, 0, 5, 2, buffer.data(), 10, &length);
      bytes += length;
      DataBaseSegmensRead(9, 0, 7, 2, buffer.data(), 10, &length);
      bytes += length;
      DataBaseUnitClose(9);
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_StraightRead)->Apply(testsupport::SmokeRun);

void BM_FillPageTree(benchmark::State& state) {
  Facility facility;
  for (auto _ : state) {
    if (!facility.Fill()) {
      state.SkipWithError("the filler did not end");
      break;
    }
  }
  if (!facility.Find(facility.Root(), "ME001 Field 1")) state.SkipWithError("no field branch");
}
BENCHMARK(BM_FillPageTree)->Apply(testsupport::SmokeRun);

}  // namespace
