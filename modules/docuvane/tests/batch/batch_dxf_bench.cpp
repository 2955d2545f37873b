// The batch DXF run over a field of 512 selected circuit pages (each page the generated sheet of 320
// records: lines, arcs, hatched fills and texts in turn) through RunBatchPages without its dialogs:
// the field opened, its selections loaded, the plan types walked, the field folder made and every
// page named and written as a DXF file; against the plain writer of the DXF export's benchmark
// pattern, WriteSheetDxfFile called for the same number of pages with fixed names.
//
// Target: the batch run at least half as fast as the plain writer (the walk, the naming and the
// folder cost little beside the writing). The page load of the output pass is left out on both
// sides: the generated sheet stays in the drawing store, as a loaded page would.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <string.h>

#include <tabulon.h>
#include <testsupport/benchmark.h>

#include "../generated_sheet.h"
#include "../selection/selection_fixture.h"

#include "batch/batch_run.h"
#include "batch/dxf_batch_names.h"
#include "common/project/project_store.h"
#include "libs/pageoutput/dxf/dxf_page.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "libs/planregistry/plan_type_order.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace {

constexpr int kRecordsPerPage = 320;

// Every selected page named by the run's rules and written, as the output pass writes it.
struct DxfWriterSink : docuvane::BatchPageSink {
  bool failed = false;
  void Page(const docuvane::BatchPage& page) override {
    char path[MAX_PATH];
    if (!docuvane::MakeBatchDxfFileName(page.page, path, sizeof path) || !pageoutput::WriteSheetDxfFile(path, nullptr))
      failed = true;
  }
};

class BatchFacility : public docuvanetest::SelectionFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    planregistry::PlanTypes() = planregistry::PlanTypeOrder();
    SetCounts(0, static_cast<int16_t>(pages), 0, 0);
    pageselection::LoadPageSelections(1);
    pageoutput::SetPageSelectionState(pageoutput::kSelectionAll, Circuit());
    pageselection::SumFieldSelection();
    pageselection::SavePageSelections();
    docuvane::CloseFieldStore();
    DataBaseUnitOpen(0, "C:\\Projects\\Doc.All\\Doc.Let", 1);
    common::Stores().projectOpen = true;
    ond->project_version_code = 39;
    settings.DocumentPageScope = 1;
    CreateDirectoryA("C:\\DxfBench", nullptr);
    docuvane::LoadDxfBatchSettings();
    strcpy(docuvane::DxfNames().settings.sDXFPath, "C:\\DxfBench\\");
    docuvane::DxfNames().settings.bProjetName = 0;
    docuvane::BatchRunState& r = docuvane::BatchRun();
    r.BatchCancel = 0;
    r.BatchDxfMode = 1;
    r.BatchCounting = 0;
    docuvanetest::StartGeneratedDxfSheet(host->drawing_size, kRecordsPerPage);
  }
  void Close() {
    DrawingDataAdress(1);
    grafik_layers_clear();
    pageoutput::ResetDxfWriter();
    docuvane::BatchRun().BatchDxfMode = 0;
    DataBaseUnitClose(0);
    common::Stores().projectOpen = false;
    TearDown();
  }
};

void BatchRunThroughRunBatchPages(benchmark::State& state) {
  BatchFacility facility;
  const int pages = static_cast<int>(state.range(0));
  facility.Open(pages);
  for (auto _ : state) {
    DxfWriterSink sink;
    docuvane::RunBatchPages(1, sink);
    if (sink.failed || docuvane::BatchRun().BatchPageCount != pages) state.SkipWithError("pages not written");
  }
  facility.Close();
}

void PlainWriterPages(benchmark::State& state) {
  BatchFacility facility;
  const int pages = static_cast<int>(state.range(0));
  facility.Open(pages);
  for (auto _ : state) {
    for (int page = 1; page <= pages; ++page) {
      char path[64];
      snprintf(path, sizeof path, "C:\\DxfBench\\Page-%d.Dxf", page);
      if (!pageoutput::WriteSheetDxfFile(path, nullptr)) state.SkipWithError("not written");
    }
  }
  facility.Close();
}

BENCHMARK(BatchRunThroughRunBatchPages)->Arg(testsupport::BenchmarkSize(512, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWriterPages)->Arg(testsupport::BenchmarkSize(512, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
