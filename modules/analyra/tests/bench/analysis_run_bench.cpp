// A full analysis run over generated fields of 64 and 512 circuit pages with every step selected
// (the steps that exist; the others leave their passes to the driver), the pages laid by the
// generator as the run loads them, in a field with its folder, store and one mounting place, so
// that the list-file steps write their files; beside it the reference run that loads every page in full for
// every pass (passes 1 to 4 and the backward pass), to which each step adds its own work as it
// comes.
//
// Target: the 512-page run takes at most 10 times the 64-page run (8 times the pages): a pass costs
// the same per page however long the field is.
#include <benchmark/benchmark.h>

#include <string.h>

#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/analysis_generator.h>
#include <testsupport/benchmark.h>
#include <testsupport/sheet_fixture.h>

#include "common/project/project_store.h"
#include "host/page_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "run/analysis_run.h"
#include "run/analysis_steps.h"

namespace {

int& FieldPages() {
  static int pages = 0;
  return pages;
}
int& Loads() {
  static int loads = 0;
  return loads;
}
int& Saves() {
  static int saves = 0;
  return saves;
}
int LayPage(int page) {
  testsupport::GenerateAnalysisPage(page, FieldPages());
  ++Loads();
  return 1;
}
int KeepPage(int) { return ++Saves(), 1; }

class RunField : public testsupport::SheetFixture {
 public:
  void TestBody() override {}
  void Open(int pages) {
    SetUp();
    // The field's folder and store, so that the list-file steps write their files and read the
    // devices as in a facility.
    MakeProject(nullptr, 1);
    DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1);
    common::Stores().fieldOpen = true;
    strcpy(host->work_folder, "C:\\Work\\");
    CreateDirectoryA("C:\\Work", nullptr);
    GivePlaces(1);
    placeBlock[0].list_element = 1;
    placeBlock[0].planned_flag = 1;
    FieldPages() = pages;
    ond->OperationRunFlag = 1;
    ond->field_store_writable = 1;
    settings.current_field = 1;
    settings.full_run_cables = settings.full_run_connections = settings.full_run_bus_wire_references = 1;
    settings.full_run_mounting_places = settings.full_run_bus_wires = settings.full_run_junction_points = 1;
    settings.full_run_terminal_strips = settings.full_run_device_references = 1;
    settings.full_run_cable_references = settings.full_run_devices_per_place = 1;
    settings.full_run_screw_points = settings.full_run_optical = settings.full_run_glands = 1;
    settings.full_run_cable_signs = 1;
    settings.cable_sign_mode = 0x1;
    analyra::Pages() = {LayPage, LayPage, KeepPage, KeepPage};
    analyra::AnalysisRun() = analyra::AnalysisRunState();
    analyra::AnalysisRun().stepCode = -1;
    analyra::AnalysisRun().pageCount = pages;
    analyra::AnalysisRun().placeCount = 1;
  }
  void Close() {
    DataBaseUnitClose(common::kFieldStoreUnit);
    analyra::Pages() = analyra::HostPages();
    DrawingDataAdress(1);
    grafik_layers_clear();
    TearDown();
  }
};

void AnalysisRun(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  RunField field;
  field.Open(pages);
  for (auto _ : state) {
    Loads() = Saves() = 0;
    benchmark::DoNotOptimize(analyra::RunAnalysisSteps(1));
  }
  state.counters["loads"] = Loads();
  state.counters["saves"] = Saves();
  field.Close();
}

// Every page in full for each of the four passes, then backwards, each saved.
void ReferenceRun(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  RunField field;
  field.Open(pages);
  for (auto _ : state) {
    Loads() = Saves() = 0;
    for (int pass = 1; pass <= 4; ++pass)
      for (int page = 1; page <= pages; ++page) {
        analyra::LoadAnalysisPage(page, 1, 1);
        analyra::SaveAnalysisPage(page, 1);
      }
    for (int page = pages; page >= 1; --page) {
      analyra::LoadAnalysisPage(page, 1, 1);
      analyra::SaveAnalysisPage(page, 1);
    }
  }
  state.counters["loads"] = Loads();
  state.counters["saves"] = Saves();
  field.Close();
}

BENCHMARK(AnalysisRun)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalysisRun)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceRun)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceRun)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
