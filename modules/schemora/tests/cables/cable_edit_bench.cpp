// The cable edit table's heavy paths. Loading: every cable of every field (two full images a row)
// against reading the same cables through the cable file's record reader alone; the two should
// stay close, the load being the file reads. Saving: ten changed cables (one a field) in a table
// of 200 and of 2,000 cables; the save touches only the changed rows and loads each field's table
// once, so the two should cost the same.
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "cables/cable_edit_table.h"
#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace cable_edit_bench {

namespace {

constexpr int kFields = 10;
constexpr int kCores = 4;

struct BenchProject {
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  SystemStateBlock system{};
  std::vector<MountingPlaceRecord> places = std::vector<MountingPlaceRecord>(kFields + 1);

  BenchProject() {
    std::filesystem::create_directories(root.Host("Projects/Proj.All/MEZO_1"));
    ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    host->main_window = nullptr;
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->field_store_writable = 1;
    ond->system_state = &system;
    ond->OperationRunFlag = 1;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    settings.current_field = 1;
    settings.cable_type_check_state = 1;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
    for (int f = 0; f < 255; ++f) common::Stores().fieldTable.field_numbers[f] = 1;
    for (int p = 0; p < kFields; ++p) {
      places[static_cast<size_t>(p)].place_number = p + 1;
      places[static_cast<size_t>(p)].field_number = static_cast<uint8_t>(p + 1);
    }
    common::PlanData().places = places.data();
    common::PlanData().placeCount = kFields;
  }
  ~BenchProject() {
    schemora::FreeCableEditTable();
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    common::Module() = common::ModuleState();
  }

  // The cable file of each field with `perField` cables of four cores between its place and place 1.
  void WriteFiles(int perField) {
    const int recordBytes = 1003 + kCores * 100;
    for (int f = 1; f <= kFields; ++f) {
      std::string file(25616 + static_cast<size_t>(perField) * recordBytes, '\0');
      memcpy(&file[0], common::kCableFileHeader, 41);
      for (int i = 0; i < perField; ++i) {
        const int32_t offset = 25616 + i * recordBytes;
        const int16_t ends[4] = {1, 0, static_cast<int16_t>(f), 0};
        memcpy(&file[41 + i * 25], &offset, 4);
        memcpy(&file[41 + i * 25 + 4], ends, sizeof ends);
        memcpy(&file[offset], "##V9.3$$", 9);
        memcpy(&file[offset + 156], "V8.00", 6);
        file[offset + 76] = kCores;
        snprintf(&file[offset + 131], 17, "K%i-%i", f, i);
      }
      root.WriteFile("Projects/Proj.All/MEZO_1/Kabelok." + std::to_string(f), file);
    }
  }
};

int PerField(benchmark::State& state) { return static_cast<int>(state.range(0)) / kFields; }

void BM_LoadCableEditTable(benchmark::State& state) {
  BenchProject project;
  project.WriteFiles(PerField(state));
  for (auto _ : state)
    if (schemora::LoadCableEditTable(nullptr) != 0) state.SkipWithError("no memory");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The file reads of the load alone.
void BM_ReadEveryCable(benchmark::State& state) {
  BenchProject project;
  project.WriteFiles(PerField(state));
  for (auto _ : state)
    for (int f = 1; f <= kFields; ++f) {
      LoadPlaceCableTable(f);
      for (int i = 0; i < kCableEntries; ++i) benchmark::DoNotOptimize(ReadCableRecord(i, 2));
    }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveTenChangedCables(benchmark::State& state) {
  BenchProject project;
  project.WriteFiles(PerField(state));
  if (schemora::LoadCableEditTable(nullptr) != 0) state.SkipWithError("no memory");
  schemora::CableEditTable& t = schemora::EditTable();
  for (int i = 0, changed = 0; i < t.count && changed < kFields; ++i)
    if (t.Row(i).RowKind == schemora::kRowCable && (i == 0 || t.Row(i - 1).RowKind == schemora::kRowFieldHeader)) {
      t.Row(i).WorkImage.record.field_id[0] = 'X';
      ++changed;
    }
  schemora::CompareCableEdits(nullptr);
  for (auto _ : state) schemora::SaveEditedCables(nullptr);
}

const int kSmall = testsupport::BenchmarkSize(200, 20);
const int kLarge = testsupport::BenchmarkSize(2000, 40);

BENCHMARK(BM_LoadCableEditTable)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadEveryCable)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_SaveTenChangedCables)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace cable_edit_bench
