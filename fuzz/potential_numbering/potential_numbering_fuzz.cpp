// The numbering and naming of the plan analysis over the project database's numbering rows, which
// come from outside: sub-groups with any IFIRST and IDELTA (negative or huge), series names of any
// bytes, and a sign list with any NUMBER, prefix codes and fields, on up to 8 nets. The stages must
// end without a fault and without an endless loop, every number text within its 32 bytes and
// every net name within its 65.
//
// Input: a count byte and that many sub-groups (IFIRST, IDELTA as 32-bit values); a count byte and
// that many series (a length byte, that many bytes); a count byte and that many signs (main group,
// sub-group, series and net bytes, NUMBER and prefix field as 16-bit values, the prefix code and
// the position field bytes, 15 bytes of own prefix). Counts are cut to 8 sub-groups, 4 series and
// 96 signs.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <sqlite3.h>

#include "common/base/module_state.h"
#include "common/sqlite/sqlite_layer.h"
#include "fuzz_support.h"
#include "potentials/net_naming.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_numbering.h"
#include "records/ond.h"

namespace {

constexpr int kSubGroupBase = 100;
constexpr int kSeriesBase = 200;
constexpr int kNets = 8;

const char kTables[] =
    "CREATE TABLE POT_GROUPS (ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL DEFAULT '', DESCRIPTION TEXT NOT NULL"
    " DEFAULT '', SEQ INTEGER NOT NULL DEFAULT 0, STATE INTEGER NOT NULL DEFAULT 1, MAIN_GROUP_ID INTEGER NOT"
    " NULL DEFAULT 0);"
    "CREATE TABLE POT_SUB_GROUP (ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL DEFAULT '', SEQ INTEGER NOT NULL"
    " DEFAULT 0, STATE INTEGER NOT NULL DEFAULT 1, GROUPS_ID INTEGER NOT NULL DEFAULT 0, IFIRST INTEGER NOT NULL"
    " DEFAULT 0, IDELTA INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE POT_ALPHABETIC (ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL DEFAULT '', SEQ INTEGER NOT NULL"
    " DEFAULT 0, STATE INTEGER NOT NULL DEFAULT 1, GROUPS_ID INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO POT_GROUPS (ID, NAME, DESCRIPTION, MAIN_GROUP_ID) VALUES (1, 'G', 'Group', 1);";

// The module's state with an empty project database in slot 0 and the run flag set.
void Database() {
  static Ond ond{};
  static bool ready = [] {
    common::Module().ond = &ond;
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) abort();
    common::SqlSlot(0).handle = db;
    common::SqlSlot(0).versionNumber = 3;
    return true;
  }();
  (void)ready;
  ond.OperationRunFlag = 1;
  sqlite3* db = common::SqlSlot(0).handle;
  sqlite3_exec(db, "DROP TABLE IF EXISTS POT_GROUPS; DROP TABLE IF EXISTS POT_SUB_GROUP;"
                   "DROP TABLE IF EXISTS POT_ALPHABETIC;", nullptr, nullptr, nullptr);
  if (sqlite3_exec(db, kTables, nullptr, nullptr, nullptr) != SQLITE_OK) abort();
}

using fuzz::Take;

void Insert(const char* sql, int id, const void* text, int textBytes, int64_t a, int64_t b) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(common::SqlSlot(0).handle, sql, -1, &s, nullptr) != SQLITE_OK) abort();
  sqlite3_bind_int(s, 1, id);
  sqlite3_bind_text(s, 2, static_cast<const char*>(text), textBytes, SQLITE_TRANSIENT);
  sqlite3_bind_int64(s, 3, a);
  sqlite3_bind_int64(s, 4, b);
  sqlite3_step(s);
  sqlite3_finalize(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Database();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  uint8_t subGroups = 0, series = 0, signs = 0;
  if (Take(p, end, &subGroups)) {
    for (int i = 0; i < subGroups && i < 8; ++i) {
      int32_t first = 0, delta = 0;
      if (!Take(p, end, &first) || !Take(p, end, &delta)) break;
      Insert("INSERT INTO POT_SUB_GROUP (ID, NAME, GROUPS_ID, IFIRST, IDELTA) VALUES (?, ?, 1, ?, ?)",
             kSubGroupBase + i, "S", 1, first, delta);
    }
  }
  if (Take(p, end, &series)) {
    for (int i = 0; i < series && i < 4; ++i) {
      uint8_t length = 0;
      if (!Take(p, end, &length)) break;
      const int n = length < end - p ? length : static_cast<int>(end - p);
      Insert("INSERT INTO POT_ALPHABETIC (ID, NAME, GROUPS_ID, SEQ) VALUES (?, ?, 1, ?)", kSeriesBase + i, p, n, 0, 0);
      p += n;
    }
  }
  analyra::PotentialRunLists& l = analyra::RunLists();
  analyra::ClearListsAtRunEnd();
  for (int n = 0; n < kNets; ++n) {
    analyra::EqualNetRecord net;
    memset(&net, 0, sizeof net);
    l.nets.Append(net);
  }
  if (Take(p, end, &signs)) {
    for (int i = 0; i < signs && i < 96; ++i) {
      uint8_t group = 0, sub = 0, alpha = 0, net = 0, code = 0, field = 0;
      int16_t number = 0, prefixField = 0;
      char prefix[15] = {0};
      if (!Take(p, end, &group) || !Take(p, end, &sub) || !Take(p, end, &alpha) || !Take(p, end, &net) ||
          !Take(p, end, &number) || !Take(p, end, &prefixField) || !Take(p, end, &code) || !Take(p, end, &field) ||
          !Take(p, end, &prefix))
        break;
      potentials::PotencialSignRecord r;
      memset(&r, 0, sizeof r);
      r.mainGroup = group % 6;
      r.subGroup = kSubGroupBase + sub % 10;  // 8 and 9 name no row
      r.series = kSeriesBase + alpha % 6;
      r.equalId = net % (kNets + 2);  // 0 and 9: no net of the list
      r.number = number;
      r.prefixField = prefixField;
      r.prefixCode = code;
      r.positionField = field;
      memcpy(r.prefix, prefix, sizeof prefix);
      r.id = i + 1;
      l.signs.Append(r);
    }
  }
  analyra::NumberPotentials();
  analyra::NameEqualNets();
  for (int i = 0; i < l.signs.Count(); ++i)
    if (strnlen(l.signs[i].name, sizeof l.signs[i].name) >= sizeof l.signs[i].name) abort();
  for (int i = 0; i < l.nets.Count(); ++i)
    if (strnlen(l.nets[i].name, sizeof l.nets[i].name) >= sizeof l.nets[i].name) abort();
  analyra::ClearListsAtRunEnd();
  return 0;
}

namespace {

void Append(std::string& out, const void* v, size_t n) { out.append(static_cast<const char*>(v), n); }

// A numbering set of one range and its signs.
std::string SeedBytes(int32_t first, int32_t delta, const std::string& seriesName, int signCount) {
  std::string out;
  out.push_back(1);
  Append(out, &first, 4);
  Append(out, &delta, 4);
  out.push_back(1);
  out.push_back(static_cast<char>(seriesName.size()));
  out += seriesName;
  out.push_back(static_cast<char>(signCount));
  for (int i = 0; i < signCount; ++i) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(1 + i % 2), 0, 0, static_cast<uint8_t>(1 + i % 5)};
    Append(out, bytes, 4);
    const int16_t number = i == 3 ? 2 : 0, prefixField = static_cast<int16_t>(i % 3);
    Append(out, &number, 2);
    Append(out, &prefixField, 2);
    out.push_back(static_cast<char>(i % 4 == 0 ? 1 : 0));
    out.push_back(1);
    out.append(15, static_cast<char>('A' + i % 3));
  }
  return out;
}

}  // namespace

// The numbering set of the facility's analysis pages (100 .. 102 in "K"), and ranges at the edges
// of the values: none left, negative, the largest.
void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"range_k100.bin", SeedBytes(100, 2, "K", 8)});
  seeds.push_back({"range_negative.bin", SeedBytes(-5, -3, "", 6)});
  seeds.push_back({"range_huge.bin", SeedBytes(2147483600, 2147483647, std::string(40, 'W'), 12)});
}
