// The project database's measured paths: opening an existing database with its version check,
// creating one from the installed schema scripts along the whole ladder, and writing rows in one
// transaction against committing each row.
#include <string.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <testsupport/benchmark.h>
#include <testsupport/scratch.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/sqlite/project_database.h"
#include "common/sqlite/sqlite_layer.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace {

const char kDatabase[] = "C:\\Projects\\Proj.All\\Proj.sqlite";

// A scratch installation with the schema scripts and a writable project, and the library's
// pointers aimed at records made here. Errors go to the (closed) report: no owner window.
struct BenchProject {
  testsupport::ScratchRoot root;
  std::vector<uint8_t> ondBytes = std::vector<uint8_t>(sizeof(Ond), 0);
  ProjectSettingsRecord settings{};
  SystemStateBlock system{};

  BenchProject() {
    namespace fs = std::filesystem;
    const fs::path scripts = fs::path(testsupport::InstallationDir()) / "ZarvoWin32/Strovan/config/sql";
    fs::create_directories(root.Host("ZarvoWin32/Strovan/config/sql"));
    fs::copy(scripts, root.Host("ZarvoWin32/Strovan/config/sql"), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(root.Host("Projects/Proj.All"));
    ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
    host->main_window = nullptr;
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->project_version_code = 39;
    ond->project_writable = 1;
    ond->project_settings = &settings;
    ond->system_state = &system;
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    common::ModuleState& m = common::Module();
    m.host = host;
    m.ond = ond;
    m.settings = &settings;
  }
  ~BenchProject() {
    CloseSqliteDatabase();
    common::Module() = common::ModuleState();
  }
};

void BM_OpenExistingProjectDatabase(benchmark::State& state) {
  BenchProject project;
  if (OpenProjectSqliteDatabase() != 0) state.SkipWithError("the project database could not be created");
  CloseSqliteDatabase();
  const std::string root = "C:\\";
  for (auto _ : state) {
    int version = 0;
    OpenSqliteDatabase(nullptr, kDatabase, root.c_str(), "iec61850", 0, 0);
    CheckSqliteDatabaseVersion(nullptr, "PROJECT", &version, 0, "PROJECT");
    benchmark::DoNotOptimize(version);
    CloseSqliteDatabase();
  }
}
BENCHMARK(BM_OpenExistingProjectDatabase)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

void BM_CreateProjectDatabaseFromScripts(benchmark::State& state) {
  BenchProject project;
  for (auto _ : state) {
    CloseSqliteDatabase();
    DeleteFileA(kDatabase);
    if (OpenProjectSqliteDatabase() != 0 || common::SqlSlot(0).versionNumber != 5)
      state.SkipWithError("the ladder did not reach version 5");
  }
}
BENCHMARK(BM_CreateProjectDatabaseFromScripts)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// Rows written with one prepared statement and bound values, all in one transaction (first
// argument 1) or each committed on its own (0); the second argument is the number of rows.
void BM_WritePotentialRows(benchmark::State& state) {
  BenchProject project;
  OpenProjectSqliteDatabase();
  const bool oneTransaction = state.range(0) == 1;
  const int rows = static_cast<int>(state.range(1));
  common::SqliteStatement insert(0,
                                 "INSERT INTO POT_WIRE_POINT (ID, STATE, PLANTYPE, POS_FIELD, POS_PAGE, POS_X, POS_Y,"
                                 " POT_EQUAL_ID) VALUES (NULL, 1, 'LOGICAL', 1, ?, ?, ?, ?)");
  if (!insert.ok()) state.SkipWithError("the statement does not prepare");
  for (auto _ : state) {
    if (oneTransaction) BeginSqliteTransaction(0);
    for (int i = 0; i < rows; ++i) {
      insert.BindInt(1, i % 512 + 1);
      insert.BindDouble(2, i * 5.0);
      insert.BindDouble(3, 245.0 - i % 50 * 5.0);
      insert.BindInt(4, i);
      insert.Step();
      insert.Reset();
    }
    if (oneTransaction) CommitSqliteTransaction(0);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WritePotentialRows)
    ->Args({1, testsupport::BenchmarkSize(10000, 100)})
    ->Args({0, testsupport::BenchmarkSize(20, 2)})
    ->Unit(benchmark::kMillisecond)
    ->Apply(testsupport::SmokeRun);

}  // namespace

BENCHMARK_MAIN();
