// Filling the facility list against opening and reading the same stores directly: a projects
// folder of 200 facilities; the list opens each store once, read-only, for its signature and
// header, so its own work (the folder walk, the names, the rows) should cost little beside that.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <commctrl.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>

#include "common/project/project_records.h"
#include "facility/open_facility.h"

#include "facility_bench_fixture.h"

namespace {

const int kFacilities = testsupport::BenchmarkSize(200, 3);

std::string StorePath(int i) {
  const std::string name = "F" + std::to_string(i);
  return "C:\\Projects\\" + name + ".All\\" + name + ".Let";
}

struct BenchFolder : projexabench::BenchModule {
  HWND list = nullptr;

  BenchFolder() : BenchModule("................") {
    const short levels[] = {256, 255, 255, 0};
    ProjectHeaderRecord h;
    memset(&h, 0, sizeof h);
    memcpy(h.version, "V7.00", 6);
    strcpy(h.name, "Title line");
    strcpy(h.text_84, "Owner");
    for (int i = 0; i < kFacilities; ++i) {
      const std::string name = "F" + std::to_string(i);
      CreateDirectoryA(("C:\\Projects\\" + name + ".All").c_str(), nullptr);
      DataBaseUnitNewOpen(9, StorePath(i).c_str(), levels);
      DataBaseNameWrite(9, 0, 1, "ProjectData for Brinvexo STROVAN V100L");
      DataBaseSegmensWrite(9, 1, 1, 1, &h, sizeof h);
      DataBaseUnitClose(9);
    }
    list = CreateWindowExA(0, WC_LISTVIEWA, "", LVS_REPORT, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
  }
  ~BenchFolder() {
    if (list) DestroyWindow(list);
  }
};

void BM_FillProjectList(benchmark::State& state) {
  BenchFolder folder;
  projexa::ProjexaState& s = projexa::State();
  for (auto _ : state) {
    projexa::FillProjectList(folder.list, &s.projectList, nullptr, 1);
    benchmark::DoNotOptimize(s.projectList.item_count);
  }
  state.SetItemsProcessed(state.iterations() * kFacilities);
}
BENCHMARK(BM_FillProjectList)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same stores opened read-only, their signature and header read, and closed.
void BM_OpenStoresDirectly(benchmark::State& state) {
  BenchFolder folder;
  ProjectHeaderRecord h;
  for (auto _ : state) {
    for (int i = 0; i < kFacilities; ++i) {
      if (DataBaseUnitOpen(20, StorePath(i).c_str(), 0) < 0) continue;
      char signature[64];
      DataBaseNameRead(20, 0, 1, signature, sizeof signature);
      int length = 0;
      DataBaseSegmensRead(20, 1, 1, 1, &h, sizeof h, &length);
      DataBaseUnitClose(20);
      benchmark::DoNotOptimize(length);
    }
  }
  state.SetItemsProcessed(state.iterations() * kFacilities);
}
BENCHMARK(BM_OpenStoresDirectly)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
