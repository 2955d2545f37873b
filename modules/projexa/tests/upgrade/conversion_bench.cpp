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

#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/projexa_state.h"
#include "facility/open_facility.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "upgrade/conversion.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace conversion_bench {

namespace {

const int kFields = testsupport::BenchmarkSize(20, 2);
const int kPages = testsupport::BenchmarkSize(50, 3);

std::string FieldFolder(int n) {
  char name[16];
  snprintf(name, sizeof name, "MEZO%2i", n);
  for (char* c = name; *c; ++c)
    if (*c == ' ') *c = '_';
  return std::string("C:\\Projects\\Conv.All\\") + name;
}

std::string FieldStore(int n) { return FieldFolder(n) + "\\Mezo.Dat"; }

struct Bench {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  PlanStateRecord plan{};
  SystemStateBlock system{};
  ProjectFieldDescriptions block{};
  std::vector<uint32_t> planes[5];

  Bench() {
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    memcpy(ond->version, "V10.0", 6);
    ond->record_size = sizeof(Ond);
    ond->system_state = &system;
    ond->project_settings = &settings;
    ond->plan_state = &plan;
    ond->OperationRunFlag = 1;
    plan.plan_kind = 2;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Conv");
    common::Module() = common::ModuleState();
    common::ModuleState& m = common::Module();
    m.host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    m.ond = ond;
    m.settings = &settings;
    m.planState = &plan;
    projexa::State() = projexa::ProjexaState();
    projexa::State().descriptionsBlock = &block;
    CreateDirectoryA("C:\\Projects", nullptr);
    for (std::vector<uint32_t>& p : planes) p.assign(kGridCells, 0);
    LogicalGridPlanes& loader = sheet::Planes();
    loader.halo = planes[0].data();
    loader.leir = planes[1].data();
    loader.wire = planes[2].data();
    loader.kieg = planes[3].data();
    loader.term = planes[4].data();
    MakeFacility();
  }
  ~Bench() {
    sheet::Planes() = LogicalGridPlanes();
    common::Module() = common::ModuleState();
  }

  void MakeFacility() {
    CreateDirectoryA("C:\\Projects\\Conv.All", nullptr);
    const short levels[] = {1, 8, 255, 0};
    DataBaseUnitNewOpen(9, "C:\\Projects\\Conv.All\\Conv.Let", levels);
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
    std::vector<uint32_t> plane(kGridCells, 0);
    const int16_t counts[5] = {0, static_cast<int16_t>(kPages), 0, 0, 0};
    for (int n = 1; n <= kFields; ++n) {
      CreateDirectoryA(FieldFolder(n).c_str(), nullptr);
      DataBaseUnitNewOpen(9, FieldStore(n).c_str(), fieldLevels);
      DataBaseNameWrite(9, 0, 1, "FieldData for Brinvexo STROVAN V100L");
      memset(&h, 0, sizeof h);
      memcpy(h.version, "V7.00", 6);
      h.state = 2;
      memcpy(h.id, table.field_ids[n - 1], sizeof h.id);
      memcpy(h.name, d.names[n - 1], sizeof h.name);
      DataBaseSegmensWrite(9, 0, 1, 1, &h, sizeof h);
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
