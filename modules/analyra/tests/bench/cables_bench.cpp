// Step 1 of the analysis over generated fields of 64 and 512 pages: 255 mounting places of 20
// panels each in one field, 1000 three-core cables between ends spread over them, each core a
// cable mark on its own wire. The reference numbers the field as the walk over every ordered pair
// of place ends does, scanning the whole table for each pair.
//
// Targets: the 512-page run takes at most 10 times the 64-page run; at 512 pages the run is at
// least 30 times faster than the reference, and both leave byte-identical cable files and work
// files (checked before the measuring).
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "../cables/cable_run_setting.h"
#include "literal_cable_numbering.h"
#include "cables/cable_steps.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "workfiles/page_work_files.h"

namespace {

constexpr int kField = 7;
// Smaller in the smoke run, whose reference would otherwise walk the same 13 million pairs.
const int kPlaces = testsupport::BenchmarkSize(255, 8);
const int kPanels = testsupport::BenchmarkSize(20, 2);

class CableField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open(int pages, int cables) {
    SetUp();
    pages_ = pages;
    cables_ = cables;
    MakeProject(nullptr, 0);
    CreateDirectoryA(FieldFolder(kField).c_str(), nullptr);
    analyratest::GiveCableRunSetting(host, ond, settings, kField);
    GivePlaces(kPlaces);
    for (int i = 0; i < kPlaces; ++i) {
      MountingPlaceRecord& p = placeBlock[static_cast<size_t>(i)];
      p.field_number = kField;
      p.place_number = kPlaces - i;  // the order runs against the numbers
      p.panel_kind = 2;
      for (int k = 0; k < 62; ++k) snprintf(p.panel_names[k], 17, k < kPanels ? "P%i" : "./%i", k + 1);
    }
  }
  void Close() {
    analyra::CommitCollectedCables();
    analyra::PageWrittenTable().clear();
    TearDown();
  }
  // The marks of a page: mark m of the field (core m % 3 of cable m / 3) on the page m % pages,
  // on a wire of three cells whose ends lie in the cable's two places.
  void Generate(int page) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    int slot = 0;
    for (int m = page - 1; m < 3 * cables_; m += pages_, ++slot) {
      const int cable = m / 3;
      const int column = 4 * (slot % 19) + 1, row = slot / 19;
      if (row >= kGridRows) break;
      const uint32_t a = 1 + static_cast<uint32_t>(cable * 7 % kPlaces), b = 1 + static_cast<uint32_t>(cable * 13 % kPlaces);
      const uint32_t pa = 1 + static_cast<uint32_t>(cable % kPanels), pb = 1 + static_cast<uint32_t>(cable / kPanels % kPanels);
      Kieg(column - 1, row) |= 2;
      Kieg(column, row) |= 2;
      Halo(column, row) |= 1u | (1u << 17);
      Leir(column, row) = 504u;
      if (cable % 50 == 0) Wire(column, row) = 1u | (static_cast<uint32_t>(cable + 1) << 15);  // fixed numbers
      Halo(column - 1, row) |= (a << 2) | (pa << 10);
      Halo(column + 1, row) |= (b << 2) | (pb << 10);
    }
  }
  // Step 1 with the module's numbering or the literal one; the files it leaves.
  // Each run starts without the field's cable file, so that both numberings start alike.
  std::string Run(bool literal) {
    char path[MAX_PATH];
    MakeCableFileName(path, kField);
    DeleteFileA(path);
    analyra::ResetCables(pages_);
    for (int page = 1; page <= pages_; ++page) {
      Generate(page);
      analyra::CollectPageCableMarks(page);
    }
    analyra::ResetPageWorkFiles(pages_);
    if (!literal) {
      analyra::NumberCables(pages_);
    } else {
      analyratest::LiteralNumberCables(kField, kPanels);
    }
    std::string files = root->ReadFile("Projects/Proj.All/MEZO_7/Kabelok.7");
    for (int page = 1; page <= pages_; ++page) files += root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp");
    return files;
  }

 private:
  int pages_ = 0, cables_ = 0;
};

void Cables(benchmark::State& state, bool literal) {
  const int pages = static_cast<int>(state.range(0));
  CableField field;
  field.Open(pages, testsupport::BenchmarkSize(1000, 40));
  const std::string own = field.Run(false);
  if (own != field.Run(true)) state.SkipWithError("the files differ from the reference's");
  for (auto _ : state) benchmark::DoNotOptimize(field.Run(literal).size());
  field.Close();
}

void CablesStep(benchmark::State& state) { Cables(state, false); }
void CablesReference(benchmark::State& state) { Cables(state, true); }

BENCHMARK(CablesStep)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(CablesStep)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(CablesReference)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
