// The new facility's copies through the one 32000-byte buffer against copying the same files with
// one plain read and one write each; and opening a facility whose 254 fields are all registered
// with their stores (the register walk opens each store quietly, then properly) against opening
// the same 255 stores directly.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/project/project_paths.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace new_facility_bench {

namespace {

const int kFiles = 44;
const int kFileBytes = testsupport::BenchmarkSize(200000, 40000);
const int kFields = testsupport::BenchmarkSize(254, 4);

struct Bench {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  PlanStateRecord plan{};
  SystemStateBlock system{};
  ProjectFieldDescriptions block{};

  Bench() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    memcpy(ond->version, "V10.0", 6);
    ond->record_size = sizeof(Ond);
    ond->system_state = &system;
    ond->project_settings = &settings;
    ond->plan_state = &plan;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Walk");
    common::Module() = common::ModuleState();
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    projexa::State() = projexa::ProjexaState();
    projexa::State().descriptionsBlock = &block;
    CreateDirectoryA("C:\\Projects", nullptr);
  }
  ~Bench() { common::Module() = common::ModuleState(); }

  static std::string Source(int i) { return "C:\\Data\\File" + std::to_string(i) + ".Msf"; }
  static std::string Target(int i) { return "C:\\Copy\\File" + std::to_string(i) + ".Msf"; }

  void MakeSources() {
    CreateDirectoryA("C:\\Data", nullptr);
    CreateDirectoryA("C:\\Copy", nullptr);
    std::string bytes(static_cast<size_t>(kFileBytes), 'x');
    for (int i = 0; i < kFiles; ++i) {
      HANDLE f = CreateFileA(Source(i).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      DWORD written = 0;
      WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
      CloseHandle(f);
    }
  }

  // "Walk" with fields 1..kFields registered, each with its folder and store.
  void MakeFacility() {
    CreateDirectoryA("C:\\Projects\\Walk.All", nullptr);
    const short levels[] = {1, 8, 255, 0};
    DataBaseUnitNewOpen(9, "C:\\Projects\\Walk.All\\Walk.Let", levels);
    DataBaseNameWrite(9, 0, 1, "ProjectData for Brinvexo STROVAN V100L");
    DataBaseSetSegmens(9, 1, 1, 8);
    ProjectFieldTable table;
    memset(&table, 0, sizeof table);
    memcpy(table.version, "V10.0", 6);
    ProjectFieldDescriptions d;
    memset(&d, 0, sizeof d);
    memcpy(d.version, "V8.40", 6);
    FieldHeaderRecord h;
    for (int n = 1; n <= 255; ++n) {
      snprintf(table.field_ids[n - 1], sizeof table.field_ids[0], "ME%03i", n == 255 ? 0 : n);
      table.field_numbers[n - 1] = 1;
      if (n > kFields) continue;
      d.field_state[n - 1] = 2;
      snprintf(d.names[n - 1], sizeof d.names[0], "Field %i", n);
      memset(&h, 0, sizeof h);
      memcpy(h.version, "V7.00", 6);
      h.state = 2;
      memcpy(h.id, table.field_ids[n - 1], sizeof h.id);
      memcpy(h.name, d.names[n - 1], sizeof h.name);
      DataBaseSetSegmens(9, 2, n, 5);
      DataBaseSegmensWrite(9, 2, n, 1, &h, sizeof h);
    }
    DataBaseSegmensWrite(9, 1, 1, 3, &table, sizeof table);
    DataBaseSegmensWrite(9, 1, 1, 4, &d, sizeof d);
    DataBaseUnitClose(9);
    const short fieldLevels[] = {16, 255, 256, 4090, 513, 0};
    for (int n = 1; n <= kFields; ++n) {
      const std::string folder = FieldFolder(n);
      CreateDirectoryA(folder.c_str(), nullptr);
      DataBaseUnitNewOpen(9, (folder + "\\Mezo.Dat").c_str(), fieldLevels);
      DataBaseNameWrite(9, 0, 1, "FieldData for Brinvexo STROVAN V100L");
      memset(&h, 0, sizeof h);
      memcpy(h.version, "V7.00", 6);
      h.state = 2;
      memcpy(h.id, table.field_ids[n - 1], sizeof h.id);
      memcpy(h.name, d.names[n - 1], sizeof h.name);
      DataBaseSegmensWrite(9, 0, 1, 1, &h, sizeof h);
      DataBaseUnitClose(9);
    }
  }
  static std::string FieldFolder(int n) {
    char name[16];
    snprintf(name, sizeof name, "MEZO%2i", n);
    for (char* c = name; *c; ++c)
      if (*c == ' ') *c = '_';
    return std::string("C:\\Projects\\Walk.All\\") + name;
  }
};

void BM_CopyThroughTheBuffer(benchmark::State& state) {
  Bench bench;
  bench.MakeSources();
  for (auto _ : state)
    for (int i = 0; i < kFiles; ++i)
      benchmark::DoNotOptimize(CopyFileWithBuffer(nullptr, Bench::Source(i).c_str(), Bench::Target(i).c_str(), 0));
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}
BENCHMARK(BM_CopyThroughTheBuffer)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// Each file read whole and written whole.
void BM_CopyWithOneReadAndWrite(benchmark::State& state) {
  Bench bench;
  bench.MakeSources();
  std::vector<char> buffer(static_cast<size_t>(kFileBytes));
  for (auto _ : state) {
    for (int i = 0; i < kFiles; ++i) {
      HANDLE in = CreateFileA(Bench::Source(i).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
      DWORD got = 0, written = 0;
      ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr);
      CloseHandle(in);
      HANDLE out = CreateFileA(Bench::Target(i).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      WriteFile(out, buffer.data(), got, &written, nullptr);
      CloseHandle(out);
      benchmark::DoNotOptimize(written);
    }
  }
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}
BENCHMARK(BM_CopyWithOneReadAndWrite)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

void BM_OpenWithTheRegisterWalk(benchmark::State& state) {
  Bench bench;
  bench.MakeFacility();
  for (auto _ : state) {
    projexa::OpenCurrentProject(nullptr, 1);
    benchmark::DoNotOptimize(common::Stores().descriptions.field_state[0]);
    projexa::CloseCurrentProject(nullptr, 0);
  }
  state.SetItemsProcessed(state.iterations() * 255);
}
BENCHMARK(BM_OpenWithTheRegisterWalk)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same 255 field stores opened read-only directly (the missing ones fail), their signature
// and header read, and closed.
void BM_OpenTheFieldStoresDirectly(benchmark::State& state) {
  Bench bench;
  bench.MakeFacility();
  FieldHeaderRecord h;
  for (auto _ : state) {
    for (int n = 1; n <= 255; ++n) {
      DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
      if (DataBaseUnitOpen(20, (Bench::FieldFolder(n) + "\\Mezo.Dat").c_str(), 0) < 0) continue;
      char signature[64];
      DataBaseNameRead(20, 0, 1, signature, sizeof signature);
      int length = 0;
      DataBaseSegmensRead(20, 0, 1, 1, &h, sizeof h, &length);
      DataBaseUnitClose(20);
      benchmark::DoNotOptimize(length);
    }
  }
  state.SetItemsProcessed(state.iterations() * 255);
}
BENCHMARK(BM_OpenTheFieldStoresDirectly)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace new_facility_bench
