// The database slots, opening, the version check, the version value and one-statement queries,
// transactions, bound statements, the texts of
// result codes, the text conversions and the failure reporter of the SQLite layer.
#include <stdio.h>
#include <string.h>

#include <exception>
#include <string>
#include <thread>
#include <vector>

#include <hubrix/messages.h>
#include <standin/codepage.h>
#include <standin/path_map.h>

#include "common/report/error_report.h"
#include "common/sqlite/sqlite_internal.h"
#include "common/sqlite/sqlite_layer.h"

namespace common {
namespace {

// Each entry point works on one of four slots that live for the whole run, and the open fills the
// slot that every later call looks up by index. OpenDatabase puts the connection there, building a
// new file through RunSqlScriptFile, and CheckSqliteDatabaseVersion then adds the version fields
// that the detailed log entries quote. Queries go through SqliteStatement, which borrows prepared
// statements from a SqliteStatementCache when the current thread keeps one for that slot. Failures
// are gathered in an SqlFailure and handed to ReportSqlFailure, which counts, logs and shows them.
// A slot must be open before its version is checked, and a cache must end before its database is
// closed.
constexpr int kReportCode = 301;

struct SqlLayerState {
  SqlDatabaseSlot slots[kSqlSlots];
  int failuresReported = 0;
};

// The state is a local static, so it is built on first use and does not depend on the order in
// which other files' globals are initialised.
SqlLayerState& Layer() {
  static SqlLayerState state;
  return state;
}

// Brings any index into the array's range: -1 gives slot 0 and 7 gives slot 3, so a wrong index
// reaches a real slot instead of memory outside the array.
int ClampSlot(int slot) { return slot < 0 ? 0 : (slot >= kSqlSlots ? kSqlSlots - 1 : slot); }

// An identifier in double quotes, inner quotes doubled, so that a table name is only ever a name.
std::string QuoteIdentifier(const char* name) {
  std::string out = "\"";
  for (const char* p = name ? name : ""; *p; ++p) {
    if (*p == '"') out += '"';
    out += *p;
  }
  return out + "\"";
}

// Reads column 0 of the current row, with SQL NULL as an empty text. SQLite's pointer is good only
// until the next step, reset or finalize, so the text is copied into the returned string.
std::string ColumnText(sqlite3_stmt* statement) {
  const unsigned char* text = sqlite3_column_text(statement, 0);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Builds the box text and the report line from the same words, differing only in the separator.
// Any bracket other than "[001]" is reported as "[002]".
void ReportCheckFailure(HWND owner, int slot, const char* expectedKind, int code, const char* bracket) {
  sqlite::SqlFailure f;
  const bool first = strcmp(bracket, "[001]") == 0;
  f.logText = first ? "SQL Database version check error: [001]" : "SQL Database version check error: [002]";
  f.logData = expectedKind ? expectedKind : "";
  f.code = code;
  f.ownerMessage = first ? "Error: Database version check error: [001]" : "Error: Database version check error: [002]";
  const char* head = first ? "SQL: Database version check error: [001]" : "SQL: Database version check error: [002]";
  // SqlFailure holds plain pointers to these two strings, so both must stay in scope until
  // ReportSqlFailure has returned.
  const std::string box = sqlite::CheckFailureText(head, SqlSlot(slot).path, "\n");
  const std::string reportHead = sqlite::CheckFailureText(head, SqlSlot(slot).path, " ");
  f.boxText = box.c_str();
  f.reportHead = reportHead.c_str();
  f.reportMessage =
      first ? "Error: SQL: Database version check error: [001]" : "Error: SQL: Database version check error: [002]";
  f.detailData = f.logData;
  sqlite::ReportSqlFailure(owner, slot, f);
}

// The failure of a query routine: "SQL <what>: [00n]" to the system log with the caller's place;
// the text that begins "SQL: " in a box for an owner, else as a report line with the text that
// begins "Error: SQL: " and the result code's text.
void ReportQueryFailure(HWND owner, int slot, const char* what, const char* place, int code, const char* bracket) {
  // These three strings back the pointers stored in the failure below and therefore have to
  // outlive the report call.
  const std::string log = std::string("SQL ") + what + ": " + bracket;
  const std::string head = std::string("SQL: ") + what + ": " + bracket;
  const std::string error = "Error: " + head;
  sqlite::SqlFailure f;
  f.logText = log.c_str();
  f.logData = place ? place : "";
  f.code = code;
  f.ownerMessage = error.c_str();
  f.boxText = head.c_str();
  f.reportHead = head.c_str();
  f.reportMessage = error.c_str();
  f.detailData = f.logData;
  sqlite::ReportSqlFailure(owner, slot, f);
}

}  // namespace

SqlDatabaseSlot& SqlSlot(int slot) { return Layer().slots[ClampSlot(slot)]; }

int SqlFailuresReported() { return Layer().failuresReported; }

namespace {

// The cache of each slot, by the thread that keeps it.
struct KeptStatementCache {
  SqliteStatementCache* cache = nullptr;
  std::thread::id thread;
};
// Holds one entry per slot for all threads together, so while one thread keeps a cache for a slot,
// no other thread can register one for it.
KeptStatementCache& SlotStatementCache(int slot) {
  static KeptStatementCache caches[kSqlSlots];
  return caches[ClampSlot(slot)];
}

// Gives null to every thread but the one that registered the cache; statements made elsewhere are
// simply prepared and finalized on their own.
SqliteStatementCache* CacheOnThisThread(int slot) {
  const KeptStatementCache& kept = SlotStatementCache(slot);
  return kept.cache && kept.thread == std::this_thread::get_id() ? kept.cache : nullptr;
}

}  // namespace

// Without an open database or a text the constructor leaves early: the statement stays null and
// prepareResult_ keeps SQLITE_MISUSE, so ok() is false. A text holding only a comment prepares
// with SQLITE_OK but still yields a null statement, which is why ok() tests both.
SqliteStatement::SqliteStatement(int slot, const char* sql) {
  sqlite3* db = SqlSlot(slot).handle;
  if (!db || !sql) return;
  slot_ = slot;
  cache_ = CacheOnThisThread(slot);
  if (cache_) {
    statement_ = cache_->Take(db, sql);
    if (statement_) {
      prepareResult_ = SQLITE_OK;
      return;
    }
  }
  // The tail pointer is not asked for, so only the first statement of the text is compiled and
  // whatever follows it is ignored.
  prepareResult_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
}

SqliteStatement::~SqliteStatement() {
  if (!statement_) return;
  // The cache may have ended before the statement: it is given back only to the one it came from.
  if (cache_ && cache_ == CacheOnThisThread(slot_) && cache_->Give(statement_)) return;
  // Reached when no cache took the statement. An unfinalized statement would make sqlite3_close
  // refuse with SQLITE_BUSY.
  sqlite3_finalize(statement_);
}

// Registers itself for the slot and remembers the connection open at that moment. When the slot
// already has a cache, active_ stays false, and Take and Give then decline everything.
SqliteStatementCache::SqliteStatementCache(int slot) : slot_(ClampSlot(slot)) {
  KeptStatementCache& kept = SlotStatementCache(slot_);
  if (kept.cache) return;
  kept.cache = this;
  kept.thread = std::this_thread::get_id();
  active_ = true;
  // Take and Give compare against this handle, so a statement compiled for one connection is not
  // used on another after the slot has been reopened.
  db_ = SqlSlot(slot_).handle;
}

SqliteStatementCache::~SqliteStatementCache() {
  for (auto& k : kept_) sqlite3_finalize(k.second);
  kept_.clear();
  // Only the registered cache clears the entry; an inactive one must leave the outer cache's
  // registration in place.
  if (active_) SlotStatementCache(slot_) = KeptStatementCache{};
}

// Hands over ownership by removing the entry, so two living statements of the same text never
// share one sqlite3_stmt. The second finds nothing here and is prepared anew.
sqlite3_stmt* SqliteStatementCache::Take(sqlite3* db, const char* sql) {
  if (!active_ || db != db_) return nullptr;
  for (size_t i = 0; i < kept_.size(); ++i) {
    if (kept_[i].first != sql) continue;
    sqlite3_stmt* statement = kept_[i].second;
    kept_.erase(kept_.begin() + static_cast<long>(i));
    return statement;
  }
  return nullptr;
}

// Takes ownership only when it returns true; on false the caller still has to finalize the
// statement. With two statements of one text alive, the first to end is kept and the second is
// turned away by the duplicate test.
bool SqliteStatementCache::Give(sqlite3_stmt* statement) {
  if (!active_ || sqlite3_db_handle(statement) != db_) return false;
  const char* sql = sqlite3_sql(statement);
  if (!sql) return false;
  // Limits how many idle statements one cache holds; with 32 kept, the next one given back is
  // finalized by its owner.
  constexpr size_t kKeptStatements = 32;
  if (kept_.size() >= kKeptStatements) return false;
  for (const auto& k : kept_)
    if (k.first == sql) return false;
  // The reset ends a run that stopped before SQLITE_DONE, so an idle statement holds no read open.
  // Clearing the bindings then drops the pointers BindKeptText left, whose texts may be gone soon
  // after.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  kept_.emplace_back(sql, statement);
  return true;
}

// SQLite accepts bindings only before the first step or after a Reset; in between, the call
// returns SQLITE_MISUSE. Reset keeps earlier bindings, so only parameters that change need binding
// again.
int SqliteStatement::BindInt(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
int SqliteStatement::BindDouble(int index, double value) { return sqlite3_bind_double(statement_, index, value); }
// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller may change or free it
// at once. The length -1 means it is read up to its terminating zero.
int SqliteStatement::BindText(int index, const char* text) {
  return text ? sqlite3_bind_text(statement_, index, text, -1, SQLITE_TRANSIENT) : sqlite3_bind_null(statement_, index);
}
int SqliteStatement::BindKeptText(int index, const char* text) {
  return text ? sqlite3_bind_text(statement_, index, text, -1, SQLITE_STATIC) : sqlite3_bind_null(statement_, index);
}
int SqliteStatement::Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }
// After a failed step, sqlite3_reset returns that step's error code again, so a result other than
// SQLITE_OK does not mean that the reset itself failed.
int SqliteStatement::Reset() { return statement_ ? sqlite3_reset(statement_) : SQLITE_MISUSE; }

namespace sqlite {

std::string CheckFailureText(const char* firstLine, const std::string& path, const char* between) {
  return std::string(firstLine) + between + "The database " + path +
         " is damaged or is no database of this system. Put the file back from a backup of the project; without "
         "it, the project's next opening for writing makes a new, empty one.";
}

// The count rises before anything is shown, so a caller comparing SqlFailuresReported before and
// after a call sees this failure. An owner gets exactly one box; without an owner there are one or
// two report lines.
void ReportSqlFailure(HWND owner, int slot, const SqlFailure& f) {
  ++Layer().failuresReported;
  SystemLogMap(f.logText, f.logData.c_str());
  if (owner) {
    // SqliteResultText also writes the detailed log entry, so it runs even when boxText replaces
    // its result in the box.
    std::string detailed = f.ownerMessage ? SqliteResultText(f.code, f.ownerMessage, slot, f.detailData.c_str()) : "";
    const std::string box = f.boxText ? f.boxText : detailed;
    MessageBoxA(owner, box.c_str(), "SQL Error:", MB_OK | MB_ICONERROR);
    return;
  }
  if (f.reportHead) WriteErrorReportLine(kReportCode, f.reportHead);
  WriteErrorReportLine(kReportCode, SqliteResultText(f.code, f.reportMessage, slot, f.detailData.c_str()).c_str());
}

bool FileReadable(const char* path) {
  if (!path || !*path) return false;
  // Sharing for reading and writing lets the test succeed on a database that another connection
  // has open for writing. A directory cannot be opened this way and counts as not readable.
  HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

OpenOutcome OpenDatabase(HWND owner, const char* databasePath, const char* installRoot, const char* creationScript,
                         int slot, int createFlag) {
  SqlDatabaseSlot& s = SqlSlot(slot);
  // A slot that still holds a database lets it go first, so that no connection is left behind.
  if (s.handle) sqlite3_close(s.handle);
  // Assigning a fresh slot puts the version fields back to their defaults, so log entries about
  // the new database do not quote the version of the previous one.
  s = SqlDatabaseSlot();
  s.path = databasePath ? databasePath : "";

  // Must be tested before sqlite3_open, which creates a missing file itself; afterwards a new
  // database could not be told from an existing one.
  const bool exists = FileReadable(databasePath);
  // The slot keeps the path but no handle here, so statements made on it report SQLITE_MISUSE.
  if (!exists && !createFlag) return OpenOutcome::Missing;

  // SQLite gets the host path, in UTF-8, of the Windows path.
  const std::string host = standin::MapPath(s.path.c_str());
  // An empty host path is turned into SQLITE_CANTOPEN because SQLite would take an empty name as a
  // request for a temporary database and succeed.
  const int rc = host.empty() ? SQLITE_CANTOPEN : sqlite3_open(host.c_str(), &s.handle);
  if (rc != SQLITE_OK) {
    SqlFailure f;
    f.logText = "SQL Database open error: [001]";
    f.logData = s.path;
    f.code = rc;
    f.ownerMessage = "Error: SQL Database open error: [001]";
    f.reportMessage = f.ownerMessage;
    f.detailData = s.path;
    ReportSqlFailure(owner, slot, f);
    return OpenOutcome::Failed;
  }
  // sqlite3_open does not read the file's content yet, so a damaged file still counts as opened
  // here and shows up at the first query, normally the version check.
  if (exists) return OpenOutcome::Opened;
  // The script runs through the slot, so the handle has to be stored there already. It has
  // reported any failure of its own, and nothing more is reported here.
  if (RunSqlScriptFile(owner, installRoot, slot, creationScript)) return OpenOutcome::Opened;
  // The creation failed and was rolled back: the new, empty file goes again, so that the next
  // open creates the database anew instead of finding one without tables.
  sqlite3_close(s.handle);
  s.handle = nullptr;
  DeleteFileA(s.path.c_str());
  return OpenOutcome::Failed;
}

}  // namespace sqlite
}  // namespace common

using common::SqlDatabaseSlot;
using common::SqlSlot;

int OpenSqliteDatabase(HWND owner, const char* databasePath, const char* installRoot, const char* creationScript,
                       int slot, int createFlag) {
  // Missing and Failed both become 0; only Failed has been reported, so a caller that must tell
  // them apart uses OpenDatabase.
  return common::sqlite::OpenDatabase(owner, databasePath, installRoot, creationScript, slot, createFlag) ==
                 common::sqlite::OpenOutcome::Opened
             ? 1
             : 0;
}

// One prepared statement is run once per key, each row being stored in the slot as it arrives. If
// a later key is missing, the slot therefore keeps the fields already read, while *versionNumber
// stays 0.
int CheckSqliteDatabaseVersion(HWND owner, const char* expectedKind, int* versionNumber, int slot,
                               const char* versionTable) {
  if (versionNumber) *versionNumber = 0;
  SqlDatabaseSlot& s = SqlSlot(slot);
  try {
    sqlite3_exec(s.handle, "PRAGMA foreign_keys=ON;", nullptr, nullptr, nullptr);
    const std::string sql = "SELECT VALUE FROM " + common::QuoteIdentifier(versionTable) + " WHERE NAME=?";
    common::SqliteStatement statement(slot, sql.c_str());
    // A missing version table already fails at the prepare, so it is reported as "[001]" with
    // SQLite's code.
    if (!statement.ok()) {
      common::ReportCheckFailure(owner, slot, expectedKind, statement.prepareResult(), "[001]");
      return 1;
    }
    static const char* const kKeys[] = {"VERSIONNAME", "VERSIONNUMBER", "VERSIONDATE", "DATABASE"};
    for (const char* key : kKeys) {
      if (statement.BindText(1, key) != SQLITE_OK) return 1;
      const int rc = statement.Step();
      if (rc != SQLITE_ROW) {
        // A key without a row ends the check; a failing step is a failed call.
        if (rc != SQLITE_DONE) common::ReportCheckFailure(owner, slot, expectedKind, rc, "[001]");
        return 1;
      }
      if (strcmp(key, "VERSIONNUMBER") == 0) {
        // A value stored as text is converted, so "12" gives 12, and a text that does not begin
        // with a number gives 0.
        s.versionNumber = sqlite3_column_int(statement.get(), 0);
      } else if (strcmp(key, "VERSIONNAME") == 0) {
        s.versionName = common::ColumnText(statement.get());
      } else if (strcmp(key, "VERSIONDATE") == 0) {
        s.versionDate = common::ColumnText(statement.get());
      } else {
        s.kind = common::ColumnText(statement.get());
      }
      if (statement.Reset() != SQLITE_OK) return 1;
    }
    // Set before the kinds are compared, so a database of another kind returns 1 but still
    // delivers its version number.
    if (versionNumber) *versionNumber = s.versionNumber;
    return s.kind == (expectedKind ? expectedKind : "") ? 0 : 1;
  } catch (const std::exception&) {
    common::ReportCheckFailure(owner, slot, expectedKind, SQLITE_NO_SET_ERROR, "[002]");
    return 1;
  }
}

// The value is emptied first, so the caller finds an empty text after any result of 1. Only the
// first row of the key is read.
int QuerySqliteVersionValue(HWND owner, const char* place, std::string* value, int slot, const char* versionTable,
                            const char* key) {
  constexpr char kWhat[] = "Database submodul version query error";
  if (value) value->clear();
  SqlDatabaseSlot& s = SqlSlot(slot);
  try {
    const std::string sql = "SELECT VALUE FROM " + common::QuoteIdentifier(versionTable) + " WHERE NAME=?";
    common::SqliteStatement statement(slot, sql.c_str());
    // The handle is tested as well so that a slot without a database is reported as SQLITE_MISUSE.
    if (!s.handle || !statement.ok()) {
      common::ReportQueryFailure(owner, slot, kWhat, place, s.handle ? statement.prepareResult() : SQLITE_MISUSE,
                                 "[001]");
      return 1;
    }
    statement.BindText(1, key ? key : "");
    const int rc = statement.Step();
    if (rc == SQLITE_DONE) return 1;  // no row of that key: nothing to tell
    if (rc != SQLITE_ROW) {
      common::ReportQueryFailure(owner, slot, kWhat, place, rc, "[002]");
      return 1;
    }
    if (value) *value = common::ColumnText(statement.get());
    return 0;
  } catch (const std::exception&) {
    common::ReportQueryFailure(owner, slot, kWhat, place, SQLITE_NO_SET_ERROR, "[002]");
    return 1;
  }
}

int ExecuteSqliteStatement(HWND owner, const char* place, int slot, const char* sql) {
  constexpr char kWhat[] = "Execute One Query Line error";
  SqlDatabaseSlot& s = SqlSlot(slot);
  try {
    common::SqliteStatement statement(slot, sql ? sql : "");
    if (!s.handle || !statement.ok()) {
      common::ReportQueryFailure(owner, slot, kWhat, place, s.handle ? statement.prepareResult() : SQLITE_MISUSE,
                                 "[001]");
      return 1;
    }
    int rc;
    // Stepping on to SQLITE_DONE is what completes the statement; an error can still come after
    // some rows, so receiving a row does not count as success.
    while ((rc = statement.Step()) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
      common::ReportQueryFailure(owner, slot, kWhat, place, rc, "[002]");
      return 1;
    }
    return 0;
  } catch (const std::exception&) {
    common::ReportQueryFailure(owner, slot, kWhat, place, SQLITE_NO_SET_ERROR, "[002]");
    return 1;
  }
}

// A plain BEGIN takes no lock yet, so a busy database may only show at a later statement. SQLite
// does not nest transactions: a second BEGIN before the commit or rollback fails.
int BeginSqliteTransaction(int slot) { return sqlite3_exec(SqlSlot(slot).handle, "BEGIN", nullptr, nullptr, nullptr); }

// When this fails with SQLITE_BUSY the transaction is still open, so the caller must retry or roll
// back, as RunSqlScriptFile does.
int CommitSqliteTransaction(int slot) {
  return sqlite3_exec(SqlSlot(slot).handle, "COMMIT", nullptr, nullptr, nullptr);
}

// After some errors, such as a full disk, SQLite may have rolled back by itself; this then returns
// an error although nothing is left to undo.
int RollbackSqliteTransaction(int slot) {
  return sqlite3_exec(SqlSlot(slot).handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

// The handle is dropped only on success. With statements still unfinalized, SQLite answers
// SQLITE_BUSY and the connection stays usable, so the close can be repeated. Closing an empty slot
// gives SQLITE_OK.
int CloseSqliteDatabase(void) {
  SqlDatabaseSlot& s = SqlSlot(0);
  const int rc = sqlite3_close(s.handle);
  if (rc == SQLITE_OK) s.handle = nullptr;
  return rc;
}

// Knows primary codes only: 19 has its text, whereas an extended code such as 2067 falls to the
// default. The texts are literals, so the pointer stays valid.
const char* SqliteCodeText(int code) {
  switch (code) {
    case 1: return "SQL error or missing database";
    case 2: return "Internal logic error in SQLite";
    case 3: return "Access permission denied";
    case 4: return "Callback routine requested an abort";
    case 5: return "The database file is locked";
    case 6: return "A table in the database is locked";
    case 7: return "A malloc() failed";
    case 8: return "Attempt to write a readonly database";
    case 9: return "Operation terminated by sqlite3_interrupt()";
    case 10: return "Some kind of disk I/O error occurred";
    case 11: return "The database disk image is malformed";
    case 12: return "Unknown opcode in sqlite3_file_control()";
    case 13: return "Insertion failed because database is full";
    case 14: return "Unable to open the database file";
    case 15: return "Database lock protocol error";
    case 16: return "Database is empty";
    case 17: return "The database schema changed";
    case 18: return "String or BLOB exceeds size limit";
    case 19: return "Abort due to constraint violation";
    case 20: return "Data type mismatch";
    case 21: return "Library used incorrectly";
    case 22: return "Uses OS features not supported on host";
    case 23: return "Authorization denied";
    case 24: return "Auxiliary database format error";
    case 25: return "2nd parameter to sqlite3_bind out of range";
    case 26: return "File opened that is not a database file";
    case 100: return "sqlite3_step() has another row ready";
    case 101: return "sqlite3_step() has finished executing";
    case SQLITE_NO_SET_ERROR: return "No set error";
    default: return "Default error";
  }
}

// The returned text holds only message and code text; path and version go to the log alone. For
// p.db before any version check the entry begins "p.db; Vx.xx [2000.00.00] 0: ".
std::string SqliteResultText(int code, const char* message, int slot, const char* secondText) {
  const std::string text = std::string(message ? message : "") + SqliteCodeText(code);
  const SqlDatabaseSlot& s = SqlSlot(slot);
  const std::string detail = s.path + "; " + s.versionName + " [" + s.versionDate + "] " +
                             std::to_string(s.versionNumber) + ": " + text;
  SystemLogMap(detail.c_str(), secondText ? secondText : "");
  return text;
}

std::string ConvertTextToUtf8(const char* text) {
  if (!text || !*text) return std::string();
  // The first call only measures. With length -1 the count includes the terminating zero, at which
  // the loop below stops; a failed conversion gives an empty string.
  const int units = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (units <= 0) return std::string();
  std::vector<WCHAR> wide(static_cast<size_t>(units));
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), units);
  std::string out;
  for (int i = 0; i < units && wide[i]; ++i) {
    uint32_t c = wide[i];
    // A surrogate pair is one character; a lone surrogate is written as it stands.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
      // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      // The index then skips the second half so that it is not written again.
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    }
    standin::AppendUtf8(out, c);
  }
  return out;
}

std::string IntToStdString(int value) { return std::to_string(value); }

// 0.1 becomes "0.10000000000000001". The longest result, with sign, 17 digits, point and a
// three-digit exponent, takes 24 characters, so the buffer of 40 is enough.
std::string DoubleToStdString(double value) {
  char buffer[40];
  snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}
