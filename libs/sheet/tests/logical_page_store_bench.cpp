// Saving and loading logical pages against moving the same 80,000 bytes per page through the
// record database directly: the store's own work (the fifth-segment scan, the segment count, the
// tag) should cost little beside the five segment writes and reads.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore/testing.h>
#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace {

const int kPages = testsupport::BenchmarkSize(1000, 5);
constexpr int kUnit = 1;

// A field store with a thousand page elements, and the five planes of a sheet that needs all five
// segments (a terminal text in its last cell, so that the scan runs to the end).
// The scratch root lies on a memory file system where there is one: every save flushes its unit,
// and the disk's flush time would hide the store's own work in both measurements alike.
struct BenchSheet {
  const char* temp = testsupport::UseMemoryTemp();
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  PlanStateRecord plan{};
  std::vector<uint32_t> planes[5];
  ApplDllVezMu* host = nullptr;

  BenchSheet() {
    const short levels[] = {256, 255, 255, 255, 1024, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Mezo.Dat", levels);
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->field_store_writable = 1;
    plan.plan_kind = 2;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.planState = &plan;
    common::Stores().fieldUnit = kUnit;
    for (int p = 0; p < 5; ++p) {
      planes[p].assign(kGridCells, 0);
      for (int i = 0; i < kGridCells; i += 7) planes[p][i] = static_cast<uint32_t>(i * 2654435761u) & ~1u;
    }
    planes[0][kGridCells - 1] = 1u << 16;
    planes[4][kGridCells - 1] = 0x31;
    LogicalGridPlanes& g = sheet::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();
  }
  ~BenchSheet() {
    DataBaseUnitClose(kUnit);
    sheet::Planes() = LogicalGridPlanes();
    common::Module() = common::ModuleState();
  }
};

void BM_LogicalPageSaveAndLoad(benchmark::State& state) {
  BenchSheet sheet;
  for (auto _ : state) {
    for (int page = 1; page <= kPages; ++page) {
      sheet.host->logical_page_state = 2;
      if (sheet::SaveLogicalPage(page) != -1) state.SkipWithError("save failed");
    }
    for (int page = 1; page <= kPages; ++page)
      if (sheet::LoadLogicalPage(page) != -1) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(state.iterations() * kPages * 2 * 5 * kPlaneBytes);
}
BENCHMARK(BM_LogicalPageSaveAndLoad)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// The same bytes, segment by segment, straight through the record database, each page flushed
// as the store flushes it.
void BM_SameBytesThroughTheRecordDatabase(benchmark::State& state) {
  BenchSheet sheet;
  std::vector<uint32_t> buffer(kGridCells);
  for (auto _ : state) {
    for (int page = 1; page <= kPages; ++page) {
      for (int s = 0; s < 5; ++s)
        DataBaseSegmensWrite(kUnit, 4, page, s + 1, sheet.planes[s].data(), kPlaneBytes);
      DataBaseUnitCloseOpen(kUnit);
    }
    for (int page = 1; page <= kPages; ++page)
      for (int s = 0; s < 5; ++s) {
        int length = 0;
        DataBaseSegmensRead(kUnit, 4, page, s + 1, buffer.data(), kPlaneBytes, &length);
      }
  }
  state.SetBytesProcessed(state.iterations() * kPages * 2 * 5 * kPlaneBytes);
}
BENCHMARK(BM_SameBytesThroughTheRecordDatabase)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
