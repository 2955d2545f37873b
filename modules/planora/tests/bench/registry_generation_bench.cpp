// The registry of a generated field written as registry pages: 64 and 512 circuit plans, each with
// its title-block texts, laid out by the counting pass and drawn by the drawing pass, every page
// loaded, written and saved into the field store as the generation run does it.
//
// Target: 512 plans take at most 10 times as long as 64 (the items-per-second rates of the two
// runs differ by less than a fifth).
#include <stdio.h>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <testsupport/benchmark.h>

#include "common/pages/page_manager.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_entries.h"
#include "libs/planregistry/registry_layout.h"
#include "pages/registry_pages.h"
#include "records/ond.h"
#include "unit/frame/frame_fixture.h"

namespace registry_generation_bench {

class GeneratedRegistry : public planoratest::FrameFixture {
 public:
  void TestBody() override {}
  void Open(int plans) {
    SetUp();
    EnterForCommands();
    ond->OperationRunFlag = 1;
    planregistry::PlansLists() = planregistry::DefaultPlansListsSettings();
    // The whole registry on the pages the module allows.
    common::SetPlanPageLimit(common::kLargestPlanPageLimit);
    planregistry::ResetHighlightMarkerList();
    for (int i = 0; i < plans; ++i) {
      planregistry::RegistryEntry e;
      e.field = 1;
      e.kind = 1;
      e.pageCount = 1 + i % 3;
      e.sortKey = i;
      snprintf(e.names.stamp1, sizeof e.names.stamp1, "E %i", 100 + i);
      snprintf(e.names.stamp2, sizeof e.names.stamp2, "AE-01");
      snprintf(e.names.stamp3, sizeof e.names.stamp3, "2024.02.01.");
      snprintf(e.names.stamp6, sizeof e.names.stamp6, "Main distribution %i", i);
      planregistry::AppendRegistryEntry(e);
    }
  }
  void Close() {
    planregistry::ResetHighlightMarkerList();
    common::SetPlanPageLimit(common::kMaxPlanPages);
    TearDown();
  }
  int Generate() {
    planora::RegistryPageRun run;
    run.firstPage = 1;
    run.volumeCount = planregistry::LayOutRegistry(0, nullptr);
    run.fieldHeadings[1] = "1.  =ME001  -  Main field";
    planora::LayOutRegistryPages(run);
    run.draw = true;
    return planora::LayOutRegistryPages(run).pages;
  }
};

void BM_RegistryPages(benchmark::State& state) {
  GeneratedRegistry registry;
  const int plans = static_cast<int>(state.range(0));
  registry.Open(plans);
  int pages = 0;
  for (auto _ : state) pages = registry.Generate();
  state.SetItemsProcessed(state.iterations() * plans);
  state.counters["pages"] = pages;
  registry.Close();
}
BENCHMARK(BM_RegistryPages)
    ->Arg(testsupport::BenchmarkSize(64, 4))
    ->Arg(testsupport::BenchmarkSize(512, 8))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace registry_generation_bench
