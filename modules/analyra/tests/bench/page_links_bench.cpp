// Step 2 of the analysis with the second collection of pass 4 over generated fields of 64 and 512
// pages holding 4096 page connection elements: pairs of elements on every page joined by a wire,
// each pointing at its twin on the next or the previous page, so that the wire of every element
// ends at a page connection whose partner is looked up in the field's "PageWire.Inf". Besides the
// two collections, two further steps resolve every element's wire (three steps reference the links).
//
// Targets: the 512-page run takes at most 10 times the 64-page run; at 512 pages the run is at
// least 30 times faster than the reference, which reads the file for every link it follows, and
// both write byte-identical "PageWire.Inf" and work files (checked before the measuring).
#include <benchmark/benchmark.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "connect/page_link.h"
#include "connect/wire_end.h"
#include "pagelinks/page_connects.h"
#include "records/ond.h"
#include "workfiles/page_work_files.h"

namespace {

constexpr int kElements = 4096;

class LinkField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open(int pages, int elements) {
    SetUp();
    pages_ = pages;
    pairs_ = elements / (2 * pages);
    MakeProject(nullptr, 0);
    CreateDirectoryA(FieldFolder(7).c_str(), nullptr);
    CreateDirectoryA("C:\\Work", nullptr);
    strcpy(host->work_folder, "C:\\Work\\");
    ond->OperationRunFlag = 1;
    settings.connection_mark_radius = 1.0;
  }
  void Close() {
    analyra::PageLinkRecordsKept() = true;
    analyra::ForgetPageLinkRecords(-1);
    analyra::PageConnectList().clear();
    analyra::PageWrittenTable().clear();
    TearDown();
  }
  // Page p: pair i has A at (4 (i % 20), i / 20) and B two cells right, joined by a wire; A points
  // at A of the same pair on the next page, B at B on the previous one.
  void Generate(int page) {
    for (auto& p : planes) std::fill(p.begin(), p.end(), 0u);
    const int next = page % pages_ + 1, previous = (page + pages_ - 2) % pages_ + 1;
    for (int i = 0; i < pairs_; ++i) {
      const int column = 4 * (i % 20), row = i / 20;
      Element(column, row, next, column, row);
      Element(column + 2, row, previous, column + 2, row);
      Kieg(column, row) |= 2;
      Kieg(column + 1, row) |= 2;
    }
  }
  void Element(int column, int row, int page, int targetColumn, int targetRow) {
    Halo(column, row) |= 1u | (1u << 17);
    Leir(column, row) = 253u << 1;
    Wire(column, row) = 7u | (static_cast<uint32_t>(page) << 7) | (static_cast<uint32_t>(targetColumn) << 16) |
                        (static_cast<uint32_t>(targetRow) << 24);
  }
  // Two further steps resolving every element's wire on the page.
  void ResolveAll(int page) {
    for (int i = 0; i < pairs_; ++i) {
      const int column = 4 * (i % 20), row = i / 20;
      int a, b, c;
      char name[17], text[9];
      for (int step = 0; step < 2; ++step) {
        benchmark::DoNotOptimize(analyra::ResolveWireEnd(column, row, 2, &a, &b, name, text, page, &c, 1));
        benchmark::DoNotOptimize(analyra::ResolveWireEnd(column + 2, row, -2, &a, &b, name, text, page, &c, 1));
      }
    }
  }
  // Step 2 with its second collection; the files it leaves.
  std::string Run() {
    analyra::ResetPageWorkFiles(pages_);
    analyra::ResetPageConnectList();
    analyra::ForgetPageLinkRecords(-1);
    for (int page = 1; page <= pages_; ++page) {
      Generate(page);
      analyra::AnalysePageConnections(page);
      ResolveAll(page);
    }
    analyra::FinishPageConnects(pages_);
    analyra::ResetPageConnectList();
    for (int page = 1; page <= pages_; ++page) {
      Generate(page);
      analyra::AnalysePageConnections(page);
    }
    analyra::WritePageWireFile();
    std::string files = root->ReadFile("Projects/Proj.All/MEZO_7/PageWire.Inf");
    for (int page = 1; page <= pages_; ++page) files += root->ReadFile("Work/Lap" + std::to_string(page) + ".Tmp");
    return files;
  }

 private:
  int pages_ = 0, pairs_ = 0;
};

void PageLinks(benchmark::State& state, bool kept) {
  const int pages = static_cast<int>(state.range(0));
  LinkField field;
  field.Open(pages, testsupport::BenchmarkSize(kElements, 64));
  // The first run leaves the field's file that the links of the next runs are followed through;
  // both ways of reading it give the same files.
  analyra::PageLinkRecordsKept() = true;
  field.Run();
  const std::string kept1 = field.Run();
  analyra::PageLinkRecordsKept() = false;
  const std::string literal = field.Run();
  if (kept1 != literal) state.SkipWithError("the files differ from the reference's");
  analyra::PageLinkRecordsKept() = kept;
  for (auto _ : state) benchmark::DoNotOptimize(field.Run().size());
  state.counters["elements"] = static_cast<double>(analyra::PageConnectList().size());
  field.Close();
}

void PageLinksKept(benchmark::State& state) { PageLinks(state, true); }
void PageLinksReference(benchmark::State& state) { PageLinks(state, false); }

BENCHMARK(PageLinksKept)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PageLinksKept)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PageLinksReference)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
