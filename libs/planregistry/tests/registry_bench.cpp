// Collecting and laying out the registry of 512 plans (three change entries each, a break on every
// tenth plan and the page limit) against a pass that only walks the same plans' title blocks: both
// load each title block from the record database; the entries, the change rows and the two layout
// passes should cost at most twice the walk.
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/titleblock/stamp_data.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_layout.h"
#include "libs/planregistry/registry_volumes.h"

namespace {

const int kPlans = testsupport::BenchmarkSize(512, 16);

constexpr int kBenchUnit = 3;

// A store with the title block of plan i in level 1, element i + 1, segment 1.
struct BenchStore {
  testsupport::ScratchRoot root;
  BenchStore() {
    const short levels[] = {1, 1024, 0};
    DataBaseUnitNewOpen(kBenchUnit, "C:\\Stamps.Dat", levels);
    for (int i = 0; i < kPlans; ++i) {
      PlanStampData s;
      memset(&s, 0, sizeof s);
      memcpy(s.version, "V8.10", 6);
      s.record_size = sizeof s;
      snprintf(s.drawing_number, sizeof s.drawing_number, "E %i", 100 + i);
      strcpy(s.drawing_code, "AE-01");
      strcpy(s.plan_name, "Main distribution");
      s.change_count = 3;
      for (int c = 0; c < 3; ++c) {
        s.changes[c].mark[0] = static_cast<char>('a' + c);
        strcpy(s.changes[c].content, "Changed as asked");
      }
      DataBaseSegmensWrite(kBenchUnit, 1, i + 1, 1, &s, sizeof s);
    }
    DataBaseUnitCloseOpen(kBenchUnit);
  }
  ~BenchStore() { DataBaseUnitClose(kBenchUnit); }
  // Plan i's title block made current.
  static void Load(int i) {
    common::StampLocation at;
    at.unit = kBenchUnit;
    at.level = 1;
    at.element = i + 1;
    at.segment = 1;
    common::SetPlanStampLocation(at);
    LoadPlanStampData();
  }
};

class NoRows : public planregistry::RegistryRowSink {
 public:
  int rows = 0;
  void VolumeTitleRow(int, const char*) override { ++rows; }
  void FieldRow(int) override { ++rows; }
  void SectionHeaderRow(const char*, int) override { ++rows; }
  void EntryRow(int, const planregistry::RegistryEntry&, int) override { ++rows; }
};

void BM_CollectAndLayOutRegistry(benchmark::State& state) {
  BenchStore store;
  planregistry::PlansLists() = planregistry::DefaultPlansListsSettings();
  planregistry::PlansLists().MaxVolumePages = 50;
  planregistry::PlansLists().MindenValtozas = 1;
  planregistry::VolumeBreaks().clear();
  for (int i = 0; i < kPlans; i += 10) planregistry::VolumeBreaks().push_back({1, 1, i});
  for (auto _ : state) {
    planregistry::ResetHighlightMarkerList();
    for (int i = 0; i < kPlans; ++i) {
      BenchStore::Load(i);
      planregistry::RegistryEntrySource source;
      source.field = 1;
      source.kind = 1;
      source.sortKey = i;
      source.title = "Circuit plans";
      source.pageCount = 3;
      planregistry::AddRegistryEntryRows(source);
    }
    NoRows rows;
    benchmark::DoNotOptimize(planregistry::LayOutRegistryTo(rows));
    benchmark::DoNotOptimize(rows.rows);
  }
  planregistry::ResetHighlightMarkerList();
  planregistry::VolumeBreaks().clear();
}
BENCHMARK(BM_CollectAndLayOutRegistry)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

// The same title blocks loaded and their texts read, nothing collected.
void BM_WalkTheStampData(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) {
    size_t bytes = 0;
    for (int i = 0; i < kPlans; ++i) {
      BenchStore::Load(i);
      const PlanStampData& s = common::PlanStamp();
      bytes += strnlen(s.drawing_number, sizeof s.drawing_number) + strnlen(s.plan_name, sizeof s.plan_name);
      for (int c = 0; c < s.change_count; ++c) bytes += strnlen(s.changes[c].content, sizeof s.changes[c].content);
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_WalkTheStampData)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

}  // namespace
