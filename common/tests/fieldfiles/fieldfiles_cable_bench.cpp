// The cable file's heavy path: a file of the old layout rewritten in the current one (every
// record read, converted and appended to the temporary file, which then replaces the file), as
// the first save of an old file and ConvertAllCableFiles do it.
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/plan_data_segments.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

struct BenchField {
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  SystemStateBlock system{};

  BenchField() {
    std::filesystem::create_directories(root.Host("Projects/Proj.All/MEZO_1"));
    ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    host->main_window = nullptr;
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->field_store_writable = 1;
    ond->system_state = &system;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    settings.current_field = 1;
    settings.cable_type_check_state = 1;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
  }
  ~BenchField() { common::Module() = common::ModuleState(); }

  // The old header, 510 entries and `cables` records of the "##V9.0$$" layout with 24 cores.
  void WriteOldFile(int cables) {
    const int recordBytes = 700 + 24 * 100;
    std::string file(41 + 12750 + static_cast<size_t>(cables) * recordBytes, '\0');
    memcpy(&file[0], common::kOldCableFileHeader, 41);
    for (int i = 0; i < cables; ++i) {
      const int32_t offset = 41 + 12750 + i * recordBytes;
      const int16_t places[4] = {1, 0, 2, 0};
      memcpy(&file[41 + i * 25], &offset, 4);
      memcpy(&file[41 + i * 25 + 4], places, sizeof places);
      memcpy(&file[offset], "##V9.0$$", 9);
      file[offset + 76] = 24;
    }
    root.WriteFile("Projects/Proj.All/MEZO_1/Kabelok.1", file);
  }
};

void BM_RewriteOldCableFile(benchmark::State& state) {
  BenchField field;
  const int cables = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    field.WriteOldFile(cables);
    if (LoadPlaceCableTable(1) != 2) state.SkipWithError("the old file did not load");
    state.ResumeTiming();
    if (SavePlaceCableTable() != 2) state.SkipWithError("the rewrite failed");
  }
  state.SetItemsProcessed(state.iterations() * cables);
}
BENCHMARK(BM_RewriteOldCableFile)
    ->Arg(testsupport::BenchmarkSize(50, 5))
    ->Arg(testsupport::BenchmarkSize(500, 50))
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace
