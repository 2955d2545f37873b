// The logical page conversion of an upgrade against loading the same pages directly: a facility
// of 20 fields with 50 circuit pages each, stored under an older tag. The conversion opens each
// field store, loads every page through the logical page store (which upgrades it and writes the
// new tag) and closes the store; the direct run opens the same stores and reads each page's four
// planes. The conversion's own work beside the reads should stay small.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>

#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "libs/sheet/logical_page.h"
#include "records/logical_grid.h"
#include "records/ond.h"

#include "facility_bench_fixture.h"
#include "upgrade/conversion.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace conversion_bench {

namespace {

const int kFields = testsupport::BenchmarkSize(20, 2);
const int kPages = testsupport::BenchmarkSize(50, 3);

std::string FieldStore(int n) { return projexabench::FieldFolder("Conv", n) + "\\Mezo.Dat"; }

struct Bench : projexabench::BenchModule {
  std::vector<uint32_t> planes[5];

  Bench() : BenchModule("Conv") {
    ond()->OperationRunFlag = 1;
    plan.plan_kind = 2;
    for (std::vector<uint32_t>& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& loader = sheet::Planes();
    loader.halo = planes[0].data();
    loader.leir = planes[1].data();
    loader.wire = planes[2].data();
    loader.kieg = planes[3].data();
    loader.term = planes[4].data();
    MakeFacility();
  }
  ~Bench() { sheet::Planes() = LogicalGridPlanes(); }

  void MakeFacility() {
    projexabench::WriteFacilityRegister("Conv", kFields);
    std::vector<uint32_t> plane(kGridCells, 0);
    const int16_t counts[5] = {0, static_cast<int16_t>(kPages), 0, 0, 0};
    for (int n = 1; n <= kFields; ++n) {
      projexabench::OpenNewFieldStore("Conv", n);
      DataBaseSetSegmens(9, 0, 5, 16);
      DataBaseSegmensWrite(9, 0, 5, 2, counts, sizeof counts);
      for (int page = 1; page <= kPages; ++page) {
        DataBaseSetSegmens(9, kLogicalPageLevel, page, 4);
        for (int s = 1; s <= 4; ++s) DataBaseSegmensWrite(9, kLogicalPageLevel, page, s, plane.data(), kPlaneBytes);
      }
      DataBaseUnitClose(9);
    }
    OldTags();
  }

  // Every page back under the older tag, for the next conversion.
  static void OldTags() {
    for (int n = 1; n <= kFields; ++n) {
      DataBaseUnitOpen(9, FieldStore(n).c_str(), 1);
      for (int page = 1; page <= kPages; ++page) DataBaseNameWrite(9, kLogicalPageLevel, page, kLogicalPageTagV824);
      DataBaseUnitClose(9);
    }
  }
};

void BM_ConvertTheLogicalPages(benchmark::State& state) {
  Bench bench;
  projexa::OpenCurrentProject(nullptr, 1);
  Ond* ond = common::Module().ond;
  for (auto _ : state) {
    for (int f = 1; f <= kFields; ++f) {
      projexa::CloseCurrentField(nullptr, 0);
      projexa::SetCurrentField(f);
      ReadCurrentFieldHeader(common::Stores().projectUnit);
      if (projexa::OpenFieldStore(nullptr, f) != 0) {
        state.SkipWithError("a field store did not open");
        return;
      }
      ond->field_store_writable = 1;
      benchmark::DoNotOptimize(projexa::ConvertAllLogicalPages());
      projexa::CloseCurrentField(nullptr, 0);
    }
    state.PauseTiming();
    Bench::OldTags();
    state.ResumeTiming();
  }
  projexa::CloseCurrentProject(nullptr, 0);
  state.SetItemsProcessed(state.iterations() * kFields * kPages);
}
BENCHMARK(BM_ConvertTheLogicalPages)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same stores opened for writing directly and each page's four planes read.
void BM_LoadThePagesDirectly(benchmark::State& state) {
  Bench bench;
  std::vector<uint32_t> plane(kGridCells, 0);
  for (auto _ : state) {
    for (int f = 1; f <= kFields; ++f) {
      if (DataBaseUnitOpen(20, FieldStore(f).c_str(), 1) < 0) {
        state.SkipWithError("a field store did not open");
        return;
      }
      for (int page = 1; page <= kPages; ++page)
        for (int s = 1; s <= 4; ++s) {
          int length = 0;
          DataBaseSegmensRead(20, kLogicalPageLevel, page, s, plane.data(), kPlaneBytes, &length);
          benchmark::DoNotOptimize(length);
        }
      DataBaseUnitClose(20);
    }
    state.PauseTiming();
    Bench::OldTags();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFields * kPages);
}
BENCHMARK(BM_LoadThePagesDirectly)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace conversion_bench
