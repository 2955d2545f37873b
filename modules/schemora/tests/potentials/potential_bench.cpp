// The measured paths of the potential model, each against its reference:
//   - the redraw of a wired page with 200 potential signs (each sign one primary-key query of a
//     real database built by the installed "Potential" script) against the same page without signs;
//   - the delete of a sign's potential on a field of 200 stored pages, whose reference search reads
//     the stored pages' planes and finds no other sign of the row, against one save of the page;
//   - the copy of an appended page's 200 signs (CopyPagePotencials, one transaction for the page)
//     against the same rows copied one by one, each committing on its own, on a database file.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>
#include <tabulon_testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "common/sqlite/sqlite_layer.h"
#include "grid/sheet_redraw.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/logical_page_store.h"
#include "potentials/cell_potentials.h"
#include "potentials/potential_commands.h"
#include "potentials/potential_copy.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

// The file's own names, apart from those of the other benchmarks it is compiled with.
namespace potential_bench {

namespace {

constexpr int kSigns = 200;

std::string InstalledScript(const char* schema) {
  std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/config/sql/" + schema + "-sqlite.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A circuit page of field 3 with every row wired, the potential model on, and an in-memory
// project database of the "Potential" schema in slot 0.
struct BenchPage {
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  std::unique_ptr<ProjectSettingsRecord> settings = std::make_unique<ProjectSettingsRecord>();
  PlanStateRecord plan{};
  std::vector<uint32_t> planes[5];
  ApplDllVezMu* host = nullptr;

  BenchPage() {
    host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    host->drawing_settings->viewWindowMin = {0, 0};
    host->drawing_settings->viewWindowMax = {420, 297};
    memset(settings.get(), 0, sizeof *settings);
    settings->connection_mark_radius = 1.5;
    settings->mode_word = 1;
    settings->current_field = 3;
    PotencialSignSettings& s = settings->potencial_sign_settings;
    s.flags = 111;
    s.sign_text_style.TextWidht = 1.5;
    s.sign_text_style.TextHeigth = 3.5;
    s.gap = 2;
    s.corner_radius = 1.5;
    s.horizontal_margin = s.vertical_margin = s.point_mark_size = 0.5;
    plan.plan_kind = 2;
    plan.current_page = 1;
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = reinterpret_cast<Ond*>(ondBytes.data());
    m.settings = settings.get();
    m.planState = &plan;
    for (auto& p : planes) p.assign(kGridCells, 0);
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns - 1; ++c) planes[3][sheet::CellIndex(c, r)] = sheet::kWireRight;
    LogicalGridPlanes& g = sheet::Planes();
    g.halo = planes[0].data();
    g.leir = planes[1].data();
    g.wire = planes[2].data();
    g.kieg = planes[3].data();
    g.term = planes[4].data();

    common::SqlDatabaseSlot& slot = common::SqlSlot(0);
    sqlite3_open(":memory:", &slot.handle);
    const std::string schema = "CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);" + InstalledScript("Potential");
    sqlite3_exec(slot.handle, schema.c_str(), nullptr, nullptr, nullptr);
    slot.versionNumber = 2;
  }
  ~BenchPage() {
    sqlite3_close(common::SqlSlot(0).handle);
    common::SqlSlot(0) = common::SqlDatabaseSlot();
    sheet::Planes() = LogicalGridPlanes();
    common::Module() = common::ModuleState();
  }
  // A potential row for the sign cell; its id.
  static int AddPotencial(int n) {
    const std::string sql = "INSERT INTO POT_POTENTIAL (NAME, PLANTYPE, NUMBER) VALUES ('L" + std::to_string(n) +
                            "', 'LOGICAL', " + std::to_string(n) + ")";
    sqlite3_exec(common::SqlSlot(0).handle, sql.c_str(), nullptr, nullptr, nullptr);
    return static_cast<int>(sqlite3_last_insert_rowid(common::SqlSlot(0).handle));
  }
  void Sign(int c, int r, int id) {
    planes[3][sheet::CellIndex(c, r)] |= 1u << 5;
    planes[4][sheet::CellIndex(c, r)] = static_cast<uint32_t>(id);
  }
};

void Redraw(benchmark::State& state, bool signs) {
  BenchPage page;
  const int count = testsupport::BenchmarkSize(kSigns, 4);
  for (int i = 0; i < count; ++i) {
    const int id = BenchPage::AddPotencial(i + 1);
    if (signs) page.Sign(5 + (i % 4) * 18, i / 4, id);
  }
  size_t items = 0;
  for (auto _ : state) {
    drawcore::ClearDisplayList();
    schemora::RedrawLogicalSheet(nullptr);
    items = drawcore::DisplayList().size();
  }
  state.counters["items"] = static_cast<double>(items);
}

void BM_RedrawPageWith200Signs(benchmark::State& state) { Redraw(state, true); }
void BM_RedrawPageWithoutSigns(benchmark::State& state) { Redraw(state, false); }
BENCHMARK(BM_RedrawPageWith200Signs)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_RedrawPageWithoutSigns)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

// The field store of 200 stored pages, each with sign cells of other rows, as the field unit.
struct BenchField {
  testsupport::ScratchRoot root;
  BenchPage page;
  explicit BenchField(int pages) {
    const short levels[] = {256, 255, 255, 255, 513, 0};
    DataBaseUnitNewOpen(1, "C:\\Mezo.Dat", levels);
    common::Stores().fieldUnit = 1;
    common::Stores().fieldOpen = true;
    reinterpret_cast<Ond*>(page.ondBytes.data())->field_store_writable = 1;
    page.host->plan_writable = 1;
    std::vector<uint32_t> kieg(kGridCells, sheet::kWireRight), term(kGridCells, 0);
    for (int i = 0; i < 20; ++i) {
      kieg[static_cast<size_t>(i * 97)] |= 1u << 5;
      term[static_cast<size_t>(i * 97)] = static_cast<uint32_t>(100000 + i);  // rows of no sign here
    }
    for (int p = 2; p <= pages + 1; ++p) {
      DataBaseSegmensWrite(1, kLogicalPageLevel, p, kSegmentHalo, page.planes[0].data(), kPlaneBytes);
      DataBaseSegmensWrite(1, kLogicalPageLevel, p, kSegmentKieg, kieg.data(), kPlaneBytes);
      DataBaseSegmensWrite(1, kLogicalPageLevel, p, kSegmentLeir, page.planes[1].data(), kPlaneBytes);
      DataBaseSegmensWrite(1, kLogicalPageLevel, p, kSegmentWire, page.planes[2].data(), kPlaneBytes);
      DataBaseSegmensWrite(1, kLogicalPageLevel, p, kSegmentTerm, term.data(), kPlaneBytes);
    }
    DataBaseUnitCloseOpen(1);
  }
  ~BenchField() {
    DataBaseUnitClose(1);
    common::Stores().fieldOpen = false;
    tabulon::testing::Reset();
  }
};

void BM_SignDeleteOnAFieldOf200Pages(benchmark::State& state) {
  BenchField field(testsupport::BenchmarkSize(200, 3));
  for (auto _ : state) {
    state.PauseTiming();
    field.page.Sign(30, 10, BenchPage::AddPotencial(1));
    state.ResumeTiming();
    schemora::DeleteCellPotencial(30, 10);
  }
}

void BM_OnePageSave(benchmark::State& state) {
  BenchField field(testsupport::BenchmarkSize(200, 3));
  field.page.Sign(30, 10, BenchPage::AddPotencial(1));
  for (auto _ : state) {
    sheet::MarkLogicalPageChanged();
    sheet::SaveLogicalPage(1);
  }
}
BENCHMARK(BM_SignDeleteOnAFieldOf200Pages)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_OnePageSave)->Unit(benchmark::kMicrosecond)->Apply(testsupport::SmokeRun);

// A page of 200 sign cells copied from one source row, with the project database on a file of a
// scratch drive root (so that every commit reaches the file as it does in a project).
struct BenchCopyPage {
  testsupport::ScratchRoot root;
  BenchPage page;
  int source = 0;
  int count = 0;
  BenchCopyPage() {
    common::SqlDatabaseSlot& slot = common::SqlSlot(0);
    sqlite3_close(slot.handle);
    slot.handle = nullptr;
    const std::string path = root.Host("Copy.sqlite");
    sqlite3_open(path.c_str(), &slot.handle);
    const std::string schema = "CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);" + InstalledScript("Potential");
    sqlite3_exec(slot.handle, schema.c_str(), nullptr, nullptr, nullptr);
    slot.versionNumber = 2;
    source = BenchPage::AddPotencial(1);
    count = testsupport::BenchmarkSize(kSigns, 4);
  }
  void SignAll() {
    for (int i = 0; i < count; ++i) page.Sign(5 + (i % 4) * 18, i / 4, source);
  }
};

void BM_CopyPageWith200SignsInOneTransaction(benchmark::State& state) {
  BenchCopyPage copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.SignAll();
    state.ResumeTiming();
    schemora::CopyPagePotencials(nullptr, 2);
  }
  state.counters["rows"] = benchmark::Counter(static_cast<double>(copy.count) * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
}

void BM_CopyPageWith200SignsRowByRow(benchmark::State& state) {
  BenchCopyPage copy;
  for (auto _ : state) {
    for (int i = 0; i < copy.count; ++i) schemora::CopyPotencialRow(nullptr, 5 + (i % 4) * 18, i / 4, copy.source, 2, 0);
  }
  state.counters["rows"] = benchmark::Counter(static_cast<double>(copy.count) * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CopyPageWith200SignsInOneTransaction)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);
BENCHMARK(BM_CopyPageWith200SignsRowByRow)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace

}  // namespace potential_bench
