// The connection walk and the merge's stages of nets, numbers and names over generated fields of
// 64 and 512 circuit pages (about 170 points and 120 connections a page; 4 bus-wire nets over all
// pages, the largest touched on every page; about 10 signs a page in 20 number spaces).
//
// Target: the 512-page run takes at most 10 times the 64-page run (8 times the pages): the walk
// takes the connections at a point from an index, the naming the signs of a net from an index and
// the numbering the signs of a number space from a list, so a page costs the same however long
// the run's lists are. The literal stages would grow with the square of the pages.
//
// PotentialMergeReference is the whole numbering with the finders scanning the lists from their
// start and the duplicate names and text clashes compared pair by pair, as the lists and stages
// are described, and the same save: target, at 512 pages the indexed passes and merge at least 30
// times faster than the reference's (each run's time less its save, which is the same code and
// about as long in both), with the same POT_* rows (the reference fails when a table differs).
//
// PotentialSave is the save alone (SavePotentialData) of the lists a 512-page run leaves (the page
// passes and the net stages, untimed): the nets, points and wires rewritten, the potentials
// compared, in one transaction. PotentialSavePlainSqlite writes the same rows into the same tables
// (the same schema and indexes) as plain SQLite: one transaction, one prepared single-row INSERT a
// table, each row bound and stepped. Target: the save at most 3 times the plain baseline; the
// baseline fails when its POT_* rows differ from the save's.
#include <benchmark/benchmark.h>

#include <drawcore.h>
#include <testsupport/analysis_generator.h>
#include <testsupport/benchmark.h>
#include <testsupport/potential_fixture.h>

#include <string>

#include "common/sqlite/sqlite_layer.h"
#include "generated_field.h"
#include "modules/analyra/tests/potentials/generated_signs.h"
#include "modules/analyra/tests/potentials/literal_merge.h"
#include "potentials/connection_walk.h"
#include "potentials/merge_stages.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_merge.h"
#include "potentials/potential_save.h"

namespace {

class MergeField : public analyratest::GeneratedField<testsupport::PotentialFixture> {
 public:
  ProjectSettingsRecord& Settings() { return settings; }
  static long long Count(const char* table) { return Int(std::string("SELECT COUNT(*) FROM ") + table); }
  static std::string AllRows() { return PotentialTableRows(); }
  void OpenWithNumbering() {
    Open();
    Exec(analyra::GeneratedNumberingRows());
  }
};

void PotentialMerge(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  MergeField field;
  field.OpenWithNumbering();
  int64_t progressTexts = 0;
  for (auto _ : state) {
    analyra::ClearListsAtRunEnd();
    for (int page = 1; page <= pages; ++page) {
      state.PauseTiming();
      field.Plan().current_page = static_cast<int16_t>(page);
      testsupport::GenerateAnalysisPage(page, pages);
      const int first = analyra::RunLists().points.Count();
      state.ResumeTiming();
      analyra::AnalyzePagePotentials();
      state.PauseTiming();
      analyra::AddGeneratedSigns(page, first);
      state.ResumeTiming();
    }
    progressTexts = analyra::RunNetStages();
    benchmark::DoNotOptimize(analyra::RunLists().nets.Count());
  }
  // One progress text per spreading step: about one per point.
  state.counters["progress texts"] = static_cast<double>(progressTexts);
  state.counters["nets"] = analyra::RunLists().nets.Count();
  state.counters["signs"] = analyra::RunLists().signs.Count();
  field.Close();
}

// The whole numbering of a run: the page passes, the merge in its stages (the duplicate names and
// the text clashes among them) and the save of the nets, points and wires into the project
// database in one transaction, as the analysis run does it after its driver.
// One numbering of the generated field (timed but for the page generation); the points of the run.
// The page passes of a run over the generated field (timed but for the page generation and the
// signs, when a state is given).
void RunPagePasses(benchmark::State* state, MergeField& field, int pages) {
  analyra::StartPotentialLists();
  for (int page = 1; page <= pages; ++page) {
    if (state) state->PauseTiming();
    field.Plan().current_page = static_cast<int16_t>(page);
    testsupport::GenerateAnalysisPage(page, pages);
    const int first = analyra::RunLists().points.Count();
    if (state) state->ResumeTiming();
    analyra::AnalyzePagePotentials();
    if (state) state->PauseTiming();
    analyra::AddGeneratedSigns(page, first);
    if (state) state->ResumeTiming();
  }
}

int NumberGeneratedField(benchmark::State* state, MergeField& field, int pages,
                         const analyra::MergeComparisonStages& stages = analyra::MergeComparisonStages()) {
  RunPagePasses(state, field, pages);
  const int points = analyra::RunLists().points.Count();
  analyra::MergePotentialNumbers(stages);
  return points;
}

void PotentialMergeAndSave(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  MergeField field;
  field.OpenWithNumbering();
  field.Settings().mode_word |= 0x1;
  int points = 0;
  for (auto _ : state) points = NumberGeneratedField(&state, field, pages);
  state.counters["points"] = points;
  state.counters["rows"] = static_cast<double>(field.Count("POT_WIRE_POINT") + field.Count("POT_WIRE"));
  field.Close();
}

void PotentialMergeReference(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  MergeField field;
  field.OpenWithNumbering();
  field.Settings().mode_word |= 0x1;
  NumberGeneratedField(nullptr, field, pages);
  const std::string indexed = MergeField::AllRows();
  analyra::PotentialFinders& finders = analyra::RunLists().finders;
  finders.point = analyra::literal::FindPoint;
  finders.connection = analyra::literal::FindConnection;
  analyra::MergeComparisonStages pairwise;
  pairwise.markDuplicateNetNames = analyra::literal::MarkDuplicateNetNames;
  pairwise.markSignTextClashes = analyra::literal::MarkSignTextClashes;
  int points = 0;
  for (auto _ : state) points = NumberGeneratedField(&state, field, pages, pairwise);
  finders = analyra::PotentialFinders();
  if (MergeField::AllRows() != indexed) state.SkipWithError("the reference's POT_* rows differ from the indexed run's");
  state.counters["points"] = points;
  state.counters["compared bytes"] = static_cast<double>(indexed.size());
  field.Close();
}

// The field opened for a numbering with the potential model on, and the lists of a run as its save
// finds them: the page passes and the net stages.
void FillRunLists(MergeField& field, int pages) {
  field.OpenWithNumbering();
  field.Settings().mode_word |= 0x1;
  RunPagePasses(nullptr, field, pages);
  analyra::RunNetStages();
}

double SavedRows(MergeField& field) {
  return static_cast<double>(field.Count("POT_EQUAL") + field.Count("POT_WIRE_POINT") + field.Count("POT_WIRE"));
}

void PotentialSave(benchmark::State& state) {
  MergeField field;
  FillRunLists(field, static_cast<int>(state.range(0)));
  for (auto _ : state)
    if (analyra::SavePotentialData() != 0) state.SkipWithError("the save failed");
  state.counters["rows"] = SavedRows(field);
  analyra::ClearListsAtRunEnd();
  field.Close();
}

// The plain baseline: the run's nets, points and wires as rows of their tables, emptied first (and
// their numbering restarted) in the same transaction.
bool SavePlainly() {
  sqlite3* db = common::SqlSlot(0).handle;
  auto exec = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  if (!exec("BEGIN")) return false;
  bool ok = exec("DELETE FROM POT_EQUAL") && exec("DELETE FROM POT_WIRE_POINT") && exec("DELETE FROM POT_WIRE") &&
            exec("DELETE FROM sqlite_sequence WHERE name IN ('POT_EQUAL','POT_WIRE_POINT','POT_WIRE')");
  const analyra::PotentialRunLists& l = analyra::RunLists();
  auto insert = [&](const char* sql, int count, auto bind) {
    sqlite3_stmt* st = nullptr;
    if (!ok || sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return ok = false;
    for (int i = 0; i < count && ok; ++i) {
      sqlite3_bind_int(st, 1, i + 1);
      bind(st, i);
      ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_reset(st) == SQLITE_OK;
    }
    sqlite3_finalize(st);
    return ok;
  };
  insert("INSERT INTO POT_EQUAL(ID,NAME,STATE,MAIN_GROUP_ID) VALUES (?,?,0,?)", l.nets.Count(),
         [&](sqlite3_stmt* st, int i) {
           const analyra::EqualNetRecord& n = l.nets[i];
           sqlite3_bind_text(st, 2, n.name, static_cast<int>(strnlen(n.name, sizeof n.name)), SQLITE_STATIC);
           sqlite3_bind_int(st, 3, n.nameState);
         });
  insert("INSERT INTO POT_WIRE_POINT(ID,STATE,PLANTYPE,PLANID,POS_FIELD,POS_PAGE,POS_X,POS_Y,POS_DIR,POT_EQUAL_ID) "
         "VALUES (?,0,'',0,?,?,?,?,0.0,?)",
         l.points.Count(), [&](sqlite3_stmt* st, int i) {
           const analyra::PotentialPoint& p = l.points[i];
           sqlite3_bind_int(st, 2, p.field);
           sqlite3_bind_int(st, 3, p.page);
           sqlite3_bind_double(st, 4, p.x);
           sqlite3_bind_double(st, 5, p.y);
           sqlite3_bind_int(st, 6, p.net + 1);
         });
  insert("INSERT INTO POT_WIRE(ID,NAME,STATE,FIRST_POINT_ID,END_POINT_ID) VALUES (?,?,0,?,?)", l.connections.Count(),
         [&](sqlite3_stmt* st, int i) {
           const analyra::PotentialConnection& c = l.connections[i];
           sqlite3_bind_text(st, 2, c.kind, static_cast<int>(strnlen(c.kind, sizeof c.kind)), SQLITE_STATIC);
           sqlite3_bind_int(st, 3, c.first + 1);
           sqlite3_bind_int(st, 4, c.end + 1);
         });
  if (ok && exec("COMMIT")) return true;
  exec("ROLLBACK");
  return false;
}

void PotentialSavePlainSqlite(benchmark::State& state) {
  MergeField field;
  FillRunLists(field, static_cast<int>(state.range(0)));
  if (analyra::SavePotentialData() != 0) state.SkipWithError("the save failed");
  const std::string saved = MergeField::AllRows();
  for (auto _ : state)
    if (!SavePlainly()) state.SkipWithError("the plain save failed");
  if (MergeField::AllRows() != saved) state.SkipWithError("the plain baseline's POT_* rows differ from the save's");
  state.counters["rows"] = SavedRows(field);
  analyra::ClearListsAtRunEnd();
  field.Close();
}

BENCHMARK(PotentialMerge)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialMerge)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialMergeAndSave)->Arg(testsupport::BenchmarkSize(64, 2))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialMergeAndSave)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialMergeReference)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PotentialSave)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PotentialSavePlainSqlite)->Arg(testsupport::BenchmarkSize(512, 4))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
