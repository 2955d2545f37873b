// The save of a potential run over a project database from outside: the input is the database
// file, whose POT_POTENTIAL rows the save reads and compares with a fixed run result (two nets,
// three wire points, two wires and signs of the row ids 1 to 3) before it rebuilds the net, point
// and wire tables. Rows may hold NULLs, texts of any length and numbers out of range; tables may be
// missing or of other columns. The save must end without a fault, committed or rolled back, with no
// transaction left open.
//
// Input: an SQLite database file (what a received project brings); anything else is no database.
#include <stdlib.h>
#include <string.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "common/sqlite/sqlite_layer.h"
#include "fuzz_support.h"
#include "testsupport/scratch.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_save.h"
#include "records/ond.h"

namespace {

void LayResult() {
  analyra::ClearListsAtRunEnd();
  analyra::PotentialRunLists& l = analyra::RunLists();
  for (const char* name : {"L1", "01"}) {
    analyra::EqualNetRecord net;
    memset(&net, 0, sizeof net);
    strcpy(net.name, name);
    l.nets.Append(net);
  }
  for (int i = 0; i < 3; ++i) {
    analyra::PotentialPoint p;
    memset(&p, 0, sizeof p);
    p.net = i < 2 ? 0 : 1;
    p.field = 1;
    p.page = 1;
    p.x = 5.0 * i;
    analyra::AddPotentialPoint(p);
  }
  analyra::AddPotentialConnection(analyra::kConnectionWire, 0, 1);
  analyra::AddPotentialConnection(analyra::kConnectionCore, 1, 2);
  for (int id = 1; id <= 3; ++id) {
    potentials::PotencialSignRecord r;
    memset(&r, 0, sizeof r);
    strcpy(r.name, "L1");
    r.id = id;
    r.state = id == 2 ? 16 : 1;
    r.equalId = id == 3 ? 0 : 1;
    r.positionField = 1;
    r.positionPage = 1;
    l.signs.Append(r);
  }
}

void UseDatabase(sqlite3* db) {
  static Ond ond{};
  common::Module().ond = &ond;
  ond.OperationRunFlag = 1;
  for (int f = 0; f < 3; ++f) common::Stores().descriptions.field_state[f] = 2;
  common::SqlSlot(0).handle = db;
  common::SqlSlot(0).versionNumber = 3;
}

// A database of the installed schema with the rows given, saved over once: the file the save wrote.
std::string SavedDatabase(const char* rows) {
  const std::filesystem::path schema =
      std::filesystem::path(testsupport::SourceDir()) / "common/sqlite/schema/Potential-tables.sql";
  std::ifstream in(schema, std::ios::binary);
  const std::string tables((std::istreambuf_iterator<char>(in)), {});
  if (tables.empty()) abort();
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) abort();
  sqlite3_exec(db, "CREATE TABLE PROJECT (NAME TEXT PRIMARY KEY, VALUE);", nullptr, nullptr, nullptr);
  if (sqlite3_exec(db, tables.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) abort();
  if (sqlite3_exec(db, rows, nullptr, nullptr, nullptr) != SQLITE_OK) abort();
  UseDatabase(db);
  LayResult();
  analyra::SavePotentialData();
  analyra::ClearListsAtRunEnd();
  common::SqlSlot(0) = common::SqlDatabaseSlot();
  sqlite3_int64 size = 0;
  unsigned char* image = sqlite3_serialize(db, "main", &size, 0);
  std::string bytes(reinterpret_cast<const char*>(image), static_cast<size_t>(size));
  sqlite3_free(image);
  sqlite3_close(db);
  return bytes;
}

}  // namespace

// Databases the save wrote: found rows, an unfound row of the analysed field and one of another
// field, and rows of NULLs, long texts and numbers out of range (a table without constraints).
void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"saved.bin", SavedDatabase("INSERT INTO POT_POTENTIAL (ID, NAME, STATE, POS_FIELD) VALUES "
                                               "(1, 'L1', 1, 1), (2, 'L2', 1, 1), (7, 'Z', 1, 1), (8, 'K', 1, 2);")});
  const std::string damaged =
      "CREATE TABLE LOOSE AS SELECT * FROM POT_POTENTIAL WHERE 0; DROP TABLE POT_POTENTIAL; "
      "ALTER TABLE LOOSE RENAME TO POT_POTENTIAL; INSERT INTO POT_POTENTIAL (ID, NAME, STATE, POS_FIELD, POS_X, "
      "NUMBER) VALUES (1, NULL, NULL, NULL, 'x', 99999999999), (3, '" +
      std::string(200, 'N') + "', 1, 300, 1e308, -1), (9, 'Q', 1, -4, 0, 0);";
  seeds.push_back({"damaged_rows.bin", SavedDatabase(damaged.c_str())});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) abort();
  // The image is SQLite's own copy: the save may write into it.
  unsigned char* image = static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1));
  if (!image) abort();
  if (size) memcpy(image, data, size);
  const int rc = sqlite3_deserialize(db, "main", image, static_cast<sqlite3_int64>(size), static_cast<sqlite3_int64>(size),
                                     SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  if (rc == SQLITE_OK) {
    UseDatabase(db);
    LayResult();
    analyra::SavePotentialData();
    if (!sqlite3_get_autocommit(db)) abort();
    analyra::ClearListsAtRunEnd();
    common::SqlSlot(0) = common::SqlDatabaseSlot();
  }
  sqlite3_close(db);
  return 0;
}
