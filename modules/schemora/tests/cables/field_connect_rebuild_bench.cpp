// The collection of the field connect cores over 10 fields of 500 page connections each: the
// current field's connections point into the nine others, and each is looked up in its target
// field's file, which is read and scanned up to the first match once per connection. Against it,
// reading the ten files once: the ratio of the two is what the lookup per connection costs.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "cables/field_connect_file.h"
#include "cables/field_connect_rebuild.h"
#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "pageconnect/page_connect_file.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace field_connect_rebuild_bench {

namespace {

using schemora::PageConnectRecord;
using schemora::kPageConnectHeader;
using schemora::kPageConnectHeaderBytes;

constexpr int kFields = 10;

PageConnectRecord Connection(int page, int column, int row, int targetField, int targetPage, int targetColumn,
                             int targetRow) {
  return pageconnect::MakePageConnectRecord(page, column, row, targetField, targetPage, targetColumn, targetRow);
}

struct BenchFields {
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  SystemStateBlock system{};

  // Field 1's connections go round the other fields; connection i of field 1 sits at page
  // 1 + i / 100 and points at the same cell of its target field, whose partner there (half-way
  // down the target's file) points back and carries a core.
  explicit BenchFields(int perField) {
    ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    host->main_window = nullptr;
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->system_state = &system;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    settings.current_field = 1;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
    for (int f = 0; f < kFields; ++f) common::Stores().descriptions.field_state[f] = 2;
    std::vector<std::vector<PageConnectRecord>> files(kFields + 1);
    for (int i = 0; i < perField; ++i) {
      const int target = 2 + i % (kFields - 1);
      const int page = 1 + i / 100, column = i % 80, row = (i / 80) % 50;
      files[1].push_back(Connection(page, column, row, target, page, column, row));
    }
    for (int f = 2; f <= kFields; ++f) {
      std::vector<PageConnectRecord> partners;
      for (const PageConnectRecord& r : files[1])
        if (r.target_field == f) {
          PageConnectRecord p = Connection(r.target_page, r.target_column, r.target_row, 1, r.page, r.column, r.row);
          p.kind = 1;
          uint8_t* b = reinterpret_cast<uint8_t*>(&p);
          const int16_t cable = static_cast<int16_t>(1 + partners.size() % 1000), cableField = 1;
          memcpy(b + 18, &cable, 2);
          memcpy(b + 20, &cableField, 2);
          b[107] = 1;
          partners.push_back(p);
        }
      // The rest of the file: connections elsewhere (into field 1, page 400 on).
      std::vector<PageConnectRecord>& file = files[static_cast<size_t>(f)];
      const int others = perField - static_cast<int>(partners.size());
      for (int k = 0; k < others / 2; ++k) file.push_back(Connection(400 + k / 100, k % 80, 0, 1, 450, k % 80, 0));
      file.insert(file.end(), partners.begin(), partners.end());
      for (int k = others / 2; k < others; ++k) file.push_back(Connection(400 + k / 100, k % 80, 1, 1, 450, k % 80, 1));
    }
    for (int f = 1; f <= kFields; ++f) {
      const std::string folder = std::string("Projects/Proj.All/MEZO") + (f < 10 ? "_" : "") + std::to_string(f);
      std::filesystem::create_directories(root.Host(folder));
      std::string bytes(kPageConnectHeader, kPageConnectHeaderBytes - 1);
      bytes.push_back('\0');
      for (const PageConnectRecord& r : files[static_cast<size_t>(f)])
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
      root.WriteFile(folder + "/PageWire.Inf", bytes);
    }
  }
  ~BenchFields() {
    schemora::FreeFieldConnectTable();
    common::Stores().descriptions = ProjectFieldDescriptions{};
    common::Module() = common::ModuleState();
  }
};

const int kConnections = testsupport::BenchmarkSize(500, 20);

void BM_CollectFieldConnectCores(benchmark::State& state) {
  BenchFields fields(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    schemora::CollectFieldConnectCores(nullptr);
    state.PauseTiming();
    if (schemora::WalkFieldConnectTable(nullptr, -1, nullptr) == 0) state.SkipWithError("nothing registered");
    schemora::FreeFieldConnectTable();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The ten page connection files read once each.
void BM_ReadPageConnectFilesOnce(benchmark::State& state) {
  BenchFields fields(static_cast<int>(state.range(0)));
  std::vector<PageConnectRecord> records;
  int size = 0;
  for (auto _ : state)
    for (int f = 1; f <= kFields; ++f) benchmark::DoNotOptimize(schemora::ReadPageConnectRecords(f, &records, &size));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_CollectFieldConnectCores)->Arg(kConnections)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_ReadPageConnectFilesOnce)->Arg(kConnections)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace field_connect_rebuild_bench
