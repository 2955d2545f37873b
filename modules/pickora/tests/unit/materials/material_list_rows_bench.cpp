// The material list face's rows of a store of 16 groups with 32 sub-groups of 8 materials, each
// with its article code and property record: building them reads every list, code and property
// of the store once (BM_BuildScopeMaterialRows); refiltering them with a material text filter
// only walks the kept rows (BM_RefilterScopeMaterialRows). Most of the refilter's time here is
// the central library's test double, which records every text comparison it is asked.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <hubrix_double.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "frame/material_property_box.h"
#include "libs/masterdialogs/material_records.h"
#include "materials/material_list_rows.h"
#include "records/ond.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace material_list_rows_bench {

namespace {

const int kGroups = testsupport::BenchmarkSize(16, 2);
constexpr int kSubGroups = 32;
constexpr int kMaterials = 8;
constexpr int kUnit = 12;

// A children list written straight as its count and its tagged segment 1.
void WriteList(int level, int owner, const std::vector<datora::MaterialListItem>& items) {
  std::vector<char> bytes(datora::kMaterialListTagBytes + items.size() * sizeof(datora::MaterialListItem), 0);
  memcpy(bytes.data(), datora::kMaterialListTag, strlen(datora::kMaterialListTag));
  if (!items.empty()) memcpy(bytes.data() + datora::kMaterialListTagBytes, items.data(), items.size() * sizeof items[0]);
  const int16_t count = static_cast<int16_t>(items.size());
  DataBaseJellemzoWrite(kUnit, level, owner, &count, 1);
  DataBaseSegmensWrite(kUnit, level, owner, 1, bytes.data(), static_cast<int>(bytes.size()));
}

datora::MaterialListItem Item(int element, const char* format, int number) {
  datora::MaterialListItem item = {};
  item.element = static_cast<int16_t>(element);
  snprintf(item.name, sizeof item.name, format, number);
  return item;
}

struct BenchStore {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  datora::MaterialList lists[3] = {};
  BenchStore() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->OperationRunFlag = 1;
    common::Module().ond = ond;
    const short levels[] = {1, 64, 2048, 8192, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Anyagok.Msf", levels);
    DataBaseSetSegmens(kUnit, 0, 1, 3);
    std::vector<datora::MaterialListItem> groups;
    int sub = 0, material = 0;
    for (int g = 1; g <= kGroups; ++g) {
      groups.push_back(Item(g, "Group %i", g));
      DataBaseSetSegmens(kUnit, 1, g, 3);
      std::vector<datora::MaterialListItem> subs;
      for (int s = 0; s < kSubGroups; ++s) {
        ++sub;
        subs.push_back(Item(sub, "Sub %i", sub));
        DataBaseSetSegmens(kUnit, 2, sub, 3);
        std::vector<datora::MaterialListItem> materials;
        for (int m = 0; m < kMaterials; ++m) {
          ++material;
          materials.push_back(Item(material, m % 2 ? "KS-B %i" : "KS-A %i", material));
          DataBaseSetSegmens(kUnit, 3, material, 4);
          char code[16];
          snprintf(code, sizeof code, "C-%i", material);
          AnyagSzamKI(kUnit, 3, material, code);
          pickora::MaterialPropertyRecord property = {};
          memcpy(property.version, "V10.0", 6);
          property.kind = 1 + m % 4;
          SaveMaterialProperies(kUnit, material, &property);
        }
        WriteList(2, sub, materials);
      }
      WriteList(1, g, subs);
    }
    WriteList(0, 1, groups);
    DataBaseUnitCloseOpen(kUnit);
  }
  ~BenchStore() {
    DataBaseUnitClose(kUnit);
    pickora::ClearMaterialSlots();
    common::Module() = common::ModuleState();
  }
  bool Build() {
    datora::MaterialList* buffers[3] = {&lists[0], &lists[1], &lists[2]};
    return pickora::BuildScopeMaterialRows(kUnit, 0, 0, buffers);
  }
};

void BM_BuildScopeMaterialRows(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) benchmark::DoNotOptimize(store.Build());
  state.SetItemsProcessed(state.iterations() * kGroups * kSubGroups * kMaterials);
}

void BM_RefilterScopeMaterialRows(benchmark::State& state) {
  BenchStore store;
  store.Build();
  pickora::MaterialListFilters f;
  f.materialOn = 1;
  strcpy(f.material, "ks-a");
  f.property = 0;  // every row reaches the text comparison
  for (auto _ : state) {
    int kept = 0;
    for (const pickora::MaterialListRow& row : pickora::MaterialSlots()[0].rows)
      kept += pickora::MaterialRowPasses(row, f, 0) ? 1 : 0;
    benchmark::DoNotOptimize(kept);
    state.PauseTiming();
    hubrix_double::Reset();  // the double records every text comparison
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kGroups * kSubGroups * kMaterials);
}

BENCHMARK(BM_BuildScopeMaterialRows)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_RefilterScopeMaterialRows)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace material_list_rows_bench
