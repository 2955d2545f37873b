// Step 8 of the analysis over generated fields of 64 and 512 pages holding two strips of 1000
// terminals of mounting place 1, interleaved on every page: the cells of strip 1 and strip 2
// alternate, so that the collection changes strip at every cell. Then the optimisation run
// arranges, numbers and links both strips and puts the lists in place.
//
// Targets: the 512-page run takes at most 10 times the 64-page run; at 512 pages the run is at
// least 30 times faster than the reference, which keeps one strip loaded and writes it back and
// reads the next at every change of strip, and both leave byte-identical strips in
// "Conection.Inf" and the same work files (checked before the measuring).
#include <benchmark/benchmark.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "records/ond.h"
#include "terminals/strip_optimisation.h"
#include "terminals/terminal_collection.h"
#include "terminals/terminal_lists.h"
#include "workfiles/page_work_files.h"

namespace {

constexpr int kTerminals = 2000;  // 1000 per strip

class TerminalField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open(int pages, int terminals) {
    SetUp();
    pages_ = pages;
    perPage_ = (terminals + pages - 1) / pages;
    terminals_ = terminals;
    MakeProject(nullptr, 0);
    CreateDirectoryA(FieldFolder(7).c_str(), nullptr);
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
    ond->OperationRunFlag = 1;
    ond->field_store_writable = 1;
    places_.assign(1, MountingPlaceRecord());
    memset(&places_[0], 0, sizeof places_[0]);
    places_[0].list_element = 1;
    places_[0].place_number = 1;
    places_[0].field_number = 7;
    places_[0].planned_flag = 1;
    common::PlanData().places = places_.data();
    common::PlanData().placeCount = 1;
    common::Stores().fieldOpen = true;
    TerminalStripList& list = common::PlanData().strips;
    memset(&list, 0, sizeof list);
    list.order[0] = 1;
  }
  void Close() {
    analyra::AbandonTerminalLists();
    analyra::PageWrittenTable().clear();
    common::PlanData().places = nullptr;
    common::PlanData().placeCount = 0;
    memset(&common::PlanData().strips, 0, sizeof(TerminalStripList));
    common::Stores().fieldOpen = false;
    TearDown();
  }
  // Page p: its share of the terminals, strip 1 and strip 2 in turn, 19 to a row.
  void Generate(int page) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    for (int i = 0; i < perPage_; ++i) {
      const int t = (page - 1) * perPage_ + i;
      if (t >= terminals_) break;
      const int column = 2 + 4 * (i % 19), row = 2 * (i / 19);
      Halo(column, row) = (1u << 16) | (static_cast<uint32_t>(1 + t % 2) << 10);
      Leir(column, row) = 2u << 3;
    }
  }
  // Step 8; the strips it leaves in the field's list and the work files.
  std::string Run() {
    analyra::ResetTerminalConnectionList(pages_);
    for (int page = 1; page <= pages_; ++page) {
      Generate(page);
      analyra::CollectPageTerminals(page);
    }
    analyra::OptimizeTerminalStrips(pages_);
    std::string files;
    if (DataBaseUnitOpen(9, (FieldFolder(7) + "\\Conection.Inf").c_str(), 0) >= 0) {
      std::vector<char> bytes(sizeof(TerminalStripBuffer));
      for (int strip = 1; strip <= 2; ++strip) {
        int length = 0;
        if (DataBaseSegmensRead(9, 1, 1, strip, bytes.data(), static_cast<int>(bytes.size()), &length) >= 0)
          files.append(bytes.data(), static_cast<size_t>(length));
      }
      DataBaseUnitClose(9);
    }
    for (int page = 1; page <= pages_; ++page) files += root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp");
    return files;
  }

 private:
  int pages_ = 0, perPage_ = 0, terminals_ = 0;
  std::vector<MountingPlaceRecord> places_;
};

void TerminalStrips(benchmark::State& state, bool kept) {
  const int pages = static_cast<int>(state.range(0));
  TerminalField field;
  field.Open(pages, testsupport::BenchmarkSize(kTerminals, 64));
  analyra::TerminalStripsKept() = true;
  const std::string keptFiles = field.Run();
  analyra::TerminalStripsKept() = false;
  const std::string literal = field.Run();
  if (keptFiles != literal || keptFiles.empty()) state.SkipWithError("the files differ from the reference's");
  analyra::TerminalStripsKept() = kept;
  for (auto _ : state) benchmark::DoNotOptimize(field.Run().size());
  analyra::TerminalStripsKept() = true;
  field.Close();
}

void TerminalStripsKept(benchmark::State& state) { TerminalStrips(state, true); }
void TerminalStripsReference(benchmark::State& state) { TerminalStrips(state, false); }

BENCHMARK(TerminalStripsKept)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(TerminalStripsKept)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(TerminalStripsReference)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
